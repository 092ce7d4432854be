// The land view: its composition at three stages of a land, the limits of
// the random places, the trees of a high title, and the picture kept until
// something on page 2 changes.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "actions/Gebaeude.h"
#include "records/Landansicht.h"
#include "support/Spieltest.h"
#include "turn/Steuerung.h"

namespace valdor {
namespace {

struct Land : test::Spieltest {

    void SetUp() override {
        s.screen.fenster = "frmValdor";
        s.screen.seite = 2;
        s.w.Lan = "Franken";
        s.w.Bod = 5000;
        s.w.Gel = Currency(100000);
        s.w.Tit = 1;
        s.w.Castle = 1;
        s.w.Vol = 30;
        s.w.SD = 12;
        s.w.RT = 3;
    }


    const Bildschirm& oeffnen() {
        EXPECT_EQ(klick("cmdLand2"), Steuerung::Ergebnis::Ok);
        EXPECT_EQ(s.aktuellerSchirm().fenster, "frmLand");
        return s.aktuellerSchirm();
    }

    // The pictures an array's visible places show, counted by picture.
    static std::multiset<std::string> Bilder(const Bildschirm& f, const char* feld, int plaetze) {
        std::multiset<std::string> b;
        for (int k = 0; k < plaetze; ++k) {
            const Steuerelement& c = f.ctl.at(Feldname(feld, k));
            if (c.sichtbar) b.insert(c.bild);
            else EXPECT_TRUE(c.bild.empty()) << Feldname(feld, k);
        }
        return b;
    }
    static int Anzahl(const std::multiset<std::string>& b, std::initializer_list<const char*> namen) {
        int n = 0;
        for (const char* name : namen) n += static_cast<int>(b.count(name));
        return n;
    }
    static bool Sichtbar(const Bildschirm& f, const std::string& name) { return f.ctl.at(name).sichtbar; }
};

constexpr std::initializer_list<const char*> kBaeume{"Baum", "Baum2", "Baum3", "Baum4"};

TEST_F(Land, ThreeStagesOfALand) {
    struct Stufe {
        const char* name;
        double km, mp, gh, st;
        Long vol;
        Integer tit, castle;
        int muehlen, maerkte, hoefe, strassen;
        std::vector<std::string> volk;  // Vo(0..5), "" hidden
        bool mensch;
        bool baeume;
    };
    const Stufe stufen[] = {
        // Nothing built: trees, the lone person, army and castle only.
        {"small", 0, 0, 0, 0, 30, 1, 1, 0, 0, 0, 0, {"", "", "", "", "", ""}, true, true},
        // 750 people: three groups, then a woman and a man (odd and even
        // places) until the row of five is full.
        {"middling", 5, 6, 50, 60, 750, 4, 3, 3, 3, 3, 3, {"picVolk", "picVolk", "picVolk", "picF", "picM", ""}, false,
         true},
        // Every place built over, the roads at their full length, six groups.
        {"large", 126, 140, 1300, 1200, 1300, 10, 5, 58, 56, 58, 34,
         {"picVolk", "picVolk", "picVolk", "picVolk", "picVolk", "picVolk"}, false, false},
    };
    for (const Stufe& st : stufen) {
        SCOPED_TRACE(st.name);
        SetUp();
        s.fenster.clear();
        s.land = Landwerte{};
        s.w.KM = st.km;
        s.w.MP = st.mp;
        s.w.GH = st.gh;
        s.w.ST = st.st;
        s.w.Vol = st.vol;
        s.w.Tit = st.tit;
        s.w.Castle = st.castle;
        const Bildschirm& f = oeffnen();

        const auto muehlen = Bilder(f, "PIC2", LAND_MUEHLEN);
        const auto maerkte = Bilder(f, "PIC1", LAND_MAERKTE);
        const auto hoefe = Bilder(f, "PIC7", LAND_GEHOEFTE);
        EXPECT_EQ(Anzahl(muehlen, {"KM", "KM2"}), st.muehlen);
        EXPECT_EQ(Anzahl(maerkte, {"MP", "MP2"}), st.maerkte);
        EXPECT_EQ(Anzahl(hoefe, {"GH", "GH2", "GH3"}), st.hoefe);
        // Everything else on those places is a tree.
        EXPECT_EQ(Anzahl(muehlen, kBaeume), static_cast<int>(muehlen.size()) - st.muehlen);
        EXPECT_EQ(Anzahl(maerkte, kBaeume), static_cast<int>(maerkte.size()) - st.maerkte);
        EXPECT_EQ(Anzahl(hoefe, kBaeume), static_cast<int>(hoefe.size()) - st.hoefe);
        EXPECT_EQ(Anzahl(muehlen, kBaeume) + Anzahl(maerkte, kBaeume) + Anzahl(hoefe, kBaeume) > 0, st.baeume);

        for (int k = 0; k < LAND_STRASSEN; ++k)
            EXPECT_EQ(Sichtbar(f, Feldname("PIC8", k)), k < st.strassen) << Feldname("PIC8", k);
        for (int k = 0; k < LAND_VOLK; ++k) {
            const Steuerelement& c = f.ctl.at(Feldname("Vo", k));
            EXPECT_EQ(c.sichtbar ? c.bild : "", st.volk[static_cast<std::size_t>(k)]) << Feldname("Vo", k);
        }
        EXPECT_EQ(Sichtbar(f, "picMensch"), st.mensch);
        for (int k = 0; k < LAND_BURGEN; ++k) EXPECT_EQ(Sichtbar(f, Feldname("PIC5", k)), k == st.castle - 1);
        EXPECT_TRUE(Sichtbar(f, "PicSD"));
        EXPECT_TRUE(Sichtbar(f, "PicRT"));
        EXPECT_EQ(f.ctl.at("lblLand").text, "Ihr Land Franken !");
        EXPECT_EQ(f.ctl.at("lblVol").text, std::to_string(st.vol));
    }
}

TEST_F(Land, LooksOfEachBuildingAndTheTemplates) {
    s.w.KM = 126;
    s.w.MP = 140;
    s.w.GH = 1300;
    const Bildschirm& f = oeffnen();
    // Over 58 places a fair coin shows both looks of a mill and of a market.
    const auto muehlen = Bilder(f, "PIC2", LAND_MUEHLEN);
    EXPECT_GT(muehlen.count("KM"), 0u);
    EXPECT_GT(muehlen.count("KM2"), 0u);
    const auto maerkte = Bilder(f, "PIC1", LAND_MAERKTE);
    EXPECT_GT(maerkte.count("MP"), 0u);
    EXPECT_GT(maerkte.count("MP2"), 0u);
    const auto hoefe = Bilder(f, "PIC7", LAND_GEHOEFTE);
    for (const char* gh : {"GH", "GH2", "GH3"}) EXPECT_GT(hoefe.count(gh), 0u) << gh;
    for (const auto& [name, bild] : {std::pair{"P_KM", "KM"}, {"P_KM2", "KM2"}, {"P_MP", "MP"}, {"P_MP2", "MP2"},
                                     {"P_GH(0)", "GH"}, {"P_GH(1)", "GH2"}, {"P_GH(2)", "GH3"},
                                     {"picVolk", "picVolk"}, {"picM", "picM"}, {"picF", "picF"}}) {
        EXPECT_EQ(f.ctl.at(name).bild, bild) << name;
        EXPECT_FALSE(f.ctl.at(name).sichtbar) << name;
    }
    EXPECT_EQ(f.ctl.at("PIC5(0)").tooltip, "Ihr kleines Anwesen");
    EXPECT_EQ(f.ctl.at("Command1").text, "&Genug Grün gesehen !");
}

TEST_F(Land, IconCountsAtTheirEdges) {
    struct Fall {
        double wert;
        int (*zaehle)(double);
        int n;
    };
    const Fall faelle[] = {
        {0, LandMuehlen, 0},   {-3, LandMuehlen, 0},   {0.5, LandMuehlen, 1},  {2.25, LandMuehlen, 2},
        {125, LandMuehlen, 56}, {126, LandMuehlen, 57}, {2.4, LandMaerkte, 1},  {2.5, LandMaerkte, 2},
        {21, LandGehoefte, 1}, {22, LandGehoefte, 2},   {28, LandStrassen, 1},  {29, LandStrassen, 2},
    };
    for (const Fall& f : faelle) EXPECT_EQ(f.zaehle(f.wert), f.n) << f.wert;
}

TEST_F(Land, MillsFillEveryPlaceOnlyBeyondTheLimit) {
    for (const auto& [km, muehlen] : {std::pair{125.0, 56}, {126.0, 58}}) {
        s.fenster.clear();
        s.land = Landwerte{};
        s.w.KM = km;
        const Bildschirm& f = oeffnen();
        EXPECT_EQ(Anzahl(Bilder(f, "PIC2", LAND_MUEHLEN), {"KM", "KM2"}), muehlen) << km;
    }
}

TEST_F(Land, HighestTitleStillPlantsOneRoundOfEachTree) {
    s.w.Tit = 10;
    s.w.Vol = 0;
    // Per tree kind: its count (2 × 0 + 9 − 10 gives at least one round),
    // then a place of PIC7, PIC2 and PIC1; each kind on its own place.
    t.zufall.script({0.0, 0.0, 0.0, 0.0,  //
                     0.9, 1.5 / 55, 1.5 / 55, 1.5 / 55,  //
                     0.0, 2.5 / 55, 2.5 / 55, 2.5 / 55,  //
                     0.0, 3.5 / 55, 3.5 / 55, 3.5 / 55});
    const Bildschirm& f = oeffnen();
    EXPECT_EQ(t.zufall.scriptedLeft(), 0u);
    const char* baeume[] = {"Baum", "Baum2", "Baum3", "Baum4"};
    for (int b = 0; b < 4; ++b)
        for (const char* feld : {"PIC7", "PIC2", "PIC1"}) {
            EXPECT_TRUE(Sichtbar(f, Feldname(feld, b))) << feld << b;
            EXPECT_EQ(f.ctl.at(Feldname(feld, b)).bild, baeume[b]) << feld << b;
        }
    EXPECT_EQ(Anzahl(Bilder(f, "PIC7", LAND_GEHOEFTE), kBaeume), 4);
    // Nobody lives here: the lone person stands for the people.
    EXPECT_EQ(f.ctl.at("picMensch").bild, "picM");
}

TEST_F(Land, ATreeNeverTakesABuiltPlace) {
    s.w.KM = 1;  // one mill
    s.w.Tit = 10;
    // The mill on place 3 (look KM), then the first tree aims at place 3 of every array.
    t.zufall.script({3.5 / 58, 0.1,  //
                     0.0, 3.5 / 55, 3.5 / 55, 3.5 / 55});
    t.zufall.seed(7);
    const Bildschirm& f = oeffnen();
    EXPECT_EQ(f.ctl.at("PIC2(3)").bild, "KM");
    EXPECT_EQ(f.ctl.at("PIC7(3)").bild, "Baum");
    EXPECT_EQ(f.ctl.at("PIC1(3)").bild, "Baum");
}

TEST_F(Land, PictureKeptUntilPageTwoChanges) {
    s.w.KM = 10;
    s.w.MP = 10;
    s.w.GH = 100;
    s.w.ST = 100;
    s.bau.MaxMuehlen = 50;
    const Bildschirm erst = oeffnen();
    EXPECT_TRUE(s.land.LandOffen);
    // The main screen waits while the view is open.
    EXPECT_EQ(Hauptsteuerung().pruefe(s, "cmdWeiter"), Steuerung::Ergebnis::FalschesFenster);
    EXPECT_EQ(klick("Command1"), Steuerung::Ergebnis::Ok);
    EXPECT_TRUE(s.fenster.empty());
    EXPECT_FALSE(s.land.LandOffen);
    EXPECT_TRUE(s.land.showLand);

    // Opened again without a change: the same picture, no draw made.
    s.w.SD = 40;
    const auto gezogen = t.zufall.drawsMade();
    const Bildschirm zweit = oeffnen();
    EXPECT_EQ(t.zufall.drawsMade(), gezogen);
    for (const auto& name : erst.namen()) {
        EXPECT_EQ(zweit.ctl.at(name).bild, erst.ctl.at(name).bild) << name;
        EXPECT_EQ(zweit.ctl.at(name).sichtbar, erst.ctl.at(name).sichtbar) << name;
    }
    // The army's numbers are always the current ones.
    EXPECT_EQ(zweit.ctl.at("lblSD").text, "40");
    klick("Command1");

    // A mill bought on page 2: composed anew, with one more mill.
    ASSERT_EQ(klick("Command22"), Steuerung::Ergebnis::Ok);
    EXPECT_FALSE(s.land.showLand);
    const Bildschirm dritt = oeffnen();
    EXPECT_GT(t.zufall.drawsMade(), gezogen);
    EXPECT_EQ(Anzahl(Bilder(dritt, "PIC2", LAND_MUEHLEN), {"KM", "KM2"}), LandMuehlen(11));
}

TEST_F(Land, OnlyOnPageTwo) {
    s.screen.seite = 3;
    EXPECT_EQ(klick("cmdLand2"), Steuerung::Ergebnis::NichtAufSeite);
    EXPECT_TRUE(s.fenster.empty());
}

}  // namespace
}  // namespace valdor
