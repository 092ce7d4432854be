/*
 * Checks the savegame round trip and the guards around it. A game is played through the controller
 * and its timers, captured with SchnappschussAus, written to text with key table 1 or 2, and read
 * back, both field by field and into a fresh game. The fixture starts from a fresh profile, sets
 * up savegame handling, and collects main-log lines in a vector so that tests can compare what was
 * logged. Other tests cover the character tables, number lines, tampered and older files,
 * interrupted and failed writes, the save and load dialogs, and autosave rotation. Saving through
 * the dialog needs a game started with starte and a snapshot stored in s.snap.
 */
#include <QDir>
#include <QDateTime>
#include <QFile>
#include <gtest/gtest.h>

#include <sstream>

#include "model/Spiel.h"
#include "persistence/Spielstand.h"
#include "persistence/SpielstandDatei.h"
#include "persistence/SpielstandDialog.h"
#include "support/FakeDialog.h"
#include "persistence/Profil.h"
#include "turn/Sicherung.h"
#include "turn/Steuerung.h"
#include "turn/Zugablauf.h"

using namespace valdor;

namespace {

// The fields a savegame does not carry.
bool NichtImSpielstand(const std::string& n) {
    // Felder skips these four names, so comparisons cover only what the file is expected to
    // restore.
    return n == "AusJahre" || n == "Punkte" || n == "Kraft" || n == "Valdor_Titel";
}

// Every field of a record as text, for comparing two records field by field.
std::map<std::string, std::string> Felder(Person p) {
    // The Person arrives by value, so visiting its fields cannot touch the record being compared.
    std::map<std::string, std::string> m;
    p.felder([&m](const std::string& name, auto& wert) {
        if (NichtImSpielstand(name)) return;
        std::ostringstream o;
        using T = std::decay_t<decltype(wert)>;
        // Currency goes through toString, and doubles are printed with 17 significant digits,
        // which tells any two distinct doubles apart; a round trip that loses even the last bit
        // then shows up as a changed string.
        if constexpr (std::is_same_v<T, Currency>) o << wert.toString();
        else if constexpr (std::is_same_v<T, double>) o.precision(17), o << wert;
        else o << wert;
        m[name] = o.str();
    });
    return m;
}

// Fixture for the tests that need a started game, the fake UI and config of TestSpiel, and a
// captured log.
struct Spielstand : test::FrischesProfil {
    test::TestSpiel t;
    Spiel& s = t.s;

    void SetUp() override {
        // The profile base is set up first, so that savegame handling is set up inside the fresh
        // profile.
        test::FrischesProfil::SetUp();
        SpielstandEinrichten(s, false);
        // Hooking the log last means that only lines written by the test itself land in `log`.
        s.log = &logbuch;
    }
    // Keeps MainLog lines and drops RunLog lines, so the refusal and error tests can compare exact
    // log contents.
    struct Liste : Logbuch {
        std::vector<std::string>& zeilen;
        explicit Liste(std::vector<std::string>& z) : zeilen(z) {}
        void MainLog(const std::string& z) override { zeilen.push_back(z); }
        void RunLog(const std::string&) override {}
    };
    // `log` must be declared before `logbuch`: members are built in declaration order, and the
    // reference in Liste has to bind to a vector that already exists.
    std::vector<std::string> log;
    Liste logbuch{log};

    void laufeTimer() {
        // Capped at 1000 passes, so a timer that never stops fails the test instead of hanging it.
        for (int n = 0; n < 1000 && s.screen.timerLaeuft(); ++n)
            for (auto& [name, timer] : s.screen.timer)
                if (timer.an && timer.tick) timer.tick(s);
    }

    void starte(int anzahl) {
        Einrichtung e;
        e.anzahl = anzahl;
        // Names and lands with umlauts and ß exercise the key tables on non-ASCII text.
        const char* namen[] = {"Jörg von Weiß", "Anna Maria", "Ülrich", "Dora"};
        const char* laender[] = {"Preußen", "Mähren", "Kärnten", "Franken"};
        for (int k = 0; k < anzahl; ++k) {
            e.namen[k] = namen[k];
            e.laender[k] = laender[k];
        }
        // Slot 1 is made a woman; LadeText later shows "Frau Anna Maria".
        e.mann[1] = false;
        NeuesSpiel(s, e);
        HauptschirmOeffnen(s);
        laufeTimer();
    }

