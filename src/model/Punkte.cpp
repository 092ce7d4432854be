/*
 * Turns a ruler's values into eight score terms, and the terms into one points figure. The three
 * PunkteTerme overloads differ only in where the values come from: a filled Punktewerte, the
 * working copy of the current ruler, or a player record through PunktewerteVon. All of them end in
 * the Punktewerte overload. ComputePoints then weights and sums the terms, adds a colony bonus,
 * applies the cheat and difficulty settings and the year bonus, and clamps the result.
 */
#include "model/Punkte.h"

#include "model/Spiel.h"

namespace valdor {

Punkteterme PunkteTerme(const Punktewerte& v) {
    Punkteterme t;
    t.titel = CIntClamp(v.Tit * 260.0);
    t.letzte = CIntClamp(v.Punkte * 3.0);
    // Example: Bod 1500, GH 40, MP 10, KM 5 give 20 + 5 + 20 + 15 = 60.
    t.gebaeude = CLng(Int(v.Bod / 75) + (Int(v.GH / 8) + 2 * v.MP + 3 * v.KM));
    // The riders', training and equipment products are 16-bit products.
    t.armee = CLng(7.5 * v.SD + CIntClamp(11.0 * v.RT) + CIntClamp(15.0 * v.Ausb) + CIntClamp(20.0 * v.Ausr));
    t.anteile = CIntClamp(Int(2 * v.AWert));
    // Mood below 6 scores negative: Stim 5 gives −25.
    t.stimmung = CIntClamp(25.0 * (v.Stim - 6));
    t.jahr = v.jahr;
    t.kolonien = v.kolonien;
    return t;
}

Punkteterme PunkteTerme(const Spiel& s, int punkte, int jahr) {
    const Arbeitskopie& w = s.w;
    Punktewerte v;
    v.Tit = w.Tit;
    v.Punkte = punkte;
    v.Bod = w.Bod;
    v.GH = w.GH;
    v.MP = w.MP;
    v.KM = w.KM;
    v.SD = w.SD;
    v.RT = w.RT;
    v.Ausb = w.Ausb;
    v.Ausr = w.Ausr;
    v.AWert = w.AWert1;
    v.Stim = w.Stim;
    v.jahr = jahr;
    // Above title 4 the working copy's colonies count. Otherwise slot z.i's record is read.
    if (w.Tit > 4) {
        v.kolonien = static_cast<long long>(w.Kol_Am) + w.Kol_Af + w.Kol_As;
    } else {
        const Person& p = s.rec(s.z.i);
        v.kolonien = static_cast<long long>(p.Kol_Am) + p.Kol_Af + p.Kol_As;
    }
    return PunkteTerme(v);
}

Punkteterme PunkteTerme(const Person& p, int jahr) { return PunkteTerme(PunktewerteVon(p, jahr)); }

Punktewerte PunktewerteVon(const Person& p, int jahr) {
    Punktewerte v;
    v.Tit = p.Tit;
    v.Punkte = p.Punkte;
    v.Bod = p.Bod;
    v.GH = p.GH;
    v.MP = p.MP;
    v.KM = p.KM;
    v.SD = p.SD;
    v.RT = p.RT;
    v.Ausb = p.Ausb;
    v.Ausr = p.Ausr;
    v.AWert = p.AWert;
    v.Stim = p.Stim;
    v.jahr = jahr;
    v.kolonien = static_cast<long long>(p.Kol_Am) + p.Kol_Af + p.Kol_As;
    return v;
}

Integer ComputePoints(const Spiel& s, const Punkteterme& t) {
    // Large estates count only a little beyond 2000.
    double gebaeude = static_cast<double>(t.gebaeude);
    // Example: 5000 becomes 2000 + Int(5) = 2005.
    if (t.gebaeude > 2000) gebaeude = 2000 + Int(gebaeude / 1000);

    const double summe = static_cast<double>(t.anteile) * 1.1 + gebaeude +
                         (static_cast<double>(t.letzte) + static_cast<double>(t.titel)) +
                         static_cast<double>(t.armee) + static_cast<double>(t.stimmung) * 1.2;
    // A weighted sum of 790 gives 10 − 5 = 5.
    double p = Int(summe / 79) - 5;

    const double groesse = static_cast<double>(t.kolonien);
    // Colonies 100000 give k = 11, which is at most 20, so 11 is added. Higher bands divide by
    // larger numbers.
    const double k = Int(groesse / 8850);
    if (k <= 20)
        p += k;
    else if (k < 40)
        p += Int(groesse / 9270);
    else if (k < 60)
        p += Int(groesse / 9690);
    else
        p += Int(groesse / 9999) - 1;

    if (s.g.CheatsAn) p = Round(p / 2) - 3;
    if (p < 0) p = 0;
    // Each test sees the already lowered p. 320 ends at 317, while 251 drops only to 250.
    for (int schwelle : {200, 250, 300, 350, 400, 450})
        if (p > schwelle) p -= 1;
    // Erleichterung 1 costs one point and 0 costs two. Other levels cost nothing, and the floor at
    // zero follows.
    if (s.g.Erleichterung == 1) p -= 1;
    if (s.g.Erleichterung == 0) p -= 2;
    if (p < 0) p = 0;

    // An early top title earns a bonus per year left.
    if (t.jahr > 0 && !s.g.Endlos) p += Round((1479 - static_cast<double>(t.jahr)) * 1.08);
    return CIntClamp(p);
}

}  // namespace valdor
