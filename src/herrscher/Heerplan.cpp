// Page 6, the army and war: as many men as the next title and the dangers of
// the year ask for, morale kept above the warning line, losses made good
// where they cost the title; war declared only on a clearly weaker land,
// peace made once a war no longer pays, and an attacker fought off rather
// than paid.

#include <algorithm>
#include <array>

#include "actions/Krieg.h"
#include "core/Zahlen.h"
#include "herrscher/Lage.h"
#include "herrscher/Plan.h"
#include "model/Spiel.h"

namespace valdor::herrscher {

namespace {

const std::array<const char*, 3> kGegnerKnopf = {"Command86", "Command96", "Command106"};

bool Liest(const Spiel& s, const char* knopf, const char* was) {
    auto it = s.screen.ctl.find(knopf);
    return it != s.screen.ctl.end() && it->second.text == was;
}

// One more soldier (the army panel is unlocked first).
std::optional<Zug> Anwerben(const Plan& p) {
    if (p.kann("Command56")) return Klick("Command56", "Soldaten angeworben", 1);
    if (p.kann("Command16") && !p.kann("Command56") && p.g.abgelehnt.count("Command56") == 0)
        return Schalter("Command16");
    return std::nullopt;
}

// The strongest enemy the ruler is at war with, as "Info" tells it.
int StaerksterFeind(const Spiel& s) {
    int staerke = 0;
    for (int k = 1; k <= 3; ++k) {
        const Gegnerbild g = GegnerInfo(s, k);
        if (g.vorhanden && g.krieg) staerke = std::max<int>(staerke, g.staerke);
    }
    return staerke;
}

int StaerksterGegner(const Spiel& s) {
    int staerke = 0;
    for (int k = 1; k <= 3; ++k) {
        const Gegnerbild g = GegnerInfo(s, k);
        if (g.vorhanden && g.staerkeBekannt) staerke = std::max<int>(staerke, g.staerke);
    }
    return staerke;
}

// The effective strength the ruler wants this year.
int Staerkeziel(const Plan& p) {
    const Spiel& s = p.s;
    int ziel = 0;
    if (p.st.titelplan)
        if (auto a = NaechsterTitel(s)) ziel = static_cast<int>(a->nStaerke) + (a->nStaerke > 0 ? 1 : 0);
    if (p.st.staerke >= 2) {
        if (s.w.Krieg) ziel = std::max(ziel, StaerksterFeind(s) + 2);
        // A land far weaker than its neighbours invites an attack.
        if (p.st.staerke >= 3 && s.w.Tit >= 3) ziel = std::max(ziel, StaerksterGegner(s) * 2 / 3);
    }
    return ziel;
}

std::optional<Zug> Heer(const Plan& p) {
    const Spiel& s = p.s;
    const Arbeitskopie& w = s.w;
    const Armeewerte& a = s.armee;
    const int maenner = w.SD + w.RT;
    const int grenze = 12 * w.Tit;
    const double v = Verfuegbar(s, p.st);
    const int staerke = EigeneStaerke(s);
    const int ziel = Staerkeziel(p);

    if (maenner < SoldatenZiel(s, p.st) && maenner < grenze && v >= a.Soldatenpreis)
        if (auto z = Anwerben(p)) return z;
    if (staerke >= ziel) return std::nullopt;
    // Losses that cost the title are made good first, when affordable.
    if (Int(w.Verl) >= 1 && v >= a.Heilkosten && p.kann("cmdHeilen6"))
        return Schalter("cmdHeilen6");
    if (maenner < grenze && v >= a.Soldatenpreis)
        if (auto z = Anwerben(p)) return z;
    if (maenner >= grenze && p.st.staerke >= 2) {
        // Training first, then equipment; the panel is unlocked for them.
        const char* knopf = w.Ausb < 15 && v >= a.Ausbildungskosten   ? "Command66"
                            : w.Ausr < 15 && v >= a.Ruestungskosten ? "Command76"
                                                                      : nullptr;
        if (knopf && !p.g.abgelehnt.count(knopf)) {
            if (p.kann(knopf))
                return Klick(knopf, std::string(knopf) == "Command66" ? "Heer ausgebildet" : "Heer ausgerüstet", 1);
            if (p.kann("Command16")) return Schalter("Command16");
        }
    }
    return std::nullopt;
}

std::optional<Zug> Moral(const Plan& p) {
    const Spiel& s = p.s;
    const Arbeitskopie& w = s.w;
    if (p.st.staerke < 2 || w.SD + w.RT == 0 || w.Moral >= 1.8) return std::nullopt;
    if (Verfuegbar(s, p.st) + 1000 < s.armee.Moralkosten) return std::nullopt;
    if (p.kann("cmdMoral")) return Schalter("cmdMoral");
    return std::nullopt;
}

// Declaring war: the weakest known land, if the ruler is so much stronger
// that the war report will cost it little and the enemy much.
std::optional<Zug> Kriegserklaerung(const Plan& p) {
    const Spiel& s = p.s;
    const Arbeitskopie& w = s.w;
    if (p.st.kriegsfaktor <= 0 || w.Krieg || w.Tit < 3 || s.krieg.KriegBegonnen || s.krieg.FriedenGeschlossen)
        return std::nullopt;
    const int staerke = EigeneStaerke(s);
    if (w.SD + w.RT < 2 || staerke < 6 || w.Stim < 5 || w.Gel.toDouble() < 0) return std::nullopt;
    int ziel = 0;
    double bester = -1;
    for (int k = 1; k <= 3; ++k) {
        const Gegnerbild g = GegnerInfo(s, k);
        if (!g.vorhanden || !g.staerkeBekannt) continue;
        if (staerke < p.st.kriegsfaktor * g.staerke + 2) continue;
        // The richer the land (its bond value on page 4), the more it loses.
        const double wert = s.v.AWert[static_cast<std::size_t>(k + 1)];
        if (wert > bester) {
            bester = wert;
            ziel = k;
        }
    }
    if (ziel == 0) return std::nullopt;
    const char* knopf = kGegnerKnopf[static_cast<std::size_t>(ziel - 1)];
    if (Liest(s, knopf, "Krieg!") && p.kann(knopf)) {
        Zug z = Klick(knopf, "Krieg erklärt", GegnerInfo(s, ziel).land);
        return z;
    }
    if (p.kann("Command26") && !Liest(s, knopf, "Krieg!")) return Schalter("Command26");
    return std::nullopt;
}

// Peace with an enemy the war no longer pays against: an attacker once the
// enemy has caught up or the people grow restless; a defender only when he
// has no army left and cannot raise one.
std::optional<Zug> Frieden(const Plan& p, bool erzwungen) {
    const Spiel& s = p.s;
    const Arbeitskopie& w = s.w;
    if (!w.Krieg2 && !w.Krieg3 && !w.Krieg4) return std::nullopt;
    if (s.krieg.KriegBegonnen || s.krieg.FriedenGeschlossen) return std::nullopt;
    const int staerke = EigeneStaerke(s);
    int ziel = 0;
    for (int k = 1; k <= 3 && ziel == 0; ++k) {
        const Gegnerbild g = GegnerInfo(s, k);
        if (!g.krieg) continue;
        bool friede = erzwungen;
        if (w.AGr && p.st.staerke >= 1)
            friede = friede || g.staerke * p.st.kriegsfaktor * 0.75 > staerke || w.Stim <= 3 || p.st.kriegsfaktor <= 0;
        if (friede) ziel = k;
    }
    if (ziel == 0) return std::nullopt;
    const char* knopf = kGegnerKnopf[static_cast<std::size_t>(ziel - 1)];
    if (Liest(s, knopf, "Friede!") && p.kann(knopf))
        return Klick(knopf, "Frieden geschlossen", GegnerInfo(s, ziel).land);
    if (p.kann("Command36") && !Liest(s, knopf, "Friede!")) return Schalter("Command36");
    return std::nullopt;
}

}  // namespace

std::optional<Zug> Heerplan(const Plan& p) {
    const Spiel& s = p.s;
    const Arbeitskopie& w = s.w;
    // A support panel opened by the ruler: morale a step, losses as far as
    // they go and the money reaches.
    if (p.kann("cmd6Gering")) {
        if (s.armee.Hilfsmodus) return Klick("cmd6Gering", "Moral der Truppe gestärkt");
        const double v = Verfuegbar(s, p.st), preis = std::max<double>(1, s.armee.Heilkosten);
        const int stufe = std::clamp(std::min(static_cast<int>(Int(w.Verl) / 1.5), static_cast<int>(v / preis)), 1, 3);
        const char* knopf = stufe == 3 ? "cmd6Viel" : stufe == 2 ? "cmd6Mittel" : "cmd6Gering";
        if (p.kann(knopf)) return Klick(knopf, "Verluste ausgeglichen");
        return Klick("cmd6Gering", "Verluste ausgeglichen");
    }

    // At war without a single man the page cannot be left: men, or peace.
    if (w.Krieg && w.SD + w.RT == 0) {
        if (auto z = Anwerben(p)) return z;
        return Frieden(p, true);
    }
    if (p.st.staerke == 0) return std::nullopt;

    if (auto z = Frieden(p, false)) return z;
    if (auto z = Heer(p)) return z;
    if (auto z = Moral(p)) return z;
    if (auto z = Kriegserklaerung(p)) return z;
    return std::nullopt;
}

}  // namespace valdor::herrscher
