#include "herrscher/Lage.h"

#include <algorithm>
#include <cmath>

#include "core/Zahlen.h"
#include "herrscher/Stil.h"
#include "model/Spielerwechsel.h"

namespace valdor::herrscher {

namespace {

double E(const Spiel& s) { return std::clamp<int>(s.g.Erleichterung, 0, 4); }

// The upkeep the expenses page will draw, at the middle of its random parts.
double Unterhalt(const Spiel& s) {
    const Arbeitskopie& w = s.w;
    const double jahr = s.z.Jahr, e = E(s);
    const double f = std::min((jahr - 1335) / (e + 58), 2.8);
    double summe = 0;
    if (w.KM > 0) summe += w.KM * 108 * f + f * 20;
    if (w.MP > 0) summe += w.MP * 62 * f + f * 20;
    if (w.GH > 0) summe += w.GH * 8.8 * f + f * 15;
    if (w.ST > 0) summe += w.ST * 5.18 * f + w.ST * Round((jahr - 1399) / 2) / 40;
    if (w.PZ > 0)
        summe += 25.0 * w.PZ * ((jahr - 1394) / 4.3 / f) + (jahr - 1350) / 2 + 9 * (jahr - 1355 - 3 * e);
    const double t = std::min(Int((jahr - 1390) * 1.2) + 3.0 * w.Ausr + 45, 170.0);
    const double b = (t / 10 + t * (1.9 * w.RT + w.SD) - 4.0 * (w.SD + w.RT)) / 2;
    const double soldbasis = ((w.Ausr + w.Ausb) / 32.0 + 1) * b + 7.0 * w.Ausr * w.Ausb;
    summe += std::max(0.0, w.Sold * soldbasis / 6);
    if (w.Tit >= 5) {
        const double hs = w.HS_Hafen + w.HS_Bau + w.HS1_Am + w.HS1_Af + w.HS1_As + w.HS2_Am + w.HS2_Af + w.HS2_As +
                          w.HS3_Am + w.HS3_Af + w.HS3_As;
        const double ks = w.KS_Hafen + w.KS_Bau + w.KS1_Am + w.KS1_Af + w.KS1_As + w.KS2_Am + w.KS2_Af + w.KS2_As +
                          w.KS3_Am + w.KS3_Af + w.KS3_As;
        summe += 1000 * hs + 600 * ks;
    }
    return summe;
}

}  // namespace

std::optional<Anforderungen> NaechsterTitel(const Spiel& s) {
    if (s.w.Tit < 1 || s.w.Tit > 9) return std::nullopt;
    const int h = s.g.Profi ? 4 : Haerte(s);
    return TitelAnforderungen(s.w.Tit, h);
}

double KornBedarf(const Spiel& s) {
    return s.markt.KornBedarf > 0 ? static_cast<double>(s.markt.KornBedarf) : 20.0 * s.w.Vol;
}

double Ausgabenschaetzung(const Spiel& s) {
    if (s.z.Form > 3) return 0;
    if (s.z.Form == 3 && s.ausgaben.AusgabenBerechnet) return s.ausgaben.AusgabenGesamt;
    return Unterhalt(s) * 1.05;
}

double LetzteEinnahmen(const Spiel& s) {
    const auto slot = static_cast<std::size_t>(JahrSlot(s.z.Jahr));
    const auto k = static_cast<std::size_t>(std::clamp<int>(s.z.i, 0, 3));
    return std::max(0.0, s.h.H_Ein[slot][k]);
}

double Titelbedarf(const Spiel& s, const Stil& st) {
    if (!st.titelplan) return 0;
    const auto a = NaechsterTitel(s);
    if (!a) return 0;
    const Arbeitskopie& w = s.w;
    double summe = 0;
    if (s.z.Form < 4 && s.z.Jahr > 1400)
        summe += std::max(0.0, static_cast<double>(a->Anteile) + 5 - w.AL1) * std::max(1.0, w.AWert1);
    if (s.z.Form < 6) {
        summe += std::max(0, a->Mili + 1 - w.SD - w.RT) * (s.armee.Soldatenpreis + 30.0);
        // Strength the title asks for: losses made good on page 6.
        const int fehlt = static_cast<int>(a->nStaerke) + (a->nStaerke > 0 ? 1 : 0) - EigeneStaerke(s);
        if (fehlt > 0) summe += fehlt * 3000.0;
    }
    // The fleet page follows page 6: the ships the title counts, two
    // merchant ships for the colonies, and the money they carry for land.
    const bool vorFlotte = s.z.Form < 6 || (s.z.Form == 6 && s.screen.seite == 6 && s.fenster.empty());
    if (vorFlotte && w.Tit >= 5 && st.flotte) {
        const int E = std::clamp<int>(s.g.Erleichterung, 0, 4);
        const long long schiffe = Schiffe(s);
        summe += std::max(0LL, a->nSchiffe - schiffe) * (8000.0 - 1000 * E);
        const long long handel = static_cast<long long>(w.HS_Hafen) + w.HS_Bau + w.HS1_Am + w.HS1_Af + w.HS1_As +
                                 w.HS2_Am + w.HS2_Af + w.HS2_As + w.HS3_Am + w.HS3_Af + w.HS3_As;
        summe += std::max(0LL, 2 - handel) * (12000.0 - 1000 * E);
        if (Koloniegroesse(s) < a->nKolonien) summe += 20000;
    }
    return summe;
}

double Verfuegbar(const Spiel& s, const Stil& st) {
    const Arbeitskopie& w = s.w;
    const double ausgaben = Ausgabenschaetzung(s);
    // The interest on its own bonds in other hands, paid when page 4 opens.
    double zinsen = 0;
    if (s.z.Form < 4) zinsen = std::max(0.0, 1000 - w.AL1 - s.v.AL_Rest[1]) / 100 * 5 * w.AWert1;
    const double titel = Titelbedarf(s, st);
    // The year's income comes on page 8; part of it may go into buildings
    // before, unless the title still needs money on the later pages (the
    // bond page sells only while the money is above the overdraft limit).
    const double einnahmen = s.z.Form <= 2 && titel == 0 ? LetzteEinnahmen(s) * 0.5 : 0;
    const double puffer = st.reserve * (400 + 0.15 * (ausgaben + zinsen));
    return w.Gel.toDouble() - ausgaben - zinsen - puffer - titel + einnahmen;
}

int EigeneStaerke(const Spiel& s) { return MilitaerStaerke(s.w.Kraft, s.w.Verl); }

int SoldatenZiel(const Spiel& s, const Stil& st) {
    int ziel = 2;
    if (st.titelplan) {
        if (auto a = NaechsterTitel(s)) ziel = std::max<int>(ziel, a->Mili + 1);
    }
    return std::min(ziel, 12 * s.w.Tit);
}

}  // namespace valdor::herrscher
