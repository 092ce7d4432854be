// The record lists: file format, the sort of new records into a list, the
// check value against edited files, and the window's buttons.

#include <gtest/gtest.h>

#include "records/Rekorde.h"
#include "support/FakeDialog.h"

namespace valdor {
namespace {

using test::FakeDialog;
using test::MemorySettings;

// Builds a record with the given points and name and fixed date, year and picture fields. Tests
// compare whole records against it, so a match after a round trip through the file shows that
// every field was written and read back.
Rekord R(int punkte, const std::string& name = "Herr Karl von Bayern") {
    return {static_cast<Integer>(punkte), name, "02.03.26", "Jahr 1540", "3"};
}

// Keeps the caller's order and does not sort. Each entry is named by its position ("Gespeichert
// 0", "Gespeichert 1", …), so after sorting, `Namen` shows which stored entry ended up where.
// Callers pass the points in falling order, as a stored list has them.
std::vector<Rekord> Liste(std::initializer_list<int> punkte) {
    std::vector<Rekord> l;
    int n = 0;
    for (int p : punkte) l.push_back(R(p, "Gespeichert " + std::to_string(n++)));
    return l;
}

// Reduces a list to its names in order, so a whole sort result is checked with one vector
// comparison.
std::vector<std::string> Namen(const std::vector<Rekord>& l) {
    std::vector<std::string> n;
    for (const auto& r : l) n.push_back(r.name);
    return n;
}

// The window's services, with the lists in memory.
struct Fenster {
    // Gathers what the window shows the player: messages in `meldungen`, played sounds in
    // `sounds`, and the scripted yes/no answers taken from `antworten`.
    FakeDialog ui;
    // Settings as key/value pairs in `werte`: the check value per list under "V2_<n>" and the
    // server under "Rekordserver". With `schreibgeschuetzt` set, storing a value fails.
    MemorySettings cfg;
    // Holds list files in `dateien` by list number, log lines in `protokoll` and opened addresses
    // in `geoeffnet`. `beschreibbar` and `browser` make writing and opening fail.
    Rekordspeicher ablage;
    // Binds to the three members above. Members are built in declaration order, so these must stay
    // declared before `regeln`, or it would receive references to objects not yet built.
    Rekordfenster regeln{ui, cfg, ablage};

