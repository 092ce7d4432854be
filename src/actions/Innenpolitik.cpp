/*
 * Runs page 5: the tax, customs and justice rates, the mood measures and the donation.
 * SeiteFuenfOeffnen resets the turn's flags and enables the controls, and every click ends in
 * SeiteFuenfZeichnen. That drawing rewrites the rates, the measure prices and the mood, and may
 * raise one warning. Opening the measures or the donation locks the page through Sperren until a
 * choice or "Zurück" closes it, and a measure or donation once taken hides its opener for the rest
 * of the turn.
 */
#include "actions/Innenpolitik.h"

#include <algorithm>
#include <array>
#include <string>

#include "core/Helfer.h"
#include "model/Spiel.h"
#include "model/Stimmung.h"

namespace valdor {

namespace {

// These are the six rate arrows: down and up for taxes, customs and justice, in that order.
const char* const kPfeile[] = {"c15", "c25", "c35", "c45", "c55", "c65"};
const char* const kMassnahmen[] = {"Opp5", "Hin5", "Pro5", "Zu5"};
const char* const kSpenden[] = {"Alles5", "Halb5", "Viertel5", "Zehn5", "Zwanz5", "Zur5"};
const char* const kSpendenText = "Sozialausgaben sind für einen guten Zweck - Ihr Volk wird es Ihnen danken :-)";

// Names the justice levels 1 to 5; any other value gives an empty word.
const char* Justizwort(int jt) {
    static constexpr std::array<const char*, 5> w{"sehr fair", "bescheiden", "normal", "hart", "gierig"};
    return jt >= 1 && jt <= 5 ? w[static_cast<std::size_t>(jt - 1)] : "";
}

// Money divided by n, to the nearest whole Taler (halves to even), computed
// exactly on the four decimals of the money.
long long Anteil(Currency gel, long long n) {
    // For example, 1235 Taler halved is 617.5 and rounds to 618, while 1233 halved is 616.5 and
    // rounds to 616.
    return RundeQuotient(gel.raw(), static_cast<__int128>(Currency::Scale) * n);
}

// While a measure or the donation is open the page cannot be left and the
// rates stay as they are.
void Sperren(Spiel& s, bool gesperrt) {
    // The lock covers WEITER, both openers and the arrows, but not the measure or donation buttons
    // themselves.
    Bildschirm& b = s.screen;
    b["cmdWeiter"].aktiv = !gesperrt;
    b["Command85"].aktiv = !gesperrt;
    b["Command175"].aktiv = !gesperrt;
    for (const char* n : kPfeile) b[n].aktiv = !gesperrt;
}

void Beschriftungen(Spiel& s) {
    Bildschirm& b = s.screen;
    b.setText("c15", "<<");
    b.setText("c25", ">>");
    b.setText("c35", "<<");
    b.setText("c45", ">>");
    b.setText("c55", "<<");
    b.setText("c65", ">>");
    b.setText("Command85", ">>");
    b.setText("Command175", ">>");
    b.setText("Zu5", "&Zurück");
    b.setText("Alles5", "&Alles");
    b.setText("Halb5", "1/2");
    b.setText("Viertel5", "1/4");
    b.setText("Zehn5", "1/10");
    b.setText("Zwanz5", "1/20");
    b.setText("Zur5", "&Zurück");
}

// The prices of the measures rise with the years and fall with the ease.
void Preise(Spiel& s) {
    Innenwerte& in = s.innen;
    // The years count from 1330 and stop adding to the price at 1475 (a = 145). Ease is held
    // between 0 and 4 and adds 2 to each divisor per step. In 1400 at ease 0, persecution costs
    // 70/40·5000 = 8750 Taler and propaganda about 74/38·2000 = 3895.
    const double a = std::min(s.z.Jahr - 1330, 145);
    const double d = std::clamp<int>(s.g.Erleichterung, 0, 4);
    in.Verfolgungspreis = Round(a / (2 * d + 40) * 5000);
    in.Hinrichtungspreis = Round((a + 2) / (2 * d + 39) * 3500);
    in.Propagandapreis = Round((a + 4) / (2 * d + 38) * 2000);
    s.screen.setText("Opp5", "&Verfolgung der Opposition (" + NumText(in.Verfolgungspreis) + " Taler)");
    s.screen.setText("Hin5", "&Öffentliche Hinrichtung (" + NumText(in.Hinrichtungspreis) + " Taler)");
    s.screen.setText("Pro5", "&Propaganda (" + NumText(in.Propagandapreis) + " Taler)");
}

void Warnungen(Spiel& s) {
    Innenwerte& in = s.innen;
    const Arbeitskopie& w = s.w;
    // Warnings appear only at a mood of 2 or lower, each only while its flag is unset. If both
    // apply, the grain warning comes first in a drawing.
    if (w.Stim > 2) return;
    // For example, a shortfall of 5060 grain gives 110 + 1 = 111 and warns, while 5000 gives 109 +
    // 1 = 110 and does not.
    const double fehlt = Round((s.markt.KornBedarf - w.Kor.toDouble()) / 46) + 1;
    if (!in.KornWarnungGezeigt && fehlt > 110) {
        in.KornWarnungGezeigt = true;
        s.Box("Wenn Ihre Bürger zu wenig Korn bekommen, kann sich dies negativ auf die Stimmung im Volk auswirken!",
              "Achtung!");
    } else if (!in.SteuerWarnungGezeigt && w.Seu >= 5 && w.JT >= 2) {
        in.SteuerWarnungGezeigt = true;
        s.Box("Sie sollten vielleicht die Steuern/Justiz etwas senken, um evtl. Aufstände im Volk zu verhindern!",
              "Achtung!");
    }
}

// Rates move by one and stop at their bounds; the page is redrawn either way.
void Runter(Spiel& s, Integer& wert, int min) {
    if (wert > min) wert = static_cast<Integer>(wert - 1);
    SeiteFuenfZeichnen(s);
}

void Rauf(Spiel& s, Integer& wert, int max) {
    if (wert < max) wert = static_cast<Integer>(wert + 1);
    SeiteFuenfZeichnen(s);
}

void MassnahmenOeffnen(Spiel& s) {
    const Arbeitskopie& w = s.w;
    const double gel = w.Gel.toDouble();
    // The money must be above the overdraft limit Minus at all, and a mood above 9 needs no
    // measure.
    if (gel <= w.Minus) {
        s.Box("Sie besitzen nicht genügend Taler!", "SORRY!");
        return;
    }
    if (w.Stim > 9) {
        s.Box(Zeilen({"Ihr Volk steht voll und ganz hinter Ihnen und Ihrer Herrschaft!", "Das ist nicht nötig!"}),
              "Info!");
        return;
    }
    Bildschirm& b = s.screen;
    // Propaganda and "Zurück" are always enabled. Persecution and execution are enabled only when
    // their price fits above Minus.
    b["Pro5"].aktiv = true;
    b["Zu5"].aktiv = true;
    b["Opp5"].aktiv = gel >= s.innen.Verfolgungspreis + w.Minus;
    b["Hin5"].aktiv = gel >= s.innen.Hinrichtungspreis + w.Minus;
    Sperren(s, true);
}

void MassnahmenSchliessen(Spiel& s) {
    for (const char* n : kMassnahmen) s.screen[n].aktiv = false;
    Sperren(s, false);
    SeiteFuenfZeichnen(s);
}

// A measure: the price, the mood it buys, and a chance of one point more that
// is best for a small lord (title + bonus / title percent).
void Massnahme(Spiel& s, double preis, int gewinn, int bonus) {
    // For example, a lord of title 1 choosing persecution gains 3 points with a 61% chance of a
    // fourth (1 + 60/1); at title 6 that chance is 16% (6 + 60/6). The mood is capped at 10.
    Arbeitskopie& w = s.w;
    w.Gel -= Currency::FromDouble(preis);
    int stim = w.Stim + gewinn;
    const int titel = std::max<int>(w.Tit, 1);
    if (ChancePercent(*s.zufall, CLng(titel + static_cast<double>(bonus) / titel))) stim += 1;
    w.Stim = static_cast<Integer>(std::min(stim, 10));
    // This flag hides Command85 from the next drawing on, so only one measure can be taken per
    // turn.
    s.innen.Massnahme = true;
    MassnahmenSchliessen(s);
}

void SpendeOeffnen(Spiel& s) {
    if (s.w.Gel < Currency(100)) {
        s.Box("Sie besitzen nicht genügend Taler!", "SORRY!");
        return;
    }
    // Spendenmodus keeps lblINFO visible when the mouse crosses the bare window; any drawing of
    // the page ends it.
    s.innen.Spendenmodus = true;
    ZeigeInfo(s, kSpendenText);
    for (const char* n : kSpenden) s.screen[n].aktiv = true;
    Sperren(s, true);
}

void SpendeSchliessen(Spiel& s) {
    Bildschirm& b = s.screen;
    for (const char* n : kSpenden) b[n].aktiv = false;
    InfoVerbergen(s);
    Sperren(s, false);
    SeiteFuenfZeichnen(s);
}

void Spenden(Spiel& s, long long n) {
    // The share is rounded to whole Taler and only that amount is taken, so Soz holds exactly what
    // was paid.
    s.z.Soz = CLng(static_cast<double>(Anteil(s.w.Gel, n)));
    s.w.Gel -= Currency(static_cast<long long>(s.z.Soz));
    s.innen.Gespendet = true;
    SpendeSchliessen(s);
}

void AllesSpenden(Spiel& s) {
    if (s.Box("Wollen Sie wirklich all Ihre Taler spenden?", "Achtung!", true) != MB_JA) return;
    // All the money goes, fractions of a Taler included, while Soz records the amount rounded to
    // whole Taler.
    s.z.Soz = CLng(static_cast<double>(Anteil(s.w.Gel, 1)));
    s.w.Gel = Currency(0);
    s.innen.Gespendet = true;
    SpendeSchliessen(s);
}

}  // namespace

void SeiteFuenfOeffnen(Spiel& s) {
    Innenwerte& in = s.innen;
    Bildschirm& b = s.screen;
    // Per-turn reset: no donation or measure has been taken yet, and EuphorieGeprueft is cleared.
    s.z.Soz = 0;
    in.Gespendet = false;
    in.Massnahme = false;
    in.EuphorieGeprueft = false;
    Beschriftungen(s);
    // The drawing below sets the openers' visibility again from the two flags just cleared.
    b.zeige("Command85", false);
    b.zeige("Command175", false);
    b["Command85"].aktiv = true;
    b["Command175"].aktiv = true;
    for (const char* n : kPfeile) b[n].aktiv = true;
    for (const char* n : kMassnahmen) b[n].aktiv = false;
    for (const char* n : kSpenden) b[n].aktiv = false;
    SeiteFuenfZeichnen(s);
}

void SeiteFuenfZeichnen(Spiel& s) {
    Innenwerte& in = s.innen;
    const Arbeitskopie& w = s.w;
    Bildschirm& b = s.screen;
    // Every drawing ends donation mode, so after closing the donation or any other click the bare
    // window can hide lblINFO again.
    in.Spendenmodus = false;
    b.setText("lblGeld", Zeilen({"Sie besitzen : ", w.Gel.toString() + " Taler"}));
    b.setText("lblSeu5", " Steuern : " + std::to_string(w.Seu) + "%");
    b.setText("lblZol5", " Zölle    : " + std::to_string(w.Zol) + "%");
    b.setText("lblJustiz5", " Justiz : " + std::to_string(w.JT) + " (" + Justizwort(w.JT) + ")");
    Preise(s);
    StimmungsAnzeige5(s);
    b.setText("lblSoz5", " Sozialausgaben : " + std::to_string(s.z.Soz) + " Taler");
    b.zeige("Command175", !in.Gespendet);
    b.zeige("Command85", !in.Massnahme);
    ++b.version;
    // Warnings come after the page is drawn, so their message box appears over the current values.
    Warnungen(s);
}

Seitenknoepfe Seite5Knoepfe() {
    // Taxes and customs run from 0 to 100, justice from 1 to 5.
    return {
        {"c15", 5, [](Spiel& s) { Runter(s, s.w.Seu, 0); }},
        {"c25", 5, [](Spiel& s) { Rauf(s, s.w.Seu, 100); }},
        {"c35", 5, [](Spiel& s) { Runter(s, s.w.Zol, 0); }},
        {"c45", 5, [](Spiel& s) { Rauf(s, s.w.Zol, 100); }},
        {"c55", 5, [](Spiel& s) { Runter(s, s.w.JT, 1); }},
        {"c65", 5, [](Spiel& s) { Rauf(s, s.w.JT, 5); }},
        {"Command85", 5, MassnahmenOeffnen},
        {"Opp5", 5, [](Spiel& s) { Massnahme(s, s.innen.Verfolgungspreis, 3, 60); }},
        {"Hin5", 5, [](Spiel& s) { Massnahme(s, s.innen.Hinrichtungspreis, 2, 40); }},
        {"Pro5", 5, [](Spiel& s) { Massnahme(s, s.innen.Propagandapreis, 1, 20); }},
        {"Zu5", 5, MassnahmenSchliessen},
        {"Command175", 5, SpendeOeffnen},
        {"Alles5", 5, AllesSpenden},
        {"Halb5", 5, [](Spiel& s) { Spenden(s, 2); }},
        {"Viertel5", 5, [](Spiel& s) { Spenden(s, 4); }},
        {"Zehn5", 5, [](Spiel& s) { Spenden(s, 10); }},
        {"Zwanz5", 5, [](Spiel& s) { Spenden(s, 20); }},
        {"Zur5", 5, SpendeSchliessen},
    };
}

Schwebefelder Seite5Schweben() {
    const std::string nl = "\r\n";
    // Builds the entries whose help text never changes.
    const auto fest = [](const char* name, const std::string& text) {
        return InfoFeld(name, 5, [text](const Spiel&) { return text; });
    };
    Schwebefelder f = {
        fest("c15", nl + "Verringert den Steuersatz für Ihre Bürger"),
        fest("c25", nl + "Erhöht den Steuersatz für Ihre Bürger"),
        fest("c35", nl + "Verringert den Zollsatz für Ein- und Auswanderung"),
        fest("c45", nl + "Erhöht den Zollsatz für Ein- und Auswanderung"),
        fest("c55", nl + "Verringert die Härte der richterlichen Gewalt"),
        fest("c65", nl + "Erhöht die Härte der richterlichen Gewalt"),
        fest("lblSeu5", nl + "Momentaner Steuersatz für" + nl + "dieses Jahr"),
        fest("lblZol5", nl + "Momentarer Zollsatz für dieses Jahr"),
        fest("lblJustiz5", nl + "Momentane Härte der richterlichen Gewalt"),
        fest("lblStimmung5", nl + "Momentane politische Stimmung im Volk"),
        fest("Command85", nl + "Erhöhen Sie die Stimmung mit Hilfe von politischen Mitteln"),
        fest("Command175", kSpendenText),
        fest("lblSoz5", kSpendenText),
        InfoFeld("Opp5", 5,
                 [nl](const Spiel& s) {
                     return nl + "Erhöht die Stimmung erheblich!" + nl + "Kosten : " +
                            NumText(s.innen.Verfolgungspreis) + " Taler";
                 }),
        InfoFeld("Hin5", 5,
                 [nl](const Spiel& s) {
                     return nl + "Erhöht die Stimmung angemessen!" + nl + "Kosten : " +
                            NumText(s.innen.Hinrichtungspreis) + " Taler";
                 }),
        InfoFeld("Pro5", 5,
                 [nl](const Spiel& s) {
                     return nl + "Erhöht die Stimmung nur gering!" + nl + "Kosten : " +
                            NumText(s.innen.Propagandapreis) + " Taler";
                 }),
        InfoFeld("Alles5", 5, [nl](const Spiel& s) { return nl + "Wäre:" + nl + s.w.Gel.toString() + " Taler"; }),
        {"Zu5", 5, InfoVerbergen},
    };
    // These previews use Anteil just as Spenden does, so each shows what that click would donate.
    const std::pair<const char*, long long> teile[] = {{"Halb5", 2}, {"Viertel5", 4}, {"Zehn5", 10}, {"Zwanz5", 20}};
    for (const auto& [name, n] : teile)
        f.push_back(InfoFeld(name, 5, [nl, n = n](const Spiel& s) {
            return nl + "Ergibt:" + nl + std::to_string(Anteil(s.w.Gel, n)) + " Taler";
        }));
    return f;
}

}  // namespace valdor
