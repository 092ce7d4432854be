#pragma once
// One player's record. The field list, kinds and start values are the
// game's data model; savegames and the network status line depend on it.

#include <string>

#include "core/Zahlen.h"

namespace valdor {

struct Person {
    bool Mann = true;          // the ruler is male (selects the title words)
    Currency Gel;              // money in Taler
    Currency Kre;              // credit owed
    Currency Kor;              // grain stock in Maß
    double Bod = 0;            // land in hectares
    Long Vol = 0;              // population
    std::string Lan;           // name of the land
    std::string Nam;           // name of the ruler
    Integer Tit = 1;           // title 1..10 (10: "Valdor")
    double MP = 0;             // market places
    double KM = 0;             // grain mills
    double GH = 20;            // farmsteads (Gehöfte)
    double ST = 5;             // roads (Strassen)
    Integer AusJahre = 0;      // the year count j when the ruler left the game
    Integer Sold = 6;          // soldiers' pay level (0 is read as 6)
    double Moral = 5;          // soldiers' morale
    Integer Wappen = 1;        // coat of arms 1..4
    Integer KopfBild = 0;      // portrait index
    Integer Seu = 15;          // tax rate in percent (Steuer)
    Integer Ausr = 0;          // the army's equipment level (Ausrüstung)
    Integer Ausb = 0;          // the army's training level (Ausbildung)
    double AWert = 100;        // value of one share of this land (Aktienwert)
    bool Krieg = false;        // at war with anyone
    bool AGr = false;          // the army is attacking (Angriff)
    bool Krieg2 = false;       // at war with the first other slot (ascending, own slot skipped)
    bool Krieg3 = false;       // ... with the second other slot
    bool Krieg4 = false;       // ... with the third other slot
    Integer JT = 3;            // justice level 1..5 (Justiz)
    Integer PZ = 2;            // gendarmes (Polizei)
    Integer SD = 2;            // soldiers (Söldner)
    Integer RT = 0;            // riders (Reiter)
    Integer Kraft = 0;         // the army's striking power (Schlagkraft)
    double Verl = 0;           // military losses not yet made good (Verluste)
    bool Heirat = false;       // the ruler is married
    Integer AL1 = 0;           // shares held in the own land (1000 per land; Anteile)
    Integer AL2 = 0;           // shares in the land of the first other slot
    Integer AL3 = 0;           // ... of the second other slot
    Integer AL4 = 0;           // ... of the third other slot
    Integer Zol = 15;          // customs rate in percent (Zoll)
    // Fleet (loaded and stored only while Tit > 4). HS are trading ships
    // (Handelsschiffe), KS warships (Kriegsschiffe); "_Hafen" in port, "_Bau"
    // being built; 1, 2, 3 the voyage stage and Am, Af, As the region
    // (America, Africa, Asia).
    Integer HS_Hafen = 0, HS_Bau = 0, KS_Hafen = 0, KS_Bau = 0;
    Integer HS1_Am = 0, KS1_Am = 0, HS1_Af = 0, KS1_Af = 0, HS1_As = 0, KS1_As = 0;
    Integer HS2_Am = 0, KS2_Am = 0, HS2_Af = 0, KS2_Af = 0, HS2_As = 0, KS2_As = 0;
    Integer HS3_Am = 0, KS3_Am = 0, HS3_Af = 0, KS3_Af = 0, HS3_As = 0, KS3_As = 0;
    Long Kol_Am = 0, Kol_Af = 0, Kol_As = 0;  // colony sizes in qKM
    Currency Inv_Am, Inv_Af, Inv_As;          // money sent with the fleet to the region
    Integer Stim = 5;           // mood of the people (Stimmung)
    Integer Schulden_Zeit = 2;  // years left to repay the credit
    bool Turm = false;          // the ruler sits in the debtors' tower
    Integer Castle = 1;         // castle level 1..5
    Integer Punkte = 0;         // points of the last year-end valuation
    bool end_Sp = false;        // the ruler has left the game (dead, bankrupt or given up)
    bool Valdor_Titel = false;  // the ruler has reached the top title
    // Start values of a new game for ease index E (Erleichterung).
    void Startwerte(int E);

    // Visits every field with its name, in declaration order.
    template <typename V>
    void felder(V&& v) {
        v("Mann", Mann); v("Gel", Gel); v("Kre", Kre); v("Kor", Kor); v("Bod", Bod); v("Vol", Vol);
        v("Lan", Lan); v("Nam", Nam); v("Tit", Tit); v("MP", MP); v("KM", KM); v("GH", GH); v("ST", ST);
        v("AusJahre", AusJahre); v("Sold", Sold); v("Moral", Moral); v("Wappen", Wappen);
        v("KopfBild", KopfBild); v("Seu", Seu); v("Ausr", Ausr); v("Ausb", Ausb); v("AWert", AWert);
        v("Krieg", Krieg); v("AGr", AGr); v("Krieg2", Krieg2); v("Krieg3", Krieg3); v("Krieg4", Krieg4);
        v("JT", JT); v("PZ", PZ); v("SD", SD); v("RT", RT); v("Kraft", Kraft); v("Verl", Verl);
        v("Heirat", Heirat); v("AL1", AL1); v("AL2", AL2); v("AL3", AL3); v("AL4", AL4); v("Zol", Zol);
        flotte(v);
        v("Stim", Stim); v("Schulden_Zeit", Schulden_Zeit); v("Turm", Turm); v("Castle", Castle);
        v("Punkte", Punkte); v("end_Sp", end_Sp); v("Valdor_Titel", Valdor_Titel);
    }

    // The 28 fleet fields, in declaration order.
    template <typename V>
    void flotte(V&& v) {
        Flottenfelder(*this, v);
    }
    template <typename V>
    void flotte(V&& v) const {
        Flottenfelder(*this, v);
    }
};

// The 28 fleet fields of a record or of the working copy, in declaration
// order (both name them alike).
template <typename P, typename V>
void Flottenfelder(P& p, V& v) {
    v("HS_Hafen", p.HS_Hafen); v("HS_Bau", p.HS_Bau); v("KS_Hafen", p.KS_Hafen); v("KS_Bau", p.KS_Bau);
    v("HS1_Am", p.HS1_Am); v("KS1_Am", p.KS1_Am); v("HS1_Af", p.HS1_Af); v("KS1_Af", p.KS1_Af);
    v("HS1_As", p.HS1_As); v("KS1_As", p.KS1_As); v("HS2_Am", p.HS2_Am); v("KS2_Am", p.KS2_Am);
    v("HS2_Af", p.HS2_Af); v("KS2_Af", p.KS2_Af); v("HS2_As", p.HS2_As); v("KS2_As", p.KS2_As);
    v("HS3_Am", p.HS3_Am); v("KS3_Am", p.KS3_Am); v("HS3_Af", p.HS3_Af); v("KS3_Af", p.KS3_Af);
    v("HS3_As", p.HS3_As); v("KS3_As", p.KS3_As); v("Kol_Am", p.Kol_Am); v("Kol_Af", p.Kol_Af);
    v("Kol_As", p.Kol_As); v("Inv_Am", p.Inv_Am); v("Inv_Af", p.Inv_Af); v("Inv_As", p.Inv_As);
}

}  // namespace valdor
