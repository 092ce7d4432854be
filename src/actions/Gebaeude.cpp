/*
 * Runs page 2 of a turn. SeiteZweiOeffnen derives the turn's limits from the land and the
 * buildings and, in every tenth year after 1400, raises the road and gendarme prices. Each button
 * from Seite2Knoepfe then runs one purchase, sale, tear-down or dismissal on the working copy s.w,
 * and every one of them ends in SeiteZweiZeichnen. Purchases check the money before the limit, so
 * a player short of both sees only the money message. The counters in s.bau and s.z.Gebaude_Neu
 * are reset on each opening and collect that turn's purchases.
 */
#include "actions/Gebaeude.h"

#include <cmath>
#include <string>

#include "core/Helfer.h"
#include "model/Spiel.h"

namespace valdor {

namespace {

// These are the refusal messages. A refused click changes nothing but still ends in a redraw of
// the page.
void KeinGeld(Spiel& s) { s.Box("Sie besitzen nicht genug Taler!", "SORRY!"); }
void KeinLand(Spiel& s) { s.Box("Sie besitzen nicht genug Hektar Land!", "SORRY!"); }

// Whether the money allows paying `preis`: the overdraft limit may be used
// down to its last Taler.
bool Bezahlbar(const Spiel& s, double preis) { return !(s.w.Gel.toDouble() < preis + s.w.Minus); }

// A purchase of n (1 or 5) is refused when not all n fit below the limit.
bool PasstNicht(double anzahl, double limit, int n) { return anzahl + (n - 1) >= limit; }

void Bezahle(Spiel& s, double preis) { s.w.Gel -= Currency::FromDouble(preis); }

// The price of the prices that rise every ten years of play.
Integer Zehnjahrespreis(int basis, int jahr) { return CInt(basis + 5.0 * (jahr - 1400) / 10); }

// Mills and market places: each one raises the bond value and draws settlers.
void Bauwerk(Spiel& s, double& anzahl, double limit, int n, double preis, double wert) {
    // Money is checked before land. With 8 of a limit of 10, "+1" passes (8 < 10) and "+5" is
    // refused (12 ≥ 10); from 5, a "+5" fills the limit exactly (9 < 10).
    if (!Bezahlbar(s, n * preis)) {
        KeinGeld(s);
    } else if (PasstNicht(anzahl, limit, n)) {
        KeinLand(s);
    } else {
        anzahl += n;
        Bezahle(s, n * preis);
        s.w.AWert1 += wert;
        // Every single mill or market counts as a new building for settlers, unlike farms, which
        // count only at each tenth.
        s.z.Gebaude_Neu = CLng(s.z.Gebaude_Neu + static_cast<double>(n));
    }
    SeiteZweiZeichnen(s);
}

// A mill costs 2000 Taler and adds 0.3 to the bond value; five at once add 1.5, the same as five
// single purchases.
void Muehlen(Spiel& s, int n) { Bauwerk(s, s.w.KM, s.bau.MaxMuehlen, n, 2000, n == 5 ? 1.5 : 0.3); }
// A market costs 1000 Taler and adds 0.2 to the bond value, or 1.0 for five.
void Maerkte(Spiel& s, int n) { Bauwerk(s, s.w.MP, s.bau.MaxMaerkte, n, 1000, n == 5 ? 1.0 : 0.2); }

// Farms pass the same two checks at 100 Taler each. Settlers come through GehoefteGekauft, which
// SeiteZweiOeffnen resets, so the tens are counted within one turn's purchases only.
void Gehoefte(Spiel& s, int n) {
    Arbeitskopie& w = s.w;
    Bauwerte& b = s.bau;
    if (!Bezahlbar(s, n * 100.0)) {
        KeinGeld(s);
    } else if (PasstNicht(w.GH, b.MaxGehoefte, n)) {
        KeinLand(s);
    } else {
        w.GH += n;
        Bezahle(s, n * 100.0);
        w.AWert1 += n == 5 ? 0.1 : 0.02;
        // For example, from 5 bought this turn a "+5" lands on 10 and counts one; from 8 it lands
        // on 13 and counts none.
        b.GehoefteGekauft += n;
        // Settlers come for every tenth farm, counted by the purchase that
        // lands on it.
        if (std::fmod(b.GehoefteGekauft, 10) == 0) s.z.Gebaude_Neu = CLng(s.z.Gebaude_Neu + 1.0);
    }
    SeiteZweiZeichnen(s);
}

// Roads have no land check. Their limit is s.z.maxStr, which every drawing recomputes from mills,
// markets and farms, and their price is the ten-yearly one kept in s.bau.
void Strassen(Spiel& s, int n) {
    const double preis = s.bau.Strassenpreis;
    if (!Bezahlbar(s, n * preis)) {
        KeinGeld(s);
    } else if (PasstNicht(s.w.ST, s.z.maxStr, n)) {
        s.Box(n == 1 ? Zeilen({"Sie können nicht mehr", "Strassen in Ihr Land bauen!"})
                     : Zeilen({"Sie können nicht mehr als ", NumText(s.z.maxStr) + " Strassen in Ihr Land bauen!"}),
              "SORRY!");
    } else {
        s.w.ST += n;
        Bezahle(s, n * preis);
    }
    SeiteZweiZeichnen(s);
}

// Gendarmes are limited to one per 25 people as fixed on opening, e.g. 5000 people allow 200. The
// "+5" refusal names that limit.
void Polizei(Spiel& s, int n) {
    const double preis = s.bau.Polizeipreis;
    if (!Bezahlbar(s, n * preis)) {
        KeinGeld(s);
    } else if (PasstNicht(s.w.PZ, s.bau.MaxPolizei, n)) {
        s.Box(n == 1 ? Zeilen({"Sie können nicht mehr", "Polizisten für Ihr Volk einstellen!"})
                     : Zeilen({"Sie können nicht mehr als ",
                               std::to_string(s.bau.MaxPolizei) + " Polizisten für Ihr Volk einstellen!"}),
              "SORRY!");
    } else {
        s.w.PZ = CLng(s.w.PZ + static_cast<double>(n));
        Bezahle(s, n * preis);
    }
    SeiteZweiZeichnen(s);
}

// Selling takes back four fifths of the price.
void Verkaufen(Spiel& s, double& anzahl, int erloes, double wert) {
    if (anzahl > 0) {
        anzahl -= 1;
        s.w.Gel += Currency(erloes);
        // Only one unit goes per click, and nothing happens at zero. The bond value falls by less
        // than the purchase raised it, e.g. 0.27 for a mill against 0.3.
        s.w.AWert1 -= wert;
    }
    SeiteZweiZeichnen(s);
}

// Tearing down a road costs money instead of bringing it: the road price less 40, which is 10
// Taler at a price of 50. The "-1" tooltip shows this amount.
void StrasseAbreissen(Spiel& s) {
    if (s.w.ST > 0) {
        s.w.ST -= 1;
        s.w.Gel -= Currency(s.bau.Strassenpreis - 40);
    }
    SeiteZweiZeichnen(s);
}

void GendarmEntlassen(Spiel& s) {
    // A dismissed gendarme is paid off; without the money he stays.
    if (s.w.PZ > 0 && s.w.Gel.toDouble() > s.bau.Polizeipreis + s.w.Minus) {
        // The money condition here is strict, so unlike a purchase the overdraft limit cannot be
        // used to its last Taler.
        s.w.PZ -= 1;
        s.w.Gel -= Currency(s.bau.Polizeipreis);
    }
    SeiteZweiZeichnen(s);
}

using Zeile = Gebaeudeknoepfe;
// These are short names for the rows' button triples from the header, used for the labels and for
// the button table.
constexpr const Zeile& kMuehlen = kMuehlenKnoepfe;
constexpr const Zeile& kMaerkte = kMaerkteKnoepfe;
constexpr const Zeile& kGehoefte = kGehoefteKnoepfe;
constexpr const Zeile& kStrassen = kStrassenKnoepfe;
constexpr const Zeile& kPolizei = kPolizeiKnoepfe;

// Sets the fixed button texts and tooltips on opening. The road and gendarme "-1" tooltips depend
// on prices, so each drawing writes those instead.
void Beschriftungen(Spiel& s) {
    Bildschirm& b = s.screen;
    for (const Zeile& z : {kMuehlen, kMaerkte, kGehoefte, kStrassen, kPolizei}) {
        b.setText(z.minus, "-1");
        b.setText(z.plus, "+1");
        b.setText(z.fuenf, "+5");
    }
    for (const Zeile& z : {kMuehlen, kMaerkte, kGehoefte}) {
        b[z.minus].tooltip = "verkaufen (-20%)";
        b[z.plus].tooltip = "kaufen";
        b[z.fuenf].tooltip = "kaufen";
    }
    b[kStrassen.plus].tooltip = "bauen";
    b[kStrassen.fuenf].tooltip = "bauen";
    b[kPolizei.plus].tooltip = "einstellen";
    b[kPolizei.fuenf].tooltip = "einstellen";
    // The land view.
    b.setText("cmdLand2", "&Land anzeigen         ");
    b["cmdLand2"].tooltip = "Ihr prachtvolles Land";
}

}  // namespace

// Opening derives the limits from the land, adding one hectare first: one mill or market per 1000
// hectares and one farm per 100. So 4999 hectares allow 5 mills, while 4998 allow only 4.
void SeiteZweiOeffnen(Spiel& s) {
    Arbeitskopie& w = s.w;
    Bauwerte& b = s.bau;
    b.GehoefteGekauft = 0;
    s.z.Gebaude_Neu = 0;
    b.MaxMuehlen = Int((w.Bod + 1) / 1000);
    b.MaxMaerkte = b.MaxMuehlen;
    b.MaxGehoefte = Int((w.Bod + 1) / 100);
    // Each mill opens room for 3 roads, each market for 2 and each farm for 1.
    s.z.maxStr = 3 * w.KM + 2 * w.MP + w.GH;
    // A people too large for the count field is kept in order by as many
    // gendarmes as the field holds.
    b.MaxPolizei = CIntClamp(w.Vol / 25.0);
    const int jahr = s.z.Jahr;
    if (jahr > 1400 && (jahr - 1400) % 10 == 0) {
        // In 1420 roads become 50 + 5·20/10 = 60 Taler and gendarmes 30. In all other years the
        // prices kept in s.bau from earlier openings stay.
        b.Strassenpreis = Zehnjahrespreis(50, jahr);
        b.Polizeipreis = Zehnjahrespreis(20, jahr);
    }
    // The price cells are written only here, because the prices change only on opening.
    s.screen.setText("lblPreisStr2", " " + std::to_string(b.Strassenpreis) + " Taler");
    s.screen.setText("lblPreisBullen2", " " + std::to_string(b.Polizeipreis) + " Taler");
    // Roads and gendarmes beyond the new limits are gone without refund.
    if (w.ST > s.z.maxStr) w.ST = s.z.maxStr;
    if (w.PZ > b.MaxPolizei) w.PZ = b.MaxPolizei;
    Beschriftungen(s);
    SeiteZweiZeichnen(s);
}

// Every click ends here. The road limit is recomputed with the opening's formula, so selling a
// mill at once takes away room for three roads, and roads beyond the new limit are dropped.
void SeiteZweiZeichnen(Spiel& s) {
    Arbeitskopie& w = s.w;
    const Bauwerte& b = s.bau;
    Bildschirm& scr = s.screen;
    // Whatever the click did, the land view composes its picture anew.
    s.land.showLand = false;
    s.z.maxStr = 2 * w.MP + 3 * w.KM + w.GH;
    if (w.ST > s.z.maxStr) w.ST = s.z.maxStr;

    scr.setText("txtKM2", NumText(w.KM) + " Kornmühlen ");
    scr.setText("txtMP2", NumText(w.MP) + " Marktplätze ");
    scr.setText("txtGH2", " " + NumText(w.GH) + " Gehöfte ");
    scr.setText("txtStr2", " " + NumText(w.ST) + " Strassen ");
    scr.setText("txtBullen2", " " + std::to_string(w.PZ) + (w.PZ == 1 ? " Gendarm " : " Gendarmen "));
    scr.setText("lblMaxKM2", "Max. : " + NumText(b.MaxMuehlen));
    scr.setText("lblMaxMP2", "Max. : " + NumText(b.MaxMaerkte));
    scr.setText("lblMaxGH2", "Max. : " + NumText(b.MaxGehoefte));
    scr.setText("lblMaxStr2", "Max. : " + NumText(s.z.maxStr));
    scr.setText("lblMaxBullen2", "Max. : " + std::to_string(b.MaxPolizei));
    scr.setText("lblPreisKM2", " 2000 Taler");
    scr.setText("lblPreisMP2", " 1000 Taler");
    scr.setText("lblPreisGH2", " 100 Taler");

    scr.setText("lblGeld", Zeilen({"Sie besitzen noch ", w.Gel.toString() + " Taler"}));
    scr[kStrassen.minus].tooltip = "abreissen (" + std::to_string(b.Strassenpreis - 40) + " Taler)";
    scr[kPolizei.minus].tooltip = "entlassen (" + std::to_string(b.Polizeipreis) + " Taler)";
    ++scr.version;
}

// Each entry ties a page-2 button to its action. The sale prices 1600, 800 and 80 are four fifths
// of 2000, 1000 and 100.
Seitenknoepfe Seite2Knoepfe() {
    return {
        {kMuehlen.minus, 2, [](Spiel& s) { Verkaufen(s, s.w.KM, 1600, 0.27); }},
        {kMuehlen.plus, 2, [](Spiel& s) { Muehlen(s, 1); }},
        {kMuehlen.fuenf, 2, [](Spiel& s) { Muehlen(s, 5); }},
        {kMaerkte.minus, 2, [](Spiel& s) { Verkaufen(s, s.w.MP, 800, 0.18); }},
        {kMaerkte.plus, 2, [](Spiel& s) { Maerkte(s, 1); }},
        {kMaerkte.fuenf, 2, [](Spiel& s) { Maerkte(s, 5); }},
        {kGehoefte.minus, 2, [](Spiel& s) { Verkaufen(s, s.w.GH, 80, 0.01); }},
        {kGehoefte.plus, 2, [](Spiel& s) { Gehoefte(s, 1); }},
        {kGehoefte.fuenf, 2, [](Spiel& s) { Gehoefte(s, 5); }},
        {kStrassen.minus, 2, StrasseAbreissen},
        {kStrassen.plus, 2, [](Spiel& s) { Strassen(s, 1); }},
        {kStrassen.fuenf, 2, [](Spiel& s) { Strassen(s, 5); }},
        {kPolizei.minus, 2, GendarmEntlassen},
        {kPolizei.plus, 2, [](Spiel& s) { Polizei(s, 1); }},
        {kPolizei.fuenf, 2, [](Spiel& s) { Polizei(s, 5); }},
    };
}

Schwebefelder Seite2Schweben() {
    // What each row is good for, on the row itself.
    const std::pair<const char*, const char*> zeilen[] = {
        {"txtKM2", "...sichern Ihre Einnahmen"},
        {"txtMP2", "...sichern Ihre Einnahmen"},
        {"txtGH2", "...sichern die Nahrung (Korn) für Ihr Volk"},
        {"txtStr2", "...sind notwendig, um alle Gebäude in Ihrem Land zu erreichen"},
        {"txtBullen2", "...sorgen für Ordnung in Ihrem Volk und halten Unruhen in Grenzen"},
    };
    Schwebefelder f;
    // Each count cell anchors its remark on its own row.
    for (const auto& [zelle, text] : zeilen) f.push_back(ErklaerungsFeld(zelle, text, zelle));
    return f;
}

}  // namespace valdor
