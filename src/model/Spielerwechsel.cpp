/*
 * Moves a player's state between his record in Spieler and the working copy at a turn change, and
 * fills the comparison values about the other three slots. LadeSpieler copies record to working
 * copy, calls LadeVergleich (comparison values, free shares through FreieAnteile, network
 * strengths) and sets the credit limit. SpeichereSpieler writes back, mirrors war flags when
 * z.Change is set and publishes the military strength. Andere's fixed slot-to-others order ties
 * the flags, shares and comparison indexes together.
 */
#include "model/Spielerwechsel.h"

#include <algorithm>

#include "core/Helfer.h"
#include "model/Flottenkopie.h"
#include "model/Netzdienst.h"
#include "model/Spiel.h"

namespace valdor {

// Others in ascending order: Andere(1) gives {0, 2, 3}.
AndereSlots Andere(int k) {
    AndereSlots a{};
    int n = 0;
    for (int s = 0; s < 4; ++s)
        if (s != k) a.slot[n++] = s;
    return a;
}

int MilitaerStaerke(double kraft, double verl) { return CIntClamp(kraft - verl); }

double Kreditlimit(const Spiel& s, int k) {
    const int E = s.g.Erleichterung;
    // Slot Jahr − 1398, at most 80, and never below 0 through the max.
    const int slot = s.z.Jahr < 1480 ? s.z.Jahr - 1398 : 80;
    const double einkommen = s.h.H_Ein[static_cast<std::size_t>(std::max(0, slot))][static_cast<std::size_t>(k)];
    // Income 33000 allows −10000.
    double minus = -Int(einkommen / 3.3);
    // From 1480 on, the limit reaches at least −9500.
    if (s.z.Jahr >= 1480 && minus > -9500) minus = -9500;
    // Both terms are 16-bit products in the rules.
    const Integer grenze = I16(static_cast<long long>(I16(250LL * E - 1500)) * s.w.Tit);
    // The test bound is (250E − 1500)·Tit, the value set is 250E − 1500·Tit. With E 2 and Tit 3
    // the bound is −3000, and a shallower −1000 becomes −4000.
    if (minus > grenze) minus = I16(250LL * E - I16(1500LL * s.w.Tit));
    return minus;
}

void LadeSpieler(Spiel& s, int k) {
    Person& p = s.rec(k);
    Arbeitskopie& w = s.w;
    // A debt-free ruler's grace years are reset to his title's value before the copy.
    if (p.Kre == Currency(0)) p.Schulden_Zeit = DebtGraceYears(p.Tit);

    w.Nam = p.Nam; w.Gel = p.Gel; w.Bod = p.Bod; w.Lan = p.Lan; w.Tit = p.Tit; w.Kre = p.Kre; w.Kor = p.Kor;
    w.Vol = p.Vol; w.end_Sp = p.end_Sp; w.GH = p.GH; w.KM = p.KM; w.MP = p.MP; w.Ausr = p.Ausr;
    w.Ausb = p.Ausb; w.Heirat = p.Heirat; w.Verl = p.Verl; w.Kraft = p.Kraft;
    w.Schulden_Zeit = p.Schulden_Zeit; w.Turm = p.Turm;
    // The record's share value belongs to this player: without loading it, a
    // player whose pages are skipped would store the previous player's value.
    w.AWert1 = p.AWert;

    // The fleet is copied only above title 4.
    if (w.Tit > 4) {
        FlotteKopieren(w, p);
    }

    LadeVergleich(s, k);

    // Runs after w.Tit is loaded, since Kreditlimit reads the working copy's title.
    w.Minus = Kreditlimit(s, k);
    s.screen["lblGeld"].tooltip = "Man gewährt Ihnen dieses Jahr ein Limit von " + NumText(w.Minus) + " Talern !";

    // Cleared so that SpeichereSpieler mirrors war flags only when this turn changed them.
    s.z.Change = false;
    w.Castle = p.Castle; w.Mann = p.Mann; w.Sold = p.Sold; w.Moral = p.Moral; w.Seu = p.Seu; w.Stim = p.Stim;
    w.ST = p.ST; w.RT = p.RT; w.PZ = p.PZ; w.SD = p.SD; w.Zol = p.Zol; w.JT = p.JT;
}

// Free shares of each land: land n belongs to slot n-1. Slot m holds its
// own land in AL1 and the others' lands in AL2..AL4 in ascending order; slot
// k's are in the working copy. Also the others' holdings as k sees them.
void FreieAnteile(Spiel& s, int k) {
    const Arbeitskopie& w = s.w;
    Vergleich& v = s.v;
    const AndereSlots andere = Andere(k);
    for (int o = 0; o < 3; ++o) {
        const Person& q = s.rec(andere.slot[o]);
        // Row slot+1 of AL holds that record's own four share fields.
        auto& al = v.AL[static_cast<std::size_t>(andere.slot[o] + 1)];
        al[1] = q.AL1; al[2] = q.AL2; al[3] = q.AL3; al[4] = q.AL4;
    }
    double summe[4] = {0, 0, 0, 0};
    for (int m = 0; m < 4; ++m) {
        double anteile[4];
        if (m == k) {
            anteile[0] = w.AL1; anteile[1] = w.AL2; anteile[2] = w.AL3; anteile[3] = w.AL4;
        } else {
            const Person& q = s.rec(m);
            anteile[0] = q.AL1; anteile[1] = q.AL2; anteile[2] = q.AL3; anteile[3] = q.AL4;
        }
        // A record's AL1 is its own land. AL2..AL4 go to Andere(m) in order, so slot 1's AL3
        // counts toward land 3 (slot 2).
        summe[m] += anteile[0];
        const AndereSlots fremde = Andere(m);
        for (int o = 0; o < 3; ++o) summe[fremde.slot[o]] += anteile[o + 1];
    }
    // Each land has 1000 shares. Holdings summing to 600 leave 400 free.
    for (int n = 1; n <= 4; ++n) v.AL_Rest[static_cast<std::size_t>(n)] = CIntClamp(1000 - summe[n - 1]);
}

void LadeVergleich(Spiel& s, int k) {
    const Person& p = s.rec(k);
    Arbeitskopie& w = s.w;
    Vergleich& v = s.v;

    s.z.Knopf_Krieg1 = s.z.Knopf_Krieg2 = s.z.Knopf_Krieg3 = false;
    w.Krieg = p.Krieg; w.Krieg2 = p.Krieg2; w.Krieg3 = p.Krieg3; w.Krieg4 = p.Krieg4; w.AGr = p.AGr;

    bool irgendwo = false;
    // Reads the records, not the working copy. With no war anywhere, attack readiness is dropped.
    for (const Person& q : s.Spieler) irgendwo = irgendwo || q.Krieg;
    s.z.Chk_Krieg = irgendwo;
    if (!irgendwo) w.AGr = false;

    w.AL1 = p.AL1; w.AL2 = p.AL2; w.AL3 = p.AL3; w.AL4 = p.AL4;

    // Uses Jahr − 1399, one slot below JahrSlot: 1410 reads slot 11.
    const int hs = std::min(s.z.Jahr - 1399, 80);
    const std::size_t hslot = static_cast<std::size_t>(std::max(0, hs));
    const AndereSlots andere = Andere(k);
    for (int o = 0; o < 3; ++o) {
        const int slot = andere.slot[o];
        const Person& q = s.rec(slot);
        const std::size_t n = static_cast<std::size_t>(o + 2);
        v.Sp[n] = q.Nam;
        v.La[n] = q.Lan;
        v.Lan[n] = q.Lan;
        v.Ti[n] = std::to_string(q.Tit);
        v.Mann[n] = q.Mann;
        v.i_K_sp[n] = q.Krieg;
        v.AWert[n] = q.AWert;
        v.AP[n] = CLngClamp(q.AWert);
        auto& al = v.AL[static_cast<std::size_t>(slot + 1)];
        al[1] = q.AL1; al[2] = q.AL2; al[3] = q.AL3; al[4] = q.AL4;
        auto& sw = v.SP_Werte[static_cast<std::size_t>(o + 1)];
        sw[1] = q.Vol;
        sw[2] = CLngClamp(q.Gel.toDouble());
        sw[3] = CLngClamp(q.Bod);
        sw[4] = static_cast<Long>(q.SD) + q.RT;
        sw[5] = CLngClamp(q.KM + q.MP);
        // In a network game UpdateMPower overwrites this with the shared strengths.
        sw[6] = CLng(q.Kraft - Round(q.Verl));
        v.Points[n] = s.h.H_Pkt[hslot][static_cast<std::size_t>(slot)];
        v.AG[n] = s.h.H_Aus[hslot][static_cast<std::size_t>(slot)];
        v.E[n] = s.h.H_Ein[hslot][static_cast<std::size_t>(slot)];
    }

    FreieAnteile(s, k);

    if (s.g.Netz) UpdateMPower(s, k);
}

void UpdateMPower(Spiel& s, int k) {
    const AndereSlots andere = Andere(k);
    for (int o = 0; o < 3; ++o)
        s.v.SP_Werte[static_cast<std::size_t>(o + 1)][6] = s.g.MilStaerke[static_cast<std::size_t>(andere.slot[o])];
}

// The round trip clamps the working shares to the whole numbers the record holds, so the free
// counts match what is stored.
void AnteileNeuZaehlen(Spiel& s, int k) {
    Person& p = s.rec(k);
    Arbeitskopie& w = s.w;
    p.AL1 = CIntClamp(w.AL1);
    p.AL2 = CIntClamp(w.AL2);
    p.AL3 = CIntClamp(w.AL3);
    p.AL4 = CIntClamp(w.AL4);
    w.AL1 = p.AL1; w.AL2 = p.AL2; w.AL3 = p.AL3; w.AL4 = p.AL4;
    FreieAnteile(s, k);
}

void SpeichereSpieler(Spiel& s, int k) {
    Person& p = s.rec(k);
    const Arbeitskopie& w = s.w;
    // Kept before the copy so the network layer can compare the old and new war flags.
    const std::array<bool, 3> kriegVorher{p.Krieg2, p.Krieg3, p.Krieg4};

    p.Gel = w.Gel; p.Bod = w.Bod; p.GH = w.GH; p.KM = w.KM; p.Kor = w.Kor; p.Kre = w.Kre; p.MP = w.MP;
    p.AWert = w.AWert1;
    p.AL1 = CIntClamp(w.AL1); p.AL2 = CIntClamp(w.AL2); p.AL3 = CIntClamp(w.AL3); p.AL4 = CIntClamp(w.AL4);
    p.PZ = CIntClamp(w.PZ);
    p.SD = w.SD; p.Seu = w.Seu; p.Stim = w.Stim; p.ST = w.ST; p.Vol = w.Vol; p.Tit = w.Tit;
    p.end_Sp = w.end_Sp; p.RT = w.RT; p.Zol = w.Zol; p.JT = w.JT; p.Schulden_Zeit = w.Schulden_Zeit;
    p.Turm = w.Turm; p.Krieg2 = w.Krieg2; p.Krieg3 = w.Krieg3; p.Krieg4 = w.Krieg4; p.Ausr = w.Ausr;
    p.Ausb = w.Ausb; p.Sold = w.Sold; p.Moral = w.Moral;

    if (w.Tit > 4) {
        FlotteKopieren(p, w);
    }

    // Example: slot 0's Krieg3 names slot 2. Slot 2's others are {0, 1, 3}, so slot 0 is its
    // Krieg2.
    if (s.z.Change) {
        // Mirror the war flags of slot k into the other records: slot k's
        // KriegN names its N-th other slot, and that slot names k among its
        // own others.
        const bool eigene[3] = {w.Krieg2, w.Krieg3, w.Krieg4};
        const AndereSlots andere = Andere(k);
        for (int o = 0; o < 3; ++o) {
            Person& q = s.rec(andere.slot[o]);
            const AndereSlots deren = Andere(andere.slot[o]);
            for (int d = 0; d < 3; ++d) {
                if (deren.slot[d] != k) continue;
                bool* flag = d == 0 ? &q.Krieg2 : d == 1 ? &q.Krieg3 : &q.Krieg4;
                *flag = eigene[o];
            }
        }
        // Krieg is recomputed for every record. A record with no war also loses AGr.
        for (Person& q : s.Spieler) {
            if (q.Krieg2 || q.Krieg3 || q.Krieg4) {
                q.Krieg = true;
            } else {
                q.Krieg = false;
                q.AGr = false;
            }
        }
    }

    // Written after the loop, so slot k keeps the working copy's AGr even if the loop cleared it.
    p.AGr = w.AGr;
    p.Heirat = w.Heirat; p.Verl = w.Verl; p.Kraft = w.Kraft; p.Castle = w.Castle;

    // Only a local game writes its strength here. A network game's MilStaerke is read, not
    // written, in this code.
    if (!s.g.Netz) s.g.MilStaerke[static_cast<std::size_t>(k)] = CIntClamp(MilitaerStaerke(w.Kraft, w.Verl));
    // The other computers learn the new state: the war messages, the status line.
    if (s.g.Netz && s.netz) s.netz->Gespeichert(s, k, s.z.Change ? &kriegVorher : nullptr);
}

}  // namespace valdor
