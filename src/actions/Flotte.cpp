/*
 * Runs the fleet page and its expedition dialog. On opening, every region's merchant and war ships
 * move one voyage stage on: stage 2 (under way) becomes 1 (arrived), and 1 becomes 3 (returning),
 * which Schiffe in the expenses code later merges into the port. Colonies grow from the money that
 * arriving ships carried. Ships are bought into construction and sold only from port. The dialog
 * frmFlotte moves port ships and cash into s.flotte until DialogSenden writes them into the chosen
 * region's stage 2; closing without sending gives everything back. Region binds references to one
 * region's fields, so the same code serves all three.
 */
#include "actions/Flotte.h"

#include <algorithm>
#include <array>

#include "core/Helfer.h"
#include "model/Spiel.h"

namespace valdor {

namespace {

const std::string kNl = "\r\n";
// The port cell of a row without ships in port.
const char* const kHellorange = "#ffe0c0";
// This name finds the dialog in s.fenster and routes its buttons.
const char* const kFenster = "frmFlotte";

// The fields of one region of the working copy.
struct Region {
    Integer& HS1;
    Integer& KS1;
    Long& HS2;
    Integer& KS2;
    Integer& HS3;
    Integer& KS3;
    Long& Kol;
    Currency& Inv;
    double q, k;  // colony growth: land per Taler, escort term
    const char* name;
    const char* waren;
};

// Region 1 is America and 2 is Africa; any other value falls to Asia.
Region Reg(Arbeitskopie& w, int region) {
    switch (region) {
        case 1:
            return {w.HS1_Am, w.KS1_Am, w.HS2_Am, w.KS2_Am, w.HS3_Am, w.KS3_Am, w.Kol_Am, w.Inv_Am, 2.37, 2.75,
                    "Amerika", "Gold aus Amerika"};
        case 2:
            return {w.HS1_Af, w.KS1_Af, w.HS2_Af, w.KS2_Af, w.HS3_Af, w.KS3_Af, w.Kol_Af, w.Inv_Af, 2.17, 2.65,
                    "Afrika", "Rohstoffe aus Afrika"};
        default:
            return {w.HS1_As, w.KS1_As, w.HS2_As, w.KS2_As, w.HS3_As, w.KS3_As, w.Kol_As, w.Inv_As, 2.02, 2.55,
                    "Asien", "Gewürze aus Asien"};
    }
}

// Callers of this overload only read the fields.
Region Reg(const Arbeitskopie& w, int region) { return Reg(const_cast<Arbeitskopie&>(w), region); }

std::string Feld(const char* name, int k) { return std::string(name) + "(" + std::to_string(k) + ")"; }

int Leichtigkeit(const Spiel& s) { return std::clamp<int>(s.g.Erleichterung, 0, 4); }

std::string Zahl(long long n) { return std::to_string(n); }

// The search runs from the newest window back. It returns null once the dialog is closed.
Bildschirm* Dialog(Spiel& s) {
    for (auto it = s.fenster.rbegin(); it != s.fenster.rend(); ++it)
        if (it->fenster == kFenster) return &*it;
    return nullptr;
}

// Ships of a region on their voyage, all three stages.
long long Unterwegs(const Region& r, bool krieg) {
    return krieg ? static_cast<long long>(r.KS1) + r.KS2 + r.KS3 : static_cast<long long>(r.HS1) + r.HS2 + r.HS3;
}

void Beschriftungen(Spiel& s) {
    Bildschirm& b = s.screen;
    b.setText("cmdKH", "Handelsschiff &kaufen >>");
    b.setText("cmdVH", "<< Handelsschiff &verkaufen");
    b.setText("cmdKS", "&Kriegsschiff kaufen >>");
    b.setText("cmdVS", "<< Kriegsschiff ve&rkaufen");
    b.setText("cmdFlotte", "           &Handelsflotte             entsenden");
    b["imgFlotte"].bild = "flotte_schiffe";
    const char* koepfe[] = {"Schiffe in Ihrem Besitz", "Schiffe im Hafen", "in Amerika", "in Afrika", "in Asien"};
    // Indices 0..4 and 5..9 are two header rows with the same captions.
    for (int k = 0; k < 5; ++k) {
        b.setText(Feld("lblSchiffO", k), koepfe[k]);
        b.setText(Feld("lblSchiffO", k + 5), koepfe[k]);
    }
    for (int k = 0; k < 3; ++k)
        b.setText(Feld("lblKolonieText", k), std::string("Kolonien in ") + Reg(s.w, k + 1).name + " :");
    b.setText("lblPreisText(4)", "Preis für ein Handelsschiff :");
    b.setText("lblPreisText(3)", "Preis für ein Kriegsschiff :");
    // These lines remove the orange marking that KeineImHafen may have left.
    b[Feld("lblHSchiff", 1)].hintergrund.clear();
    b[Feld("lblKSchiff", 1)].hintergrund.clear();
}

// The ship and money counts of the dialog.
void DialogZeichnen(Spiel& s) {
    Bildschirm* f = Dialog(s);
    // Redraws are skipped while the dialog is closed.
    if (!f) return;
    const Arbeitskopie& w = s.w;
    const Flottenwerte& d = s.flotte;
    f->setText("Label2", Zahl(d.FlotteHS));
    f->setText("Label3", Zahl(d.FlotteKS));
    f->setText("Label4", d.FlotteGeld.toString());
    f->setText("lblHS", Zahl(w.HS_Hafen) + " Schiffe verfügbar");
    f->setText("lblKS", Zahl(w.KS_Hafen) + " Schiffe verfügbar");
    const Currency minus = Currency::FromDouble(w.Minus);
    // Minus is held back. The cash counts as none when it is at most 1000 above that, so 6000 with
    // a Minus of 5500 shows "Keine Taler verfügbar".
    f->setText("lblTaler", w.Gel <= minus + Currency(1000) ? "Keine Taler verfügbar"
                                                           : (w.Gel - minus).toString() + " Taler verfügbar");
    // The chosen region is shown in bold, and sending needs a region.
    for (int r = 1; r <= 3; ++r) (*f)["Option" + Zahl(r)].fett = d.FlotteZiel == r;
    (*f)["cmdSend"].aktiv = d.FlotteZiel >= 1 && d.FlotteZiel <= 3;
    // The main screen's version is bumped because the dialog draws with it.
    ++s.screen.version;
}

// Money between the cash and the expedition (positive: into the expedition).
void Geld(Spiel& s, Currency betrag) {
    s.w.Gel -= betrag;
    s.flotte.FlotteGeld += betrag;
}

// Gives back whatever the expedition carries beyond 10000 Taler a ship.
void Ueberschuss(Spiel& s) {
    // For example, 2 ships carrying 25000 have a limit of 20000, so 5000 goes back. With 0 ships
    // everything goes back.
    const Currency grenze = Currency(10000LL * s.flotte.FlotteHS);
    if (s.flotte.FlotteGeld > grenze) Geld(s, grenze - s.flotte.FlotteGeld);
}

void EskorteZurueck(Spiel& s) {
    // One warship goes from the dialog back to port, if there is one.
    if (s.flotte.FlotteKS <= 0) return;
    s.w.KS_Hafen = I16(static_cast<long long>(s.w.KS_Hafen) + 1);
    s.flotte.FlotteKS -= 1;
}

// The two cells of a row whose port is empty, and the notice.
void KeineImHafen(Spiel& s, bool krieg, const std::string& text, const std::string& titel) {
    s.screen[Feld(krieg ? "lblKSchiff" : "lblHSchiff", 1)].hintergrund = kHellorange;
    ++s.screen.version;
    s.Box(text, titel);
}

}  // namespace

// The relief level 0..4 gives 12000..8000 for a merchant ship and 8000..4000 for a warship.
Long HandelsschiffPreis(int E) { return 12000 - 1000 * E; }
Long KriegsschiffPreis(int E) { return 8000 - 1000 * E; }
// Every price is a multiple of 1000, so the quarter is whole and a sale returns three quarters:
// 12000 gives 9000.
Long Verkaufserloes(Long preis) { return static_cast<Long>(preis - RundeQuotient(preis, 4)); }

std::string RegionName(int region) {
    static const char* const namen[] = {"Amerika", "Afrika", "Asien"};
    // Outside 1..3 the name is empty.
    return region >= 1 && region <= 3 ? namen[region - 1] : "";
}

bool RegionBelegt(const Spiel& s, int region) {
    const Region r = Reg(s.w, region);
    // A region counts as busy while merchant ships are at any stage there; warships alone do not
    // make it busy.
    return r.HS1 > 0 || r.HS2 > 0 || r.HS3 > 0;
}

void FlottenseiteOeffnen(Spiel& s) {
    Arbeitskopie& w = s.w;
    const int E = Leichtigkeit(s);
    Beschriftungen(s);
    // Stage 1 must be copied into stage 3 before stage 2 overwrites it.
    for (int k = 1; k <= 3; ++k) {
        Region r = Reg(w, k);
        r.HS3 = r.HS1;
        r.KS3 = r.KS1;
    }
    // Ships under construction are only zeroed here; Schiffe in the expenses code is where they
    // join the port.
    w.HS_Bau = 0;
    w.KS_Bau = 0;
    for (int k = 1; k <= 3; ++k) {
        Region r = Reg(w, k);
        r.HS1 = CInt(r.HS2);
        r.KS1 = r.KS2;
        r.HS2 = 0;
        r.KS2 = 0;
    }
    // The land bought with the money carried, multiplied by the escort.
    for (int k = 1; k <= 3; ++k) {
        Region r = Reg(w, k);
        if (r.HS1 <= 0) continue;
        const double I = r.Inv.toDouble(), M = r.HS1, W = r.KS1;
        r.Kol = CLng(static_cast<double>(r.Kol) + Round(I / r.q) + Round(I / 2 * W / (M + r.k) + 25.0 * E));
    }
    s.screen.setText(Feld("lblSchiff", 4), Zahl(HandelsschiffPreis(E)) + " Taler");
    s.screen.setText(Feld("lblSchiff", 3), Zahl(KriegsschiffPreis(E)) + " Taler");
    FlotteZeichnen(s);
}

void FlotteZeichnen(Spiel& s) {
    Bildschirm& b = s.screen;
    const Arbeitskopie& w = s.w;
    // The owned count is the port plus every stage of every region; ships under construction
    // appear only in brackets.
    long long hs = w.HS_Hafen, ks = w.KS_Hafen;
    for (int k = 1; k <= 3; ++k) {
        hs += Unterwegs(Reg(w, k), false);
        ks += Unterwegs(Reg(w, k), true);
    }
    b.setText(Feld("lblHSchiff", 0), Zahl(hs) + " (" + Zahl(w.HS_Bau) + " im Bau)");
    b.setText(Feld("lblKSchiff", 0), Zahl(ks) + " (" + Zahl(w.KS_Bau) + " im Bau)");
    b.setText(Feld("lblHSchiff", 1), Zahl(w.HS_Hafen));
    b.setText(Feld("lblKSchiff", 1), Zahl(w.KS_Hafen));
    for (int k = 1; k <= 3; ++k) {
        const Region r = Reg(w, k);
        b.setText(Feld("lblHSchiff", k + 1), Zahl(r.HS1));
        b.setText(Feld("lblKSchiff", k + 1), Zahl(r.KS1));
        b.setText(Feld("lblKolonie", k - 1), Zahl(r.Kol) + " qKM");
        // The states are checked in the order under way, arrived, returning.
        const char* zustand = r.HS2 > 0   ? "Flotte unterwegs"
                              : r.HS1 > 0 ? "Flotte angekommen"
                              : r.HS3 > 0 ? "Flotte auf Rückweg"
                                          : "keine Flotte entsandt";
        b.setText(Feld("lblSchiffO", k + 12), zustand);
    }
    b.setText("lblGeld", Zeilen({"Sie besitzen : ", w.Gel.toString() + " Taler"}));
    ++b.version;
}

void SchiffKaufen(Spiel& s, bool krieg) {
    Arbeitskopie& w = s.w;
    const int E = Leichtigkeit(s);
    const Long preis = krieg ? KriegsschiffPreis(E) : HandelsschiffPreis(E);
    // The purchase must leave Minus untouched.
    if (w.Gel.toDouble() < preis + w.Minus) {
        s.Box("Sie besitzen nicht genug Taler!", "SORRY!");
        return;
    }
    Integer& bau = krieg ? w.KS_Bau : w.HS_Bau;
    // A bought ship waits under construction, not in port.
    bau = I16(static_cast<long long>(bau) + 1);
    w.Gel -= Currency(static_cast<long long>(preis));
    // A sale takes back the same amount.
    w.AWert1 += krieg ? 0.03 : 0.05;
    FlotteZeichnen(s);
}

void SchiffVerkaufen(Spiel& s, bool krieg) {
    Arbeitskopie& w = s.w;
    Integer& hafen = krieg ? w.KS_Hafen : w.HS_Hafen;
    // Only ships in port can be sold.
    if (hafen <= 0) {
        // The totals counted on the expenses page tell whether he owns any.
        const bool anderswo = (krieg ? s.ausgaben.KS_Gesamt : s.ausgaben.HS_Gesamt) > 0;
        const std::string art = krieg ? "Kriegsschiffe" : "Handelssschiffe";
        // The title and text differ for ships owned elsewhere and for none owned.
        if (anderswo)
            KeineImHafen(s, krieg, "Es sind keine " + art + " im Hafen!", "Sorry!");
        else
            KeineImHafen(s, krieg, "Sie besitzen noch keine " + art + "!", "Info!");
        return;
    }
    const int E = Leichtigkeit(s);
    const Long preis = krieg ? KriegsschiffPreis(E) : HandelsschiffPreis(E);
    hafen = static_cast<Integer>(hafen - 1);
    w.Gel += Currency(static_cast<long long>(Verkaufserloes(preis)));
    w.AWert1 -= krieg ? 0.03 : 0.05;
    FlotteZeichnen(s);
}

void FlotteEntsenden(Spiel& s) {
    Arbeitskopie& w = s.w;
    // With ships under construction or away, the notice says the port is empty rather than that
    // none are owned.
    if (w.HS_Hafen <= 0) {
        long long anderswo = w.HS_Bau;
        for (int k = 1; k <= 3; ++k) anderswo += Unterwegs(Reg(w, k), false);
        KeineImHafen(s, false,
                     anderswo > 0 ? Zeilen({"Es befinden sich im Moment", "keine Handelsschiffe im Hafen!"})
                                  : Zeilen({"Sie besitzen noch keine Handelsschiffe,", "die sie losschicken könnten!"}),
                     "Info!");
        return;
    }
    // With all three regions busy, the dialog does not open.
    if (RegionBelegt(s, 1) && RegionBelegt(s, 2) && RegionBelegt(s, 3)) {
        s.Box("Flotten sind alle unterwegs!", "Sorry!");
        return;
    }

    // Every opening starts with empty dialog counts and no money.
    s.flotte = Flottenwerte{};
    Bildschirm f;
    f.fenster = kFenster;
    f.knoepfe = {"Command1"};
    f.setText("lblTitel", "FLOTTENZUSAMMENSTELLUNG");
    for (int k : {3, 5, 8}) f.setText("Command" + Zahl(k), ">>");
    for (int k : {4, 6, 7}) f.setText("Command" + Zahl(k), "<<");
    f["Command3"].tooltip = "max. 12";
    f["Command4"].tooltip = "min. 1";
    f["Command5"].tooltip = "max. 12";
    f["Command6"].tooltip = "min. 0";
    f.setText("lblLand", "Land erwerben im Werte von");
    f.setText("lblZiel", "Zielkontinent auswählen");
    for (int r = 1; r <= 3; ++r) {
        Steuerelement& o = f["Option" + Zahl(r)];
        o.text = RegionName(r);
        // Busy regions cannot be chosen.
        o.aktiv = !RegionBelegt(s, r);
    }
    f.setText("cmdSend", "&Flotte entsenden");
    // Sending stays locked until DialogZiel picks a region.
    f["cmdSend"].aktiv = false;
    f.setText("Command1", "&Jetzt keine Flotte entsenden");
    s.FensterOeffnen(std::move(f));
    s.flotte.FlotteOffen = true;
    DialogZeichnen(s);
}

void DialogHandelsschiff(Spiel& s, int schritt) {
    Arbeitskopie& w = s.w;
    Flottenwerte& d = s.flotte;
    if (schritt > 0) {
        // An expedition holds at most 12 merchant ships.
        if (w.HS_Hafen <= 0 || d.FlotteHS > 11) return;
        w.HS_Hafen = static_cast<Integer>(w.HS_Hafen - 1);
        d.FlotteHS += 1;
        // Each added ship brings 5000 Taler, but only if that much is free beyond Minus.
        if (w.Gel.toDouble() - w.Minus >= 5000) Geld(s, Currency(5000));
    } else {
        if (d.FlotteHS <= 0) return;
        w.HS_Hafen = I16(static_cast<long long>(w.HS_Hafen) + 1);
        d.FlotteHS -= 1;
        // Removing the last ship returns all the money.
        if (d.FlotteHS == 0) Geld(s, -d.FlotteGeld);
        Ueberschuss(s);
        // Warships never outnumber merchant ships. For example, 3 and 3 after a removal become 2
        // and 3, so one warship returns.
        if (d.FlotteHS < d.FlotteKS) EskorteZurueck(s);
    }
    DialogZeichnen(s);
}

void DialogKriegsschiff(Spiel& s, int schritt) {
    Arbeitskopie& w = s.w;
    Flottenwerte& d = s.flotte;
    if (schritt > 0) {
        // Warships are capped at 12 and at the number of merchant ships.
        if (w.KS_Hafen <= 0 || d.FlotteKS >= 12 || d.FlotteKS >= d.FlotteHS) return;
        w.KS_Hafen = static_cast<Integer>(w.KS_Hafen - 1);
        d.FlotteKS += 1;
    } else {
        EskorteZurueck(s);
    }
    DialogZeichnen(s);
}

void DialogGeld(Spiel& s, int schritt) {
    Flottenwerte& d = s.flotte;
    const long long n = d.FlotteHS;
    // Each step is 1000 a ship and the limit 10000 a ship; A is the cash free beyond Minus.
    const Currency stufe(1000 * n), grenze(10000 * n);
    const Currency A = s.w.Gel - Currency::FromDouble(s.w.Minus);
    if (schritt > 0) {
        // For example, with 2 ships and 18000 carried, 19000 < 20000, so 2000 is added if A
        // allows. With A at 1500, the second branch adds whole thousands of A, here 1000.
        if (d.FlotteGeld + stufe - Currency(1000) < grenze && A >= stufe) {
            Geld(s, stufe);
        } else if (d.FlotteGeld + stufe - Currency(1000) <= grenze && A >= Currency(1000)) {
            Geld(s, Currency(1000 * static_cast<long long>(Int(A.toDouble() / 1000))));
        }
        // Never more than 10000 Taler a ship.
        Ueberschuss(s);
    } else {
        // A step down removes one step, or everything when at most a step is carried.
        Geld(s, d.FlotteGeld <= stufe ? -d.FlotteGeld : -stufe);
    }
    DialogZeichnen(s);
}

void DialogZiel(Spiel& s, int region) {
    // Invalid or busy regions are ignored.
    if (region < 1 || region > 3 || RegionBelegt(s, region)) return;
    s.flotte.FlotteZiel = static_cast<Integer>(region);
    DialogZeichnen(s);
}

void DialogSenden(Spiel& s) {
    Flottenwerte& d = s.flotte;
    if (d.FlotteHS <= 0) {
        s.Box("Sie müssen schon mindestens ein Handelsschiff losschicken!", "Achtung!");
        return;
    }
    if (d.FlotteZiel < 1 || d.FlotteZiel > 3) return;
    Region r = Reg(s.w, d.FlotteZiel);
    // Sending without money makes sense only where a colony already exists.
    if (d.FlotteGeld == Currency(0) && r.Kol == 0) {
        s.Box(Zeilen({"Ohne Geld bringt das so nichts!", "Sie haben nämlich noch keine Kolonie",
                      std::string("in ") + r.name + " aufgebaut!"}),
              "Achtung!");
        return;
    }
    // The expedition enters stage 2, and its money replaces the region's last investment.
    r.HS2 = d.FlotteHS;
    r.KS2 = I16(d.FlotteKS);
    r.Inv = d.FlotteGeld;
    // The flag keeps DialogSchliessen from giving back the ships and the money.
    d.Entsandt = true;
    const std::string hs = Zahl(d.FlotteHS) + " Handelsschiff(en) und ";
    const std::string ks = Zahl(d.FlotteKS) + " Kriegsschiff(en) bricht auf,";
    const std::string text =
        d.FlotteGeld > Currency(0)
            ? Zeilen({"Ihre Flotte von ", hs, ks, " um Kolonien im Wert von ", d.FlotteGeld.toString() + " Taler zu erwerben!"})
            : Zeilen({"Ihre Flotte von ", hs, ks, std::string(" um ") + r.waren + " zu holen!"});
    s.Box(text, "Flotte entsandt!");
    DialogSchliessen(s);
}

void DialogSchliessen(Spiel& s) {
    Flottenwerte& d = s.flotte;
    Arbeitskopie& w = s.w;
    // Without a send, the money and ships go back to cash and port.
    if (!d.Entsandt) {
        w.Gel += d.FlotteGeld;
        w.HS_Hafen = I16(static_cast<long long>(w.HS_Hafen) + d.FlotteHS);
        w.KS_Hafen = I16(static_cast<long long>(w.KS_Hafen) + d.FlotteKS);
    }
    d = Flottenwerte{};
    s.FensterSchliessen(kFenster);
    FlotteZeichnen(s);
}

Seitenknoepfe FlottenKnoepfe() {
    const std::string f = kFenster;
    // Page buttons carry SEITE_FLOTTE; the dialog's buttons carry -1 and the window name. Command8
    // adds money and Command7 takes it back.
    return {
        {"cmdKH", SEITE_FLOTTE, [](Spiel& s) { SchiffKaufen(s, false); }},
        {"cmdVH", SEITE_FLOTTE, [](Spiel& s) { SchiffVerkaufen(s, false); }},
        {"cmdKS", SEITE_FLOTTE, [](Spiel& s) { SchiffKaufen(s, true); }},
        {"cmdVS", SEITE_FLOTTE, [](Spiel& s) { SchiffVerkaufen(s, true); }},
        {"cmdFlotte", SEITE_FLOTTE, FlotteEntsenden},
        {"imgFlotte", SEITE_FLOTTE, FlotteEntsenden},
        {"Command3", -1, [](Spiel& s) { DialogHandelsschiff(s, 1); }, f},
        {"Command4", -1, [](Spiel& s) { DialogHandelsschiff(s, -1); }, f},
        {"Command5", -1, [](Spiel& s) { DialogKriegsschiff(s, 1); }, f},
        {"Command6", -1, [](Spiel& s) { DialogKriegsschiff(s, -1); }, f},
        {"Command8", -1, [](Spiel& s) { DialogGeld(s, 1); }, f},
        {"Command7", -1, [](Spiel& s) { DialogGeld(s, -1); }, f},
        {"Option1", -1, [](Spiel& s) { DialogZiel(s, 1); }, f},
        {"Option2", -1, [](Spiel& s) { DialogZiel(s, 2); }, f},
        {"Option3", -1, [](Spiel& s) { DialogZiel(s, 3); }, f},
        {"cmdSend", -1, DialogSenden, f},
        {"Command1", -1, DialogSchliessen, f},
    };
}

Schwebefelder FlotteSchweben() {
    const auto text = [](const std::string& name, Hilfetext t) { return InfoFeld(name, SEITE_FLOTTE, std::move(t)); };
    const auto kauf = [](const char* schiff, Long (*preis)(int)) {
        // The cost is read at display time, so it follows the current relief level.
        return [schiff, preis](const Spiel& s) {
            return Zeilen({"", schiff, "bauen:", "Kosten: " + Zahl(preis(Leichtigkeit(s))) + " Taler"});
        };
    };
    const auto verkauf = [](const char* schiff) {
        // The fixed 25 % matches Verkaufserloes.
        return [schiff](const Spiel&) { return Zeilen({"", schiff, "verkaufen:", "-25 % des Neupreises"}); };
    };
    Schwebefelder f = {
        text("cmdKH", kauf("1 Handelsschiff", HandelsschiffPreis)),
        text("cmdKS", kauf("1 Kriegsschiff", KriegsschiffPreis)),
        text("cmdVH", verkauf("1 Handelsschiff")),
        text("cmdVS", verkauf("1 Kriegsschiff")),
    };
    // The columns: owned (those under construction), in port, and each
    // region with its expedition's state.
    const Hilfetext bau = [](const Spiel& s) {
        const Arbeitskopie& w = s.w;
        return Zeilen({"", "Im Bau: ", Zahl(w.HS_Bau) + (w.HS_Bau == 1 ? " Handelsschiff" : " Handelsschiffe"),
                       Zahl(w.KS_Bau) + (w.KS_Bau == 1 ? " Kriegsschiff" : " Kriegsschiffe")});
    };
    for (const std::string& n : {Feld("lblSchiffO", 0), Feld("lblSchiffO", 5), Feld("lblHSchiff", 0), Feld("lblKSchiff", 0)})
        f.push_back(text(n, bau));
    const Hilfetext hafen = [](const Spiel& s) {
        return Zeilen({"", "Im Hafen: ", Zahl(s.w.HS_Hafen) + " Handelsschiffe", Zahl(s.w.KS_Hafen) + " Kriegsschiffe"});
    };
    for (const std::string& n : {Feld("lblSchiffO", 1), Feld("lblSchiffO", 6), Feld("lblHSchiff", 1), Feld("lblKSchiff", 1)})
        f.push_back(text(n, hafen));
    for (int r = 1; r <= 3; ++r) {
        const Hilfetext region = [r](const Spiel& s) {
            const Region g = Reg(s.w, r);
            return Zeilen({"", std::string(g.name) + ": ", Zahl(Unterwegs(g, false)) + " Handelsschiffe",
                           Zahl(Unterwegs(g, true)) + " Kriegsschiffe"});
        };
        // Index r+12 is the region's state label, which FlotteZeichnen fills.
        for (const std::string& n : {Feld("lblSchiffO", r + 1), Feld("lblSchiffO", r + 6), Feld("lblSchiffO", r + 12),
                                     Feld("lblHSchiff", r + 1), Feld("lblKSchiff", r + 1)})
            f.push_back(text(n, region));
    }
    return f;
}

}  // namespace valdor
