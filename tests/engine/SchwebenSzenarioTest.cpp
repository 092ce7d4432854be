// The hover help through the engine: the surfaces of the main screen and
// their flags in the state, the bare window, a disabled control standing for
// the window under it, the window's buttons, and the war report's help label
// hovered through a click's "windows".

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "engine/Szenario.h"

using namespace valdor::engine;

namespace {

// Builds a one-player game for Anna in Bayern with seed 3, four "no" answers and sound off. `set`
// is applied to the state before the steps run, and it stays an empty object unless a test passes
// one.
QJsonObject Szenario(const QJsonArray& steps, const QJsonObject& set = {}) {
    return {{"new_game", QJsonObject{{"players", 1}, {"names", QJsonArray{"Anna"}}, {"lands", QJsonArray{"Bayern"}}}},
            {"seed", 3},
            {"set", set},
            {"steps", steps},
            {"answers", QJsonArray{false, false, false, false}},
            {"settings", QJsonObject{{"Sound", "off"}, {"Rang", "1"}, {"Sicher", "1"}, {"Auf", "1"}}}};
}

// Hands the scenario to SzenarioAusfuehren as compact JSON text and returns the result unchecked,
// so WindowStepsThatCannotRun can compare the failing code and message itself.
Laufergebnis Starte(const QJsonObject& sz) {
    return SzenarioAusfuehren(QJsonDocument(sz).toJson(QJsonDocument::Compact).toStdString());
}

// A nonzero code fails the test but still returns whatever parses from the output. Output that is
// not a JSON object comes back as an empty object, so the later field checks fail instead of
// crashing.
QJsonObject Lauf(const QJsonObject& sz) {
    const Laufergebnis r = Starte(sz);
    EXPECT_EQ(r.code, 0) << r.fehler;
    return QJsonDocument::fromJson(QByteArray::fromStdString(r.ausgabe)).object();
}

// Returns the state of the first log entry whose "dump" equals `label`. If none exists it records
// a failure and returns an empty object, which makes every check on it fail.
QJsonObject Stand(const QJsonObject& aus, const char* label) {
    for (const QJsonValue v : aus["log"].toArray())
        if (v.toObject()["dump"].toString() == label) return v.toObject()["state"].toObject();
    ADD_FAILURE() << "no dump " << label;
    return {};
}

// A control counts as hidden only if its exact name is listed in screen.hidden. An absent screen
// or list reads as "not hidden".
bool Verborgen(const QJsonObject& stand, const char* name) {
    return stand["screen"].toObject()["hidden"].toArray().contains(QString::fromLatin1(name));
}

// Yields an empty string when the control has no text entry.
QString Text(const QJsonObject& stand, const char* name) {
    return stand["screen"].toObject()["texts"].toObject()[name].toString();
}

QJsonObject Hover(const char* name) { return {{"hover", name}}; }
QJsonObject Dump(const char* label) { return {{"dump", label}}; }

// The one player and the rival at war with each other, so that the year
// ends with the war report: seven WEITER to page 8, the eighth ends it.
QJsonObject ImKrieg() {
    // Slots 0 and 1 are both flagged with Krieg and Krieg2 and Chk_Krieg is on, so ending the year
    // opens frmKrieg.
    return {{"Spieler[0].Tit", 3},      {"Spieler[0].SD", 40},      {"Spieler[0].Ausb", 5},
            {"Spieler[0].Ausr", 5},     {"Spieler[0].Krieg", true}, {"Spieler[0].Krieg2", true},
            {"Spieler[0].AGr", true},   {"Spieler[1].Krieg", true}, {"Spieler[1].Krieg2", true},
            {"Chk_Krieg", true},        {"OeKriegsJahre", 0}};
}

// Steps 0 to 6 are plain WEITER clicks. Step 7 carries "windows", so the `imBericht` steps run
// inside frmKrieg once that click opens it, which is why the report steps log with step 7.
QJsonArray BisZumBericht(const QJsonArray& imBericht) {
    QJsonArray a;
    for (int k = 0; k < 7; ++k) a.append(QJsonObject{{"click", "cmdWeiter"}});
    a.append(QJsonObject{{"click", "cmdWeiter"}, {"windows", QJsonObject{{"frmKrieg", imBericht}}}});
    return a;
}

}  // namespace

