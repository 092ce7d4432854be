#include "model/Stimmung.h"

#include <algorithm>
#include <array>
#include <string>

#include "core/Einstellungen.h"
#include "core/Helfer.h"
#include "model/Spiel.h"

namespace valdor {

namespace {

const char* const HELLGELB = "#ffffc0";
const char* const BLASSGELB = "#ffffe0";
const char* const HELLORANGE = "#ffc080";
const char* const SCHWARZ = "#000000";
const char* const DUNKELROT = "#c00000";

// The page-5 words with the prefix that fits the label: the long words get a
// shortened prefix.
struct Stimmungswort {
    const char* praefix;
    const char* wort;
};
constexpr std::array<Stimmungswort, 11> kSeite5{{
    {"Stimmung im Volk: ", " (rebellisch)"},
    {"Stimmg. i. Volk: ", " (aufständisch)"},
    {"Stimmung im Volk: ", " (schlecht)"},
    {"Stimmg. im Volk: ", " (unzufrieden)"},
    {"Stimmung im Volk: ", " (unruhig)"},
    {"Stimmung im Volk: ", " (normal)"},
    {"Stimmung im Volk: ", " (ruhig)"},
    {"Stimmg. im Volk: ", " (zufrieden)"},
    {"Stimmung im Volk: ", " (gut)"},
    {"Stimmg. i. Volk: ", " (optimistisch)"},
    {"Stimmg. im Volk: ", " (euphorisch)"},
}};

// Colours of a mood label: a warm ground while the people are content enough,
// orange when they are close to rising; with the "Design" style the text turns
// dark red then.
void Faerben(Spiel& s, const char* name, const char* ruhigerGrund) {
    const bool ruhig = !Unruhig(s.w.Stim);
    Steuerelement& c = s.screen[name];
    c.hintergrund = ruhig ? ruhigerGrund : HELLORANGE;
    const bool design = s.cfg && s.cfg->An(opt::Design);
    c.farbe = design ? (ruhig ? SCHWARZ : DUNKELROT) : "";
}

// The change of the mood for the score p (never negative here).
int Aenderung(Spiel& s, double p) {
    struct Band {
        double ab;
        Long fallen, steigen;
    };
    // From the top: the bands that lower the mood by one and maybe one more.
    constexpr std::array<Band, 5> tief{{{491, 75, 0}, {460, 60, 0}, {429, 45, 0}, {397, 30, 0}, {367, 15, 0}}};
    // Below 337: one random step, rising chances as the score falls.
    constexpr std::array<Band, 15> mittel{{
        {311, 88, 0}, {287, 76, 0}, {265, 64, 0}, {242, 52, 0}, {219, 40, 0},
        {196, 28, 1}, {178, 16, 8}, {160, 10, 10}, {144, 9, 19}, {131, 8, 27},
        {118, 7, 35}, {107, 6, 43}, {90, 5, 51},  {68, 4, 59},  {30, 3, 67},
    }};
    Zufall& z = *s.zufall;
    if (p >= 551) return -3;
    if (p >= 521) {
        if (ChancePercent(z, 17)) return -1;
        if (ChancePercent(z, 27)) return -3;
        return -2;
    }
    for (const Band& b : tief)
        if (p >= b.ab) return Zufallsschritt(s, b.fallen, b.steigen) - 1;
    if (p >= 337) return -1;
    for (const Band& b : mittel)
        if (p >= b.ab) return Zufallsschritt(s, b.fallen, b.steigen);
    return ChancePercent(z, 70) ? 1 : 2;
}

}  // namespace

int Zufallsschritt(Spiel& s, Long f, Long u) {
    const int a = ChancePercent(*s.zufall, f) ? -1 : 0;
    return ChancePercent(*s.zufall, u) ? a + 1 : a;
}

void Stimmung(Spiel& s) {
    Arbeitskopie& w = s.w;
    Zugwerte& z = s.z;
    const double E = s.g.Erleichterung;
    const Integer jahr = z.Jahr;

    if (Int(w.Vol / 4.1) <= z.Hunger_Tote) w.Stim = static_cast<Integer>(w.Stim - 1);

    const double r1 = s.Rnd();
    const double r2 = s.Rnd();
    const double c = Int(r1 * 30 + 2);
    const double o = Int(r2 * 30 + 1);
    const double t = Int((z.Hunger_Tote - 2.5 * E) * 1.13 - 0.6);
    // A negative police count would divide by zero; no police is the most
    // the people can lack.
    const double polizei = std::max<double>(static_cast<double>(w.PZ) + 1, 1);
    const double u = t + c - o + (2.8 - E / 10) * w.Seu + (25 - E / 5) * w.JT + w.Zol / 1.2 +
                     w.Vol * 1.35 / polizei / 1.5 - z.Korn_Ueber / 687 - z.Soz / 2150.0;

    const Long summe = CLng(w.Stim + Round(u) + Int(s.Rnd() * 6) + Round((w.JT + w.Tit) * 1.8) - 2 * E);
    const double m = std::max<Long>(summe, 0);

    double p;
    if (jahr > 1499) {
        p = 10 + Round((Int(s.Rnd() * 43) + m + 26) * 1.655);
    } else {
        const double r3 = s.Rnd();
        p = Round((jahr - 1399) / 10.0) +
            Round(((jahr - 1407) / 142.0 + 1) * (Round((jahr - 1418) / 3.1) + Int(r3 * (jahr - 1393) / 2.5) + m));
    }

    if (s.aktuell().Krieg) p += 25;
    if (s.g.Endlos) p -= 5 * w.Tit;
    if (p < 0) p = 2 + Round(s.Rnd() * 30);
    // Debts of a great lord late in the game stir the people.
    if (w.Gel < Currency(0) && jahr > 1450 && w.Tit > 7) p -= Round(w.Gel.toDouble() / 8000);
    if (p < 2 * w.Tit + 180) p += Round(s.Rnd() * 5) + w.Tit;

    const int neu = w.Stim + Aenderung(s, p);

    z.Revo = 0;
    z.Revo2 = false;
    z.Attentat = 0;
    w.Stim = static_cast<Integer>(std::clamp(neu, 0, 10));

    if (ChancePercent(*s.zufall, 30) && w.Stim == 2) z.Revo2 = true;
    if (w.Stim == 0) z.Attentat = BoolValue(true);
    if (w.Stim == 1) z.Revo = BoolValue(true);

    s.screen.setText("lblStimmung7", "Stimmung im Volk : " + std::to_string(w.Stim) + " " + MoodName(w.Stim));
    Faerben(s, "lblStimmung7", HELLGELB);
}

void StimmungsAnzeige5(Spiel& s) {
    Arbeitskopie& w = s.w;
    // The people's euphoria rarely lasts: once per turn it may settle to
    // optimism while the page is shown.
    if (ChancePercent(*s.zufall, 66 - 3 * s.g.Erleichterung) && w.Stim > 9 && !s.innen.EuphorieGeprueft)
        w.Stim = 9;
    s.innen.EuphorieGeprueft = true;

    std::string text;
    if (w.Stim >= 0 && w.Stim <= 10) {
        const Stimmungswort& sw = kSeite5[static_cast<std::size_t>(w.Stim)];
        text = sw.praefix + std::to_string(w.Stim) + sw.wort;
    } else {
        text = "Stimmung im Volk: " + std::to_string(w.Stim);
    }
    s.screen.setText("lblStimmung5", text);
    Faerben(s, "lblStimmung5", BLASSGELB);
}

}  // namespace valdor
