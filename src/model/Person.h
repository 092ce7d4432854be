#pragma once
// One player's record. The field list, kinds and start values are the
// game's data model; savegames and the network status line depend on it.

#include <string>

#include "core/Zahlen.h"

namespace valdor {

struct Person {
    bool Mann = true;
    Currency Gel;
    Currency Kre;
    Currency Kor;
    double Bod = 0;
    Long Vol = 0;
    std::string Lan;
    std::string Nam;
    Integer Tit = 1;
    double MP = 0;
    double KM = 0;
    double GH = 20;
    double ST = 5;
    Integer AusJahre = 0;
    Integer Sold = 6;
    double Moral = 5;
    Integer Wappen = 1;
    Integer KopfBild = 0;
    Integer Seu = 15;
    Integer Ausr = 0;
    Integer Ausb = 0;
    double AWert = 100;
    bool Krieg = false;
    bool AGr = false;
    bool Krieg2 = false;
    bool Krieg3 = false;
    bool Krieg4 = false;
    Integer JT = 3;
    Integer PZ = 2;
    Integer SD = 2;
    Integer RT = 0;
    Integer Kraft = 0;
    double Verl = 0;
    bool Heirat = false;
    Integer AL1 = 0;
    Integer AL2 = 0;
    Integer AL3 = 0;
    Integer AL4 = 0;
    Integer Zol = 15;
    // Fleet (loaded and stored only while Tit > 4).
    Integer HS_Hafen = 0, HS_Bau = 0, KS_Hafen = 0, KS_Bau = 0;
    Integer HS1_Am = 0, KS1_Am = 0, HS1_Af = 0, KS1_Af = 0, HS1_As = 0, KS1_As = 0;
    Integer HS2_Am = 0, KS2_Am = 0, HS2_Af = 0, KS2_Af = 0, HS2_As = 0, KS2_As = 0;
    Integer HS3_Am = 0, KS3_Am = 0, HS3_Af = 0, KS3_Af = 0, HS3_As = 0, KS3_As = 0;
    Long Kol_Am = 0, Kol_Af = 0, Kol_As = 0;
    Currency Inv_Am, Inv_Af, Inv_As;
    Integer Stim = 5;
    Integer Schulden_Zeit = 2;
    bool Turm = false;
    Integer Castle = 1;
    Integer Punkte = 0;
    bool end_Sp = false;
    bool Valdor_Titel = false;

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
        v("HS_Hafen", HS_Hafen); v("HS_Bau", HS_Bau); v("KS_Hafen", KS_Hafen); v("KS_Bau", KS_Bau);
        v("HS1_Am", HS1_Am); v("KS1_Am", KS1_Am); v("HS1_Af", HS1_Af); v("KS1_Af", KS1_Af);
        v("HS1_As", HS1_As); v("KS1_As", KS1_As); v("HS2_Am", HS2_Am); v("KS2_Am", KS2_Am);
        v("HS2_Af", HS2_Af); v("KS2_Af", KS2_Af); v("HS2_As", HS2_As); v("KS2_As", KS2_As);
        v("HS3_Am", HS3_Am); v("KS3_Am", KS3_Am); v("HS3_Af", HS3_Af); v("KS3_Af", KS3_Af);
        v("HS3_As", HS3_As); v("KS3_As", KS3_As); v("Kol_Am", Kol_Am); v("Kol_Af", Kol_Af);
        v("Kol_As", Kol_As); v("Inv_Am", Inv_Am); v("Inv_Af", Inv_Af); v("Inv_As", Inv_As);
    }
};

}  // namespace valdor
