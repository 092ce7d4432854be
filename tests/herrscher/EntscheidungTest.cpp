// The decision rules of a computer ruler, each on a prepared state: what it
// clicks next, by strength.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "herrscher/Spielstand.h"

namespace valdor::test {
namespace {

// One decision case. staerke is the ruler's strength (0 is the baseline, and the case names use 1
// "Leicht", 2 "Mittel", 3 "Schwer"). seite is the page the ruler acts on. vorher prepares the
// state once that page is open.
struct Fall {
    const char* was;
    int staerke;
    int seite;
    std::function<void(Spiel&)> vorher;
    std::string klick;       // the click expected next
    // The typed amount is checked only as a lower bound, and only when it is 0 or more.
    long long betrag = -1;   // the amount typed, at least this much (-1: none)
};

// Each case changes just the values its rule reads, on top of the state that Herrscherspiel and
// Seite set up.
const Fall kFaelle[] = {
    {"buys grain when its people would starve", 3, 1,
     [](Spiel& s) {
         s.w.Kor = Currency(1000);
         s.w.Gel = Currency(20000);
     },
     "cmdKkauf1", 4600},
    {"borrows for the people's grain when the money is short", 3, 1,
     [](Spiel& s) {
         s.w.Kor = Currency(0);
         s.w.Gel = Currency(150);
         s.w.Kre = Currency(0);
     },
     "cmdKredit1", 100},
    {"the baseline lets them starve and only goes on", 0, 1,
     [](Spiel& s) { s.w.Kor = Currency(0); }, "cmdWeiter"},
    {"pays back a credit that falls due", 3, 1,
     [](Spiel& s) {
         s.w.Kre = Currency(3000);
         s.w.Gel = Currency(30000);
         s.w.Schulden_Zeit = 1;
         s.w.Kor = Currency(6000);
         MarktAnzeige(s);
     },
     "cmdKreditZ1", 3000},
    {"\"Schwer\" takes no credit it could not pay back, and buys what it can", 3, 1,
     [](Spiel& s) {
         s.w.Kor = Currency(0);
         s.w.Vol = 5000;
         // The grain need is far beyond what 150 can buy. "Schwer" then buys that much without
         // credit, while "Mittel" borrows.
         s.markt.KornBedarf = 100000;
         s.w.Gel = Currency(150);
         s.w.Kre = Currency(0);
     },
     "cmdKkauf1", 100},
    {"\"Mittel\" borrows for it all the same", 2, 1,
     [](Spiel& s) {
         s.w.Kor = Currency(0);
         s.w.Vol = 5000;
         s.markt.KornBedarf = 100000;
         s.w.Gel = Currency(150);
         s.w.Kre = Currency(0);
     },
     "cmdKredit1", 100},
    {"\"Schwer\" takes no credit only to build", 3, 1,
     [](Spiel& s) {
         s.w.Bod = 20000;
         s.w.Kor = Currency(6000);
         s.w.Gel = Currency(200);
         s.w.Kre = Currency(0);
     },
     "cmdWeiter"},
    {"\"Leicht\" borrows to build", 1, 1,
     [](Spiel& s) {
         s.w.Kor = Currency(6000);
         s.w.Gel = Currency(200);
         s.w.Kre = Currency(0);
         s.markt.KreditLimit = 20000;
     },
     "cmdKredit1", 1000},
    {"builds mills where the land allows them", 3, 2,
     [](Spiel& s) {
         s.w.Gel = Currency(30000);
         s.w.PZ = 11;
     },
     "Command112"},
    {"hires gendarmes first", 3, 2,
     [](Spiel& s) {
         s.w.Gel = Currency(30000);
         s.w.PZ = 0;
     },
     "Command152"},
    {"with no money left it builds nothing", 3, 2,
     [](Spiel& s) {
         s.w.Gel = Currency(-5000);
         s.w.PZ = 11;
         // Roads are at their maximum and the money is negative, leaving nothing to build.
         s.w.ST = s.z.maxStr;
     },
     "cmdWeiter"},
    {"\"Leicht\" cuts the mills' upkeep", 1, 3, [](Spiel& s) { s.w.KM = 3; }, "Wenig_KM"},
    {"buys back its own bonds the next title asks for", 3, 4,
     [](Spiel& s) {
         s.z.Jahr = 1410;
         s.w.Tit = 3;
         s.w.Gel = Currency(50000);
     },
     "Command94"},
    {"\"Schwer\" raises the pay of a disheartened army", 3, 3, [](Spiel& s) { s.w.Moral = 1.5; }, "SoldHoch"},
    {"lowers the taxes of a restless people", 3, 5,
     [](Spiel& s) {
         s.w.Stim = 3;
         s.w.Seu = 15;
     },
     "c15"},
    {"lifts a rebellious people by a measure", 3, 5,
     [](Spiel& s) {
         s.w.Stim = 1;
         s.w.Seu = 2;
         s.w.Zol = 5;
         s.w.JT = 1;
         s.w.Gel = Currency(50000);
     },
     "Command85"},
    {"at war without soldiers it unlocks the army to hire", 0, 6,
     [](Spiel& s) {
         s.w.Krieg = s.w.Krieg2 = true;
         s.w.SD = s.w.RT = 0;
     },
     "Command16"},
};

class Entscheidung : public ::testing::TestWithParam<Fall> {};

TEST_P(Entscheidung, NaechsterKlick) {
    const Fall& f = GetParam();
    Herrscherspiel t(f.staerke);
    // The page is opened and checked before vorher runs, so the prepared values are the ones
    // Naechster sees.
    t.Seite(f.seite);
    ASSERT_EQ(t.s.screen.seite, f.seite);
    f.vorher(t.s);
    const herrscher::Zug z = t.Naechster(f.staerke);
    EXPECT_EQ(z.klick, f.klick) << f.was;
    if (f.betrag >= 0) EXPECT_GE(z.betrag, f.betrag) << f.was;
}

INSTANTIATE_TEST_SUITE_P(Regeln, Entscheidung, ::testing::ValuesIn(kFaelle));

// War: declared on a land it far outmatches, never on a stronger one.
struct Kriegsfall {
    const char* was;
    int gegnerStaerke;
    bool erklaert;
};

class Krieg : public ::testing::TestWithParam<Kriegsfall> {};

TEST_P(Krieg, NurGegenSchwaechere) {
    const Kriegsfall& f = GetParam();
    // A "Schwer" ruler of title 5 on page 6 has a full, content army with strength 20 and no
    // losses. The three rivals all get the case's military strength.
    Herrscherspiel t(3);
    t.Seite(6);
    Spiel& s = t.s;
    s.w.Tit = 5;
    s.w.SD = 200;
    s.w.Kraft = 20;
    s.w.Verl = 0;
    s.w.Stim = 7;
    s.w.Gel = Currency(1000);
    s.z.RundenZaehler = 5;
    for (int k = 1; k < 4; ++k) s.g.MilStaerke[static_cast<std::size_t>(k)] = static_cast<Integer>(f.gegnerStaerke);
    // The army is as strong as the ruler wants it: only the war is left.
    const herrscher::Zug z = t.Naechster(3);
    // War counts as declared only when the next click is Command26. This happens only at rival
    // strength 4, well below its own 20; at 20 or 30 there is no declaration.
    EXPECT_EQ(z.klick == "Command26", f.erklaert) << f.was << ": " << z.klick;
}

INSTANTIATE_TEST_SUITE_P(Regeln, Krieg,
                         ::testing::Values(Kriegsfall{"much weaker", 4, true}, Kriegsfall{"as strong", 20, false},
                                           Kriegsfall{"stronger", 30, false}));

}  // namespace
}  // namespace valdor::test