    // Defaults to list 2. The `netz` and `cheatsAn` flags keep their defaults unless a test sets
    // them on the returned value.
    Rekordfenster::Eintrag Eintrag(std::vector<Rekord> kandidaten, int liste = 2) {
        Rekordfenster::Eintrag e;
        e.liste = liste;
        e.kandidaten = std::move(kandidaten);
        return e;
    }
};

// Each of the five default entries takes five CRLF lines: points with a blank on each side, name,
// "noch nix", year and an empty picture line. That makes 5 × 5 = 25 lines.
TEST(RekordeTest, DefaultListIsWrittenLineByLineWithCrLf) {
    const std::string text = ListeSchreiben(StandardListe());
    std::string erwartet;
    for (int p = 5; p >= 1; --p)
        erwartet += " " + std::to_string(p) + " \r\nProgrammer Edrik von Bayern\r\nnoch nix\r\nJahr 1499\r\n\r\n";
    EXPECT_EQ(text, erwartet);
    // Read back as it was written: 25 lines.
    const GeleseneListe g = ListeLesen(text);
    EXPECT_FALSE(g.beschaedigt);
    EXPECT_EQ(g.zeilen, 25);
    EXPECT_EQ(g.eintraege, StandardListe());
    // A negative number gets no leading blank: -12 is written as "-12 ", not " -12 ".
    EXPECT_EQ(ListeSchreiben({R(-12)}).substr(0, 6), "-12 \r\n");
}

TEST(RekordeTest, OlderFilesAreReadWithTheFieldsTheyHave) {
    // Two lines per entry (10 lines), four (20), and the points read as their
    // leading number with blanks ignored.
    std::string zehn, zwanzig;
    for (int k = 0; k < 5; ++k) {
        zehn += "  " + std::to_string(50 - k) + "  \r\nName " + std::to_string(k) + "\r\n";
        // Bare "\n" line ends are read as well as "\r\n".
        zwanzig += std::to_string(40 - k) + "\nName " + std::to_string(k) + "\n01.02.03\nJahr 1510\n";
    }
    const GeleseneListe a = ListeLesen(zehn);
    EXPECT_FALSE(a.beschaedigt);
    EXPECT_EQ(a.zeilen, 10);
    // Entry k holds 50 − k points, so entry 4 holds 46, despite the blanks around the number.
    // Fields absent from a two-line-per-entry file read as empty.
    EXPECT_EQ(a.eintraege[4].punkte, 46);
    EXPECT_EQ(a.eintraege[4].name, "Name 4");
    EXPECT_EQ(a.eintraege[4].datum, "");

    const GeleseneListe b = ListeLesen(zwanzig);
    EXPECT_FALSE(b.beschaedigt);
    EXPECT_EQ(b.eintraege[1].punkte, 39);
    EXPECT_EQ(b.eintraege[1].datum, "01.02.03");
    EXPECT_EQ(b.eintraege[1].jahr, "Jahr 1510");
    EXPECT_EQ(b.eintraege[1].bild, "");
}

TEST(RekordeTest, DamagedTextsAreRecognisedAndReadAsTheDefaultList) {
    const std::string gut = ListeSchreiben(StandardListe());
    std::string ohneZahl = gut;
    // The leading " 5 " of the first points line becomes "abc", which leaves no number to read.
    ohneZahl.replace(0, 3, "abc");
    std::string zuGross = gut;
    // 99999 is above 32767, the largest 16-bit signed value.
    zuGross.replace(0, 3, "99999");
    std::string mitNull = gut;
    // A NUL byte placed inside the first entry's lines.
    mitNull[20] = '\0';
    std::string latin1 = gut;
    latin1[5] = static_cast<char>(0xE4);  // an "ä" of another code page
    const struct {
        const char* fall;
        std::string text;
    } faelle[] = {
        {"empty", ""},
        {"nine lines", "5\r\na\r\n4\r\nb\r\n3\r\nc\r\n2\r\nd\r\n1\r\n"},
        {"points line without a number", ohneZahl},
        {"points beyond 16 bits", zuGross},
        {"a NUL byte", mitNull},
        {"not UTF-8", latin1},
        {"too many lines", gut + gut},
        {"an overlong line", std::string(300, 'x') + "\r\n" + gut},
    };
    // Every damaged case must be flagged and must still yield the default list, so a caller always
    // gets five usable entries.
    for (const auto& f : faelle) {
        const GeleseneListe g = ListeLesen(f.text);
        EXPECT_TRUE(g.beschaedigt) << f.fall;
        EXPECT_EQ(g.eintraege, StandardListe()) << f.fall;
    }
}

// `erster` indexes stored entries then candidates (0–4 stored, 5 onward candidates) and names the
// entry now in first place. For example, {5, 70} puts candidate 1 on top, giving 5 + 1 = 6. A
// candidate needs strictly more points than the fifth place, and ties rank after entries already
// placed.
TEST(RekordeTest, CandidatesTakeTheirRankAndEqualPointsKeepTheEarlierEntryAhead) {
    const auto gespeichert = Liste({50, 40, 30, 20, 10});
    const struct {
        const char* fall;
        std::vector<int> kandidaten;
        std::vector<std::string> namen;
        int erster;
    } faelle[] = {
        {"between ranks 2 and 3", {35},
         {"Gespeichert 0", "Gespeichert 1", "Kandidat 0", "Gespeichert 2", "Gespeichert 3"}, 0},
        {"exactly the fifth's points does not enter", {10},
         {"Gespeichert 0", "Gespeichert 1", "Gespeichert 2", "Gespeichert 3", "Gespeichert 4"}, 0},
        {"equal to a stored one comes after it", {40},
         {"Gespeichert 0", "Gespeichert 1", "Kandidat 0", "Gespeichert 2", "Gespeichert 3"}, 0},
        {"two equal candidates in slot order", {60, 60},
         {"Kandidat 0", "Kandidat 1", "Gespeichert 0", "Gespeichert 1", "Gespeichert 2"}, 5},
        {"the second slot on top", {5, 70},
         {"Kandidat 1", "Gespeichert 0", "Gespeichert 1", "Gespeichert 2", "Gespeichert 3"}, 6},
    };
    for (const auto& f : faelle) {
        std::vector<Rekord> kandidaten;
        for (std::size_t k = 0; k < f.kandidaten.size(); ++k)
            kandidaten.push_back(R(f.kandidaten[k], "Kandidat " + std::to_string(k)));
        const Einsortiert e = Einsortieren(gespeichert, kandidaten);
        EXPECT_EQ(Namen(e.liste), f.namen) << f.fall;
        EXPECT_EQ(e.erster, f.erster) << f.fall;
    }
}

// Raising any one rank's points by one must raise the value, so editing any entry upward changes
// the check value.
TEST(RekordeTest, CheckValueRisesWithAnyPoints) {
    const auto basis = Liste({50, 40, 30, 20, 10});
    for (std::size_t k = 0; k < basis.size(); ++k) {
        auto hoeher = basis;
        hoeher[k].punkte = static_cast<Integer>(hoeher[k].punkte + 1);
        EXPECT_GT(CheckWert(hoeher), CheckWert(basis)) << "rank " << k;
    }
    // Extreme points stay in range.
    EXPECT_GT(CheckWert(Liste({-32768, -32768, -32768, -32768, -32768})), 0);
}

TEST(RekordeTest, ListNumbersFilesAndCaptions) {
    EXPECT_EQ(ListenNummer(2, 0), 2);
    EXPECT_EQ(ListenNummer(0, 1), 5);
    EXPECT_EQ(RekordDatei(0), "records0.v2r");
    EXPECT_EQ(RekordDatei(2), "records.v2r");
    EXPECT_EQ(RekordDatei(5), "records5.v2r");
    EXPECT_EQ(RekordGrad(0), " Schwierigkeit: Schwer ");
    EXPECT_EQ(RekordGrad(4), " Schwierigkeit: Leicht ");
    EXPECT_EQ(RekordGrad(5), " Schwierigkeit: Profi ! ");
    EXPECT_EQ(DatumAnzeige("13.12.2026"), "13.12.26");
    EXPECT_EQ(DatumAnzeige("2026-12-13"), "13.12.26");
    EXPECT_EQ(DatumAnzeige(""), "noch nix");
}

// With no file stored, view mode writes the default list and its check value under "V2_2". Close
// is the only active button, deleting is disabled and publishing is hidden.
TEST(RekordeTest, ViewModeWritesAMissingListAndShowsIt) {
    Fenster w;
    const Bildschirm f = w.regeln.Ansehen(false);
    EXPECT_EQ(f.fenster, "RekordForm");
    ASSERT_TRUE(w.ablage.dateien.count(2));
    EXPECT_EQ(w.ablage.dateien[2], ListeSchreiben(StandardListe()));
    // 1499 + 97·32773 + 89·32772 + 83·32771 + 79·32770 + 73·32769
    EXPECT_EQ(w.cfg.werte["V2_2"], "13798148");
    EXPECT_EQ(f.ctl.at("lblGRAD").text, " Schwierigkeit: Mittel ");
    EXPECT_EQ(f.ctl.at("lblRek(0)").text, "Programmer Edrik von Bayern");
    EXPECT_EQ(f.ctl.at("lblPunkte(4)").text, "1 Pt.");
    EXPECT_EQ(f.ctl.at("lblDate(3)").text, "noch nix");
    EXPECT_EQ(f.ctl.at("lblJahr(3)").text, "Jahr 1499");
    EXPECT_EQ(f.ctl.at("K(0)").bild, "Frage");
    EXPECT_EQ(f.ctl.at("Command1").text, "&Rekorde schließen");
    EXPECT_TRUE(f.ctl.at("Command1").aktiv);
    EXPECT_FALSE(f.ctl.at("cmdLoschen").aktiv);
    EXPECT_FALSE(f.ctl.at("cmdOnline").sichtbar);
    EXPECT_TRUE(w.ui.meldungen.empty());
}

// The ten-line file shows as it is. It is then rewritten in the 25-line form, keeping points (9 −
// 2 = 7 for entry 2) and filling the default year.
TEST(RekordeTest, AnOldTenLineFileIsRewrittenWithDatesAndYears) {
    Fenster w;
    std::string zehn;
    for (int k = 0; k < 5; ++k) zehn += " " + std::to_string(9 - k) + " \r\nAlt " + std::to_string(k) + "\r\n";
    w.ablage.dateien[2] = zehn;
    w.cfg.werte["V2_2"] = "1";
    const Bildschirm f = w.regeln.Ansehen(false);
    EXPECT_EQ(f.ctl.at("lblRek(2)").text, "Alt 2");
    EXPECT_EQ(f.ctl.at("lblDate(2)").text, "noch nix");
    const GeleseneListe neu = ListeLesen(w.ablage.dateien[2]);
    EXPECT_EQ(neu.zeilen, 25);
    EXPECT_EQ(neu.eintraege[2].punkte, 7);
    EXPECT_EQ(neu.eintraege[2].jahr, "Jahr 1499");
}

TEST(RekordeTest, ADamagedFileIsReportedAndReplacedByTheDefaultList) {
    Fenster w;
    // The length argument keeps the bytes after the embedded '\0'. A plain string literal would
    // stop at it.
    w.ablage.dateien[2] = std::string("\x01\x02garbage\0more", 14);
    w.cfg.werte["V2_2"] = "12";
    // The stored check value "12" does not fit, but the list is replaced anyway. Only the damage
    // message appears, and 3 points sort in behind the default entry with 3 points, at index 3.
    const Bildschirm f = w.regeln.Eintragen(w.Eintrag({R(3)}));
    ASSERT_FALSE(w.ui.meldungen.empty());
    EXPECT_EQ(w.ui.meldungen[0].title, "Achtung!");
    EXPECT_NE(w.ui.meldungen[0].text.find("beschädigt"), std::string::npos);
    // A fresh list: no cheat question, and the candidate is sorted in.
    EXPECT_FALSE(w.regeln.cheatsAn());
    EXPECT_EQ(w.ui.meldungen.size(), 1u);
    const GeleseneListe g = ListeLesen(w.ablage.dateien[2]);
    EXPECT_FALSE(g.beschaedigt);
    // After the stored entry of the same points.
    EXPECT_EQ(g.eintraege[3].name, "Herr Karl von Bayern");
    EXPECT_EQ(f.ctl.at("lblRek(3)").text, "Herr Karl von Bayern");
}

// On list 1, 35 points land at index 2, which pushes 10 out and leaves 20 at index 4, while 5
// points do not enter. The stored check value is recomputed from the list actually written.
TEST(RekordeTest, EntryModeSortsWritesAndShowsTheNewList) {
    Fenster w;
    w.ablage.dateien[1] = ListeSchreiben(Liste({50, 40, 30, 20, 10}));
    w.cfg.werte["V2_1"] = std::to_string(CheckWert(Liste({50, 40, 30, 20, 10})));
    const Bildschirm f = w.regeln.Eintragen(w.Eintrag({R(35), R(5)}, 1));
    EXPECT_TRUE(w.ui.meldungen.empty());
    EXPECT_EQ(w.ui.sounds, (std::vector<std::string>{"valdor2b.wav:2"}));
    const GeleseneListe g = ListeLesen(w.ablage.dateien[1]);
    EXPECT_EQ(g.eintraege[2], R(35));
    EXPECT_EQ(g.eintraege[4].punkte, 20);
    EXPECT_EQ(w.cfg.werte["V2_1"], std::to_string(CheckWert(g.eintraege)));
    EXPECT_EQ(f.ctl.at("lblRek(2)").text, "Herr Karl von Bayern");
    EXPECT_EQ(f.ctl.at("lblDate(2)").text, "02.03.26");
    EXPECT_EQ(f.ctl.at("K(2)").bild, "kopf3");
    EXPECT_EQ(f.ctl.at("lblGRAD").text, " Schwierigkeit: Knifflig ");
    // Closed only after the timer, and not yet to be published.
    EXPECT_EQ(f.ctl.at("Command1").text, "&Jetzt ist aber Schluss!");
    for (const char* n : {"Command1", "cmdWeiter", "cmdLoschen"}) EXPECT_FALSE(f.ctl.at(n).aktiv) << n;
    EXPECT_EQ(f.timer.at("Timer1").intervallMs, 2500);
    EXPECT_FALSE(f.ctl.at("cmdOnline").sichtbar);

    // Fires the timer on a copy. Until then the buttons stay disabled, so the new list cannot be
    // closed, switched or cleared at once.
    Bildschirm b = f;
    b.eigeneKlicks(b, "Timer1");
    for (const char* n : {"Command1", "cmdWeiter", "cmdLoschen"}) EXPECT_TRUE(b.ctl.at(n).aktiv) << n;
    w.regeln.Geschlossen();
    EXPECT_EQ(w.ui.sounds.back(), "valdor2b.wav:0");
}

// Each case starts from the default list, whose top holds 5 points, so both 10 and 9 points reach
// first place. Only more than nine points, outside a network game and without cheats, show the
// publish button together with the congratulation message.
TEST(RekordeTest, AFirstPlaceOfMoreThanNinePointsMayBePublished) {
    const struct {
        const char* fall;
        int punkte;
        bool netz, cheats;
        bool online;
    } faelle[] = {
        {"first place", 10, false, false, true},
        {"first place of nine points", 9, false, false, false},
        {"network game", 10, true, false, false},
        {"cheated", 10, false, true, false},
    };
    for (const auto& c : faelle) {
        Fenster w;
        auto e = w.Eintrag({R(c.punkte)});
        e.netz = c.netz;
        e.cheatsAn = c.cheats;
        const Bildschirm f = w.regeln.Eintragen(e);
        EXPECT_EQ(f.ctl.at("cmdOnline").sichtbar, c.online) << c.fall;
        EXPECT_EQ(!w.ui.meldungen.empty() && w.ui.meldungen.back().title == "Glückwunsch :-)", c.online) << c.fall;
    }
}

// The file's top entry was raised to 500, but the stored value belongs to the 50…10 list. The
// mismatch asks the scripted question, answered yes, turns cheats on, writes three log lines and
// hides publishing.
TEST(RekordeTest, AHandEditedListIsNoticedAtTheNextEntry) {
    Fenster w;
    const auto echt = Liste({50, 40, 30, 20, 10});
    w.ablage.dateien[2] = ListeSchreiben(Liste({500, 40, 30, 20, 10}));
    w.cfg.werte["V2_2"] = std::to_string(CheckWert(echt));
    w.ui.antworten = {true};
    const Bildschirm f = w.regeln.Eintragen(w.Eintrag({R(600)}));
    ASSERT_EQ(w.ui.meldungen.size(), 1u);
    EXPECT_EQ(w.ui.meldungen[0].title, "Aber Hallo!?");
    EXPECT_TRUE(w.ui.meldungen[0].frage);
    EXPECT_TRUE(w.regeln.cheatsAn());
    ASSERT_EQ(w.ablage.protokoll.size(), 3u);
    EXPECT_EQ(w.ablage.protokoll[0], "- rec error -");
    // A cheater does not get to publish.
    EXPECT_FALSE(f.ctl.at("cmdOnline").sichtbar);

    // Without a check value the list is taken as it is.
    Fenster ohne;
    ohne.ablage.dateien[2] = ListeSchreiben(Liste({500, 40, 30, 20, 10}));
    ohne.regeln.Eintragen(ohne.Eintrag({R(1)}));
    EXPECT_FALSE(ohne.regeln.cheatsAn());
    EXPECT_TRUE(ohne.ui.meldungen.empty());
}

// A settings store that cannot keep the check value (a full disk, a
// read-only folder) must never make the list look edited at the next entry.
TEST(RekordeTest, AListWhoseCheckValueCannotBeStoredIsNeverTakenForAnEditedOne) {
    // Storing the check value fails, so the list file is not written either. File and stored value
    // stay in step, as the following blocks rely on.
    Fenster w;
    w.ablage.dateien[2] = ListeSchreiben(Liste({50, 40, 30, 20, 10}));
    w.cfg.werte["V2_2"] = std::to_string(CheckWert(Liste({50, 40, 30, 20, 10})));
    w.cfg.schreibgeschuetzt = true;
    w.regeln.Eintragen(w.Eintrag({R(45)}));
    ASSERT_EQ(w.ui.meldungen.size(), 1u);
    EXPECT_EQ(w.ui.meldungen[0].text.rfind("Die Rekord-Liste konnte nicht gespeichert werden!", 0), 0u);
    EXPECT_EQ(ListeLesen(w.ablage.dateien[2]).eintraege, Liste({50, 40, 30, 20, 10})) << "the list is not written";

    // The store works again: the next game finds list and check value in step.
    w.cfg.schreibgeschuetzt = false;
    Fenster spaeter;
    spaeter.ablage = w.ablage;
    spaeter.cfg.werte = w.cfg.werte;
    spaeter.regeln.Eintragen(spaeter.Eintrag({R(1)}));
    EXPECT_FALSE(spaeter.regeln.cheatsAn());
    EXPECT_TRUE(spaeter.ui.meldungen.empty());

    // Clearing lowers the check value only after the list is written.
    Fenster leeren;
    leeren.ablage = w.ablage;
    leeren.cfg.werte = w.cfg.werte;
    // The clear below leaves the file holding the default list while the settings keep the higher
    // value of the 50…10 list. The next entry must still see no cheat.
    Bildschirm f = leeren.regeln.Ansehen(false);
    leeren.cfg.schreibgeschuetzt = true;
    leeren.ui.antworten = {true};
    f.eigeneKlicks(f, "cmdLoschen");
    EXPECT_EQ(leeren.ablage.dateien[2], ListeSchreiben(StandardListe()));
    Fenster danach;
    danach.ablage = leeren.ablage;
    danach.cfg.werte = leeren.cfg.werte;
    danach.regeln.Eintragen(danach.Eintrag({R(1)}));
    EXPECT_FALSE(danach.regeln.cheatsAn());
}

// Each click moves down one list number, wrapping from 0 to 5. Every list visited gets its default
// file written, so six clicks write six files and return to list 2.
TEST(RekordeTest, TheNextButtonCyclesThroughTheSixLists) {
    Fenster w;
    Bildschirm f = w.regeln.Ansehen(false);
    std::vector<int> folge{w.regeln.liste()};
    for (int k = 0; k < 6; ++k) {
        f.eigeneKlicks(f, "cmdWeiter");
        folge.push_back(w.regeln.liste());
    }
    EXPECT_EQ(folge, (std::vector<int>{2, 1, 0, 5, 4, 3, 2}));
    EXPECT_EQ(w.ablage.dateien.size(), 6u);
    EXPECT_EQ(f.ctl.at("lblGRAD").text, " Schwierigkeit: Mittel ");
}

// Both answers are checked. The timer must fire first so that the delete button is enabled. Only
// "yes" writes the default list and switches to view mode; "no" keeps the entered list and the
// closing caption.
TEST(RekordeTest, ClearingAListWritesTheDefaultListAndSwitchesToViewMode) {
    for (const bool ja : {false, true}) {
        Fenster w;
        Bildschirm f = w.regeln.Eintragen(w.Eintrag({R(30)}));
        f.eigeneKlicks(f, "Timer1");
        w.ui.antworten = {ja};
        f.eigeneKlicks(f, "cmdLoschen");
        EXPECT_EQ(w.ui.meldungen.back().title, "ACHTUNG!");
        EXPECT_EQ(w.ui.meldungen.back().text, "Wollen Sie diese Rekord-Liste\r\nwirklich löschen?");
        EXPECT_TRUE(w.ui.meldungen.back().neinVorgabe) << "Return keeps the list";
        EXPECT_EQ(w.ablage.dateien[2] == ListeSchreiben(StandardListe()), ja);
        EXPECT_EQ(w.regeln.nurAnsehen(), ja);
        EXPECT_EQ(f.ctl.at("lblRek(0)").text, ja ? "Programmer Edrik von Bayern" : "Herr Karl von Bayern");
        EXPECT_EQ(f.ctl.at("Command1").text, ja ? "&Rekorde schließen" : "&Jetzt ist aber Schluss!");
    }
}

// Without a server nothing is opened and the button goes inactive. With one, the first place is
// sent as query fields in UTF-8 percent encoding, with blanks as %20 and "&" as %26, the picture
// "6" sent as 7, plus the version and list.
TEST(RekordeTest, PublishingNeedsAServerAndSendsTheFirstPlaceUrlEncoded) {
    {
        Fenster w;
        Bildschirm f = w.regeln.Eintragen(w.Eintrag({R(80)}));
        f.eigeneKlicks(f, "cmdOnline");
        EXPECT_EQ(w.ui.meldungen.back().title, "Info zur Veröffentlichung");
        EXPECT_NE(w.ui.meldungen.back().text.find("nicht eingerichtet"), std::string::npos);
        EXPECT_TRUE(w.ablage.geoeffnet.empty());
        EXPECT_FALSE(f.ctl.at("cmdOnline").aktiv);
    }
    {
        Fenster w;
        w.cfg.werte["Rekordserver"] = "https://rekorde.example/eintragen";
        Bildschirm f = w.regeln.Eintragen(w.Eintrag({{80, "Fürstin Anna & Co von Mähren", "02.03.26", "Jahr 1540", "6"}}));
        f.eigeneKlicks(f, "cmdOnline");
        ASSERT_EQ(w.ablage.geoeffnet.size(), 1u);
        EXPECT_EQ(w.ablage.geoeffnet[0],
                  "https://rekorde.example/eintragen?name=F%C3%BCrstin%20Anna%20%26%20Co%20von%20M%C3%A4hren"
                  "&punkte=80&jahr=Jahr%201540&bild=7&version=2.0.0&liste=2");
        EXPECT_EQ(w.ui.meldungen.back().title, "Info zur Veröffentlichung");
    }
    {
        // The browser could not be opened.
        Fenster w;
        // This address already holds a "?", so the fields are appended with "&". The failed
        // browser start is logged and reported.
        w.cfg.werte["Rekordserver"] = "https://rekorde.example/?a=1";
        w.ablage.browser = false;
        Bildschirm f = w.regeln.Eintragen(w.Eintrag({R(80)}));
        f.eigeneKlicks(f, "cmdOnline");
        EXPECT_EQ(w.ablage.geoeffnet[0].rfind("https://rekorde.example/?a=1&name=", 0), 0u);
        EXPECT_EQ(w.ui.meldungen.back().title, "Achtung!");
        EXPECT_EQ(w.ablage.protokoll.back(), "- public record error -");
    }
}

// The file cannot be written, yet the window shows the sorted result, with 30 points above the
// default top entry of 5. Publishing then opens nothing, even with a server set.
TEST(RekordeTest, AListThatCannotBeWrittenIsReported) {
    Fenster w;
    w.ablage.beschreibbar = false;
    Bildschirm f = w.regeln.Eintragen(w.Eintrag({R(30)}));
    bool gemeldet = false;
    for (const auto& m : w.ui.meldungen)
        gemeldet = gemeldet || (m.title == "Achtung!" && m.text.find("nicht gespeichert") != std::string::npos);
    EXPECT_TRUE(gemeldet);
    // The player still sees where his result would stand.
    EXPECT_EQ(f.ctl.at("lblRek(0)").text, "Herr Karl von Bayern");
    EXPECT_EQ(f.ctl.at("lblRek(1)").text, "Programmer Edrik von Bayern");
    // Publishing a list that is not stored fails with the game's message.
    w.cfg.werte["Rekordserver"] = "https://rekorde.example/";
    f.eigeneKlicks(f, "cmdOnline");
    EXPECT_EQ(w.ui.meldungen.back().title, "Achtung!");
    EXPECT_TRUE(w.ablage.geoeffnet.empty());
}

}  // namespace
}  // namespace valdor
