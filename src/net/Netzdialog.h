#pragma once
// The connection dialog frmNetz as plain C++: the host opens a game and
// waits for up to three guests, a guest connects by name or address. Its
// control table (window "frmNetz"):
//
//   frmNetz   caption " VALDOR II - NETZWERKSPIEL"
//   lblU      " Netzwerk Verbindung "
//   Label1, Label3, Label2, Label4   the captions of the boxes and the port
//   Text1     this computer's name (locked)
//   Text3     this computer's address
//   Text2     the host's name or address (the setting "Netz")
//   Command2  "&Eröffne Spiel", later "&Spiel beginnen"
//   Command3  "&Verbinde..."
//   Command1  "&Abbruch"
//   lblV      "Status :" + CR LF + the state
//   lblV1     the hint below the status (hidden at first)
//   imgV      the connection picture: "netz_getrennt" / "netz_verbunden"
//   Timer1    2 s: a guest's connection attempt timed out
//
// The front end calls Nachsehen() whenever the network stirs (the engine in
// its loop, the Qt window on the transport's signal); the dialog follows
// the session and ends with ergebnis() Start or Abbruch.

#include <memory>
#include <string>
#include <string_view>

#include "net/Sitzung.h"
#include "turn/Schalenfenster.h"

namespace valdor {
class Logbuch;
}

namespace valdor::netz {

class Netzdialog : public Schalenfenster {
public:
    static constexpr int TIMER1_MS = 2000;

    enum class Ergebnis { Offen, Start, Abbruch };

    // The session is made on "&Eröffne Spiel" or "&Verbinde..." over this
    // transport; `port` is the game's (tests choose another).
    Netzdialog(Schalendienste& d, Transport& t, std::string version, int port = PORT);

    // The dialog became active: without a network the player is told once.
    void Aktiviert();
    // Typing into a text box ("Text2", "Text3"); a click into Text2 empties it.
    void Eingabe(const std::string& name, const std::string& text);
    void TextKlick(const std::string& name);
    // Enter in Text2.
    void Enter(const std::string& name);
    // The network stirred: the queue is worked off and the dialog follows.
    void Nachsehen();

    Ergebnis ergebnis() const { return ergebnis_; }
    // The session (after "&Eröffne Spiel" or "&Verbinde..."); the front end
    // takes it over once the dialog ended with Start.
    Netzsitzung* sitzung() { return sitzung_.get(); }
    std::unique_ptr<Netzsitzung> sitzungNehmen() { return std::move(sitzung_); }

    // Passed to the session when it is made.
    Logbuch* log = nullptr;
    bool debug = false;
    // The text of the last message box (the engine names it when it gives up).
    const std::string& letzteMeldung() const { return letzteMeldung_; }
    // A connection attempt is running (Timer1 on).
    bool verbindet() const;
    // A control a handler wants focused; the view takes it and it is cleared.
    std::string FokusNehmen();

protected:
    bool Ausfuehren(std::string_view name, int wert) override;
    void Ablauf(std::string_view timer) override;

private:
    void Status(const std::string& text);
    int Box(const std::string& text, const std::string& titel = "Achtung!");
    void Eroeffnen();
    void Beginnen();
    void Verbinden();
    void GastFolgen();
    void GastgeberFolgen();
    void Fokus(const std::string& name);

    Schalendienste& d_;
    Transport& t_;
    std::string version_;
    int port_;
    std::unique_ptr<Netzsitzung> sitzung_;
    Ergebnis ergebnis_ = Ergebnis::Offen;
    std::string adresse_;  // the address shown at opening
    bool aktiviert_ = false, text3Geaendert_ = false;
    int fehlversuche_ = 0;
    int gaesteGesehen_ = 0;
    bool verbundenGesehen_ = false;
    std::string letzteMeldung_;
    std::string fokus_;
};

// Whether a text looks like an IPv4 address as the host's check wants it:
// longer than 7 characters, a "." within its first four, and one to three
// characters after its last ".".
bool SiehtAusWieIp(const std::string& text);

}  // namespace valdor::netz
