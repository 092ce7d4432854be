#include "events/Rivale.h"

#include <algorithm>
#include <cstddef>

#include "core/Helfer.h"
#include "events/Titel.h"
#include "model/Flottenkopie.h"
#include "model/Netzdienst.h"
#include "model/Spiel.h"
#include "model/Spielerwechsel.h"

namespace valdor {

namespace {

// OeZug is set while the rival's values are computed, and cleared again even
// when a computation fails.
struct RivalenZug {
    explicit RivalenZug(Spiel& s) : s_(s) { s_.g.OeZug = true; }
    ~RivalenZug() { s_.g.OeZug = false; }
    RivalenZug(const RivalenZug&) = delete;
    RivalenZug& operator=(const RivalenZug&) = delete;

private:
    Spiel& s_;
};

bool Chance(Spiel& s, Long p) { return ChancePercent(*s.zufall, p); }

Integer Zaehler(double x) { return CIntClamp(x); }

// A rival that rises above title 4 takes its fleet block over from its
// record, so the store at the end of its year keeps its own ships and
// colonies (the working copy still holds those of the last ruler loaded).
void FlotteAusAkte(Spiel& s, const Person& p) {
    Arbeitskopie& w = s.w;
    FlotteKopieren(w, p);
}

// Up to ten silent promotions of the rival loaded in the working copy; it
// never takes the top title.
void Befoerderungen(Spiel& s, const Person& p) {
    for (int n = 0; n < 10; ++n) {
        if (s.w.Tit == 9) continue;
        const Integer vorher = s.w.Tit;
        PromotionRequirements(s, s.w.Tit, Anforderungsmodus::Pruefung);
        if (vorher <= 4 && s.w.Tit > 4) FlotteAusAkte(s, p);
    }
}

// The years a loaded game's rival missed.
void Aufholen(Spiel& s, int slot, int y) {
    Person& p = s.rec(slot);
    p.GH = Int(y * 11.0) + 50;
    p.MP = Int(y * 1.1) + 5;
    p.KM = Int(static_cast<double>(y)) + 5;
    p.ST = p.KM * 3 + p.MP * 2 + p.GH;
    p.Vol = CLngClamp(std::min(static_cast<double>(p.Vol) + Int(y * 2.0) + 60, 1350.0));
    p.Bod = Int((p.Bod + Int(y * 220.0) + 6500) * 1.4);
    p.AL1 = Zaehler(std::min(static_cast<double>(p.AL1) + Int(y * 2.7) + 55, 470.0));
    if (y > 7) {
        p.SD = Zaehler(std::min((Int(y * 0.15) + 1) * 4, 46.0));
        p.RT = Zaehler(std::min((Int(y * 0.1) + 1) * 3, 46.0));
        p.Ausr = Zaehler(std::max(Int(y / 12.0) - 2, 0.0));
        p.Ausb = Zaehler(std::max(Int(y / 12.0) - 1, 0.0));
    }
    p.Kraft = 0;
    if (p.SD + p.RT > 0)
        p.Kraft = Zaehler(Int((Int(p.Ausb * 0.7 + p.Ausr / 2.4) + Int((p.RT * 1.8 + p.SD) / 16)) * 1.25 + 0.25));

    LadeSpieler(s, slot);
    Befoerderungen(s, p);
    if (y >= 50) {
        p.HS_Hafen = Zaehler(Int(y / 9.0) + 3);
        p.Kol_Af = CLngClamp(Int(y / 4.6) * (y * 15.0) + 1000);
        LadeSpieler(s, slot);
        Befoerderungen(s, p);
        SpeichereSpieler(s, slot);
    }
}

// Step 2 of the year: land and the army grow from the sixth year on.
void Heer(Spiel& s, Person& p, int y) {
    const int E = s.g.Erleichterung;
    p.Bod += 850;
    const double sd = Int(s.Rnd() * (E + 3) / 2);
    const bool sdChance = Chance(s, 89 - 2 * E);
    if (sd == 1 && sdChance) p.SD = Zaehler(p.SD + 2 + Round(s.Rnd() * 2));
    const double rt = Int(s.Rnd() * (E / 2.0 + 4));
    const bool rtChance = Chance(s, 87 - 2 * E);
    if (rt == 1 && rtChance) p.RT = Zaehler(p.RT + 2 + Round(s.Rnd() * 2));
    // At most twelve men per title.
    if (p.Tit * 12 < p.SD + p.RT) {
        p.SD = Zaehler(p.Tit * 9.0);
        p.RT = Zaehler(p.Tit * 3.0);
    }
    if (y > 9) {
        const double t = Int(s.Rnd() * (E / 2.0 + 6));
        const bool tChance = Chance(s, 85 - 2 * E);
        if (t == 1 && tChance) {
            p.Ausb = Zaehler(std::min(p.Ausb + 1, 15));
        } else {
            const double u = Int(s.Rnd() * (E / 2.0 + 8));
            const bool uChance = Chance(s, 83 - 2 * E);
            if (u == 1 && uChance) p.Ausr = Zaehler(std::min(p.Ausr + 1, 15));
        }
    }
}

// Step 3: buildings, land, money and people.
void Wirtschaft(Spiel& s, Person& p, int T) {
    const int E = s.g.Erleichterung;
    if (p.Krieg) {
        p.ST += 5;
        p.GH += 5;
        if (Chance(s, 45)) {
            p.MP += 1;
            p.ST += 5;
        }
        if (Chance(s, 45)) {
            p.KM += 1;
            p.ST += 5;
        }
        if (Chance(s, 45)) p.Bod += 800;
        p.Gel = Currency::FromDouble(Int(s.Rnd() * 1100 / (E + 1) * 2) + 2100);
        p.Vol = CLngClamp(static_cast<double>(p.Vol) + 2);
    } else {
        p.ST += 15;
        p.GH += 10;
        p.MP += 1;
        p.KM += 1;
        p.Bod += 800 + 20.0 * p.Tit;
        p.Vol = CLngClamp(static_cast<double>(p.Vol) + 2);
        p.Gel = Currency::FromDouble(Int(s.Rnd() * 1600 / (E + 1) * 2) + 2900 + 1500.0 * T);
    }
    const bool zuzug = Chance(s, 45);
    if (zuzug && p.Vol < 1000) p.Vol += 10;
}

// Step 4: the yearly drift of the share value.
void Aktienkurs(Spiel& s, Person& p, int y) {
    const int E = s.g.Erleichterung;
    p.AWert += 0.5 / (E + 1);
    if (Int(s.Rnd() * 1.28) == 0) p.AWert += 0.91;
    const int k = static_cast<int>(Int(s.Rnd() * (E + 9)));
    p.AWert += RivalKursaenderung(k) * (y / 45.0 + 1);
    if (p.Krieg) p.AWert -= 0.72;
}

// The rival's strength falls by a share that grows with the difficulty.
double Abschlag(double kraft, int E) { return kraft - Round(kraft / (14 - E)); }

// Step 5: the army's strength, held down against weak human rulers.
void Schlagkraft(Spiel& s, Person& p) {
    const int E = s.g.Erleichterung;
    p.Kraft = 0;
    if (p.SD + p.RT < 1) p.SD = Zaehler(p.SD + 1 + Int(s.Rnd() * 1.6));
    double kraft = Int((Int((p.RT * 1.5 + p.SD) / 13) + Int(p.Ausb / 1.8 + p.Ausr / 2.8)) * 1.1 + 0.25);
    kraft = std::max(Abschlag(kraft, E), 0.0);
    const bool schwaecher = Chance(s, 50);
    if (schwaecher && p.Tit + 1 < kraft) kraft -= 1;
    const double erster = s.rec(0).Kraft;
    const double zweiter = s.rec(1).Kraft;
    const double dritter = s.rec(2).Kraft;
    bool nochmals = false;
    if (s.z.Anzahl == 2) nochmals = erster < kraft;
    if (s.z.Anzahl == 3) nochmals = erster + zweiter < 2 * kraft || erster + zweiter + dritter < 2 * kraft;
    if (nochmals) kraft = Abschlag(kraft, E);
    p.Kraft = Zaehler(kraft);
    // In a network game the strength also goes into the list sent to the
    // guests (network game).
}

// Step 6: ships and the African colony of a rival above title 4.
void Flotte(Spiel& s, Person& p, int y, int T) {
    if (y <= 38 || p.Tit <= 4) return;
    int c = 0;
    if (p.Krieg) {
        if (Chance(s, 35)) p.HS_Hafen = Zaehler(p.HS_Hafen + 1);
        if (Chance(s, 10)) p.KS_Hafen = Zaehler(p.KS_Hafen + 1);
        c = 40;
    } else {
        if (Chance(s, 70)) p.HS_Hafen = Zaehler(p.HS_Hafen + 1);
        if (Chance(s, 20)) p.KS_Hafen = Zaehler(p.KS_Hafen + 1);
        c = 80;
    }
    if (Chance(s, c)) p.Kol_Af = CLngClamp(static_cast<double>(p.Kol_Af) + 30.0 * T + 890);
}

// Step 9: the rival buys shares, its own or those of a human still playing.
// A row's free shares are those of the land shown in that row: the rival's
// own first, then the humans' in ascending slot order.
void Anteile(Spiel& s, int y) {
    Arbeitskopie& w = s.w;
    const Person& p = s.rec(s.g.OeSlot);
    const AndereSlots andere = Andere(s.g.OeSlot);
    auto rest = [&](int zeile) -> Integer& {
        const int slot = zeile == 1 ? s.g.OeSlot : andere.slot[zeile - 2];
        return s.v.AL_Rest[static_cast<std::size_t>(slot + 1)];
    };
    auto eigene = [&](int n) {
        w.AL1 += n;
        rest(1) = Zaehler(rest(1) - n);
    };

    // In a network game every trade goes to the guests: the row, its rest
    // and the new holding.
    auto melden = [&](int zeile) {
        if (!s.g.Netz || !s.netz) return;
        const double bestand = zeile == 1 ? w.AL1 : zeile == 2 ? w.AL2 : zeile == 3 ? w.AL3 : w.AL4;
        s.netz->AnteileMelden(s, s.g.OeSlot, zeile, rest(zeile), CIntClamp(bestand));
    };

    const double j = Round(s.Rnd() * 3);
    if (y <= 5 || rest(1) <= 14 || j == 1) return;
    if (w.Krieg) {
        if (Chance(s, 82)) {
            w.AL1 = p.AL1 + 2;
            rest(1) = Zaehler(rest(1) - 2);
            melden(1);
        }
        return;
    }
    const int anteile = static_cast<int>(2 + Round(s.Rnd() * 3));
    const int q = static_cast<int>(Round((s.z.Anzahl + 2) * s.Rnd()));
    switch (q) {
        case 0: eigene(3); melden(1); break;
        case 1: eigene(5); melden(1); break;
        case 2: eigene(anteile + 4); melden(1); break;
        case 3:
        case 4:
        case 5: {
            const int zeile = q - 1;
            const int slot = andere.slot[zeile - 2];
            if (s.rec(slot).end_Sp || anteile >= rest(zeile)) break;
            double& bestand = zeile == 2 ? w.AL2 : zeile == 3 ? w.AL3 : w.AL4;
            const Integer akte = zeile == 2 ? p.AL2 : zeile == 3 ? p.AL3 : p.AL4;
            bestand = akte + anteile;
            rest(zeile) = Zaehler(rest(zeile) - anteile);
            melden(zeile);
            break;
        }
        default: break;
    }
}

// The land in the rival's opponent row 1..3.
const std::string& Land(const Spiel& s, int gegner) { return s.v.Lan[static_cast<std::size_t>(gegner + 1)]; }

bool& KriegGegen(Arbeitskopie& w, int gegner) {
    return gegner == 1 ? w.Krieg2 : gegner == 2 ? w.Krieg3 : w.Krieg4;
}

bool& KnopfKrieg(Zugwerte& z, int gegner) {
    return gegner == 1 ? z.Knopf_Krieg1 : gegner == 2 ? z.Knopf_Krieg2 : z.Knopf_Krieg3;
}

bool& EigenerKrieg(Vergleich& v, int gegner) { return v.i_K_sp[static_cast<std::size_t>(gegner + 1)]; }

}  // namespace

double RivalKursaenderung(int k) {
    static const double d[11] = {-0.12, 1.17, -1.07, 0.61, -0.45, 0.92, 0.55, -0.81, 0.47, 0.83, 0.39};
    if (k < 0 || k > 10) return 0;
    return d[k];
}

void SetUpRival(Spiel& s, int slot, bool aktiv) {
    s.g.OeSlot = static_cast<Integer>(slot);
    s.g.OeAktiv = aktiv;
    Person& p = s.rec(slot);
    {
        RivalenZug zug(s);
        p.Nam = "Friedrich";
        p.Lan = "Österreich";
        const int y = s.z.Jahr - 1399;
        if (y > 0 && !p.Mann) Aufholen(s, slot, y);
    }
    p.Mann = true;
}

void RivalYear(Spiel& s, const Rivalenkrieg& krieg) {
    RivalenZug zug(s);
    const int oe = s.g.OeSlot;
    Person& p = s.rec(oe);
    const int y = s.z.Jahr - 1399;
    // The title held by the working copy when the rival's year begins: that
    // of the ruler who played last.
    const int T = s.w.Tit;

    if (y > 5) Heer(s, p, y);
    Wirtschaft(s, p, T);
    Aktienkurs(s, p, y);
    Schlagkraft(s, p);
    Flotte(s, p, y, T);
    RivalValuation(s);

    LadeSpieler(s, oe);
    Anteile(s, y);
    Befoerderungen(s, p);
    if (s.g.Geladen && !p.Mann) {
        p.Mann = true;
        p.AWert += 6.0 * p.Tit;
        s.w.AWert1 = p.AWert;
    }

    if ((s.w.Krieg || s.w.Tit >= 4) && !s.z.Valdor_Ende) {
        RivalWarAndPeace(s, krieg);
        s.krieg.OeKriegsJahre = CIntClamp(s.krieg.OeKriegsJahre + 1.0);
    }
    SpeichereSpieler(s, oe);
    s.ende.JahrFertig = true;
}

void RivalWarAndPeace(Spiel& s, const Rivalenkrieg& krieg) {
    Arbeitskopie& w = s.w;
    const int E = s.g.Erleichterung;

    if (w.Tit + 15 < w.RT + w.SD && s.g.OeAktiv && !w.Krieg && w.Kraft > 1) {
        if (Int(s.Rnd() * (E - w.Tit + 15)) != 0) return;
        const int gegner = static_cast<int>(Int(s.Rnd() * s.z.Anzahl)) + 1;
        if (gegner > 3) return;
        if (s.rec(Andere(s.g.OeSlot).slot[gegner - 1]).end_Sp) return;
        if (!EigenerKrieg(s.v, gegner)) {
            KriegGegen(w, gegner) = true;
            s.krieg.Kriegswahl(gegner) = "K";
            EigenerKrieg(s.v, gegner) = true;
            KnopfKrieg(s.z, gegner) = true;
            if (!s.g.Netz) s.Box("Österreich beginnt einen Krieg gegen " + Land(s, gegner) + "!", "Achtung!");
        }
        if (krieg.Kriegsbeginn) krieg.Kriegsbeginn(s);
        return;
    }

    if (!w.Krieg || s.krieg.OeKriegsJahre == 0) return;
    const double wurf = Int(s.Rnd() * 7);
    const bool ersteChance = Chance(s, 3 * E + 86);
    const bool zweiteChance = Chance(s, 66);
    if (!((zweiteChance && w.RT + w.SD < 3) || w.Kraft == 0 || (wurf == 1 && ersteChance))) return;
    // The first human the rival is at war with.
    int gegner = 0;
    for (int k = 1; k <= 3 && gegner == 0; ++k)
        if (EigenerKrieg(s.v, k) && KriegGegen(w, k)) gegner = k;
    if (gegner == 0) return;
    KriegGegen(w, gegner) = false;
    EigenerKrieg(s.v, gegner) = false;
    s.krieg.Kriegswahl(gegner) = "F";
    KnopfKrieg(s.z, gegner) = true;
    s.Box("Österreich schließt Frieden mit " + Land(s, gegner) + "!", "Achtung!");
    if (krieg.Friedensschluss) krieg.Friedensschluss(s, gegner);
}

}  // namespace valdor
