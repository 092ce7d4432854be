#pragma once
// The options dialog frmOptions as plain C++: the presentation settings —
// sound, historical notes, the look of the main screen, its background and
// position, the full-screen background window with its picture and
// transparency, the window size — each with its row label and control.
//
// Every change is written to the settings at the moment its control is
// clicked, except the transparency and the switch of the background window,
// which OK applies. Opening the dialog only shows the stored values: it
// writes nothing and shows no message.
//
//   Optionen o(dienste);                 // opening
//   o.hintergrundWechsel = ...;          // what OK asks of the front end
//   o.Klick("Check2");                   // a check box toggles
//   o.Klick("Option5");                  // an option button is chosen
//   o.Klick("Slider1", 25);              // the slider moves to 25
//   o.Klick("Combo1", 3);                // the window size "150 %"
//   o.Klick("OKButton");                 // applies and closes
//
// The controls (window "frmOptions"):
//   Label1                heading
//   Label2 .. Label10     the row labels: sound, historical notes, design,
//                         main-screen background, window position,
//                         full-screen mode, transparency, full-screen
//                         picture, window size
//   Label11, Label12      the slider's ends "unsichtbar" and "sichtbar"
//   chkSound              picture toggle with its state word "an" / "aus";
//                         pressed = sound off
//   Check2, Check3,       toggles whose caption names their state
//   Check1, Check4
//   Option1..Option3      main-screen background, preview Image1
//   Slider1               transparency 0..25; its text holds the position
//   Picture1              frame of Option4..Option6, preview Image2
//   Image3                window-position preview, at position() (twips)
//   imgAlt(0..5)          old-style money fields of the design preview
//   lblGeld1(0..5)        modern money fields of the design preview
//   Combo1                window size; its text is the chosen entry
//   Label13, chkTempo     the game's pace
//   Label14, Combo2       the pace of the computer rulers' turns (same row)
//   cmdUpdate, OKButton
// Whether a check box or option button is checked: markiert(name).
// Pictures are named in `bild`: Image1 "hauptschirm1".."hauptschirm3",
// Image2 "hintergrund1".."hintergrund3" (empty: cleared), imgAlt "feld_alt".

#include <array>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "core/Einstellungen.h"
#include "turn/Schalenfenster.h"

namespace valdor {

class Optionen : public Schalenfenster {
public:
    static constexpr int TIMER1_MS = 200;    // ends the sound box's loading mark
    static constexpr int TIMER2_MS = 2200;   // hides the design preview
    static constexpr int TIMER3_MS = 2200;   // hides the window-position preview
    static constexpr int VORSCHAU_MS = 120;  // one more field of the design preview
    static constexpr int VORSCHAU_FELDER = 6;
    static constexpr int SLIDER_MAX = 25;

    // Window-position preview Image3 in twips: centred, or remembered.
    struct Lage {
        int x, y;
        bool operator==(const Lage&) const = default;
    };
    static constexpr Lage IMAGE3_MITTIG{5115, 4200};
    static constexpr Lage IMAGE3_MERKEN{4560, 3840};

    // The window-size choices of Combo1 and the values stored for them.
    struct Groesse {
        const char* text;
        const char* wert;
    };
    static constexpr std::array<Groesse, 8> GROESSEN{{{"automatisch", "auto"},
                                                      {"100 %", "100"},
                                                      {"125 %", "125"},
                                                      {"150 %", "150"},
                                                      {"175 %", "175"},
                                                      {"200 %", "200"},
                                                      {"250 %", "250"},
                                                      {"300 %", "300"}}};

    // The pace of the computer rulers' turns (Combo2), stored as it reads.
    static constexpr std::array<const char*, 3> ZUEGE{"langsam", "schnell", "sofort"};

    // Opens the dialog: the controls show the stored settings; Timer1 runs.
    explicit Optionen(Schalendienste& d);

    bool markiert(std::string_view name) const;
    int regler() const { return regler_; }
    Lage position() const { return image3_; }
    int groesse() const { return groesse_; }  // index into GROESSEN
    int zuege() const { return zuege_; }      // index into ZUEGE
    // The sound box ignores clicks until Timer1 has run.
    bool soundMarke() const { return soundMarke_; }

    // What OK asks of the front end:
    // the background window goes on or off (the main menu's Timer4 / Timer3);
    std::function<void(bool an)> hintergrundWechsel;
    // the background window fades to this opacity (0..255);
    std::function<void(int deckkraft)> transparenz;
    // the background window shows picture 1..3.
    std::function<void(int bild)> hintergrundBild;

protected:
    bool Ausfuehren(std::string_view name, int wert) override;
    void Ablauf(std::string_view timer) override;

private:
    std::string Lesen(const opt::Option& o) const;
    bool An(const opt::Option& o) const;
    void Schreiben(const opt::Option& o, const std::string& wert);
    void Schalten(const opt::Option& o, bool an);
    void Meldung(const std::string& text, const std::string& titel = "Info!");
    void Markieren(const std::string& name, bool an);

    void Sound(bool aus);
    void Historie(bool keins);
    void Design(bool alt);
    void Position(bool merken);
    void Vollbild(bool aus);
    void Hauptbild(int bild);
    void Vollbildbild(int bild);
    void GroesseWaehlen(int index);
    void ZuegeWaehlen(int index);
    void Tempo(bool schnell);
    void Update();
    void OK();

    Schalendienste& d_;
    std::map<std::string, bool, std::less<>> markiert_;
    bool laden_ = true;
    bool soundMarke_ = true;
    int regler_ = 0;
    Lage image3_ = IMAGE3_MITTIG;
    int groesse_ = 0;
    int zuege_ = 1;
    int zaehler_ = 0;  // fields of the design preview shown so far
    bool hgSpielAlt_ = true;
    int hgTransAlt_ = 230;
};

}  // namespace valdor
