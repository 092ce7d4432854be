/*
 * Page 4 of a turn, the bond market of up to four lands. SeiteVierOeffnen runs on opening and
 * moves the own bond value by a draw, by the title band and by wealth. It then fixes this year's
 * own price, books the interest paid to foreign holders and received from foreign bonds, and draws
 * the page. Each button in Seite4Knoepfe calls Kaufen or Verkaufen with a fixed row and count. A
 * completed trade changes the holding in the working copy, the land's free stock in s.v.AL_Rest
 * and the money, reports to the network and redraws. Row 1 is always the own land; rows 2 to 4 map
 * to the other slots through Andere.
 */
#include "actions/Anleihen.h"

#include <string>

#include "core/Helfer.h"
#include "model/Netzdienst.h"
#include "model/Spiel.h"
#include "model/Spielerwechsel.h"

namespace valdor {

namespace {

const char* const kSpalten = "      Land:       eigene Anteile:     übrige:      Preis:";

// The buttons of a row: "-1", "-5", "+1", "+5".
struct Zeilenknoepfe {
    const char* minus1;
    const char* minus5;
    const char* plus1;
    const char* plus5;
};
// Index 0 is left empty so that rows 1..4 index the table directly.
const Zeilenknoepfe kKnoepfe[5] = {
    {},
    {"Command14", "Command134", "Command54", "Command94"},
    {"Command24", "Command144", "Command64", "Command104"},
    {"Command34", "Command154", "Command74", "Command114"},
    {"Command44", "Command164", "Command84", "Command124"},
};

// For example, Zelle(2, 3) gives "lbl24(3)", the price cell of row 2.
std::string Zelle(int zeile, int spalte) {
    return "lbl" + std::to_string(zeile) + "4(" + std::to_string(spalte) + ")";
}

// The record slot shown in row 1..4: the own slot first, then the others in
// ascending order.
int SlotDerZeile(const Spiel& s, int zeile) {
    // Row 2 takes slot[0] of Andere, row 3 slot[1] and row 4 slot[2].
    if (zeile == 1) return s.z.i;
    return Andere(s.z.i).slot[zeile - 2];
}

bool ZeileInGebrauch(const Spiel& s, int zeile) {
    // With Anzahl 1 only rows 1 and 2 are in use; from Anzahl 3 upward all four rows are in use.
    const int zeilen = s.z.Anzahl + 1 < 4 ? s.z.Anzahl + 1 : 4;
    return zeile <= zeilen;
}

double& Bestand(Arbeitskopie& w, int zeile) {
    switch (zeile) {
        case 1: return w.AL1;
        case 2: return w.AL2;
        case 3: return w.AL3;
        default: return w.AL4;
    }
}

// The free bonds are kept per land; a row shows those of its land.
Integer& Rest(Spiel& s, int zeile) { return s.v.AL_Rest[static_cast<std::size_t>(SlotDerZeile(s, zeile) + 1)]; }

double Wert(const Spiel& s, int zeile) {
    // Row 1 reads the working copy's AWert1; the other rows read s.v.AWert by row number, not by
    // slot.
    return zeile == 1 ? s.w.AWert1 : s.v.AWert[static_cast<std::size_t>(zeile)];
}

// Price of one bond of the row: this year's own price, else the other land's
// value rounded.
double Preis(const Spiel& s, int zeile) { return zeile == 1 ? s.anleihen.EigenKurs : Round(Wert(s, zeile)); }

// A whole amount of Taler; raises when it does not fit the money.
Currency Taler(double ganz) { return Currency::FromDouble(ganz); }

// A limit of the rules as money: rounded to the fourth decimal, so that it
// compares with the money like any other amount.
Currency Grenze(double x) { return Currency::FromDouble(x); }

// Unused rows show "-" and zeros and hide their plus buttons. The minus buttons depend only on the
// holding, so a row still shows them while anything is held.
void Zeile(Spiel& s, int zeile) {
    Bildschirm& b = s.screen;
    const Zeilenknoepfe& k = kKnoepfe[zeile];
    const bool inGebrauch = ZeileInGebrauch(s, zeile);
    const double bestand = Bestand(s.w, zeile);
    if (inGebrauch) {
        b.setText(Zelle(zeile, 0), zeile == 1 ? s.w.Lan : s.v.Lan[static_cast<std::size_t>(zeile)]);
        b.setText(Zelle(zeile, 1), NumText(bestand));
        b.setText(Zelle(zeile, 2), std::to_string(Rest(s, zeile)));
        b.setText(Zelle(zeile, 3), NumText(Preis(s, zeile)));
    } else {
        b.setText(Zelle(zeile, 0), "-");
        for (int spalte = 1; spalte <= 3; ++spalte) b.setText(Zelle(zeile, spalte), "0");
    }
    b.zeige(k.minus1, bestand > 0);
    b.zeige(k.minus5, bestand > 0);
    // The comparison is strict, so money exactly at the Minus limit disables every plus button.
    const bool kaufbar = s.w.Gel > Grenze(s.w.Minus);
    for (const char* plus : {k.plus1, k.plus5}) {
        b.zeige(plus, inGebrauch);
        b[plus].aktiv = kaufbar;
    }
}

void Beschriftungen(Spiel& s) {
    Bildschirm& b = s.screen;
    b.setText("lblSpalten4", kSpalten);
    for (int zeile = 1; zeile <= 4; ++zeile) {
        const Zeilenknoepfe& k = kKnoepfe[zeile];
        b.setText(k.minus1, "-1");
        b.setText(k.minus5, "-5");
        b.setText(k.plus1, "+1");
        b.setText(k.plus5, "+5");
    }
}

// Yearly change of the own bond value by the draw r.
double Drift(int r) {
    static const double c[11] = {-0.22, 1.05, -1.05, 0.42, -0.35, 0.75, 0.19, -0.64, 0.37, 0.18, 0.26};
    // A draw outside 0..10 leaves the value unchanged.
    return r >= 0 && r <= 10 ? c[r] : 0;
}

// The checks run in a fixed order: row in use (silent), year after 1400, value at least 25, money,
// then free stock. Each refusal shows its box and changes nothing.
void Kaufen(Spiel& s, int zeile, int n) {
    if (!ZeileInGebrauch(s, zeile)) return;
    Arbeitskopie& w = s.w;
    if (s.z.Jahr <= 1400) {
        s.Box("Sie können die ersten 2 Jahre noch keine Anleihen kaufen!", "Info");
        return;
    }
    const double wert = Wert(s, zeile);
    if (wert < 25) {
        s.Box("Leider ist der Spieler bereits ausgeschieden!", "Info");
        return;
    }
    // The money check uses the unrounded value plus the Minus limit. For example, with value 40, n
    // 5 and Minus -500, the money must reach -300. The charge itself uses Preis, which for row 1
    // is EigenKurs.
    if (w.Gel < Grenze(n * wert + w.Minus)) {
        s.Box("Keine Taler mehr zur Verfügung!", "Achtung!");
        return;
    }
    Integer& rest = Rest(s, zeile);
    if (rest < n) {
        s.Box(n == 1 ? "Es sind keine Anleihen mehr übrig!" : "So viele Anleihen sind nicht mehr übrig!", "Hallo");
        return;
    }
    const Currency kosten = Taler(n * Preis(s, zeile));
    Bestand(w, zeile) += n;
    rest = I16(rest - n);
    w.Gel -= kosten;
    AnleihenhandelMelden(s, zeile);
    SeiteVierZeichnen(s);
}

void Verkaufen(Spiel& s, int zeile, int n) {
    Arbeitskopie& w = s.w;
    double& bestand = Bestand(w, zeile);
    // This requires a holding of at least n. For example, a holding of 4 refuses "-5" because 4 >
    // 4 fails.
    if (!(bestand > n - 1)) {
        s.Box("Sie besitzen nicht mehr so viele Anleihen!", "Info");
        return;
    }
    const double wert = Wert(s, zeile);
    // The fee is a twentieth of the value, rounded. Row 2 with value 47 has a fee of 2, so one
    // bond yields 47 - 2 = 45 and five bonds yield 5 × Round(45) = 225. Row 1 sells at EigenKurs
    // but takes its fee from AWert1.
    const double gebuehr = Round(wert / 20);
    const double v = zeile == 1 ? s.anleihen.EigenKurs : wert;
    const Currency erloes = n == 1 ? Taler(Round(v) - gebuehr) : Taler(5 * Round(v - gebuehr));
    bestand -= n;
    Integer& rest = Rest(s, zeile);
    rest = I16(rest + n);
    w.Gel += erloes;
    AnleihenhandelMelden(s, zeile);
    SeiteVierZeichnen(s);
}

// These templates give each button its own plain function, with the row and the count fixed at
// compile time.
template <int Zeile, int N>
void Kauf(Spiel& s) {
    Kaufen(s, Zeile, N);
}

template <int Zeile, int N>
void Verkauf(Spiel& s) {
    Verkaufen(s, Zeile, N);
}

}  // namespace

void SeiteVierOeffnen(Spiel& s) {
    Arbeitskopie& w = s.w;
    Anleihewerte& a = s.anleihen;

    // r is Int(Rnd() × (Erleichterung + 9)). Any r above 10 drifts by nothing through Drift.
    const int r = static_cast<int>(Int(s.Rnd() * (s.g.Erleichterung + 9)));
    // y counts years since 1399, and the drift scales by y/45 + 1. For example, in 1444 y is 45
    // and the drift doubles. The cap only applies beyond year 2899.
    int y = s.z.Jahr - 1399;
    if (y > 1500) y = 80;
    w.AWert1 += (y / 45.0 + 1) * Drift(r);

    double f, g;
    // The title band sets the rounded penalty f. With Tit 2 and Vol 280, f = 90/280.3 rounds to 0,
    // so the value gains 0.1. With Tit 7 and Vol 280, 540/280.7 rounds to 2, so the net change is
    // -1.6.
    if (w.Tit <= 3) {
        f = 90 / (w.Vol + 0.3);
        g = 0.1;
    } else if (w.Tit <= 6) {
        f = 270 / (w.Vol + 0.5);
        g = 0.2;
    } else {
        f = 540 / (w.Vol + 0.7);
        g = 0.4;
    }
    w.AWert1 = w.AWert1 - Round(f) + g;

    // Wealth up to 220000 adds its share; for example, 110000 adds 0.5, and negative wealth lowers
    // the value. Above 220000 the bonus is a flat +1.
    const Currency vermoegen = w.Gel - w.Kre;
    if (vermoegen <= Currency(220000))
        w.AWert1 += vermoegen.toDouble() / 220000;
    else
        w.AWert1 += 1;

    a.EigenKurs = Round(w.AWert1);
    // The price never falls below 1, and a negative or zero value is reset to 1 as well.
    if (a.EigenKurs <= 0) {
        a.EigenKurs = 1;
        w.AWert1 = 1;
    }

    // fremd is what remains of 1000 after the own holding and the free stock, that is, the bonds
    // held by others. With AL1 230, 500 free and AWert1 20, fremd is 270 and AktienAus is 270/100
    // × 5 × 20 = 270.
    const double fremd = 1000 - w.AL1 - s.v.AL_Rest[static_cast<std::size_t>(s.z.i + 1)];
    a.AktienAus = Round(fremd / 100 * 5 * w.AWert1);
    a.AktienEin = Round(s.v.AWert[2] * w.AL2 / 100 * 5 + s.v.AWert[3] * w.AL3 / 100 * 5 +
                        s.v.AWert[4] * w.AL4 / 100 * 5);
    // Both interest amounts are booked here, so every further call draws and books again.
    w.Gel = w.Gel - Taler(a.AktienAus) + Taler(a.AktienEin);

    Beschriftungen(s);
    SeiteVierZeichnen(s);
}

void SeiteVierZeichnen(Spiel& s) {
    Bildschirm& b = s.screen;
    for (int zeile = 1; zeile <= 4; ++zeile) Zeile(s, zeile);
    b.setText("lblAktienAus", "Ausgaben : " + NumText(s.anleihen.AktienAus) + " Taler");
    b.setText("lblAktienEin", "Einnahmen : " + NumText(s.anleihen.AktienEin) + " Taler");
    b.setText("lblGeld", "Sie besitzen : \r\n" + s.w.Gel.toString() + " Taler");
    ++b.version;
}

void AnleihenhandelMelden(Spiel& s, int zeile) {
    // Returns when network play is off or when there is no network service.
    if (!s.g.Netz || !s.netz) return;
    // Sends the row's current free stock and the holding clamped to an int.
    s.netz->AnteileMelden(s, s.z.i, zeile, Rest(s, zeile), CIntClamp(Bestand(s.w, zeile)));
}

Seitenknoepfe Seite4Knoepfe() {
    return {
        {"Command14", 4, Verkauf<1, 1>}, {"Command134", 4, Verkauf<1, 5>},
        {"Command54", 4, Kauf<1, 1>},    {"Command94", 4, Kauf<1, 5>},
        {"Command24", 4, Verkauf<2, 1>}, {"Command144", 4, Verkauf<2, 5>},
        {"Command64", 4, Kauf<2, 1>},    {"Command104", 4, Kauf<2, 5>},
        {"Command34", 4, Verkauf<3, 1>}, {"Command154", 4, Verkauf<3, 5>},
        {"Command74", 4, Kauf<3, 1>},    {"Command114", 4, Kauf<3, 5>},
        {"Command44", 4, Verkauf<4, 1>}, {"Command164", 4, Verkauf<4, 5>},
        {"Command84", 4, Kauf<4, 1>},    {"Command124", 4, Kauf<4, 5>},
    };
}

// Every text here is fixed when the list is built; each row registers its four buttons and its
// four cells.
Schwebefelder Seite4Schweben() {
    const auto fest = [](const std::string& name, const std::string& text) {
        return InfoFeld(name, 4, [text](const Spiel&) { return text; });
    };
    Schwebefelder f;
    const std::string verkaufen = Zeilen({"", "Anleihen verkaufen:", " -5% des Preises"});
    for (int zeile = 1; zeile <= 4; ++zeile) {
        const Zeilenknoepfe& k = kKnoepfe[zeile];
        // Row 1 always holds the own bonds, so its help text differs from that of the other rows.
        const std::string kaufen = zeile == 1 ? "\r\neigene Anleihen kaufen" : "\r\nAnleihen kaufen";
        for (const char* n : {k.plus1, k.plus5}) f.push_back(fest(n, kaufen));
        for (const char* n : {k.minus1, k.minus5}) f.push_back(fest(n, verkaufen));
        const std::string zelle = zeile == 1 ? "\r\nIhre eigenen Staatsanleihen" : "\r\nAusländische Staatsanleihen";
        for (int spalte = 0; spalte <= 3; ++spalte) f.push_back(fest(Zelle(zeile, spalte), zelle));
    }
    f.push_back(fest("lblAktienEin", Zeilen({"", "Einnahmen aus Verzinsung von", "ausl. Staatsanleihen"})));
    f.push_back(fest("lblAktienAus", "\r\nAusgaben an ausländische Besitzer Ihrer Staatsanleihen"));
    return f;
}

}  // namespace valdor
