#pragma once
// The chat window frmChat of a network game: eight rows over the list of
// chat lines, the input box `Ein`, the button `Send` and the picture
// `ImageInfo`, shown for two seconds (timer "Timer1") whenever a line arrives.
//
//   Chat chat;
//   chat.spielerName = [&s](int k) { return s.Spieler[k].Nam; };
//   chat.eigeneNr = 1;
//   chat.senden = [&](const std::string& m) { netz.SendeAnServer(m); };
//   chat.setEin("Hallo!");
//   chat.Enter();              // sends "!Name : \tHallo!"
//   chat.Empfange(nachricht);  // a "!" message arrived: picture and line
//
// A guest sees its own line when the host sends it back; the host (gastgeber)
// adds it at once, as nothing comes back to it.

#include <functional>
#include <string>

#include "net/Tafel.h"

namespace valdor {

class Chat : public Tafel {
public:
    static constexpr int ZEILEN = 8;
    static constexpr const char* TITEL = "         VALDOR II             CHAT - BOTSCHAFTEN";
    // Shown in the empty input box; never sent.
    static constexpr const char* PLATZHALTER = "Eingabe hier...";
    // The longest text sent: all that the rows can show of one line.
    static constexpr int LAENGSTENS = BREITE * STUECKE;
    static constexpr int INFO_MS = 2000;

    Chat();

    // Hands a finished chat message ("!" + name + " : " + tab + text; it
    // never holds "|") to the network: on a guest to the host, on the host
    // to all guests. None: nothing is sent.
    std::function<void(const std::string&)> senden;
    // This computer is the host: its own lines are added at once.
    bool gastgeber = false;
    // This computer's player slot; the name is spielerName(eigeneNr).
    int eigeneNr = 0;

    // What the input box holds (the player typed it).
    void setEin(std::string text);
    const std::string& ein() const;
    // Enter in the input box: sends a line of more than one character
    // (leading blanks removed) and empties the box.
    void Enter();
    // A chat message arrived, with its leading "!".
    void Empfange(const std::string& nachricht);
    // Shows the arrival picture for INFO_MS.
    void Show_Info();

protected:
    bool Ausfuehren(std::string_view name, int wert) override;
    void Ablauf(std::string_view timer) override;
};

}  // namespace valdor
