/*
 * Computes the current ruler's promotion points from the working copy, builds the next title's
 * requirements from a fixed table scaled by hardness, and either checks them or shows them in the
 * rank overview. A check that passes promotes the ruler through Befoerdern, which adds the title's
 * effects and then shows the window frm95. Fleet figures come from the working copy from title 5
 * on and from the ruler's record below it. The overview must be open before Rechne runs, because
 * Rechne looks for it among the open windows and does nothing without it.
 */
#include "events/Titel.h"

#include <array>
#include <string>

#include "core/Helfer.h"
#include "model/Flottenkopie.h"
#include "model/Punkte.h"
#include "model/Netzdienst.h"
#include "model/Spiel.h"

namespace valdor {

namespace {

// The requirement table: for the steps from title 1..9 the constant part of
// every cell; the hardness adds its multiple (see TitelAnforderungen).
struct Tabellenzeile {
    Long aufst, anteile, buerger;
    Integer mili;
    Long gebaeude, gehoefte, land, staerke;
    Integer schiffe;  // -1: no ships needed yet
    Long stimmung, kolonien;  // kolonien -1: none needed yet
};

// Row k-1 holds the step from title k, and TitelAnforderungen adds the hardness terms on top of
// it.
constexpr std::array<Tabellenzeile, 9> kTabelle{{
    {120, 160, 150, 1, 9, 30, 8000, 0, -1, 1, -1},
    {240, 220, 240, 4, 20, 60, 12000, 0, -1, 2, -1},
    {360, 260, 330, 10, 40, 120, 24000, 0, -1, 2, -1},
    {480, 300, 420, 18, 60, 200, 36000, 1, -1, 3, -1},
    {600, 340, 510, 26, 80, 300, 48000, 2, 2, 3, 3000},
    {740, 380, 600, 36, 95, 400, 60000, 3, 5, 4, 8000},
    {900, 420, 700, 50, 120, 500, 72000, 3, 8, 4, 12000},
    {1100, 460, 800, 66, 140, 600, 84000, 4, 10, 5, 18000},
    {1300, 501, 880, 84, 160, 700, 96000, 5, 12, 6, 22000},
}};

const char* const kWeiss = "#ffffff";
const char* const kRot = "#ff0000";
const char* const kSchwarz = "#000000";
// The ladder: titles reached on light yellow, the others on dark olive.
const char* const kErreicht = "#ffffa0";
const char* const kOffen = "#404000";

// Builds indexed control names, for example Feld("Label3", 5) gives "Label3(5)".
std::string Feld(const char* name, int k) { return std::string(name) + "(" + std::to_string(k) + ")"; }

std::string Herrscherzeile(const Spiel& s) {
    return TitleName(s.w.Tit, s.w.Mann) + " " + s.w.Nam + " von " + s.w.Lan;
}

// Below title 5 the fleet block stays in the record: the working copy may
// still hold another ruler's.
struct Flottenstand {
    long long schiffe = 0;
    long long kolonien = 0;
};

// The template accepts both the working copy and a record, since both carry the same fleet fields;
// the first term's cast makes the whole sum run in long long.
template <typename F>
Flottenstand Zaehle(const F& f) {
    Flottenstand n;
    n.schiffe = static_cast<long long>(f.HS_Hafen) + f.HS_Bau + f.KS_Hafen + f.KS_Bau + f.HS1_Am + f.KS1_Am +
                f.HS1_Af + f.KS1_Af + f.HS1_As + f.KS1_As + f.HS2_Am + f.KS2_Am + f.HS2_Af + f.KS2_Af + f.HS2_As +
                f.KS2_As + f.HS3_Am + f.KS3_Am + f.HS3_Af + f.KS3_Af + f.HS3_As + f.KS3_As;
    n.kolonien = static_cast<long long>(f.Kol_Am) + f.Kol_Af + f.Kol_As;
    return n;
}

// Titles above 4 read the working copy, because FlotteLaden loaded the fleet into it at title 5.
Flottenstand Flotte(const Spiel& s) {
    if (s.w.Tit > 4) return Zaehle(s.w);
    return Zaehle(s.rec(s.z.i));
}

// A ruler who rises to title 5 takes his fleet block over from his record.
void FlotteLaden(Spiel& s) {
    // FlotteKopieren copies this record's fleet block into the working copy.
    const Person& p = s.aktuell();
    Arbeitskopie& w = s.w;
    FlotteKopieren(w, p);
}

// Relies on s.z.Aufstieg being fresh, which PromotionRequirements ensures by calling
// AufstiegBerechnen first; strength counts Kraft minus the whole part of Verl.
bool AlleErfuellt(const Spiel& s, const Anforderungen& a) {
    const Arbeitskopie& w = s.w;
    const Flottenstand f = Flotte(s);
    return s.z.Aufstieg >= a.Aufst && w.AL1 >= a.Anteile && w.Vol >= a.Buerger && w.SD + w.RT >= a.Mili &&
           w.MP + w.KM >= a.Gebaeude && w.GH >= a.Gehoefte && w.Bod >= a.nLand &&
           w.Kraft - Int(w.Verl) >= a.nStaerke && f.schiffe >= a.nSchiffe && w.Stim >= a.VolkStimmung &&
           f.kolonien >= a.nKolonien;
}

// The promotion window: the picture of the new title and "Weiter...".
Bildschirm Aufstiegsfenster(const Spiel& s) {
    Bildschirm f;
    f.fenster = "frm95";
    f.knoepfe = {"cmdWeiter"};
    // Pictures run two per title from title 2, male first; for example, new title 2 for a woman
    // gives 1 and title 10 for a man gives 16, and only that one of the 18 is shown.
    const int bild = (s.w.Tit - 2) * 2 + (s.w.Mann ? 0 : 1);
    for (int k = 0; k < 18; ++k) {
        Steuerelement& r = f[Feld("Rang", k)];
        r.bild = "rang" + std::to_string(k);
        r.sichtbar = k == bild;
    }
    f.setText("lblWeiter", "Weiter...");
    f["cmdWeiter"].bild = "weiter";
    return f;
}

const std::array<const char*, 12> kZeilen{
    "Mitbürger :", "Kredit :", "Hektar Land :", "Militär :", "Gebäude :", "Stimmung im Volk :",
    "Effektive Stärke :", "Schiffe :", "fehlende Aufstiegspunkte :", "Aktienanteile :", "Kolonien :", "Gehöfte :",
};

void Wert(Bildschirm& f, int zeile, const std::string& text, const char* farbe) {
    Steuerelement& c = f[Feld("Label3", zeile)];
    c.text = text;
    c.farbe = farbe;
}

// "erfüllt" when nothing is missing, else the shortfall in red.
void Zeile(Bildschirm& f, int zeile, bool erfuellt, double fehlt) {
    if (erfuellt)
        Wert(f, zeile, "erfüllt", kWeiss);
    else
        Wert(f, zeile, NumText(fehlt), kRot);
}

// Searches from the newest window back and returns the latest frmRang, or nullptr when none is
// open.
Bildschirm* OffeneUebersicht(Spiel& s) {
    for (auto it = s.fenster.rbegin(); it != s.fenster.rend(); ++it)
        if (it->fenster == "frmRang") return &*it;
    return nullptr;
}

}  // namespace

// For example, Erleichterung 2 with Profi 0 gives 2, and Erleichterung 0 with Profi 1 gives 7.
int Haerte(const Spiel& s) { return (4 - s.g.Erleichterung) + 3 * s.g.Profi; }

Anforderungen TitelAnforderungen(int titel, int h) {
    // at() throws std::out_of_range for a title outside 1..9.
    const Tabellenzeile& z = kTabelle.at(static_cast<std::size_t>(titel - 1));
    Anforderungen a;
    // Worked case: title 1 at hardness 4 asks for 5*4+120 = 140 points, 1250*4+8000 = 13000
    // hectares, and no ships or colonies.
    a.Aufst = 5 * h + z.aufst;
    a.Anteile = 5 * h + z.anteile;
    a.Buerger = 5 * h + z.buerger;
    a.Mili = static_cast<Integer>(h + z.mili);
    a.Gebaeude = h + z.gebaeude;
    a.Gehoefte = 5 * h + z.gehoefte;
    a.nLand = 1250 * h + z.land;
    a.nStaerke = z.staerke;
    // A -1 cell gets no hardness added and needs nothing.
    a.nSchiffe = static_cast<Integer>(z.schiffe < 0 ? 0 : h + z.schiffe);
    a.VolkStimmung = z.stimmung;
    a.nKolonien = z.kolonien < 0 ? 0 : 250 * h + z.kolonien;
    return a;
}

// Stores the points in s.z.Aufstieg, which AlleErfuellt and Rechne read.
Long AufstiegBerechnen(Spiel& s) {
    s.z.Aufstieg = Aufstiegspunkte(s);
    return s.z.Aufstieg;
}

Long Aufstiegspunkte(const Spiel& s) {
    const Arbeitskopie& w = s.w;
    // Buildings, land and stone count in full, while army, shares and people minus credit are
    // scaled by the year factor f; in year 1394 f is 1, and each level of Erleichterung adds 3
    // points.
    const double a = Round(w.KM * 4.3 + w.MP * 3.5 + (w.GH + 1) / 3.4);
    const double b = Round((w.ST + 1) / 10 + (w.Bod + 1) / 600);
    const double c = Round(w.RT * 1.6 + w.SD);
    const double d = Round(w.AL1 / 16 + static_cast<double>(w.Vol) / 30);
    const double e = Round(w.Kre.toDouble() / 150);
    const double f = (s.z.Jahr - 1300) / 94.0;
    return CLng(Round(a + b + f * (c + d - e)) + 3.0 * s.g.Erleichterung);
}

long long Schiffe(const Spiel& s) { return Flotte(s).schiffe; }
long long Koloniegroesse(const Spiel& s) { return Flotte(s).kolonien; }

void PromotionRequirements(Spiel& s, int titel, Anforderungsmodus modus) {
    AufstiegBerechnen(s);
    if (titel < 1 || titel > 9) return;
    const Anforderungen a = TitelAnforderungen(titel, Haerte(s));
    if (modus == Anforderungsmodus::Anzeige)
        Rechne(s, a);
    else
        CheckPromotion(s, a);
}

// Sets titel.Bild on any passing check. When OeZug is set, only the titles of the record in OeSlot
// and of the working copy rise, with none of Befoerdern's effects or its window.
void CheckPromotion(Spiel& s, const Anforderungen& a) {
    if (!AlleErfuellt(s, a)) return;
    s.titel.Bild = true;
    if (s.g.OeZug) {
        Person& oe = s.rec(s.g.OeSlot);
        oe.Tit = static_cast<Integer>(oe.Tit + 1);
        s.w.Tit = static_cast<Integer>(s.w.Tit + 1);
        return;
    }
    Befoerdern(s);
}

void Befoerdern(Spiel& s) {
    Arbeitskopie& w = s.w;
    Person& p = s.aktuell();

    // Loading the window performs the promotion.
    w.Tit = static_cast<Integer>(w.Tit + 1);
    // From title 5 on, Flotte reads the working copy, so the fleet is loaded here.
    if (w.Tit == 5) {
        s.einnahmen.Timer8_Achtung = true;
        FlotteLaden(s);
    }
    w.AWert1 += 2.3;

    // The points, without the year bonus, go into this year's history slot for the ruler and into
    // his record.
    const Integer punkte = ComputePoints(s, PunkteTerme(s, p.Punkte, 0));
    s.h.H_Pkt[static_cast<std::size_t>(JahrSlot(s.z.Jahr))][static_cast<std::size_t>(s.z.i)] = punkte;
    p.Punkte = punkte;

    // The castle grows at titles 2, 4, 6 and 8 and is capped at 5.
    if (w.Tit == 2 || w.Tit == 4 || w.Tit == 6 || w.Tit == 8) {
        w.Castle = static_cast<Integer>(w.Castle + 1);
        if (w.Castle == 6) w.Castle = 5;
    }
    // Reaching title 10 outside an endless game stores the winner's name and points with the year
    // bonus; SiegerLesen takes them from here for a local game.
    if (w.Tit == 10 && !s.g.Endlos) {
        s.titel.SiegerName = w.Nam;
        s.titel.SiegerPunkte = ComputePoints(s, PunkteTerme(s, p.Punkte, s.z.Jahr));
        s.z.Valdor_Ende = true;
    }
    if (s.g.Netz) TitelMelden(s);

    // The flag is set while frm95 is shown; the catch clears it before rethrowing, so an exception
    // cannot leave it set.
    s.titel.Fenster95Offen = true;
    s.ui->SpieleSound("valdor2a.wav", 1);
    try {
        s.FensterZeigen(Aufstiegsfenster(s));
    } catch (...) {
        s.titel.Fenster95Offen = false;
        throw;
    }
    s.ui->SpieleSound("valdor2a.wav", 0);
    s.titel.Fenster95Offen = false;
}

void TitelMelden(Spiel& s) {
    // Sends nothing without a network service.
    if (s.netz) s.netz->TitelMelden(s, s.z.i, s.w.Tit);
}

void RangUebersichtOeffnen(Spiel& s) {
    const Arbeitskopie& w = s.w;
    Bildschirm f;
    f.fenster = "frmRang";
    f.knoepfe = {"Command1"};
    f.setText("lblSchrift", Herrscherzeile(s));
    f[Feld("Image1", 0)].bild = "kopf" + std::to_string(s.aktuell().KopfBild);
    f[Feld("Image1", 1)].bild = "MONEY1";
    f[Feld("Image1", 7)].bild = "SCHIFF";
    f[Feld("Image1", 4)].bild = "MP";
    f[Feld("Image1", 10)].bild = "KOLONIE";
    f[Feld("Image1", 11)].bild = "GH";

    // Rungs up to the current title are marked as reached.
    for (int k = 0; k < 10; ++k) {
        Steuerelement& c = f[Feld("Label2", k)];
        c.text = TitleName(k + 1, w.Mann);
        const bool erreicht = k + 1 <= w.Tit;
        c.hintergrund = erreicht ? kErreicht : kOffen;
        c.farbe = erreicht ? kSchwarz : kWeiss;
    }

    // The hints of four rows, shown while the mouse is over caption or value.
    const std::array<std::pair<int, std::string>, 4> hinweise{{
        {3, Zeilen({"", "Reiter und ", "Soldaten"})},
        {4, Zeilen({"", "Marktplätze und Kornmühlen"})},
        {6, Zeilen({"", "Berechnung aus ", "Schlagkraft - Verlust"})},
        {8, "errechnen sich aus Ihren gesamten Besitztümern (inkl. Soldaten + Volk)"},
    }};
    // Every value cell starts empty, so rows skipped below show nothing.
    for (int k = 0; k < 12; ++k) {
        f.setText(Feld("Label1", k), kZeilen[static_cast<std::size_t>(k)]);
        f.setText(Feld("Label3", k), "");
    }
    for (const auto& [zeile, text] : hinweise) {
        f[Feld("Label1", zeile)].tooltip = text;
        f[Feld("Label3", zeile)].tooltip = text;
    }
    f.zeige("lblINFO", false);
    f.setText("lblTextt", "");
    f.setText("Command1", "&Ich tu´ja, was ich kann...");

    // The window is opened first and then found again, because Rechne and the code below write
    // into the copy held among the open windows.
    s.FensterOeffnen(std::move(f));
    s.titel.RangOffen = true;
    Bildschirm& b = *OffeneUebersicht(s);

    // Profi hides every value behind "?"; title 10 fills the first ten rows with the title name;
    // otherwise the requirements for the step from the current title are filled in.
    if (s.g.Profi != 0) {
        b.setText("Command1", "Denn sie wissen ja, was sie tun...");
        for (int k = 0; k < 12; ++k) Wert(b, k, "?", kRot);
    } else if (w.Tit == 10) {
        b.setText("lblTextt", "Sie haben den höchsten Rang bereits erreicht !");
        b.setText("Command1", "Das wars schon...");
        for (int k = 0; k < 10; ++k) Wert(b, k, TitleName(w.Tit, w.Mann), kWeiss);
    } else {
        PromotionRequirements(s, w.Tit, Anforderungsmodus::Anzeige);
    }
}

void RangUebersichtSchliessen(Spiel& s) {
    s.FensterSchliessen("frmRang");
    s.titel.RangOffen = false;
}

// Does nothing when no overview is open.
void Rechne(Spiel& s, const Anforderungen& a) {
    Bildschirm* fp = OffeneUebersicht(s);
    if (!fp) return;
    Bildschirm& f = *fp;
    const Arbeitskopie& w = s.w;
    const Flottenstand flotte = Flotte(s);

    Zeile(f, 0, w.Vol >= a.Buerger, static_cast<double>(a.Buerger) - static_cast<double>(w.Vol));
    // Credit counts as met only at exactly zero, and its shortfall is the credit itself.
    Zeile(f, 1, w.Kre == Currency(0), w.Kre.toDouble());
    Zeile(f, 2, w.Bod >= a.nLand, a.nLand - w.Bod);
    Zeile(f, 3, w.SD + w.RT >= a.Mili, a.Mili - w.SD - w.RT);
    Zeile(f, 4, w.MP + w.KM >= a.Gebaeude, a.Gebaeude - (w.MP + w.KM));
    // A revolution under way shows in red however good the mood.
    if (s.z.Revo != 0 || s.z.Revo2)
        Wert(f, 5, "Revo", kRot);
    else
        Zeile(f, 5, w.Stim >= a.VolkStimmung, static_cast<double>(a.VolkStimmung) - w.Stim + 1);
    Zeile(f, 6, w.Kraft - Int(w.Verl) >= a.nStaerke, Int(w.Verl) + a.nStaerke - w.Kraft);
    Zeile(f, 7, flotte.schiffe >= a.nSchiffe, static_cast<double>(a.nSchiffe - flotte.schiffe));
    // Met once fewer than one point is missing.
    Zeile(f, 8, a.Aufst - s.z.Aufstieg < 1, static_cast<double>(a.Aufst - s.z.Aufstieg));
    Zeile(f, 9, w.AL1 >= a.Anteile, a.Anteile - w.AL1);
    Zeile(f, 10, flotte.kolonien >= a.nKolonien, static_cast<double>(a.nKolonien - flotte.kolonien));
    Zeile(f, 11, w.GH >= a.Gehoefte, a.Gehoefte - w.GH);
}

}  // namespace valdor