TEST(SchwebenSzenario, RemarksOfPageOneAndTheBareWindow) {
    const QJsonObject aus = Lauf(Szenario({Dump("anfang"), Hover("lblKpreis1"), Hover("lblBpreis1"), Dump("korn"),
                                           Hover("frmValdor"), Dump("leer"), Hover("lblBpreis1"), Dump("land")}));
    const QJsonObject anfang = Stand(aus, "anfang");
    // Before any hover, all three help labels start hidden.
    for (const char* n : {"lblINFO", "lblInfo1", "lblHilfe"}) EXPECT_TRUE(Verborgen(anfang, n)) << n;
    EXPECT_EQ(anfang["screen"].toObject()["pictures"].toObject()["X_N"].toString(), "schliessen");

    const QJsonObject korn = Stand(aus, "korn");
    EXPECT_EQ(Text(korn, "lblInfo1"), QString::fromUtf8("Preis pro Maß \r\n(entspricht 1000 Korn)"));
    EXPECT_FALSE(Verborgen(korn, "lblInfo1"));
    // The turn records which control anchored the label (Info1Bei) and its offset, here -150.
    const QJsonObject turn = korn["turn"].toObject();
    EXPECT_TRUE(turn["InfoAn"].toBool());
    EXPECT_FALSE(turn["ErklaerungAn"].toBool());
    EXPECT_FALSE(turn["Spendenmodus"].toBool());
    EXPECT_EQ(turn["Info1Bei"].toString(), "lblKpreis1");
    EXPECT_EQ(turn["Info1Versatz"].toInt(), -150);

    const QJsonObject leer = Stand(aus, "leer");
    EXPECT_TRUE(Verborgen(leer, "lblInfo1"));
    EXPECT_FALSE(leer["turn"].toObject()["InfoAn"].toBool());
    EXPECT_EQ(Text(Stand(aus, "land"), "lblInfo1"), "Preis pro \r\n10 Hektar Land");
}

TEST(SchwebenSzenario, WeiterAndTheWindowsButtons) {
    const QJsonObject aus =
        Lauf(Szenario({Hover("cmdWeiter"), Dump("weiter"), Hover("X_N"), Dump("schliessen"), Hover("frmValdor"),
                       Dump("leer")}));
    // cmdWeiter counts as highlighted only while its name is in screen.bold.
    const auto fett = [](const QJsonObject& st) {
        return st["screen"].toObject()["bold"].toArray().contains(QString("cmdWeiter"));
    };
    EXPECT_TRUE(fett(Stand(aus, "weiter")));
    const QJsonObject bilder = Stand(aus, "schliessen")["screen"].toObject()["pictures"].toObject();
    // Hovering X_N swaps only its own picture to the bright one; X_M keeps its normal picture.
    EXPECT_EQ(bilder["X_N"].toString(), "schliessen_hell");
    EXPECT_EQ(bilder["X_M"].toString(), "minimieren");
    EXPECT_FALSE(fett(Stand(aus, "leer")));
    EXPECT_EQ(Stand(aus, "leer")["screen"].toObject()["pictures"].toObject()["X_N"].toString(), "schliessen");
}

// Hovering lblKpreis1 first shows lblInfo1. The later hover on the disabled cmdKreditZ1 must then
// act like the bare window and hide it again.
TEST(SchwebenSzenario, ADisabledControlIsTheWindowUnderIt) {
    // Without a credit the repayment button is disabled.
    const QJsonObject aus = Lauf(Szenario({Hover("lblKpreis1"), Hover("cmdKreditZ1"), Dump("darunter")}));
    const QJsonObject st = Stand(aus, "darunter");
    // The premise is asserted first: if the button were enabled, the remaining checks would test
    // an ordinary hover.
    ASSERT_TRUE(st["screen"].toObject()["disabled"].toArray().contains(QString("cmdKreditZ1")));
    EXPECT_TRUE(Verborgen(st, "lblInfo1"));
    EXPECT_FALSE(st["turn"].toObject()["InfoAn"].toBool());
}

