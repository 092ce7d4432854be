/*
 * Books the year's income when page 8 opens and types the new cash into the page. Einnahmen
 * computes the year factors once, then taxes, customs, mills, markets, justice and, from title 5,
 * the three colonies, each drawing from s.Rnd in this fixed order, so reordering hands each
 * formula other draws. The total goes into the history and the cash, and a timer calls GeldTicker,
 * which keeps its place in TickerZeichen until the line is complete or EinnahmenVerlassen stops
 * it.
 */
#include "model/Einnahmen.h"

#include <string>

#include "core/Helfer.h"
#include "model/Spiel.h"

namespace valdor {

namespace {

const char* const kTimer = "timGeld";
const char* const kDunkelgelb = "#808000";

// Every division of the income: a zero divisor, which no playable state
// reaches, gives 0 rather than inf or nan.
double Teil(double z, double n) { return n == 0 ? 0 : z / n; }

struct Jahresfaktoren {
    int E;
    double jahr;
    double y1, y2, y3, T;
};

// In 1400 with E 0, y1 = 2.4 / 1.165 ≈ 2.06, y3 ≈ 1.72 and T ≈ 1.64. A higher E shrinks n, so the
// factors grow faster; from 1501 on, T stays at 3.36.
Jahresfaktoren Faktoren(const Spiel& s) {
    Jahresfaktoren f{};
    f.E = s.g.Erleichterung;
    f.jahr = s.z.Jahr;
    const double n = 55 - f.E;
    f.y1 = (Teil(f.jahr - 1345, n) + 1.4) / 1.165;
    f.y2 = (Teil(f.jahr - 1338, n) + 1) / 1.165;
    f.y3 = (Teil(f.jahr - 1345, n) + 1) / 1.165;
    f.T = f.jahr < 1501 ? (f.jahr - 1305) / 58 : 3.36;
    return f;
}

// The finishing step shared by taxes, customs and justice.
double Abschluss(double x, int k, int E) {
    // Adds a twelfth and k·E, scales by 1.069, then by 44/(44-E): x 1200, k 7 and E 2 give 1405,
    // then 1471.
    const double x1 = Round((x / 12 + x + k * E) * 1.069);
    return Int(Teil(x1 * 44, 44 - E));
}

double Steuern(Spiel& s, const Jahresfaktoren& f) {
    const Arbeitskopie& w = s.w;
    const double seu = w.Seu, vol = w.Vol;
    // The tax rate lowers its own multiplier: 2.93 at rate 10, 1.93 at rate 60.
    double a = (0.93 + Round((213 - 2 * seu) / 100)) * ((vol + 3) * seu / 135 * f.y1);
    a *= Int(w.JT / 5.0 + 1.2);
    // A 16-bit term in the rules, computed wider here.
    const double J = f.jahr < 1501 ? (w.JT + 2.0) * (f.jahr - 1398) : 102.0 * w.JT + 204;
    const double R = s.Rnd();
    const double t0 = Round(a) * f.T * Round(w.Stim / 6.0 + 0.58) + Int(Round(vol / 7.8) * R + 16) + J -
                      Round(Teil(vol / 5, w.PZ + 1.0)) + 5.0 * (f.E + 1) * (seu + 22);
    double t = Abschluss(t0, 7, f.E);
    // Large sums shrink in steps, each applied to the result of the last: 30000 becomes 27000,
    // 24750, 22846 and then 21323.
    if (t > 29000) t -= Round(t / 10);
    if (t > 22000) t -= Round(t / 12);
    if (t > 16000) t -= Round(t / 13);
    if (t > 11000) t -= Round(t / 15);
    // A nonpositive result becomes a random 5 to 13 plus E, but a tax rate of 0 always yields 0.
    if (t <= 0) t = Int(s.Rnd() * 9 + 5 + f.E);
    if (w.Seu == 0) t = 0;
    return t;
}

double Zoelle(Spiel& s, const Jahresfaktoren& f) {
    const Arbeitskopie& w = s.w;
    const double z0 = Round((s.z.Einw * 1.915 + 2.3) * w.Zol / 3.58 * f.y2 * (Int(w.JT / 4.3 + 0.87) + 0.5) * f.T) +
                      Round(1.8 * s.z.Ausw) + Int(s.Rnd() * 16) - Round(Teil(w.Vol / 7.3, w.PZ + 1.0));
    double z = Abschluss(z0, 12, f.E);
    // Above 11000 a tenth is taken, and below 9000 a fifteenth is added; a toll of 0 yields
    // nothing.
    if (z > 11000) z -= Round(z / 10);
    if (z < 9000) z += Round(z / 15);
    if (z < 0) z = 0;
    if (w.Zol == 0) z = 0;
    return z;
}

// Mills and markets differ only in these constants.
struct Gewerbe {
    double anzahl;
    double basis;   // 655 + 8E for mills, 385 + 5E for markets
    double strafe;  // weight of the road penalty
    double jahrTerm;
    double anteil;  // share of the upkeep paid, percent
};

double Gewerbeertrag(Spiel& s, const Jahresfaktoren& f, const Gewerbe& g) {
    // Returning here skips the draw of s.Rnd, so a land without these buildings shifts the draws
    // of every later formula.
    if (g.anzahl == 0) return 0;
    const double yr = f.jahr - 1399;
    const double base = Round((f.jahr - 1299) * g.anzahl / 129);
    // The road penalty grows with the square of needed roads per road held: 30 needed and 14 held
    // give 4, which takes 472 from a mill's factor.
    const double verhaeltnis = Teil(s.z.maxStr, s.w.ST + 1);
    const double P = verhaeltnis * verhaeltnis;
    const double c = f.jahr < 1501 ? yr / 1.8 : 56;
    double faktor = Round(Int(c + s.Rnd() * 15 + g.basis - g.strafe * P));
    if (faktor < 0) faktor = Int(-faktor / 100);
    double m = faktor * base;
    m = Round(Teil((1600 - 2 * g.anzahl) * m, f.jahr));
    m = f.jahr < 1501 ? Round(Teil(999, f.jahr - 375) * m) : Round(0.88 * m);
    m = Round((m - g.jahrTerm) * 1.069);
    m = Round(m * g.anteil / 100);
    if (m < 0) m = 0;
    return m;
}

// Too few roads: part of the income does not reach the treasury.
double Strassenmangel(Spiel& s, double ertrag, double anzahl) {
    if (anzahl <= 0) return ertrag;
    // Title plus 30 percent is lost: at title 2, an income of 1000 keeps 680. If that falls below
    // 40 per building, it is replaced by four times itself plus 5 per building and a draw of 0 to
    // 19.
    ertrag -= Int((s.w.Tit + 30) * ertrag / 100);
    if (40 * anzahl > ertrag) ertrag = Int(s.Rnd() * 20) + 4 * ertrag + 5 * anzahl;
    return ertrag;
}

double Justiz(Spiel& s, const Jahresfaktoren& f) {
    const Arbeitskopie& w = s.w;
    const double vol = w.Vol;
    // Grows with justice, people and year, while people per PZ lower it; a negative result becomes
    // a random 5 to 13 plus E.
    const double j0 = Round((1.43 * w.JT + 1) * vol / 5.45 * f.y3 * (f.jahr - 1305) / 87) +
                      Int(s.Rnd() * (f.jahr - 1348)) + (w.JT + 2.0) * (f.jahr - 1398) -
                      Round(Teil(vol, w.PZ + 1.0) / 100 * (f.jahr - 1305));
    double j = Abschluss(j0, 12, f.E);
    if (j < 0) j = Int(s.Rnd() * 9 + 5 + f.E);
    return j;
}

// Per region, a scales the colony size over b minus the fleet, c weights the first draw, t is the
// size per ship below which a random sum is paid, d divides the relief cut, and s is taken per
// title above 7.
struct Region {
    double a, b, c, t, d, s;
};
const Region kRegionen[3] = {
    {9, 20, 900, 500, 75, 290},  // America
    {8, 19, 700, 560, 77, 280},  // Africa
    {7, 18, 500, 620, 79, 270},  // Asia
};

// Goods of one region's homecoming trading ships; sets its MaxLadung when
// the fleet could not carry more.
double Kolonie(Spiel& s, const Jahresfaktoren& f, int region, double schiffe, double groesse) {
    if (schiffe <= 0) return 0;
    const Region& r = kRegionen[region];
    const double R1 = s.Rnd();
    const double R2 = s.Rnd();
    // 2300·S and t·S are 16-bit terms in the rules; computed wider here, so
    // large fleets do not overflow. A fleet as large as b would divide by
    // zero; it counts like the fleet one ship smaller.
    const double teiler = r.b - schiffe == 0 ? 1 : r.b - schiffe;
    // America, 3 ships, size 5000, draws of 0.5 and E 0 give 6900 + 3057 = 9957; less 1000 for
    // relief that is 8957, scaled to 9575, under the 30000 cap.
    double g = 2300 * schiffe + Round(groesse * r.a / teiler + R1 * r.c - R2 * 80);
    if (groesse < r.t * schiffe) g = 195 + Round(s.Rnd() * 900 + 900 * schiffe);
    if (g > 150000) g -= Round(g / 4 + g / 4 * s.Rnd());
    g -= Int((7.5 - f.E) * g / r.d + 5);
    if (s.w.Tit > 7) g -= r.s * s.w.Tit;
    if (g < 0) g = 195 + Round(s.Rnd() * 900 + 900 * schiffe);
    g = Int(Teil(Round(g * 1.069) * 44, 44 - f.E));
    // Each ship carries at most 10000; the flag marks the capped region, and page 8 prints it for
    // America.
    if (10000 * schiffe < g) {
        g = 10000 * schiffe;
        s.einnahmen.MaxLadung[static_cast<std::size_t>(region)] = true;
    }
    return g;
}

std::string Betrag(double x) { return NumText(x) + "  Taler "; }

void Beschriften(Spiel& s, const std::string& text, const std::string& wert, int zeile, bool kolonial) {
    const std::string k = "(" + std::to_string(zeile) + ")";
    s.screen.setText((kolonial ? "lblTextK8" : "lblText8") + k, text);
    s.screen.setText((kolonial ? "lblWertK8" : "lblWert8") + k, wert);
}

void Layout(Spiel& s, bool kolonial) {
    Bildschirm& b = s.screen;
    for (int k = 0; k < 8; ++k) {
        const std::string n = "(" + std::to_string(k) + ")";
        b.zeige("lblTextK8" + n, kolonial);
        b.zeige("lblWertK8" + n, kolonial);
        if (k < 6) {
            b.zeige("lblText8" + n, !kolonial);
            b.zeige("lblWert8" + n, !kolonial);
        }
    }
    b.zeige("lblGeldK8", kolonial);
    b.zeige("lblGeld8", !kolonial);
}

void Seitenlabels(Spiel& s) {
    const Einnahmewerte& e = s.einnahmen;
    // From title 5 the eight-row colonial layout is used, the same threshold that adds colony
    // income.
    const bool kolonial = s.w.Tit > 4;
    Layout(s, kolonial);
    if (!kolonial) {
        Beschriften(s, "Kornmühlen  :", Betrag(e.EinMuehlen), 0, false);
        Beschriften(s, "Marktplätze :", Betrag(e.EinMaerkte), 1, false);
        Beschriften(s, "Justiz          :", Betrag(e.EinJustiz), 2, false);
        Beschriften(s, "Steuern       :", Betrag(e.EinSteuern), 3, false);
        Beschriften(s, "Zölle            :", Betrag(e.EinZoelle), 4, false);
        Beschriften(s, "Gesamte Einnahmen :", Betrag(e.EinGesamt), 5, false);
        return;
    }
    Beschriften(s, "Kornmühlen       :", Betrag(e.EinMuehlen), 0, true);
    Beschriften(s, "Marktplätze     :", Betrag(e.EinMaerkte), 1, true);
    Beschriften(s, "Justiz              :", Betrag(e.EinJustiz), 2, true);
    Beschriften(s, "Steuern + Zölle :", NumText(e.EinSteuern) + " + " + Betrag(e.EinZoelle), 3, true);
    Beschriften(s, "Gold aus Amerika       :", Betrag(e.EinAmerika) + (e.MaxLadung[0] ? "(Max. Ladung)" : ""), 4,
                true);
    Beschriften(s, "Rohstoffe aus Afrika :", Betrag(e.EinAfrika), 5, true);
    Beschriften(s, "Gewürze aus Asien     :", Betrag(e.EinAsien), 6, true);
    Beschriften(s, "Gesamte Einnahmen    :", Betrag(e.EinGesamt), 7, true);
    s.screen["lblTextK8(7)"].farbe = kDunkelgelb;
}

std::string& Geldzeile(Spiel& s) {
    Einnahmewerte& e = s.einnahmen;
    // The returned reference lets GeldTicker write the label in place; Timer8_Achtung picks the
    // short line for one call only, as it is cleared when read.
    const bool kurz = s.w.Tit < 5 || e.Timer8_Achtung;
    if (kurz) e.Timer8_Achtung = false;
    return s.screen[kurz ? "lblGeld8" : "lblGeldK8"].text;
}

}  // namespace

void Einnahmen(Spiel& s) {
    Arbeitskopie& w = s.w;
    Einnahmewerte& e = s.einnahmen;
    const Jahresfaktoren f = Faktoren(s);
    e.MaxLadung = {};
    // The roads the buildings need, as page 2 keeps it; computed here too, so
    // a turn whose page 2 was skipped reads its own buildings.
    s.z.maxStr = 2 * w.MP + 3 * w.KM + w.GH;

    e.EinSteuern = Steuern(s, f);
    e.EinZoelle = Zoelle(s, f);
    e.EinMuehlen = Gewerbeertrag(s, f, {w.KM, 655.0 + 8 * f.E, 118, 30 * (f.jahr - 1409), s.ausgaben.MuehlenAnteil});
    e.EinMaerkte = Gewerbeertrag(s, f, {w.MP, 385.0 + 5 * f.E, 101, 20 * (f.jahr - 1409), s.ausgaben.MaerkteAnteil});

    // A shortage counts when either trade earns less than one Taler per building, or when roads
    // fall below about nine tenths of 3·KM + 2·MP + GH.
    const bool strassenmangel =
        e.EinMaerkte < w.MP || e.EinMuehlen < w.KM || (3 * w.KM + 2 * w.MP + w.GH) * 9 / 10 > w.ST;
    if (strassenmangel) {
        e.EinMaerkte = Strassenmangel(s, e.EinMaerkte, w.MP);
        e.EinMuehlen = Strassenmangel(s, e.EinMuehlen, w.KM);
    }

    e.EinJustiz = Justiz(s, f);

    e.EinAmerika = e.EinAfrika = e.EinAsien = 0;
    if (w.Tit > 4) {
        e.EinAmerika = Kolonie(s, f, 0, w.HS3_Am, w.Kol_Am);
        e.EinAfrika = Kolonie(s, f, 1, w.HS3_Af, w.Kol_Af);
        e.EinAsien = Kolonie(s, f, 2, w.HS3_As, w.Kol_As);
    }

    e.EinGesamt = Round(e.EinMuehlen + e.EinMaerkte + e.EinJustiz + e.EinSteuern + e.EinZoelle + e.EinAmerika +
                        e.EinAfrika + e.EinAsien);
    // Written one slot ahead: next year's credit limit reads it in its own slot.
    const int slot = s.z.Jahr - 1398 <= 80 ? s.z.Jahr - 1397 : 80;
    s.rec(s.z.i);  // checks the slot
    if (slot >= 0 && slot < HISTORIE_SLOTS)
        s.h.H_Ein[static_cast<std::size_t>(slot)][static_cast<std::size_t>(s.z.i)] = e.EinGesamt;
    w.Gel += Currency::FromDouble(e.EinGesamt);

    Seitenlabels(s);

    // Both lines are cleared, and the ticker restarts from the first character every 80 ms.
    s.screen.setText("lblGeld8", "");
    s.screen.setText("lblGeldK8", "");
    e.TickerZeichen = 0;
    ModellTimer& t = s.screen.timer[kTimer];
    t.intervallMs = 80;
    t.tick = GeldTicker;
    t.an = true;
    ++s.screen.version;

    const auto spieler = static_cast<std::size_t>(s.z.i);
    // Strassenwarnung holds the year each player was last warned, so a second booking in one year
    // shows no second box.
    if (strassenmangel && (w.KM > 0 || w.MP > 0) && e.Strassenwarnung[spieler] != s.z.Jahr) {
        s.Box(Zeilen({"Sie haben zu wenig Strassen in Ihrem Land! ",
                      "Dadurch können einige Marktplätze und Kornmühlen nicht erreicht werden!",
                      "Ihre Einnahmen sinken!"}),
              "Achtung!");
        e.Strassenwarnung[spieler] = s.z.Jahr;
    }
}

void GeldTicker(Spiel& s) {
    Einnahmewerte& e = s.einnahmen;
    const std::string text = "Sie besitzen nun : " + s.w.Gel.toString() + " Taler ! ";
    std::string& zeile = Geldzeile(s);
    // The text is rebuilt from the current cash on each tick; after one tick per character the
    // full text stands with its cursor, and the next tick removes the cursor and stops the timer.
    auto pos = static_cast<std::size_t>(e.TickerZeichen);
    if (pos < text.size()) {
        // One character per tick; a multi-byte character counts as one.
        do ++pos;
        while (pos < text.size() && (static_cast<unsigned char>(text[pos]) & 0xC0) == 0x80);
        e.TickerZeichen = static_cast<Integer>(pos);
        zeile = text.substr(0, pos) + "_";
    } else {
        s.screen.timer[kTimer].an = false;
        if (!zeile.empty() && zeile.back() == '_') zeile.pop_back();
        e.TickerZeichen = 0;
    }
    ++s.screen.version;
}

void EinnahmenVerlassen(Spiel& s) {
    // Only an existing timer is switched off; the reset counter makes the next opening type from
    // the start.
    if (auto t = s.screen.timer.find(kTimer); t != s.screen.timer.end()) t->second.an = false;
    s.einnahmen.TickerZeichen = 0;
}

}  // namespace valdor
