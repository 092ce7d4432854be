/*
 * Builds two windows as control tables: the player statistics, with ten figures, ranks and a
 * per-row bar chart over the history slots, and the final standings, with four bar groups per
 * ruler. Both read the history in s.h and share their progress through s.statistik, where
 * counters, flags and bar heights pass between the open, hover, draw, clear and timer-tick
 * functions. The chart functions look the window up on every call and do nothing to controls
 * unless StatistikOeffnen has opened it first. Every change to a window bumps its version.
 * ReichsCsv turns the whole history into a semicolon table and backs both windows' tabelle.
 */
#include "records/Statistik.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/Bildschirm.h"
#include "core/Helfer.h"
#include "model/Historie.h"
#include "model/Spiel.h"

namespace valdor {

namespace {

const std::string kStatistik = "frmStatistik";
const std::string kEndstand = "frmStatistikNetz";

// Caps, in twips, on bar heights: the first for the statistics chart, the second for the standings
// bars.
constexpr long long kStatistikMax = 2970;
constexpr long long kEndstandMax = 4200;
constexpr int kAchsen = 12;

// Builds an indexed control name, e.g. Feld("S", 3) gives "S(3)".
std::string Feld(const char* name, int k) { return std::string(name) + "(" + std::to_string(k) + ")"; }

std::string Zahl(double x) { return NumText(x); }
std::string Zahl(long long x) { return std::to_string(x); }

// Searches from the back, so the most recently opened window of that name wins.
Bildschirm* OffenesFenster(Spiel& s, const std::string& name) {
    for (auto it = s.fenster.rbegin(); it != s.fenster.rend(); ++it)
        if (it->fenster == name) return &*it;
    return nullptr;
}

// The three slots other than k, ascending.
std::array<int, 3> Andere(int k) {
    // Example: k = 2 gives {0, 1, 3}; for k outside 0..3 the first three slots 0, 1, 2 are
    // returned.
    std::array<int, 3> a{};
    int n = 0;
    for (int o = 0; o < 4 && n < 3; ++o)
        if (o != k) a[static_cast<std::size_t>(n++)] = o;
    return a;
}

// Any slot index is pulled into the history's range, so year offsets from later callers never
// index out of bounds.
int Slot(int t) { return std::clamp(t, 0, HISTORIE_SLOTS - 1); }

// Player index clamped to 0..3 for the per-player history columns.
std::size_t Sp(int k) { return static_cast<std::size_t>(std::clamp(k, 0, 3)); }

// The history value of row `zeile` for player k at slot t.
double Verlauf(const Spiel& s, int zeile, int k, int t) {
    const std::size_t p = Sp(k);
    const auto u = static_cast<std::size_t>(Slot(t));
    const Historie& h = s.h;
    // The row numbers here follow the order of the ten rows in StatistikOeffnen and the switch
    // cases of the other chart functions.
    switch (zeile) {
        case 0: return h.H_Vol[u][p];
        case 1: return h.H_Gel[u][p].toDouble();
        case 2: return h.H_Bod[u][p];
        case 3: return h.H_Mil[u][p];
        case 4: return h.H_Geb[u][p];
        case 5: return h.H_AL[u][p];
        case 6: return h.H_AWert[u][p];
        case 7: return h.H_Ein[u][p];
        case 8: return h.H_Aus[u][p];
        case 9: return h.H_Pkt[u][p];
        default: return 0;
    }
}

// Number of bars, i.e. year slots reached so far, limited to 0..kBalken.
int Balkenzahl(const Spiel& s) { return std::clamp(JahrSlot(s.z.Jahr), 0, Statistikwerte::kBalken); }

}  // namespace

int Platzierung(double eigen, const std::array<double, 3>& andere, int anzahl) {
    int rang = 1;
    // Only the first `anzahl` (clamped to 0..3) comparison values count. Example: eigen 5, andere
    // {7, 3, 9}, anzahl 2 gives rank 2, because the 9 is ignored.
    for (int k = 0; k < std::clamp(anzahl, 0, 3); ++k)
        if (andere[static_cast<std::size_t>(k)] > eigen) ++rang;
    return rang;
}

// --- player statistics -------------------------------------------------------

std::string StatistikEinheit(int zeile) {
    static const std::array<const char*, 10> e{"Volk",       "Taler",     "Hektar Land", "Militär",  "Gebäude",
                                               "Anleihen",   "Aktienkurs", "Einnahmen",  "Ausgaben", "erreichte Punkte"};
    // Any other row gives an empty caption.
    return zeile >= 0 && zeile < 10 ? e[static_cast<std::size_t>(zeile)] : "";
}

long long StatistikSchritt(int zeile, double letztePunkte) {
    static const std::array<long long, 10> schritt{300, 37500, 30000, 30, 50, 250, 50, 30000, -20000, 30};
    // The points chart uses a finer step while the last points are 60 or fewer: 60 gives 15, 61
    // gives 30.
    if (zeile == 9 && letztePunkte <= 60) return 15;
    return zeile >= 0 && zeile < 10 ? schritt[static_cast<std::size_t>(zeile)] : 0;
}

long long StatistikRohhoehe(int zeile, double v, double letztePunkte) {
    // Products are taken whole: a value beyond the chart is capped below,
    // never wrapped.
    auto ganz = [](double x) { return static_cast<long long>(std::clamp(Round(x), -1e15, 1e15)); };
    // Rows 0–2 and 7–8 scale before rounding, the others round the value and then multiply.
    // Example: row 3 with v = 10.4 gives Round(10.4) * 25 = 250 if Round takes it to 10; row 0
    // with v = 100 gives 250.
    switch (zeile) {
        case 0: return ganz(v * 2.5);
        case 1: return ganz(v / 50);
        case 2: return ganz(v / 40);
        case 3: return ganz(v) * 25;
        case 4: return ganz(v) * 15;
        case 5: return ganz(v) * 3;
        case 6: return ganz(v) * 15;
        case 7: return ganz(v / 40);
        case 8: return ganz(v / 26.6666);
        case 9: return ganz(v) * (letztePunkte > 60 ? 25 : 50);
        default: return 0;
    }
}

Balken StatistikBalken(int zeile, long long h) {
    // Whole pixels of 15 twips, towards zero; the smallest positive value
    // still shows one pixel.
    if (h >= 1 && h <= 14) h = 15;
    // % truncates towards zero, so negatives snap towards zero too: -40 becomes -30, and -1..-14
    // become 0, which then counts as a white bar of height 0.
    h -= h % 15;
    Balken b;
    b.farbe = statistikfarbe::Gelb;
    // Below minus the cap the bar is drawn full height in red. Other negatives are mirrored to
    // their magnitude in red. Up to the cap a bar is white, and above it the height is capped and
    // the bar stays yellow. Example: 5000 snaps to 4995 and is capped to 2970, yellow.
    if (h < -kStatistikMax) {
        h = kStatistikMax;
        b.farbe = statistikfarbe::Rot;
    } else if (h < 0) {
        h = -h;
        b.farbe = statistikfarbe::Rot;
    } else if (h <= kStatistikMax) {
        b.farbe = statistikfarbe::Weiss;
    } else {
        h = kStatistikMax;
    }
    // These rows override the colour chosen by height, whatever the sign.
    if (zeile == 3) b.farbe = statistikfarbe::Schwarz;
    if (zeile == 8) b.farbe = statistikfarbe::Rot;
    if (zeile == 9) b.farbe = statistikfarbe::Gruen;
    b.hoehe = h;
    return b;
}

Bildschirm* StatistikFenster(Spiel& s) { return OffenesFenster(s, kStatistik); }

namespace {

// One tick of the reveal uncovers bar S(k) for the next k; a bar of height 0 stays hidden.
void Timer1Tick(Spiel& s) {
    Bildschirm* f = StatistikFenster(s);
    Statistikwerte& st = s.statistik;
    if (!f) return;
    ModellTimer& t = f->timer["Timer1"];
    // With no bars, or once the count is reached, the timer stops without uncovering anything.
    if (st.Stat_Balken <= 0 || st.Stat_Zaehler >= st.Stat_Balken) {
        t.an = false;
    } else {
        // Stat_Zaehler is kept as a 16-bit value via I16.
        st.Stat_Zaehler = I16(st.Stat_Zaehler + 1);
        const int k = std::clamp<int>(st.Stat_Zaehler, 0, Statistikwerte::kBalken);
        const Long h = st.Hoehen[Sp(st.Stat_Spieler)][static_cast<std::size_t>(k)];
        auto it = f->ctl.find(Feld("S", k));
        if (it != f->ctl.end()) it->second.sichtbar = h != 0;
    }
    // Runs after the increment, so the tick that uncovers the last bar also ends the reveal: the
    // timer stops, the chart is marked finished and the counter returns to 0 for the next chart.
    if (st.Stat_Zaehler >= st.Stat_Balken) {
        t.an = false;
        st.Stat_Fertig = true;
        st.Stat_Zaehler = 0;
        st.Stat_Zeichnet = false;
    }
    ++f->version;
}

// Fires once after ZeigeGrafik and re-enables hover reactions by setting Stat_Bereit, then
// switches itself off. The ready flag is set even when the window is gone.
void Timer2Tick(Spiel& s) {
    s.statistik.Stat_Bereit = true;
    if (Bildschirm* f = StatistikFenster(s)) {
        f->timer["Timer2"].an = false;
        ++f->version;
    }
}

}  // namespace

void StatistikOeffnen(Spiel& s) {
    const Arbeitskopie& w = s.w;
    const Vergleich& v = s.v;
    const int i = std::clamp<int>(s.z.i, 0, 3);
    const int slot = Balkenzahl(s);
    // Number of rivals to rank against: at most 3, e.g. Anzahl 4 gives 3 and Anzahl 2 gives 2.
    const int anzahl = s.z.Anzahl < 4 ? s.z.Anzahl : 3;
    const std::array<int, 3> andere = Andere(i);
    // Rivals' value of figure w from rows 1..3 of SP_Werte.
    auto sp = [&](int w) {
        return std::array<double, 3>{static_cast<double>(v.SP_Werte[1][static_cast<std::size_t>(w)]),
                                     static_cast<double>(v.SP_Werte[2][static_cast<std::size_t>(w)]),
                                     static_cast<double>(v.SP_Werte[3][static_cast<std::size_t>(w)])};
    };
    // Rivals' values at indices 2, 3 and 4 of the given array.
    auto drei = [](const auto& a) {
        return std::array<double, 3>{static_cast<double>(a[2]), static_cast<double>(a[3]), static_cast<double>(a[4])};
    };
    std::array<double, 3> anleihen{};
    // Bond counts of the three other slots, read at index slot + 1 of v.AL.
    for (std::size_t k = 0; k < 3; ++k) anleihen[k] = v.AL[static_cast<std::size_t>(andere[k] + 1)][1];

    const double hAWert = Verlauf(s, 6, i, slot), hEin = Verlauf(s, 7, i, slot), hAus = Verlauf(s, 8, i, slot),
                 hPkt = Verlauf(s, 9, i, slot);
    // Rank base for the army row: soldiers plus RT plus Kraft minus the integer part of Verl,
    // while the row's text shows only SD + RT.
    const double armee = static_cast<double>(w.SD) + w.RT + w.Kraft - Int(w.Verl);
    struct Zeile {
        std::string text;
        double eigen;
        std::array<double, 3> andere;
    };
    // Each row pairs its caption, the ruler's own value and the three rival values it is ranked
    // against. For the share row the rank uses the ruler's current AWert, while the text shows the
    // history value.
    const std::array<Zeile, 10> zeilen{{
        {"Ihr Volk von " + Zahl(static_cast<long long>(w.Vol)) + " Mitbürgern", static_cast<double>(w.Vol), sp(1)},
        {"Ihr Geld von " + w.Gel.toString() + " Talern", w.Gel.toDouble(), sp(2)},
        {"Ihr Land von " + Zahl(w.Bod) + " Hektarn", w.Bod, sp(3)},
        {"Ihre Streitmacht von " + Zahl(static_cast<long long>(w.SD) + w.RT) + " Söldnern", armee, sp(4)},
        {"Ihre Gebäude von " + Zahl(w.MP + w.KM) + " Stück", w.MP + w.KM, sp(5)},
        {"Ihre Anleihen von " + Zahl(w.AL1) + " Stück", w.AL1, anleihen},
        {"Ihr Aktienpreis von " + Zahl(hAWert), s.rec(i).AWert, drei(v.AP)},
        {"Ihre Einnahmen von " + Zahl(hEin), hEin, drei(v.E)},
        {"Ihre Ausgaben von " + Zahl(hAus), hAus, drei(v.AG)},
        {"Ihre Valdor II Punkte : " + Zahl(hPkt), hPkt, drei(v.Points)},
    }};

    Bildschirm f;
    f.fenster = kStatistik;
    f.knoepfe = {"Command1"};
    f.tabelle = [&s] { return ReichsCsv(s); };
    f.setText("Caption", " Statistik ");
    // The places count the computer rulers too; the rank's tool tip says so.
    std::string mitComputer;
    // Collects, comma-separated, every other computer ruler among the first Anzahl slots; if there
    // is none the rank labels get no tool tip.
    for (int k = 0; k < s.z.Anzahl && k < 4; ++k)
        if (k != i && s.g.Computer[static_cast<std::size_t>(k)])
            mitComputer += (mitComputer.empty() ? "" : ", ") + s.rec(k).Nam + " von " + s.rec(k).Lan;
    for (int k = 0; k < 10; ++k) {
        const Zeile& z = zeilen[static_cast<std::size_t>(k)];
        f.setText(Feld("Label1", k), z.text);
        f.setText(Feld("Label3", k), std::to_string(Platzierung(z.eigen, z.andere, anzahl)) + ".Platz");
        if (!mitComputer.empty()) f[Feld("Label3", k)].tooltip = "mit den Computerherrschern " + mitComputer;
    }
    f.setText("LblAchse",
              "Jahre: 1          10         20         30         40         50         60         70         80 :Jahre");
    for (int k = 0; k < kAchsen; ++k) {
        // Labels 0 and 7 show "1" and all axis labels start hidden; ZeigeGrafik fills the rest and
        // shows them.
        f.setText(Feld("lbl1", k), k == 0 || k == 7 ? "1" : "");
        f.zeige(Feld("lbl1", k), false);
    }
    f.setText("lblINFO", "");
    f.zeige("lblINFO", false);
    f.setText("Command1", "&Statistik schließen");
    const std::array<const char*, 6> bilder{"GRAPH", "MP", "KM", "A", "MONEY1", "MONEY2"};
    for (int k = 0; k < 6; ++k) f[Feld("Image1", k)].bild = bilder[static_cast<std::size_t>(k)];
    f["imgWappen"].bild = "wappen" + std::to_string(s.rec(i).Wappen);
    // The template every bar is copied from; it stays out of sight.
    Steuerelement& vorlage = f["S(0)"];
    vorlage.sichtbar = false;
    vorlage.hintergrund = statistikfarbe::Gelb;
    // Both timers are created switched off; ZeigeGrafik starts them.
    f.timer["Timer1"] = ModellTimer{40, false, Timer1Tick};
    f.timer["Timer2"] = ModellTimer{850, false, Timer2Tick};

    Statistikwerte& st = s.statistik;
    st.Stat_Balken = I16(slot);
    st.Stat_Spieler = I16(i);
    st.Stat_Fertig = false;
    st.Stat_Zeichnet = false;
    // Ready from the start, so the first hover over a row draws its chart at once.
    st.Stat_Bereit = true;
    st.Stat_Zaehler = 0;
    // -1 marks that no chart is shown; StatistikZeileBeruehrt draws only in that state.
    st.Stat_Zeile = -1;
    for (auto& reihe : st.Hoehen) reihe.fill(0);
    st.Statistik_Offen = true;
    // The window is fully built before it is handed over, so StatistikFenster finds it from here
    // on.
    s.FensterOeffnen(std::move(f));
}

// Removes the bars S(1..n) and zeroes their stored heights, resets the chart state and hides the
// axis. Stat_Bereit is left alone, so a pending Timer2 still governs when the next chart may be
// drawn.
void LoescheGrafik(Spiel& s) {
    Statistikwerte& st = s.statistik;
    Bildschirm* f = StatistikFenster(s);
    const std::size_t p = Sp(st.Stat_Spieler);
    for (int k = 1; k <= std::clamp<int>(st.Stat_Balken, 0, Statistikwerte::kBalken); ++k) {
        st.Hoehen[p][static_cast<std::size_t>(k)] = 0;
        if (f) f->ctl.erase(Feld("S", k));
    }
    st.Stat_Zaehler = 0;
    st.Stat_Fertig = false;
    st.Stat_Zeichnet = false;
    st.Stat_Zeile = -1;
    // Without an open window only the state in s.statistik is reset.
    if (!f) return;
    f->timer["Timer1"].an = false;
    for (int k = 0; k < kAchsen; ++k) f->zeige(Feld("lbl1", k), false);
    ++f->version;
}

void ZeigeGrafik(Spiel& s, int zeile) {
    Bildschirm* f = StatistikFenster(s);
    // Needs the open window and a row 0..9; otherwise the state stays untouched.
    if (!f || zeile < 0 || zeile > 9) return;
    Statistikwerte& st = s.statistik;
    st.Stat_Zeichnet = true;
    st.Stat_Bereit = false;
    st.Stat_Zeile = I16(zeile);
    // Blocks hover-triggered redraws until Timer2 sets Stat_Bereit again after its interval.
    f->timer["Timer2"].an = true;

    const int n = std::clamp<int>(st.Stat_Balken, 0, Statistikwerte::kBalken);
    const int spieler = Sp(st.Stat_Spieler);
    // The points chart takes its scale from the last year's points, the same
    // for every bar.
    const double letzte = Verlauf(s, 9, spieler, n);
    // Taken by value, since inserting the new bar controls could otherwise invalidate a reference
    // into f.
    const Steuerelement vorlage = (*f)["S(0)"];
    auto& hoehen = st.Hoehen[static_cast<std::size_t>(spieler)];
    for (int k = 1; k <= n; ++k) {
        const double v = Verlauf(s, zeile, spieler, k);
        const Balken b = StatistikBalken(zeile, StatistikRohhoehe(zeile, v, letzte));
        // Each bar copies the template and starts hidden; Timer1 uncovers it later. The text
        // carries the snapped height and the tool tip the raw value.
        Steuerelement c = vorlage;
        c.sichtbar = false;
        c.tooltip = Zahl(v);
        c.text = std::to_string(b.hoehe);
        c.hintergrund = b.farbe;
        (*f)[Feld("S", k)] = c;
        // Stored for Timer1Tick, which decides visibility from these heights.
        hoehen[static_cast<std::size_t>(k)] = static_cast<Long>(b.hoehe);
    }
    const long long schritt = StatistikSchritt(zeile, letzte);
    f->setText(Feld("lbl1", 6), StatistikEinheit(zeile));
    for (int k = 1; k <= 4; ++k) {
        // Both tick columns get multiples of the step. Example: row 0, step 300, gives 300, 600,
        // 900, 1200 on lbl1(1..4) and lbl1(8..11).
        f->setText(Feld("lbl1", k), std::to_string(k * schritt));
        f->setText(Feld("lbl1", k + 7), std::to_string(k * schritt));
    }
    for (int k = 0; k < kAchsen; ++k) f->zeige(Feld("lbl1", k), true);
    // Restarts the reveal from the first bar.
    st.Stat_Zaehler = 0;
    f->timer["Timer1"].an = true;
    ++f->version;
}

void StatistikZeileBeruehrt(Spiel& s, int zeile) {
    Bildschirm* f = StatistikFenster(s);
    if (!f || zeile < 0 || zeile > 9) return;
    Statistikwerte& st = s.statistik;
    // While ready: with no chart up and none being drawn, the hovered row is drawn; then any chart
    // of another row is cleared. A clear leaves Stat_Zeile at -1, so a later hover, once Timer2
    // has made it ready, draws the new row.
    if (st.Stat_Bereit) {
        if (st.Stat_Zeile < 0 && !st.Stat_Zeichnet) ZeigeGrafik(s, zeile);
        if (st.Stat_Zeile != zeile) LoescheGrafik(s);
    }
    const Arbeitskopie& w = s.w;
    std::string info;
    switch (zeile) {
        case 0: {
            const std::string m = MoodName(w.Stim);
            // The mood name is shown without its first and last character when it has at least
            // two.
            info = "Die Stimmung in der Bevölkerung ist \r\n" + (m.size() >= 2 ? m.substr(1, m.size() - 2) : m);
            break;
        }
        case 3: info = "Mit einer effektiven Schlagkraft von " + Zahl(w.Kraft - Int(w.Verl)); break;
        case 4: info = Zeilen({Zahl(w.KM) + " Kornmühlen und", Zahl(w.MP) + " Marktplätze"}); break;
        case 9: info = Zeilen({"Valdor II Punkte", "(wichtig für Rekorde)"}); break;
        // Rows without extra text leave lblINFO as it was.
        default: return;
    }
    f->setText("lblINFO", info);
    f->zeige("lblINFO", true);
    ++f->version;
}

void StatistikInfoWeg(Spiel& s) {
    if (Bildschirm* f = StatistikFenster(s)) {
        f->zeige("lblINFO", false);
        ++f->version;
    }
}

// Clears the bars while the window still exists so their controls are erased, and only then closes
// it.
void StatistikSchliessen(Spiel& s) {
    LoescheGrafik(s);
    s.FensterSchliessen(kStatistik);
    s.statistik.Statistik_Offen = false;
}

// --- final standings ---------------------------------------------------------

namespace {

// Each tick shows the next value label, skipping labels whose text is "0", and stops after 17
// steps.
void PunkteTick(Spiel& s) {
    Bildschirm* f = OffenesFenster(s, kEndstand);
    if (!f) return;
    Statistikwerte& st = s.statistik;
    ModellTimer& t = f->timer["timerPunkte"];
    // Capped at 17, one past the last label index 16 (p + 13 for p = 3).
    st.Endstand_Zaehler = I16(std::min<int>(st.Endstand_Zaehler + 1, 17));
    const int n = st.Endstand_Zaehler;
    auto it = f->ctl.find(Feld("lblPunkte", n));
    if (it != f->ctl.end() && it->second.text != "0") it->second.sichtbar = true;
    // After every fourth label, the last of a group, the next pause is 990 ms instead of 330 ms.
    t.intervallMs = n % 4 == 0 ? 990 : 330;
    if (n >= 17) t.an = false;
    ++f->version;
}

// Keeps a standings bar within 0..kEndstandMax.
long long Kappe(long long h) { return std::clamp<long long>(h, 0, kEndstandMax); }

}  // namespace

// Only builds the window; it also changes Jahr0 (in a network game it advances by one per call),
// Spieler_Anz and Endstand_Zaehler in s.statistik.
Bildschirm EndstandAufbauen(Spiel& s) {
    Statistikwerte& st = s.statistik;
    const Zugwerte& z = s.z;
    if (st.Jahr0 == 0) st.Jahr0 = 1398;
    if (s.g.Netz) {
        st.Jahr0 = I16(st.Jahr0 + 1);
        // In a network game the OeSlot is used when positive, otherwise Anzahl - 1.
        st.Spieler_Anz = s.g.OeSlot > 0 ? s.g.OeSlot : I16(z.Anzahl - 1);
    } else {
        st.Spieler_Anz = z.Anzahl;
    }
    // Used as the last slot index in the loop below, which runs from 0 up to and including it.
    st.Spieler_Anz = I16(std::clamp<int>(st.Spieler_Anz, 0, 3));
    st.Endstand_Zaehler = 0;

    Bildschirm f;
    f.fenster = kEndstand;
    f.knoepfe = {"Command1"};
    f.tabelle = [&s] { return ReichsCsv(s); };
    f.setText("Caption", " VALDOR II  -  ENDSTAND - STATISTIK");
    f.setText("Command1", "&Spiel beenden");
    const std::array<std::pair<const char*, const std::string*>, 4> legende{{
        {"P U N K T E", &statistikfarbe::Gelb},
        {"V O L K", &statistikfarbe::Weiss},
        {"A K T I E N W E R T", &statistikfarbe::Gruen},
        {"S T Ä R K E", &statistikfarbe::Rosa},
    }};
    for (int k = 0; k < 4; ++k) {
        Steuerelement& c = f[Feld("SS", k)];
        c.text = legende[static_cast<std::size_t>(k)].first;
        c.hintergrund = *legende[static_cast<std::size_t>(k)].second;
    }
    Steuerelement& vorlage = f["lblPunkte(0)"];
    vorlage.sichtbar = false;
    f["S(0)"].sichtbar = false;

    // The year the standings count: past the 80 years of the history the
    // last slots hold the newest values. Only the view's own year; the game
    // keeps its counter.
    int jahr = std::min<int>(z.Jahr, 1480);
    // t is the history slot for the standings year; at and Slot clamp it and t - 1 into range.
    if (jahr == 1480 && s.titel.HistorieGeschrieben == 1 && s.g.Endlos) jahr = 1478;
    const int t = jahr - st.Jahr0;
    const Historie& h = s.h;
    auto at = [](const auto& feld, int slot, int p) {
        return feld[static_cast<std::size_t>(Slot(slot))][static_cast<std::size_t>(p)];
    };

    // Fills bar S(idx) with height, value as tool tip, and colour, and the hidden value label
    // lblPunkte(idx) that PunkteTick reveals.
    auto balken = [&](int idx, long long hoehe, long long wert, const std::string& farbe) {
        Steuerelement& b = f[Feld("S", idx)];
        b.text = std::to_string(hoehe);
        b.tooltip = std::to_string(wert);
        b.hintergrund = farbe;
        Steuerelement& l = f[Feld("lblPunkte", idx)];
        l.text = std::to_string(wert);
        l.sichtbar = false;
    };

    for (int p = 0; p <= st.Spieler_Anz; ++p) {
        const Person& r = s.rec(p);
        // A slot without a name gets only the marker text, and no bars.
        if (r.Nam.empty()) {
            f.setText(Feld("Label1", p), "' außer Konkurrenz '");
            continue;
        }
        // A computer ruler carries its mark.
        f.setText(Feld("Label1", p), TitleName(r.Tit, r.Mann) + " " + r.Nam + " von " + r.Lan +
                                         (s.g.Computer[static_cast<std::size_t>(p)] ? " (Computer)" : ""));
        f[Feld("imgWappen", p)].bild = "wappen" + std::to_string(r.Wappen);

        // Points; a year without points yet shows the year before.
        long long punkte = at(h.H_Pkt, t, p);
        long long hoehe;
        // Above about 79 points the bar is capped. A points value below 1 takes the previous
        // slot's value and height. Example: 40 points give 2120.
        if (punkte * 53 > kEndstandMax) {
            hoehe = kEndstandMax;
        } else if (punkte < 1) {
            punkte = at(h.H_Pkt, t - 1, p);
            hoehe = Kappe(punkte * 53);
        } else {
            hoehe = punkte * 53;
        }
        balken(p + 1, Kappe(hoehe), punkte, statistikfarbe::Gelb);

        // People, with the same fallback.
        long long volk = at(h.H_Vol, t, p);
        // Example: 1500 people give 4200, just at the cap; 2000 would be capped.
        if (volk * 2.8 > kEndstandMax) {
            hoehe = kEndstandMax;
        } else {
            if (volk < 1) volk = at(h.H_Vol, t - 1, p);
            hoehe = static_cast<long long>(Round(static_cast<double>(volk) * 2.8));
        }
        balken(p + 5, Kappe(hoehe), volk, statistikfarbe::Weiss);

        // Strength.
        const long long staerke = std::max<long long>(0, s.g.MilStaerke[static_cast<std::size_t>(p)]);
        // Negative strengths count as 0; e.g. 30 gives 4860, capped to 4200.
        balken(p + 9, Kappe(staerke * 162), staerke, statistikfarbe::Rosa);

        // Share value: shares held times their price.
        long long wert = static_cast<long long>(at(h.H_AL, jahr - 1399, p)) * at(h.H_AWert, t, p);
        // Example: a value of 9000 gives height 200. A value of zero or below takes the bond count
        // and share price of the previous slots instead.
        if (wert / 45.0 > kEndstandMax) {
            hoehe = kEndstandMax;
        } else if (wert / 45.0 > 0) {
            hoehe = static_cast<long long>(Round(wert / 45.0));
        } else {
            wert = static_cast<long long>(at(h.H_AL, jahr - 1400, p)) * at(h.H_AWert, t - 1, p);
            hoehe = static_cast<long long>(Round(wert / 45.0));
        }
        balken(p + 13, Kappe(hoehe), wert, statistikfarbe::Gruen);
    }
    // Unlike the statistics timers, this one starts running; its first label appears after 1800
    // ms.
    f.timer["timerPunkte"] = ModellTimer{1800, true, PunkteTick};
    return f;
}

void EndstandZeigen(Spiel& s) { s.FensterZeigen(EndstandAufbauen(s)); }

void EndstandBeimBeenden(Spiel& s) {
    s.statistik.Jahr0 = s.z.Form > 6 ? 1398 : 1399;
    // The standings show only from year 1402 on; Jahr0 is set either way.
    if (s.z.Jahr > 1401) EndstandZeigen(s);
}

// --- the whole reign as a table ----------------------------------------------

namespace {

std::string CsvFeld(const std::string& t) {
    // A field without ";", a quote, CR or LF stays as it is; otherwise it is quoted with inner
    // quotes doubled, e.g. a"b becomes "a""b".
    if (t.find_first_of(";\"\r\n") == std::string::npos) return t;
    std::string q = "\"";
    for (char c : t) {
        if (c == '"') q += '"';
        q += c;
    }
    return q + "\"";
}

}  // namespace

// Columns are grouped by figure and, within each figure, by ruler. Entry r of each Historienzeile
// goes under the label reihen[r], so the two orders must match.
std::string ReichsCsv(const Spiel& s) {
    static const std::array<const char*, 10> reihen{"Volk",       "Land",    "Gebäude", "Geld",     "Militär",
                                                    "Anleihen",   "Aktienkurs", "Punkte", "Ausgaben", "Einnahmen"};
    std::vector<int> spieler;
    std::vector<std::vector<Historienzeile>> daten;
    std::size_t jahre = 0;
    for (int p = 0; p < 4; ++p) {
        // The players and the rival; a slot nobody plays stays out.
        const bool imSpiel = p < s.z.Anzahl || (s.z.Anzahl < 4 && p == s.g.OeSlot);
        // A slot counts if it is among the first Anzahl or is the OeSlot while fewer than four
        // play, and only if its ruler has a name.
        if (!imSpiel || s.rec(p).Nam.empty()) continue;
        spieler.push_back(p);
        daten.push_back(Reichsreihe(s, p));
        // The table is as long as the longest series; a shorter series leaves empty fields so the
        // columns stay aligned.
        jahre = std::max(jahre, daten.back().size());
    }
    std::string out = "Jahr";
    for (const char* r : reihen)
        for (int p : spieler) out += ";" + CsvFeld(std::string(r) + " " + s.rec(p).Nam);
    out += "\r\n";
    for (std::size_t y = 0; y < jahre; ++y) {
        // Rows are labelled with years counted up from 1499.
        out += std::to_string(1499 + y);
        for (std::size_t r = 0; r < reihen.size(); ++r)
            for (std::size_t n = 0; n < spieler.size(); ++n) {
                out += ";";
                if (y >= daten[n].size()) continue;
                std::string zahl = NumText(daten[n][y][r]);
                // A decimal comma, so German spreadsheets read the numbers as numbers.
                std::replace(zahl.begin(), zahl.end(), '.', ',');
                out += zahl;
            }
        out += "\r\n";
    }
    return out;
}

}  // namespace valdor