TEST(SchwebenSzenario, TheWarReportsHelpLabel) {
    const QJsonObject aus = Lauf(Szenario(
        BisZumBericht({Dump("offen"), Hover("Picture3(3)"), Dump("bild"), Hover("Label1(0)"), Dump("staerke"),
                       Hover("txtKM(0)(1)"), Dump("zahl")}),
        ImKrieg()));
    const QJsonObject offen = Stand(aus, "offen");
    EXPECT_EQ(offen["screen"].toObject()["window"].toString(), "frmKrieg");
    EXPECT_TRUE(Verborgen(offen, "lblINFO"));
    EXPECT_TRUE(Text(Stand(aus, "bild"), "lblINFO").startsWith("Verluste von Bayern: "));
    EXPECT_TRUE(Text(Stand(aus, "staerke"), "lblINFO").startsWith(QString::fromUtf8("Stärke von Bayern: ")));
    // Hovering the text box txtKM(0)(1) hides lblINFO again instead of leaving the strength text.
    EXPECT_TRUE(Verborgen(Stand(aus, "zahl"), "lblINFO"));
    // The steps are logged after the window, each with its index.
    bool bericht = false;
    // Checks order as well as content: the frmKrieg dialog entry must come before the "staerke"
    // dump. window_step 4 counts within the report list (Dump offen 0, Hover 1, Dump bild 2, Hover
    // 3, Dump staerke 4).
    for (const QJsonValue v : aus["log"].toArray()) {
        const QJsonObject e = v.toObject();
        if (e["dialog"].toString() == "frmKrieg") bericht = true;
        if (e["dump"].toString() == "staerke") {
            EXPECT_TRUE(bericht);
            EXPECT_EQ(e["window_step"].toInt(), 4);
            EXPECT_EQ(e["step"].toInt(), 7);
        }
    }
}

// Each case must stop with code 2 and exactly this message. The fourth clicks WEITER at step 0
// without the war set, so no frmKrieg opens; the last hovers a control that exists but is hidden.
TEST(SchwebenSzenario, WindowStepsThatCannotRun) {
    const struct {
        QJsonObject sz;
        const char* fehler;
    } faelle[] = {
        {Szenario({QJsonObject{{"hover", "lblKpreis1"}, {"windows", QJsonObject{}}}}),
         "step 0: \"windows\" belongs to a \"click\" step"},
        {Szenario({QJsonObject{{"click", "cmdKkauf1"}, {"windows", QJsonArray{}}}}),
         "step 0: \"windows\" must be an object of window names, got an array"},
        {Szenario({QJsonObject{{"click", "cmdWeiter"}, {"windows", QJsonObject{{"frmKrieg", QJsonArray{QJsonObject{{"click", "x"}}}}}}}}),
         "step 0: windows.frmKrieg step 0: unknown key \"click\" in the step"},
        {Szenario({QJsonObject{{"click", "cmdWeiter"}, {"windows", QJsonObject{{"frmKrieg", QJsonArray{Hover("Label1(0)")}}}}}}),
         "step 0: \"windows\" names \"frmKrieg\", but clicking \"cmdWeiter\" opened no such window"},
        {Szenario(BisZumBericht({Hover("Nirgends")}), ImKrieg()),
         "step 7: windows.frmKrieg step 0: unknown control \"Nirgends\" on frmKrieg"},
        {Szenario(BisZumBericht({Hover("txtSD(0)(0)")}), ImKrieg()),
         "step 7: windows.frmKrieg step 0: cannot hover \"txtSD(0)(0)\": control is hidden"},
    };
    for (const auto& f : faelle) {
        const Laufergebnis r = Starte(f.sz);
        EXPECT_EQ(r.code, 2) << f.fehler;
        EXPECT_EQ(r.fehler, f.fehler);
    }
}
