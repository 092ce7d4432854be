#include "model/Jahresbilanz.h"

#include "model/Punkte.h"
#include "model/Spiel.h"

namespace valdor {

void Jahresbilanz(Spiel& s) {
    const Arbeitskopie& w = s.w;
    Historie& h = s.h;
    const auto slot = static_cast<std::size_t>(JahrSlot(s.z.Jahr));
    const auto k = static_cast<std::size_t>(s.z.i);

    // The 16-bit rows keep the largest value they can hold.
    h.H_Vol[slot][k] = CIntClamp(w.Vol);
    h.H_Bod[slot][k] = CLng(w.Bod);
    h.H_Gel[slot][k] = w.Gel;
    h.H_Mil[slot][k] = CIntClamp(static_cast<double>(w.SD) + w.RT);
    h.H_Geb[slot][k] = CIntClamp(w.MP + w.KM);
    h.H_AL[slot][k] = CIntClamp(w.AL1);
    h.H_AWert[slot][k] = CLng(Round(w.AWert1));

    Person& p = s.aktuell();
    p.Punkte = slot > 0 ? h.H_Pkt[slot - 1][k] : Integer{0};
    const Integer punkte = ComputePoints(s, PunkteTerme(s, p.Punkte, 0));
    h.H_Pkt[slot][k] = punkte;
    if (s.z.Jahr == 1399) p.Punkte = punkte;

    // In a network game the rival belongs to the host: it is valued in its
    // own year only, so every computer keeps the figures the host sent.
    if (s.g.OeSlot > 0 && !s.g.Netz) RivalValuation(s);
    s.titel.HistorieGeschrieben = 1;
}

void RivalValuation(Spiel& s) {
    const auto oe = static_cast<std::size_t>(s.g.OeSlot);
    Person& p = s.rec(s.g.OeSlot);
    Historie& h = s.h;
    const auto slot = static_cast<std::size_t>(JahrSlot(s.z.Jahr));
    h.H_AL[slot][oe] = p.AL1;
    h.H_AWert[slot][oe] = CLngClamp(Round(p.AWert));
    h.H_Vol[slot][oe] = CIntClamp(p.Vol);

    // The rival's colonies are its African ones alone; the last points are
    // those of its previous valuation.
    Punktewerte v = PunktewerteVon(p, 0);
    v.kolonien = p.Kol_Af;
    p.Punkte = ComputePoints(s, PunkteTerme(v));
    h.H_Pkt[slot][oe] = p.Punkte;
}

}  // namespace valdor
