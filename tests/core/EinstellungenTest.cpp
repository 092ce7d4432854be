// The key list of the settings: every key with its one default and, for a
// switch, its one spelling of "on" and "off"; reading a switch never depends
// on who reads it.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/Einstellungen.h"
#include "support/MemorySettings.h"

namespace valdor {
namespace {

using test::MemorySettings;

// o is compared by address with what opt::Suche returns, so each row must name the option object
// itself.
struct Eintrag {
    const opt::Option& o;
    const char* key;
    const char* def;
    const char* an;   // "" for a setting that is not a switch
    const char* aus;
};

// Keys must match exactly, including the umlauts in "Fenstergröße" and "Computerzüge" and the
// spaces in "Show Tips at Startup". An empty def means the key reads as the empty string when
// nothing is stored.
const Eintrag TABELLE[] = {
    {opt::Sound, "Sound", "on", "on", "off"},
    {opt::Historie, "Historie", "on", "on", "off"},
    {opt::Design, "Design", "0", "1", "0"},
    {opt::HG, "HG", "1", "", ""},
    {opt::HG_Spiel, "HG_Spiel", "1", "1", "0"},
    {opt::HG_Play, "HG_Play", "2", "", ""},
    {opt::HG_Trans, "HG_Trans", "230", "", ""},
    {opt::Position, "Position", "off", "on", "off"},
    {opt::Fenstergroesse, "Fenstergröße", "auto", "", ""},
    {opt::Tempo, "Tempo", "normal", "schnell", "normal"},
    {opt::Computerzuege, "Computerzüge", "schnell", "", ""},
    {opt::Updateseite, "Updateseite", "", "", ""},
    {opt::Webseite, "Webseite", "", "", ""},
    {opt::Rekordserver, "Rekordserver", "", "", ""},
    {opt::Link, "Link", "", "", ""},
    {opt::Oben, "Oben", "", "", ""},
    {opt::ShowTips, "Show Tips at Startup", "1", "1", "0"},
    {opt::DasErsteMal, "Das_Erste_Mal", "", "", ""},
    {opt::InstPath, "Inst_Path", "", "", ""},
    {opt::LastSavePath, "LastSavePath", "", "", ""},
    {opt::LastLoadPath, "LastLoadPath", "", "", ""},
    {opt::Ende, "Ende", "", "", ""},
    {opt::Version, "Version", "", "", ""},
    {opt::Runtimes, "Runtimes", "0", "", ""},
    {opt::Date, "Date", "", "", ""},
    {opt::Profi, "Profi", "0", "", ""},
    {opt::Sicher, "Sicher", "", "", ""},
    {opt::Rang, "Rang", "", "", ""},
    {opt::Auf, "Auf", "", "", ""},
    {opt::Netz, "Netz", "localhost", "", ""},
    {opt::NetzInfo, "NetzInfo", "", "", ""},
    {opt::V2_0, "V2_0", "", "", ""},
    {opt::V2_5, "V2_5", "", "", ""},
};

// An empty MemorySettings returns each default and reports no key as present.
TEST(Einstellungen, EveryKnownKeyHasItsDefaultAndSpelling) {
    MemorySettings leer;
    for (const Eintrag& e : TABELLE) {
        SCOPED_TRACE(e.key);
        EXPECT_STREQ(e.o.key, e.key);
        EXPECT_STREQ(e.o.def, e.def);
        EXPECT_STREQ(e.o.an, e.an);
        EXPECT_STREQ(e.o.aus, e.aus);
        EXPECT_EQ(opt::Suche(e.key), &e.o);
        EXPECT_EQ(leer.Lies(e.o), e.def);
        EXPECT_FALSE(leer.Vorhanden(e.o));
    }
}

// Holds for keys added later as well: one entry per key, and a switch's
// default is one of its own two spellings.
TEST(Einstellungen, EachKeyOnceAndEverySwitchDefaultsToOneOfItsSpellings) {
    std::set<std::string> gesehen;
    // Runs over opt::Alle rather than TABELLE, so a key added to the list is checked here even
    // before it gets a table row.
    for (const opt::Option* eintrag : opt::Alle) {
        const opt::Option& o = *eintrag;
        EXPECT_TRUE(gesehen.insert(o.key).second) << o.key;
        EXPECT_EQ(opt::Suche(o.key), &o) << o.key;
        // A setting counts as a switch only when schalter() says so; any other setting must have
        // an empty aus spelling.
        if (!o.schalter()) {
            EXPECT_STREQ(o.aus, "") << o.key;
            continue;
        }
        EXPECT_STRNE(o.an, o.aus) << o.key;
        EXPECT_TRUE(std::string(o.def) == o.an || std::string(o.def) == o.aus) << o.key;
    }
    // Lookup is exact: neither the ASCII spelling of the umlaut nor a lower-case key finds an
    // option.
    EXPECT_EQ(opt::Suche("Fenstergroesse"), nullptr);
    EXPECT_EQ(opt::Suche("sound"), nullptr);
}

// "Sound" was once read as "not off" in one place and "on" in another: a
// hand-edited value now means the same to every reader.
TEST(Einstellungen, ASwitchReadsTheSameForEveryStoredText) {
    // The rows show the rule. When the default is the on spelling, every stored text except the
    // exact off spelling reads as on ("OFF", "", "aus" for Sound, "2" for HG_Spiel). When the
    // default is the off spelling, only the exact on spelling reads as on ("ja" for Position, "x"
    // for Design).
    struct Fall {
        const opt::Option& o;
        const char* gespeichert;  // nullptr: never written
        bool an;
    } faelle[] = {
        {opt::Sound, nullptr, true},    {opt::Sound, "on", true},        {opt::Sound, "off", false},
        {opt::Sound, "OFF", true},      {opt::Sound, "", true},          {opt::Sound, "aus", true},
        {opt::HG_Spiel, "0", false},    {opt::HG_Spiel, "1", true},      {opt::HG_Spiel, "2", true},
        {opt::Position, nullptr, false}, {opt::Position, "on", true},    {opt::Position, "ja", false},
        {opt::Design, "1", true},       {opt::Design, "x", false},       {opt::ShowTips, "0", false},
        {opt::Historie, "off", false},
    };
    for (const Fall& f : faelle) {
        MemorySettings cfg;
        if (f.gespeichert) cfg.werte[f.o.key] = f.gespeichert;
        EXPECT_EQ(cfg.An(f.o), f.an) << f.o.key << " = " << (f.gespeichert ? f.gespeichert : "(none)");
    }
}

// Schalte stores the option's own an or aus text, so Sound gets "off" while HG_Spiel gets "0".
TEST(Einstellungen, SwitchesAreWrittenInTheirOwnSpelling) {
    MemorySettings cfg;
    cfg.Schalte(opt::Sound, false);
    cfg.Schalte(opt::HG_Spiel, false);
    cfg.Schalte(opt::Position, true);
    cfg.Schalte(opt::ShowTips, true);
    EXPECT_EQ(cfg.werte["Sound"], "off");
    EXPECT_EQ(cfg.werte["HG_Spiel"], "0");
    EXPECT_EQ(cfg.werte["Position"], "on");
    EXPECT_EQ(cfg.werte["Show Tips at Startup"], "1");
}

// Record lists 0 to 5 map to the keys V2_0 to V2_5. Any other list number throws std::out_of_range
// instead of returning an option.
TEST(Einstellungen, RecordListCheckValuesAreKeysOfTheList) {
    for (int liste = 0; liste <= 5; ++liste)
        EXPECT_EQ(opt::RekordPruefwert(liste).key, "V2_" + std::to_string(liste));
    EXPECT_THROW(opt::RekordPruefwert(6), std::out_of_range);
    EXPECT_THROW(opt::RekordPruefwert(-1), std::out_of_range);
}

// Once schreibgeschuetzt is set, both Schreibe and Schalte return false. nichtGespeichert runs
// only for the first lost write, and the stored "10" survives.
TEST(Einstellungen, ALostWriteIsReportedOnce) {
    MemorySettings cfg;
    int meldungen = 0;
    cfg.nichtGespeichert = [&] { ++meldungen; };
    EXPECT_TRUE(cfg.Schreibe(opt::Link, "10"));
    cfg.schreibgeschuetzt = true;
    EXPECT_FALSE(cfg.Schreibe(opt::Link, "20"));
    EXPECT_FALSE(cfg.Schalte(opt::Sound, false));
    EXPECT_EQ(meldungen, 1);
    EXPECT_EQ(cfg.Lies(opt::Link), "10");
}

}  // namespace
}  // namespace valdor
