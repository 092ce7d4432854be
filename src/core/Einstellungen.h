#pragma once
// The per-user settings store, section "Options", and the one list of its
// keys. Every setting is read and written through its entry in that list, so
// each key has one spelling, one default and — for a switch — one spelling of
// "on" and "off". Adding a setting is one line in VALDOR_EINSTELLUNGEN.
//
//   cfg.Lies(opt::HG)                  // stored text, or the key's default
//   cfg.An(opt::Sound)                 // a switch; unknown text is the default
//   cfg.Schreibe(opt::Link, "1200")    // false when the store could not keep it
//   cfg.Schalte(opt::Sound, false)     // writes the switch's own spelling

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace valdor {
namespace opt {

struct Option {
    const char* key;
    const char* def;
    // A switch's spelling of "on" and "off"; empty for other settings.
    const char* an;
    const char* aus;

    bool schalter() const { return *an != '\0'; }
};

// name in the code, key in the store, default, and for a switch the texts of
// "on" and "off". A default of "" means: the key is empty until written.
#define VALDOR_EINSTELLUNGEN(X)                                                            \
    /* Presentation (options dialog). */                                                   \
    X(Sound, "Sound", "on", "on", "off")                                                   \
    X(Historie, "Historie", "on", "on", "off")                                             \
    X(Design, "Design", "0", "1", "0") /* "1": old-style framed fields */                  \
    X(HG, "HG", "1", "", "")           /* main-screen background 1..3 */                   \
    X(HG_Spiel, "HG_Spiel", "1", "1", "0") /* the full-screen background window */         \
    X(HG_Play, "HG_Play", "2", "", "")     /* its picture 1..3 */                          \
    X(HG_Trans, "HG_Trans", "230", "", "") /* its opacity 0..255 */                        \
    X(Position, "Position", "off", "on", "off") /* "on": main screen at Link/Oben */       \
    /* Size of every window: "auto" or a percentage "100" .. "300". */                     \
    X(Fenstergroesse, "Fenstergröße", "auto", "", "")                                      \
    /* "schnell": pauses, the page-1 reveal and the money ticker take a few frames. */     \
    X(Tempo, "Tempo", "normal", "schnell", "normal")                                       \
    /* The pace of the computer rulers' turns: "langsam", "schnell", "sofort". */          \
    X(Computerzuege, "Computerzüge", "schnell", "", "")                                    \
    X(Updateseite, "Updateseite", "", "", "") /* the options' update page */               \
    X(Webseite, "Webseite", "", "", "") /* the maker's address on setup and end screens */ \
    X(Rekordserver, "Rekordserver", "", "", "") /* where a first place is published */     \
    /* Main-screen position in twips, empty until the first game closed. */                \
    X(Link, "Link", "", "", "")                                                            \
    X(Oben, "Oben", "", "", "")                                                            \
    /* Start-up bookkeeping. */                                                            \
    X(ShowTips, "Show Tips at Startup", "1", "1", "0")                                     \
    X(DasErsteMal, "Das_Erste_Mal", "", "", "")                                            \
    /* Empty stands for the program folder with every blank as "%20". */                   \
    X(InstPath, "Inst_Path", "", "", "")                                                   \
    X(LastSavePath, "LastSavePath", "", "", "")                                            \
    X(LastLoadPath, "LastLoadPath", "", "", "")                                            \
    X(Ende, "Ende", "", "", "")                                                            \
    X(Version, "Version", "", "", "")                                                      \
    X(Runtimes, "Runtimes", "0", "", "")                                                   \
    X(Date, "Date", "", "", "")                                                            \
    /* One-time hints. */                                                                  \
    X(Profi, "Profi", "0", "", "")                                                         \
    X(Sicher, "Sicher", "", "", "")                                                        \
    X(Rang, "Rang", "", "", "")                                                            \
    X(Auf, "Auf", "", "", "")                                                              \
    /* Network dialog. */                                                                  \
    X(Netz, "Netz", "localhost", "", "")                                                   \
    X(NetzInfo, "NetzInfo", "", "", "")                                                    \
    /* Check values of the six record lists, empty until a list was written. */            \
    X(V2_0, "V2_0", "", "", "")                                                            \
    X(V2_1, "V2_1", "", "", "")                                                            \
    X(V2_2, "V2_2", "", "", "")                                                            \
    X(V2_3, "V2_3", "", "", "")                                                            \
    X(V2_4, "V2_4", "", "", "")                                                            \
    X(V2_5, "V2_5", "", "", "")

#define VALDOR_OPTION(name, key, def, an, aus) inline constexpr Option name{key, def, an, aus};
VALDOR_EINSTELLUNGEN(VALDOR_OPTION)
#undef VALDOR_OPTION

#define VALDOR_OPTION(name, key, def, an, aus) &name,
inline constexpr const Option* Alle[] = {VALDOR_EINSTELLUNGEN(VALDOR_OPTION)};
#undef VALDOR_OPTION

// The entry of a key; nullptr for a key the game does not know.
const Option* Suche(std::string_view key);

// Check value of record list n (0..5).
const Option& RekordPruefwert(int liste);

// Transparency slider of the options dialog (0..25): the stored opacity is
// the slider value times ten, except that the top position means fully
// opaque, 255.
inline constexpr int HG_TRANS_REGLER_MAX = 25;
int HgTransWert(int regler);
// The opacity a stored "HG_Trans" text means; unreadable text counts as the
// default 230.
int HgTransGelesen(std::string_view gespeichert);
// Slider position for a stored "HG_Trans" text.
int HgTransRegler(std::string_view gespeichert);

}  // namespace opt

// The store itself. Every read goes to the store and every write is
// immediate; a missing key reads as its default.
class Einstellungen {
public:
    virtual ~Einstellungen() = default;

    std::string Lies(const opt::Option& o);
    // A switch: its "on" text is true, its "off" text false, anything else
    // (a hand-edited or missing value) counts as the default.
    bool An(const opt::Option& o);
    // Whether the key was ever written.
    bool Vorhanden(const opt::Option& o);

    // False when the store could not keep the value; the first such failure
    // is told through nichtGespeichert.
    bool Schreibe(const opt::Option& o, const std::string& wert);
    bool Schalte(const opt::Option& o, bool an);

    // Told once when a write was lost (a full disk, a read-only folder).
    std::function<void()> nichtGespeichert;

protected:
    // The stored text of a key; nullopt when it was never written.
    virtual std::optional<std::string> Wert(const std::string& key) = 0;
    // Stores the text; false when the store could not keep it.
    virtual bool Ablegen(const std::string& key, const std::string& wert) = 0;

private:
    bool gemeldet_ = false;
};

}  // namespace valdor
