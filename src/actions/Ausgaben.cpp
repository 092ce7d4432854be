/*
 * Computes and books page 3's state expenses. The first call of a turn draws every amount from the
 * working copy's counts, the year, the relief level and random parts, and keeps the mill, market
 * and pay bases in s.ausgaben. Later calls only rescale those bases by the shares and the pay,
 * because the AusgabenBerechnet flag picks between the two paths. Every button on the page ends in
 * AusgabenRechnen. AusgabenBuchen clears the flag, records the negative total in the history and
 * takes it from the money, so the next opening draws afresh.
 */
#include "actions/Ausgaben.h"

#include <algorithm>
#include <string>

#include "core/Helfer.h"
#include "model/Spiel.h"

namespace valdor {

namespace {

const std::string kNl = "\r\n";

// A zero divisor, which no playable year reaches, gives 0 rather than inf.
double Teil(double z, double n) { return n == 0 ? 0 : z / n; }

// Amount cells run 0 to 5 in the order mills, markets, seed, roads, gendarmerie, army; cell 6
// holds the total.
std::string Zelle(int k) { return "lblAusgaben3(" + std::to_string(k) + ")"; }
// Caption k+1 belongs to amount cell k, so captions run 1 to 7.
std::string Beschriftung(int k) { return "Label13(" + std::to_string(k) + ")"; }

std::string Betrag(double x) { return NumText(x) + " Taler "; }

// The share label: "Alle" at 100, else the share and "%".
std::string AnteilText(double anteil) { return anteil == 100 ? std::string("Alle") : NumText(anteil) + "%"; }

void Beschriftungen(Spiel& s) {
    Bildschirm& b = s.screen;
    // The order must match the amount indices of Ausgaben, with the total's caption last.
    static const char* const zeilen[7] = {"Mühlen    :",  "Märkte    :",  "Saatgut   :",        "Strassen  :",
                                          "Gendarmerie :", "Militär    : ", "Ausgaben insgesamt :"};
    for (int k = 0; k < 7; ++k) b.setText(Beschriftung(k + 1), zeilen[k]);
    b.setText("Wenig_KM", "<<");
    b.setText("Mehr_KM", ">>");
    b.setText("Wenig_MP", "<<");
    b.setText("Mehr_MP", ">>");
    b.setText("SoldRunter", "<<");
    b.setText("SoldHoch", ">>");
    b.setText("lblSchiffeAus", "Schiffe :");
}

void SoldZeichnen(Spiel& s) { s.screen.setText("lblSold", "Sold : " + std::to_string(s.w.Sold) + " Taler"); }

// The total, its cell and the money that would remain.
void Gesamt(Spiel& s) {
    Ausgabenwerte& a = s.ausgaben;
    // Ship costs are not part of the Ausgaben array, so the sum starts from them.
    double summe = a.Schiffskosten;
    for (Long x : a.Ausgaben) summe += x;
    a.AusgabenGesamt = summe;
    s.screen.setText(Zelle(6), Betrag(summe));
    // The remaining money is only shown here; nothing is deducted until AusgabenBuchen.
    s.screen.setText("lblGeld", Zeilen({"Restliche Taler : ", (s.w.Gel - Currency::FromDouble(summe)).toString()}));
}

void SoldPruefen(Spiel& s) {
    // An unset pay of 0 becomes 6, the level at which the army costs exactly Soldbasis (6 / 6 =
    // 1).
    if (s.w.Sold == 0) s.w.Sold = 6;
}

// The ships of a lord from the fifth title on: counted wherever they are,
// then last year's new ships and the homecomers join the port.
void Schiffe(Spiel& s) {
    Arbeitskopie& w = s.w;
    Ausgabenwerte& a = s.ausgaben;
    a.Schiffskosten = 0;
    if (w.Tit < 5) {
        // Below the fifth title every ship field is zeroed and the cost stays 0.
        for (Integer* f : {&w.HS_Hafen, &w.HS_Bau, &w.KS_Hafen, &w.KS_Bau, &w.HS1_Am, &w.KS1_Am, &w.HS1_Af,
                           &w.KS1_Af, &w.HS1_As, &w.KS1_As, &w.KS2_Am, &w.KS2_Af, &w.KS2_As, &w.HS3_Am, &w.KS3_Am,
                           &w.HS3_Af, &w.KS3_Af, &w.HS3_As, &w.KS3_As})
            *f = 0;
        // The stage-2 fields are Long, so they cannot join the Integer pointer list above.
        w.HS2_Am = w.HS2_Af = w.HS2_As = 0;
        a.HS_Gesamt = a.KS_Gesamt = 0;
        return;
    }
    // The totals are taken before the merge below: port, under construction and all three voyage
    // stages in every region, each ship counted once.
    const double hs = static_cast<double>(w.HS_Hafen) + w.HS_Bau + w.HS1_Am + w.HS1_Af + w.HS1_As + w.HS2_Am +
                      w.HS2_Af + w.HS2_As + w.HS3_Am + w.HS3_Af + w.HS3_As;
    const double ks = static_cast<double>(w.KS_Hafen) + w.KS_Bau + w.KS1_Am + w.KS1_Af + w.KS1_As + w.KS2_Am +
                      w.KS2_Af + w.KS2_As + w.KS3_Am + w.KS3_Af + w.KS3_As;
    a.HS_Gesamt = CLng(hs);
    a.KS_Gesamt = CLng(ks);
    // Ships under construction and those on stage 3 (returning) join the port, so the difference
    // to the total is the stages 1 and 2 still away. For example, port 1, building 1 and America
    // stage 1 = 2 give a total of 4 and a port of 2, which costs 2·1000 + 2·500 = 3000.
    w.HS_Hafen = CInt(static_cast<double>(w.HS_Hafen) + w.HS_Bau + w.HS3_Am + w.HS3_Af + w.HS3_As);
    w.KS_Hafen = CInt(static_cast<double>(w.KS_Hafen) + w.KS_Bau + w.KS3_Am + w.KS3_Af + w.KS3_As);
    // A ship in port costs twice as much as one at sea or in a colony.
    a.Schiffskosten = 1000.0 * w.HS_Hafen + 500.0 * (a.HS_Gesamt - static_cast<double>(w.HS_Hafen)) +
                      600.0 * w.KS_Hafen + 300.0 * (a.KS_Gesamt - static_cast<double>(w.KS_Hafen));
    s.screen.setText("lblSchiffeAusTaler", Betrag(a.Schiffskosten));
}

void ErsteRechnung(Spiel& s) {
    Arbeitskopie& w = s.w;
    Ausgabenwerte& a = s.ausgaben;
    Bildschirm& b = s.screen;
    const double jahr = s.z.Jahr;
    // The relief level is clamped to 0..4; it lowers the price factor and the gendarmerie's fixed
    // term.
    const int E = std::clamp<int>(s.g.Erleichterung, 0, 4);

    SoldPruefen(s);
    b["lblGeld"].tooltip.clear();
    // Each first draw of a turn resets both shares to 100 %.
    a.MuehlenAnteil = 100;
    a.MaerkteAnteil = 100;
    b.setText("lblKM", "Alle");
    b.setText("lblMP", "Alle");
    // Any count of zero leaves its amount at 0.
    a.Ausgaben.fill(0);

    // The price factor grows with the year and is capped at 2.8. For example, 1400 with E = 0
    // gives 65 / 58 ≈ 1.12, and the cap is reached near 1497.
    const double f = std::min((jahr - 1335) / (E + 58), 2.8);
    if (w.KM > 0) a.Ausgaben[0] = CLng(Round(Round(w.KM * 108 * f) + f * s.Rnd() * 40));
    // The bases are kept before any share applies, because Neuberechnung scales them again.
    a.MuehlenBasis = a.Ausgaben[0];
    if (w.MP > 0) a.Ausgaben[1] = CLng(Round(Round(w.MP * 62 * f) + f * s.Rnd() * 40));
    a.MaerkteBasis = a.Ausgaben[1];
    if (w.GH > 0) a.Ausgaben[2] = CLng(Round(Round(w.GH * 8.8 * f) + f * s.Rnd() * 30));
    // Roads have no random part; the second term grows with half the years since 1399.
    if (w.ST > 0) a.Ausgaben[3] = CLng(Round(w.ST * 5.18 * f) + Int(w.ST * Round((jahr - 1399) / 2) / 40));
    // The last term is paid for any number of gendarmes.
    if (w.PZ > 0)
        a.Ausgaben[4] = CLng(Round(25.0 * w.PZ * Teil((jahr - 1394) / 4.3, f)) + Int(s.Rnd() * (jahr - 1350)) +
                             9 * (jahr - 1355 - 3 * E));

    // The army is paid also when it has no men.
    const double t = std::min(Int((jahr - 1390) * 1.2) + 3.0 * w.Ausr + 45, 170.0);
    // t rises with the year and the equipment and is capped at 170. A rider weighs 1.9 against a
    // soldier's 1, less 4 per man.
    const double sd = w.SD, rt = w.RT;
    const double basis = Round((Round(s.Rnd() * t / 5) + t * (1.9 * rt + sd) - 4 * (sd + rt)) / 2);
    // Training and equipment raise the base. For example, Ausr = Ausb = 2 with a basis of 1000
    // gives 1.125·1000 + 28 = 1153.
    a.Soldbasis = Round(((w.Ausr + w.Ausb) / 32.0 + 1) * basis) + 7.0 * w.Ausr * w.Ausb;
    // A pay of 4..8 scales the base by pay / 6, so 8 costs a third more than 6.
    a.Ausgaben[5] = CLng(Round(w.Sold * a.Soldbasis / 6));
    SoldZeichnen(s);

    // Ships must be costed before Gesamt, which adds their cost.
    Schiffe(s);
    for (int k = 0; k < 6; ++k) b.setText(Zelle(k), Betrag(a.Ausgaben[k]));
    Gesamt(s);
    // Later calls this turn take the Neuberechnung path.
    a.AusgabenBerechnet = true;
}

// After a share or pay button: only what the player can change.
void Neuberechnung(Spiel& s) {
    Ausgabenwerte& a = s.ausgaben;
    SoldPruefen(s);
    // Shares run from 70 to 100, so a base of 1000 at 85 % gives 850.
    a.Ausgaben[0] = CLng(Round(a.MuehlenBasis * a.MuehlenAnteil / 100));
    a.Ausgaben[1] = CLng(Round(a.MaerkteBasis * a.MaerkteAnteil / 100));
    a.Ausgaben[5] = CLng(Round(s.w.Sold * a.Soldbasis / 6));
    for (int k : {0, 1, 5}) s.screen.setText(Zelle(k), Betrag(a.Ausgaben[k]));
    SoldZeichnen(s);
    Gesamt(s);
}

void Mehr(Spiel& s, double& anteil, const char* label) {
    // Steps of 5 are capped at 100, which the label shows as "Alle".
    anteil = std::min(anteil + 5, 100.0);
    s.screen.setText(label, AnteilText(anteil));
    AusgabenRechnen(s);
}

// Below 70 % the share is put back to 70 and nothing changes on screen.
void Weniger(Spiel& s, double& anteil, const char* label) {
    anteil -= 5;
    if (anteil >= 70) {
        s.screen.setText(label, AnteilText(anteil));
        AusgabenRechnen(s);
    } else {
        // The next Mehr therefore starts again from 70.
        anteil = 70;
    }
}

void SoldAendern(Spiel& s, int schritt) {
    const int neu = s.w.Sold + schritt;
    // A pay outside 4..8 is ignored and nothing is recomputed.
    if (neu < 4 || neu > 8) return;
    s.w.Sold = static_cast<Integer>(neu);
    AusgabenRechnen(s);
}

}  // namespace

void AusgabenSeiteOeffnen(Spiel& s) {
    Beschriftungen(s);
    // The ship row is shown only from the fifth title, as in Schiffe.
    const bool schiffe = s.w.Tit > 4;
    s.screen.zeige("lblSchiffeAus", schiffe);
    s.screen.zeige("lblSchiffeAusTaler", schiffe);
    AusgabenRechnen(s);
}

void AusgabenRechnen(Spiel& s) {
    if (s.ausgaben.AusgabenBerechnet)
        Neuberechnung(s);
    else
        ErsteRechnung(s);
    // Bumping the version makes the screen redraw.
    ++s.screen.version;
}

void AusgabenBuchen(Spiel& s) {
    Ausgabenwerte& a = s.ausgaben;
    // Without a computation this turn nothing is paid, so leaving twice pays once.
    if (!a.AusgabenBerechnet) return;
    a.AusgabenBerechnet = false;
    s.rec(s.z.i);  // checks the slot
    // The history keeps the expenses as a negative amount, in the slot of the year and the turn
    // index.
    s.h.H_Aus[static_cast<std::size_t>(JahrSlot(s.z.Jahr))][static_cast<std::size_t>(s.z.i)] = -a.AusgabenGesamt;
    // Paid in full, even into debt.
    s.w.Gel -= Currency::FromDouble(a.AusgabenGesamt);
}

Seitenknoepfe Seite3Knoepfe() {
    return {
        {"Mehr_KM", 3, [](Spiel& s) { Mehr(s, s.ausgaben.MuehlenAnteil, "lblKM"); }},
        {"Wenig_KM", 3, [](Spiel& s) { Weniger(s, s.ausgaben.MuehlenAnteil, "lblKM"); }},
        {"Mehr_MP", 3, [](Spiel& s) { Mehr(s, s.ausgaben.MaerkteAnteil, "lblMP"); }},
        {"Wenig_MP", 3, [](Spiel& s) { Weniger(s, s.ausgaben.MaerkteAnteil, "lblMP"); }},
        {"SoldHoch", 3, [](Spiel& s) { SoldAendern(s, 1); }},
        {"SoldRunter", 3, [](Spiel& s) { SoldAendern(s, -1); }},
    };
}

Schwebefelder Seite3Schweben() {
    const auto fest = [](const char* name, const char* text) {
        const std::string t = kNl + text;
        // Every fixed text starts with a line break, like the live ones below.
        return InfoFeld(name, 3, [t](const Spiel&) { return t; });
    };
    Schwebefelder f = {
        fest("lblKM", "Ausgaben für Ihre Kornmühlen"),
        fest("lblMP", "Ausgaben für Ihre Marktplätze"),
        fest("Wenig_KM", "Ausgaben für Kornmühlen sparen"),
        fest("Wenig_MP", "Ausgaben für Marktplätze sparen"),
        fest("SoldHoch", "Erhöht den Sold für Ihr Militär"),
        fest("SoldRunter", "Verringert den Sold für Ihr Militär"),
        LeerFeld("Mehr_KM", 3),
        LeerFeld("Mehr_MP", 3),
        LeerFeld("lblSold", 3),
    };
    // Each amount and its caption name what is paid for, in live counts.
    const Hilfetext posten[6] = {
        [](const Spiel& s) { return kNl + "Ausgaben für" + kNl + NumText(s.w.KM) + " Kornmühlen"; },
        [](const Spiel& s) { return kNl + "Ausgaben für" + kNl + NumText(s.w.MP) + " Marktplätze"; },
        [](const Spiel& s) { return kNl + "Ausgaben für" + kNl + NumText(s.w.GH) + " Gehöfte"; },
        [](const Spiel& s) {
            return kNl + "Ausgaben für" + kNl + NumText(s.w.ST) + " Straßen in" + kNl + "Ihrem Land";
        },
        [](const Spiel& s) { return kNl + "Ausgaben für" + kNl + std::to_string(s.w.PZ) + " Aufseher" + kNl + "im Volk"; },
        [](const Spiel& s) {
            return kNl + "Ausgaben für" + kNl + std::to_string(s.w.SD) + " Soldaten und " + kNl +
                   std::to_string(s.w.RT) + " Reiter";
        },
    };
    // Each amount cell and its caption share one live text.
    for (int k = 0; k < 6; ++k) {
        f.push_back(InfoFeld(Zelle(k), 3, posten[k]));
        f.push_back(InfoFeld(Beschriftung(k + 1), 3, posten[k]));
    }
    // The counts come from the totals that Schiffe stored at the last first draw.
    const Hilfetext schiffe = [](const Spiel& s) {
        return kNl + "Ausgaben für " + kNl + std::to_string(s.ausgaben.HS_Gesamt) + " Handels- und " + kNl +
               std::to_string(s.ausgaben.KS_Gesamt) + " Kriegsschiffe";
    };
    f.push_back(InfoFeld("lblSchiffeAus", 3, schiffe));
    f.push_back(InfoFeld("lblSchiffeAusTaler", 3, schiffe));
    return f;
}

}  // namespace valdor