    // Plays whole turns with WEITER.
    void spiele(int zuege) {
        // Up to nine WEITER clicks per requested turn, stopping early once the game is over.
        for (int n = 0; n < zuege * 9 && !s.ende.SpielVorbei; ++n) {
            SteuerungVon(s).klick(s, "cmdWeiter");
            laufeTimer();
        }
    }

    // Odd values of every kind the file carries.
    void besondereWerte() {
        // Puts extreme and inexact values into every kind of field the file holds: negative money
        // with four decimals, doubles such as 0.1 + 0.2 that are not exactly 0.3, all flags set,
        // and large counts.
        Person& p = s.rec(0);
        p.Gel = Currency::FromRaw(-123456789);  // -12345.6789
        p.Kre = Currency(98765);
        p.AWert = 123.456789012345;
        p.Verl = 0.1 + 0.2;
        p.Krieg = p.Krieg3 = p.Heirat = p.AGr = true;
        p.Tit = 6;
        p.HS2_Am = 3;
        p.Kol_As = 123456;
        p.Inv_Af = Currency::FromRaw(50005);
        p.Moral = 2.75;
        p.Sold = 9;
        // AWert is also set negative on slot 3 to check the sign handling.
        s.rec(3).AWert = -0.5;
        // Ending slot 2 leaves three active players; the round-trip test expects Aktive to be 3.
        s.rec(2).end_Sp = true;
        s.h.H_Aus[7][1] = -1234.5678;
        // 1e15 / 3 has no short decimal form, so the history must keep full double precision.
        s.h.H_Ein[80][3] = 1e15 / 3;
        s.h.H_Gel[80][0] = Currency::FromRaw(-7);
        // -32768 and 2147483600 sit at the edges of 16-bit and 32-bit integers.
        s.h.H_Vol[1][2] = -32768;
        s.h.H_Bod[3][3] = 2147483600;
        s.g.CheatsAn = true;
        s.g.HilfeAn = true;
    }
};

TEST(Schluessel, BothTablesAreOneToOneOverEveryCharacter) {
    // Runs every check once per key table, 1 and 2.
    for (int k : {1, 2}) {
        std::string alle;
        for (const std::string& z : SchluesselZeichen()) {
            alle += z;
            if (z == "1" || z == "0") continue;  // tokens
            EXPECT_EQ(Entschluessle(Verschluessle(z, k), k), z) << z;
        }
        // The whole character set must survive as one string and must not encode to itself.
        EXPECT_EQ(Entschluessle(Verschluessle(alle, k), k), alle);
        EXPECT_NE(Verschluessle(alle, k), alle);
        for (const char* t : {"1", "0", "Bayern", "Franken", "Preußen", "Hessen", "Nassau", "Mähren", "Kärnten",
                              "Schiffe", "Österreich", "-12.5", "1e+20"})
            EXPECT_EQ(Entschluessle(Verschluessle(t, k), k), t) << t;
        // "True" and "False" are read back as the tokens "1" and "0".
        EXPECT_EQ(Entschluessle(Verschluessle("True", k), k), "1");
        EXPECT_EQ(Entschluessle(Verschluessle("False", k), k), "0");
    }
    // The two tables encode the same name differently.
    EXPECT_NE(Verschluessle("Anna", 1), Verschluessle("Anna", 2));
    // Characters outside the tables are left out.
    EXPECT_EQ(Entschluessle(Verschluessle("a#b", 1), 1), "ab");
}

TEST(Zahlzeilen, PlainNumbersAndTheirReading) {
    // Non-negative numbers get a leading space and every number gets a trailing space; Currency
    // raw -5 prints as -0.0005, so it carries four decimals.
    EXPECT_EQ(ZahlZeile(5LL), " 5 ");
    EXPECT_EQ(ZahlZeile(-3LL), "-3 ");
    EXPECT_EQ(ZahlZeile(12.5), " 12.5 ");
    EXPECT_EQ(ZahlZeile(Currency::FromRaw(-5)), "-0.0005 ");
    // Val skips spaces inside the digits, reads up to the first non-number, gives 0 when there is
    // none, and throws OverflowError when the value does not fit.
    EXPECT_EQ(Val(" 1 2 3 "), 123);
    EXPECT_EQ(Val("abc"), 0);
    EXPECT_EQ(Val("-2.5xyz"), -2.5);
    EXPECT_THROW(Val("1e999"), OverflowError);
}

TEST_F(Spielstand, PlayedFourPlayerGameComesBackFieldByField) {
    starte(4);
    spiele(8);
    besondereWerte();
    const Schnappschuss snap = SchnappschussAus(s);
    const std::string text = SpielstandText(snap, s.h, 2);
    // The text must have exactly SPIELSTAND_ZEILEN line ends, and the first line must end in CRLF
    // rather than a bare LF.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), SPIELSTAND_ZEILEN);
    EXPECT_EQ(text.find('\n'), text.find("\r\n") + 1);

    const Lesung l = LiesSpielstand(text);
    ASSERT_EQ(l.fehler, Ablehnung::Keine);
    for (int k = 0; k < 4; ++k) EXPECT_EQ(Felder(l.snap.sp[k]), Felder(snap.sp[k])) << "slot " << k;
    // The history covers years 0 through 80 for four players each.
    for (int y = 0; y <= 80; ++y)
        for (int p = 0; p < 4; ++p) {
            EXPECT_EQ(l.h.H_Aus[y][p], s.h.H_Aus[y][p]);
            EXPECT_EQ(l.h.H_Ein[y][p], s.h.H_Ein[y][p]);
            EXPECT_EQ(l.h.H_Gel[y][p], s.h.H_Gel[y][p]);
            EXPECT_EQ(l.h.H_Vol[y][p], s.h.H_Vol[y][p]);
            EXPECT_EQ(l.h.H_Bod[y][p], s.h.H_Bod[y][p]);
            EXPECT_EQ(l.h.H_Pkt[y][p], s.h.H_Pkt[y][p]);
        }

    // Into a fresh game and on to the next turn start.
    test::TestSpiel neu;
    // Loads the reading into a fresh game, giving "/x" as its folder and "runde.v2s" as its name.
    UebernimmST(neu.s, l, "/x", "runde.v2s");
    HauptschirmOeffnen(neu.s);
    // After HauptschirmOeffnen the loaded flag is cleared, and both LadeJahr and Jahr hold the
    // year that was saved.
    EXPECT_FALSE(neu.s.g.Geladen);
    EXPECT_EQ(neu.s.z.LadeJahr, s.z.Jahr);
    EXPECT_EQ(neu.s.z.Jahr, s.z.Jahr);
    EXPECT_TRUE(neu.s.g.CheatsAn);
    EXPECT_TRUE(neu.s.g.HilfeAn);
    // Three, because besondereWerte ended slot 2.
    EXPECT_EQ(neu.s.g.Aktive, 3);
    for (int k = 0; k < 4; ++k) {
        auto erwartet = Felder(snap.sp[k]);
        auto geladen = Felder(neu.s.rec(k));
        EXPECT_EQ(geladen, erwartet) << "slot " << k;
    }
    EXPECT_EQ(neu.s.h.H_Gel, s.h.H_Gel);
    EXPECT_EQ(neu.s.h.H_Ein, s.h.H_Ein);
}

// Saving a one-player game must still carry slots 1 to 3 unchanged, including a name and negative
// money set by hand.
TEST_F(Spielstand, OnePlayerGameKeepsAllFourSlots) {
    starte(1);
    s.rec(2).Nam = "Niemand da";
    s.rec(3).Gel = Currency(-77);
    const Schnappschuss snap = SchnappschussAus(s);
    const Lesung l = LiesSpielstand(SpielstandText(snap, s.h, 1));
    ASSERT_EQ(l.fehler, Ablehnung::Keine);
    for (int k = 0; k < 4; ++k) EXPECT_EQ(Felder(l.snap.sp[k]), Felder(snap.sp[k])) << "slot " << k;
    // Slot 1 comes back with land Österreich, although starte set a land only for slot 0.
    EXPECT_EQ(l.snap.sp[1].Lan, "Österreich");
}

// Names that look like a flag, a token or a land, and the signs a name may hold.
TEST_F(Spielstand, EveryNameComesBackAsWritten) {
    starte(4);
    // Each name is saved with both key tables and must come back unchanged.
    for (const char* name : {"True", "Falsch", "1", "0", "Bayern", "Kurt_*é!", "Ölaf (der 2.)"}) {
        SCOPED_TRACE(name);
        s.rec(1).Nam = name;
        const Schnappschuss snap = SchnappschussAus(s);
        // The snapshot must take the name unchanged before any encoding happens.
        EXPECT_EQ(snap.sp[1].Nam, name);
        for (int k : {1, 2}) {
            const Lesung l = LiesSpielstand(SpielstandText(snap, s.h, k));
            ASSERT_EQ(l.fehler, Ablehnung::Keine);
            EXPECT_EQ(l.snap.sp[1].Nam, name);
        }
    }
    // A character no table holds is left out, and the checks still agree.
    s.rec(1).Nam = "Ann\u00f8";
    const Lesung l = LiesSpielstand(SpielstandText(SchnappschussAus(s), s.h, 1));
    ASSERT_EQ(l.fehler, Ablehnung::Keine);
    // The ø is dropped and the file still loads, so the check numbers are computed on the text as
    // it was encoded.
    EXPECT_EQ(l.snap.sp[1].Nam, "Ann");
}

TEST_F(Spielstand, LoadMessageAsBuilt) {
    starte(4);
    s.g.CheatsAn = true;
    s.rec(2).end_Sp = true;
    Lesung l = LiesSpielstand(SpielstandText(SchnappschussAus(s), s.h, 1));
    ASSERT_EQ(l.fehler, Ablehnung::Keine);
    // The title adds "(Cheats aktiv!)" when cheats were on.
    EXPECT_EQ(LadeTitel(l.snap), "Glückwunsch ! (Cheats aktiv!)");
    // With four players the names are set two to a line, separated by four spaces; the ended slot
    // 2 is counted as "1 bereits tot".
    EXPECT_EQ(LadeText(l.snap, "runde.v2s"),
              "Spielstand 'runde.v2s' geladen!\r\nSchwierigkeit : Mittel\r\n4 Spieler (1 bereits tot) im Jahre 1499 "
              ":\r\nHerr Jörg von Weiß    Frau Anna Maria\r\nHerr Ülrich    Herr Dora");
    // With this long file name the text starts directly with the quoted name and drops the
    // "Spielstand" prefix.
    EXPECT_EQ(LadeText(l.snap, "ein_sehr_langer_name.v2s").substr(0, 27), "'ein_sehr_langer_name.v2s' ");
    // Two players, endless mode and Profi 1 turn into "Profi !", "im Endlosspiel" and one name per
    // line with a trailing CRLF.
    l.snap.Anzahl = 2;
    l.snap.Endlos = true;
    l.snap.Profi = 1;
    EXPECT_EQ(LadeText(l.snap, "x.v2s"),
              "Spielstand 'x.v2s' geladen!\r\nSchwierigkeit : Profi !\r\n2 Spieler im Endlosspiel :\r\nHerr Jörg von "
              "Weiß\r\nFrau Anna Maria\r\n");
}

// Tampering: every change to a file is refused with the game's message.
TEST_F(Spielstand, TamperedFilesAreRefused) {
    starte(2);
    spiele(2);
    const std::string gut = SpielstandText(SchnappschussAus(s), s.h, 1);
    ASSERT_EQ(LiesSpielstand(gut).fehler, Ablehnung::Keine);
    // Gives the offset at which 0-based line `zeile` starts, by stepping past that many '\n'.
    auto zeilenStart = [&](int zeile) {
        std::size_t p = 0;
        for (int n = 0; n < zeile; ++n) p = gut.find('\n', p) + 1;
        return p;
    };
    auto ersetze = [&](int zeile, const std::string& neu) {
        // Replaces the content of one line and keeps its CRLF and everything after it.
        const std::size_t a = zeilenStart(zeile), b = gut.find("\r\n", a);
        return gut.substr(0, a) + neu + gut.substr(b);
    };
    auto zeile = [&](int z) {
        const std::size_t a = zeilenStart(z);
        return gut.substr(a, gut.find("\r\n", a) - a);
    };
    // A digit changed without changing the length.
    auto ziffer = [&](int z) {
        std::string t = zeile(z);
        for (char& c : t)
            if (c >= '0' && c <= '9') {
                // The first digit is raised by one, and 9 becomes 8, so the line keeps its length;
                // for example "1499" becomes "2499".
                c = c == '9' ? '8' : static_cast<char>(c + 1);
                break;
            }
        return ersetze(z, t);
    };
    const int versionZeile = 5 + 160;
    std::string ohneD = gut;
    struct Fall {
        const char* was;
        std::string datei;
        Ablehnung erwartet;
    };
    // Removing or adding characters is expected to give Laenge; a change that keeps the length
    // gives Pruefwert; a first line over 100 characters gives Defekt; version 230 gives Neuer;
    // truncation among the player blocks, empty input and binary data give Unlesbar; truncation in
    // the history gives Laenge.
    std::vector<Fall> faelle = {
        {"character removed in the header", gut.substr(0, 10) + gut.substr(11), Ablehnung::Laenge},
        {"character removed in a player block", gut.substr(0, zeilenStart(20) + 1) + gut.substr(zeilenStart(20) + 2),
         Ablehnung::Laenge},
        {"character removed in the history", gut.substr(0, zeilenStart(900)) + gut.substr(zeilenStart(900) + 1),
         Ablehnung::Laenge},
        {"character removed at the end", gut.substr(0, gut.size() - 1), Ablehnung::Laenge},
        {"character added in the history", gut.substr(0, zeilenStart(1200)) + "7" + gut.substr(zeilenStart(1200)),
         Ablehnung::Laenge},
        {"character added at the end", gut + " ", Ablehnung::Laenge},
        {"money of player 1 changed", ersetze(5 + 4, Verschluessle("99999", 1)).size() == gut.size()
                                          ? ersetze(5 + 4, Verschluessle("99999", 1))
                                          : ziffer(1000),
         Ablehnung::Pruefwert},
        {"a history value changed", ziffer(1000), Ablehnung::Pruefwert},
        {"the overall check number changed", ziffer(3), Ablehnung::Pruefwert},
        {"a player check number changed", ziffer(5 + 39), Ablehnung::Pruefwert},
        {"first line of 101 characters", std::string(101, 'x') + gut.substr(zeilenStart(1) - 2), Ablehnung::Defekt},
        {"newer version", ersetze(versionZeile, "230"), Ablehnung::Neuer},
        {"cut inside the player blocks", gut.substr(0, zeilenStart(60)), Ablehnung::Unlesbar},
        {"empty file", "", Ablehnung::Unlesbar},
        {"binary", std::string("\0\xff\r\n\x01", 5), Ablehnung::Unlesbar},
        {"cut in the history", gut.substr(0, zeilenStart(2000)), Ablehnung::Laenge},
    };
    // Every case is read and compared, so one failing case does not hide the others.
    for (const Fall& f : faelle) EXPECT_EQ(LiesSpielstand(f.datei).fehler, f.erwartet) << f.was;
}

// A file of version 170 has no difficulty line and no fleet section; it loads
// as "Mittel" with the length line where the fleet marker would be.
TEST_F(Spielstand, Version170LoadsAsMittelWithoutLineD) {
    // Builds a version-170 file from a current one.
    starte(1);
    // The file is written with difficulty 4, so the test can tell whether the old file is read as
    // Mittel (2) instead.
    s.g.Erleichterung = 4;
    const std::string gut = SpielstandText(SchnappschussAus(s), s.h, 1);
    std::vector<std::string> z;
    // Splits the text into lines on CRLF.
    for (std::size_t p = 0; p < gut.size();) {
        const std::size_t e = gut.find("\r\n", p);
        z.push_back(gut.substr(p, e - p));
        p = e + 2;
    }
    std::string alt;
    for (int n = 0; n < 165; ++n) alt += z[n] + "\r\n";
    alt += "170\r\n";
    for (int n = 167; n < 167 + 3240; ++n) alt += z[n] + "\r\n";
    // The check numbers were computed with difficulty 4; the old file says Mittel.
    Schnappschuss snap = SchnappschussAus(s);
    snap.Erleichterung = 2;
    alt.replace(alt.find(z[3]), z[3].size(), ZahlZeile(GesamtPruefzahl(snap)));
    // Appends a length line holding the byte count of everything before it.
    alt += ZahlZeile(static_cast<long long>(alt.size())) + "\r\n";
    const Lesung l = LiesSpielstand(alt);
    ASSERT_EQ(l.fehler, Ablehnung::Keine);
    EXPECT_EQ(l.snap.Erleichterung, 2);
    EXPECT_FALSE(l.flotteGelesen);
    EXPECT_EQ(l.snap.sp[0].Nam, "Jörg von Weiß");
}

TEST_F(Spielstand, InterruptedSaveKeepsThePreviousFile) {
    const QString pfad = SpielstandOrdner() + "/alt.v2s";
    ASSERT_TRUE(SpielstandSchreiben(pfad, "vorher\r\n"));
    bool gestoppt = false;
    // The callback is asked during the write; answering false stops it, and SpielstandSchreiben
    // then returns false.
    EXPECT_FALSE(SpielstandSchreiben(pfad, std::string(50000, 'n'), [&] {
        gestoppt = true;
        return false;
    }));
    EXPECT_TRUE(gestoppt);
    QFile f(pfad);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The old content must remain, and no partial or temporary file may stay in the folder.
    EXPECT_EQ(f.readAll(), QByteArray("vorher\r\n"));
    EXPECT_EQ(QDir(SpielstandOrdner()).entryList(QDir::Files), QStringList{"alt.v2s"});
}

TEST_F(Spielstand, FailedWriteShowsTheErrorNeverSuccess) {
    starte(1);
    // SpeichereST saves from s.snap, so the snapshot has to be set first.
    s.snap = std::make_shared<Schnappschuss>(SchnappschussAus(s));
    // The folder does not exist, so the write fails; exactly one error message and one log line
    // are expected.
    EXPECT_FALSE(SpeichereST(s, tmp.filePath("fehlt/ordner/x.v2s").toStdString(), "x"));
    ASSERT_EQ(t.ui.meldungen.size(), 1u);
    EXPECT_EQ(t.ui.meldungen[0].title, "Achtung!");
    EXPECT_EQ(t.ui.meldungen[0].text, "Fehler beim Speichern!");
    EXPECT_EQ(log, std::vector<std::string>{"- save error -"});
}

TEST_F(Spielstand, SaveButtonNameChecksAndOverwriteQuestion) {
    starte(1);
    s.snap = std::make_shared<Schnappschuss>(SchnappschussAus(s));
    SpeicherdialogOeffnen(s);
    ASSERT_EQ(s.aktuellerSchirm().fenster, "frmLaden");
    struct Fall {
        std::string name;
        std::deque<bool> antworten;
        bool abgebrochen;
        std::string titel, text;
    };
    const Fall faelle[] = {
        {"", {}, true, "INFO", "Sie müssen schon einen Namen eingeben!"},
        {"Ä", {}, true, "INFO", "Sie müssen schon einen richtigen Namen eingeben!"},
        {"Äb", {}, false, "Glückwunsch!", "Spielstand 'Äb' gesichert!"},
        {"Äb", {false}, true, "Achtung!", "Wollen Sie den Spielstand 'Äb' überschreiben?"},
        {"Äb", {true}, false, "Glückwunsch!", "Spielstand 'Äb' gesichert!"},
        {"../weg", {}, true, "Achtung!", "Fehler beim Speichern!"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        // A successful save or a write error closes the dialog, so it is reopened before the next
        // case.
        if (!Spielstanddialog(s)) SpeicherdialogOeffnen(s);
        NameEingeben(s, f.name);
        t.ui.meldungen.clear();
        t.ui.antworten = f.antworten;
        // SpeichernPruefen returns true when the save did not happen.
        EXPECT_EQ(SpeichernPruefen(s), f.abgebrochen);
        ASSERT_FALSE(t.ui.meldungen.empty());
        EXPECT_EQ(t.ui.meldungen.back().title, f.titel);
        EXPECT_EQ(t.ui.meldungen.back().text, f.text);
        // The dialog stays open only after a name complaint or an overwrite question.
        EXPECT_EQ(Spielstanddialog(s) != nullptr, f.titel == "INFO" || f.text.starts_with("Wollen"));
        // Replacing a savegame is never Return's doing.
        for (const test::Meldung& m : t.ui.meldungen)
            if (m.text.find("überschreiben") != std::string::npos) EXPECT_TRUE(m.neinVorgabe);
    }
    // A successful save remembers the savegame folder as LastSavePath.
    EXPECT_EQ(t.cfg.werte["LastSavePath"], SpielstandOrdner().toStdString());
    EXPECT_TRUE(QFile::exists(SpielstandOrdner() + "/Äb.v2s"));
}

TEST_F(Spielstand, LoadRefusalsShowTitleTextAndLogLine) {
    starte(1);
    const QString ordner = SpielstandOrdner();
    auto schreibe = [&](const char* name, const std::string& inhalt) {
        ASSERT_TRUE(SpielstandSchreiben(ordner + "/" + name, inhalt));
    };
    const std::string gut = SpielstandText(SchnappschussAus(s), s.h, 1);
    schreibe("kurz.v2s", gut.substr(0, 100));
    // 2 MiB of 'a', which is expected to be refused with the "defekt" text.
    schreibe("lang.v2s", std::string(2 << 20, 'a'));
    // One character at offset 500 is replaced, so the length stays the same.
    schreibe("anders.v2s", gut.substr(0, 500) + "x" + gut.substr(501));

    t.ui.meldungen.clear();
    // Loading with a wildcard file name is refused with the title "HALLO".
    EXPECT_EQ(LadST(s, ordner.toStdString(), "*.v2s", false).ausgang, Ladeausgang::Abgelehnt);
    EXPECT_EQ(t.ui.meldungen.back().title, "HALLO");
    // The same short file gives Abgelehnt or Beenden depending on the last argument.
    EXPECT_EQ(LadST(s, ordner.toStdString(), "kurz.v2s", false).ausgang, Ladeausgang::Abgelehnt);
    EXPECT_EQ(LadST(s, ordner.toStdString(), "kurz.v2s", true).ausgang, Ladeausgang::Beenden);
    const Ladeergebnis lang = LadST(s, ordner.toStdString(), "lang.v2s", false);
    EXPECT_EQ(lang.text, "Datei scheint defekt zu sein!");
    EXPECT_EQ(LadST(s, ordner.toStdString(), "anders.v2s", false).ausgang, Ladeausgang::Beenden);
    EXPECT_EQ(t.ui.meldungen.back().title, "Fehler aufgetreten!");
    // Only the two loads of the short file and the load of the changed file write log lines.
    EXPECT_EQ(log, (std::vector<std::string>{"- load error5 -", "- load error5 -", "- load error2 -"}));
    // None of it touched the game.
    EXPECT_EQ(s.rec(0).Nam, "Jörg von Weiß");
    EXPECT_FALSE(s.g.Geladen);
}

TEST_F(Spielstand, SaveAtTheNextRoundStartThenLoadAndPlayOn) {
    starte(2);
    spiele(4);
    // Page 8 of the last player of the round: the save button.
    for (int n = 0; n < 20 && !(s.z.i == 1 && s.z.Form == 8); ++n) {
        SteuerungVon(s).klick(s, "cmdWeiter");
        laufeTimer();
    }
    ASSERT_EQ(SteuerungVon(s).klick(s, "cmdSpeichern8"), Steuerung::Ergebnis::Ok);
    ASSERT_TRUE(Spielstanddialog(s));
    // Copied before naming and saving, so the loaded records are compared with the snapshot the
    // save button made.
    const Schnappschuss beimSpeichern = *s.snap;
    NameEingeben(s, "Runde");
    ASSERT_EQ(SteuerungVon(s).klick(s, "Command2"), Steuerung::Ergebnis::Ok);
    EXPECT_EQ(t.ui.meldungen.back().text, "Spielstand 'Runde' gesichert!");
    EXPECT_FALSE(Spielstanddialog(s));

    test::TestSpiel neu;
    ASSERT_EQ(SpielstandLaden(neu.s, (SpielstandOrdner() + "/Runde.v2s").toStdString(), true).ausgang,
              Ladeausgang::Geladen);
    // No cheats, so the title has a trailing space and no notice.
    EXPECT_EQ(neu.ui.meldungen.back().title, "Glückwunsch ! ");
    HauptschirmOeffnen(neu.s);
    for (int k = 0; k < 4; ++k) EXPECT_EQ(Felder(neu.s.rec(k)), Felder(beimSpeichern.sp[k])) << k;
    // The loaded game resumes at page 1.
    EXPECT_EQ(neu.s.z.Form, 1);
    EXPECT_EQ(neu.cfg.werte["LastLoadPath"], SpielstandOrdner().toStdString());
}

TEST_F(Spielstand, AutosaveKeepsTheNewestThree) {
    starte(1);
    // Writes five autosaves for Jahr 1400 to 1404.
    for (int jahr = 1400; jahr < 1405; ++jahr) {
        s.z.Jahr = static_cast<Integer>(jahr);
        ASSERT_TRUE(AutosaveSchreiben(s));
        QFile f(NeuesterAutosave());
        // Distinct times for the ordering.
        f.open(QIODevice::ReadWrite);
        // Backdates each file by 1405 - jahr seconds, from 5 seconds for 1400 to 1 second for
        // 1404, so the order by time matches the order of writing.
        f.setFileTime(QDateTime::currentDateTime().addSecs(jahr - 1405), QFileDevice::FileModificationTime);
    }
    const QStringList da = QDir(AutosaveOrdner()).entryList(QDir::Files, QDir::Name);
    // Each with its side file; the older ones went with theirs.
    EXPECT_EQ(da, (QStringList{"autosave_01502.v2s", "autosave_01502.v2z", "autosave_01503.v2s", "autosave_01503.v2z",
                               "autosave_01504.v2s", "autosave_01504.v2z"}));
    EXPECT_TRUE(NeuesterAutosave().endsWith("autosave_01504.v2s"));
    test::TestSpiel neu;
    EXPECT_EQ(SpielstandLaden(neu.s, NeuesterAutosave().toStdString(), true).ausgang, Ladeausgang::Geladen);
    // The newest autosave loads with Jahr 1404.
    EXPECT_EQ(neu.s.z.Jahr, 1404);
}

// The load dialog lists each file with its time and switches to the
// autosaves of the last rounds, newest first; a game loaded from there does
// not send the next load dialog to the autosaves.
TEST_F(Spielstand, LoadDialogShowsTimesAndTheAutosaves) {
    starte(1);
    // A fixed timestamp makes the shown time text predictable; each file adds its minutes to it,
    // for example 30 minutes gives 12:35.
    const QDateTime mittag(QDate(2026, 12, 13), QTime(12, 5));
    auto schreibe = [&](const QString& pfad, Integer jahr, int minuten) {
        s.z.Jahr = jahr;
        ASSERT_TRUE(SpielstandSchreiben(pfad, SpielstandText(SchnappschussAus(s), s.h, 1)));
        QFile f(pfad);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(mittag.addSecs(60 * minuten), QFileDevice::FileModificationTime));
    };
    schreibe(SpielstandOrdner() + "/Runde.v2s", 1403, 0);
    // By time the older year is the newer file: a new game started since.
    schreibe(AutosaveOrdner() + "/autosave_01501.v2s", 1401, 30);
    schreibe(AutosaveOrdner() + "/autosave_01503.v2s", 1403, 10);

    test::TestSpiel neu;
    Spiel& n = neu.s;
    // A fresh game with savegame handling set up, so the dialog opens without any started game.
    SpielstandEinrichten(n, false);
    LadedialogOeffnen(n);
    Bildschirm* b = Spielstanddialog(n);
    ASSERT_TRUE(b);
    auto text = [&](const char* name) { return b->ctl.at(name).text; };
    EXPECT_EQ(text("File1(0)"), "Runde.v2s");
    EXPECT_EQ(text("Datum1(0)"), "13.12.2026  12:05");
    EXPECT_EQ(text("Label1(1)"), "Gespeicherte Spielstände:");
    // The switch to the autosaves is visible in the load dialog.
    EXPECT_TRUE(b->ctl.at("cmdAutosave").sichtbar);
    EXPECT_EQ(text("cmdAutosave"), "&Letzte Runden");

    ASSERT_EQ(SteuerungVon(n).klick(n, "cmdAutosave"), Steuerung::Ergebnis::Ok);
    b = Spielstanddialog(n);
    EXPECT_EQ(text("Dir1"), AutosaveOrdner().toStdString());
    EXPECT_EQ(text("Label1(1)"), "Automatisch gesichert (letzte Runden):");
    EXPECT_EQ(text("cmdAutosave"), "&Eigene Stände");
    // Autosaves are listed newest first by modification time: 01501 at 12:35 comes before 01503 at
    // 12:10.
    EXPECT_EQ(text("File1(0)"), "autosave_01501.v2s");
    EXPECT_EQ(text("Datum1(0)"), "13.12.2026  12:35");
    EXPECT_EQ(text("File1(1)"), "autosave_01503.v2s");
    EXPECT_FALSE(b->ctl.count("File1(2)"));
    // Command2 is disabled right after the switch.
    EXPECT_FALSE(b->ctl.at("Command2").aktiv);
    // Back and forth keeps the list whole.
    ASSERT_EQ(SteuerungVon(n).klick(n, "cmdAutosave"), Steuerung::Ergebnis::Ok);
    EXPECT_EQ(Spielstanddialog(n)->ctl.at("File1(0)").text, "Runde.v2s");
    // Only the one own savegame is listed.
    EXPECT_FALSE(Spielstanddialog(n)->ctl.count("File1(1)"));
    // Switches back to the autosaves for the load that follows.
    ASSERT_EQ(SteuerungVon(n).klick(n, "cmdAutosave"), Steuerung::Ergebnis::Ok);

    DateiKlick(n, "autosave_01503.v2s");
    ASSERT_EQ(SteuerungVon(n).klick(n, "Command2"), Steuerung::Ergebnis::Ok);
    EXPECT_TRUE(n.g.Geladen);
    EXPECT_EQ(n.z.Jahr, 1403);
    // Loading from the autosaves does not store LastLoadPath.
    EXPECT_FALSE(neu.cfg.werte.count("LastLoadPath"));

    // Saving shows the times too, but no switch.
    SpeicherdialogOeffnen(s);
    // The save dialog of the first game hides the switch but still shows the time.
    EXPECT_FALSE(Spielstanddialog(s)->ctl.at("cmdAutosave").sichtbar);
    EXPECT_EQ(Spielstanddialog(s)->ctl.at("Datum1(0)").text, "13.12.2026  12:05");
}

}  // namespace
