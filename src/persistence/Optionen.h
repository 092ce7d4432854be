#pragma once
// Every key of the settings section "Options" with the value a reader assumes
// when the key was never written. Callers read a setting as
// ReadSetting(opt::Sound) or, through the rules' interface,
// cfg.ReadSetting(opt::Sound.key, opt::Sound.def). Plain C++ on purpose, so
// that any layer can use the names without pulling in Qt.

#include <algorithm>
#include <charconv>
#include <string>
#include <string_view>

namespace valdor::opt {

struct Option {
    const char* key;
    const char* def;
};

// Presentation (options dialog).
inline constexpr Option Sound{"Sound", "on"};           // "on" / "off"
inline constexpr Option Historie{"Historie", "on"};     // "on" / "off"
inline constexpr Option Design{"Design", "0"};          // "1" = old-style framed fields
inline constexpr Option HG{"HG", "1"};                  // main-screen background 1..3
inline constexpr Option HG_Spiel{"HG_Spiel", "1"};      // full-screen background window on
inline constexpr Option HG_Play{"HG_Play", "2"};        // its picture 1..3
inline constexpr Option HG_Trans{"HG_Trans", "230"};    // its opacity 0..255
inline constexpr Option Position{"Position", "off"};    // "on": main screen at Link/Oben
// Size of every window, applied at start: "auto" (from the screen's height)
// or a percentage "100" .. "300".
inline constexpr Option Fenstergroesse{"Fenstergröße", "auto"};
// The pace of the computer rulers' turns: "langsam", "schnell", "sofort".
inline constexpr Option Computerzuege{"Computerzüge", "schnell"};
// The page the options' update button opens; empty: none configured.
inline constexpr Option Updateseite{"Updateseite", ""};
// The maker's web address on the setup and end screens; empty: none shown.
inline constexpr Option Webseite{"Webseite", ""};
// "schnell": the pauses between pages, the page-1 reveal and the money
// ticker take a few frames; "normal" keeps the game's own timing.
inline constexpr Option Tempo{"Tempo", "normal"};

// Main-screen position in twips, empty until the first game closed.
inline constexpr Option Link{"Link", ""};
inline constexpr Option Oben{"Oben", ""};

// Start-up bookkeeping.
inline constexpr Option ShowTips{"Show Tips at Startup", "1"};
inline constexpr Option DasErsteMal{"Das_Erste_Mal", ""};
// The default is computed: the program folder with every blank as "%20"
// (InstPfadStandard()); ReadSetting(opt::InstPath) supplies it.
inline constexpr Option InstPath{"Inst_Path", ""};
inline constexpr Option LastSavePath{"LastSavePath", ""};
inline constexpr Option LastLoadPath{"LastLoadPath", ""};
inline constexpr Option Ende{"Ende", ""};
inline constexpr Option Version{"Version", ""};
inline constexpr Option Runtimes{"Runtimes", "0"};
inline constexpr Option Date{"Date", ""};

// One-time hints.
inline constexpr Option Profi{"Profi", "0"};
inline constexpr Option Sicher{"Sicher", ""};
inline constexpr Option Rang{"Rang", ""};
inline constexpr Option Auf{"Auf", ""};

// Network dialog.
inline constexpr Option Netz{"Netz", "localhost"};
inline constexpr Option NetzInfo{"NetzInfo", ""};

inline constexpr Option Alle[] = {Sound,   Historie,  Design,      HG,           HG_Spiel,
                                  HG_Play, HG_Trans,  Position,    Link,         Oben,
                                  ShowTips, DasErsteMal, InstPath, LastSavePath, LastLoadPath,
                                  Ende,    Version,   Runtimes,    Date,         Profi,
                                  Sicher,  Rang,      Auf,         Netz,         NetzInfo,
                                  Fenstergroesse, Updateseite, Webseite, Tempo};

// Transparency slider of the options dialog (0..25): the stored opacity is
// the slider value times ten, except that the top position means fully
// opaque, 255.
inline constexpr int HG_TRANS_REGLER_MAX = 25;
constexpr int HgTransWert(int regler) {
    regler = std::clamp(regler, 0, HG_TRANS_REGLER_MAX);
    return regler == HG_TRANS_REGLER_MAX ? 255 : regler * 10;
}
// The opacity a stored "HG_Trans" text means; unreadable text counts as the
// default 230.
inline int HgTransGelesen(std::string_view gespeichert) {
    const auto leer = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!gespeichert.empty() && leer(gespeichert.front())) gespeichert.remove_prefix(1);
    while (!gespeichert.empty() && leer(gespeichert.back())) gespeichert.remove_suffix(1);
    if (gespeichert.size() > 1 && gespeichert.front() == '+') gespeichert.remove_prefix(1);
    int wert = 0;
    const char* ende = gespeichert.data() + gespeichert.size();
    const auto [p, fehler] = std::from_chars(gespeichert.data(), ende, wert);
    if (gespeichert.empty() || fehler != std::errc() || p != ende) return 230;
    return wert;
}
// Slider position for a stored "HG_Trans" text.
inline int HgTransRegler(std::string_view gespeichert) {
    return std::clamp(HgTransGelesen(gespeichert) / 10, 0, HG_TRANS_REGLER_MAX);
}

// Check value of record list n ("V2_" + n); empty when never written.
inline std::string RekordPruefwert(int liste) { return "V2_" + std::to_string(liste); }

}  // namespace valdor::opt
