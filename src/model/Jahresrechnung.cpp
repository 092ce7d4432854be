#include "model/Jahresrechnung.h"

#include <algorithm>

#include "model/Spiel.h"

namespace valdor {

namespace {

// Crop formula of a title band when the roads suffice.
struct Ernteband {
    int basis;         // base of the crop per farmstead, before the 0..2 draw
    double wTeiler;    // weather divisor
    double wZuschlag;  // added to the weather term
    double faktor;     // final factor of the base crop
    int extraSpanne;   // extra crop: Int(spanne * R2) + 1
    int extraTeiler;
    int b;  // E * b is added to the raw harvest
};

const Ernteband& BandFuerTitel(int tit) {
    static const Ernteband baender[5] = {
        {19, 1.11, 1.5, 0.94, 199, 19, 45},  // titles 1-2
        {17, 1.10, 1.2, 0.90, 189, 20, 35},  // 3-4
        {15, 1.09, 0.9, 0.86, 179, 21, 25},  // 5-6
        {13, 1.08, 0.7, 0.82, 169, 22, 15},  // 7-8
        {11, 1.07, 0.5, 0.78, 159, 23, 5},   // 9-10
    };
    const int band = std::clamp((tit - 1) / 2, 0, 4);
    return baender[band];
}

void Wetter(Spiel& s, int E) {
    Marktwerte& m = s.markt;
    int wetter = static_cast<int>(Int(s.Rnd() * 5)) + 1 + static_cast<int>(Int(E / 3.0));
    // The easy levels' bonus can overshoot and turn into bad weather.
    if (wetter > 5) wetter = static_cast<int>(Round(s.Rnd() + 1));
    m.Wetter = static_cast<Integer>(wetter);
    m.WetterText = WetterText(wetter);
}

void Preise(Spiel& s, int E, int yr, Long k) {
    Marktwerte& m = s.markt;
    const Arbeitskopie& w = s.w;
    const Integer wAnteil = CIntClamp(Int(s.Rnd() * 50 * k) + 18);

    int basis, teiler;
    if (w.Gel < Currency(16000)) {
        basis = 71; teiler = 7;
    } else if (w.Gel < Currency(40000)) {
        basis = 96; teiler = 7;
    } else if (w.Gel < Currency(99000)) {
        basis = 131; teiler = 6;
    } else {
        basis = 166; teiler = 5;
    }
    m.Kornpreis = CIntClamp(wAnteil + basis + Int(yr / static_cast<double>(teiler)));

    // The land price follows the grain price band of the year.
    const double t = Int(yr / 7.0);
    double a, f;
    if (m.Kornpreis >= 350 - t) {
        a = Int(s.Rnd() * 9) + 21; f = Int(yr / 8.0);
    } else if (m.Kornpreis >= 250 - t) {
        a = Int(s.Rnd() * 11) + 19; f = Int(yr / 9.0);
    } else if (m.Kornpreis >= 150 - t) {
        a = Int(s.Rnd() * 9) + 17; f = Int(yr / 9.0);
    } else {
        a = Int(s.Rnd() * 10) + 15; f = Int(yr / 10.0);
    }
    m.Landpreis = CIntClamp(f + a);

    m.Kornpreis = CIntClamp(m.Kornpreis + Round(yr / 5.0) - 3 * E + 3 * w.Tit);
    m.Landpreis = CIntClamp(m.Landpreis + Int(yr / 10.0) - Int(E / 2.0) + w.Tit);
    m.Landpreis = CIntClamp(static_cast<double>(m.Landpreis) + k);
}

void Zinsen(Spiel& s) {
    Arbeitskopie& w = s.w;
    const double gel = w.Gel.toDouble();
    // Debt costs a tenth, savings earn 1/(Tit + 30), credit costs a tenth.
    const double i = gel < 0 ? Round(gel / 10) : Round(gel / (w.Tit + 30));
    s.markt.Zinsen = CLngClamp(i - Round(w.Kre.toDouble() / 10));
    w.Gel += Currency(static_cast<long long>(s.markt.Zinsen));
}

void KreditUndBedarf(Spiel& s, int E) {
    Marktwerte& m = s.markt;
    const Arbeitskopie& w = s.w;
    if (w.Tit == 1) {
        m.KreditLimit = Round((Round((w.Bod + 1) / 5) + 620 * w.KM + w.AL1 + 310 * w.MP + 28 * w.GH) / 17 * (E + 13));
    } else {
        m.KreditLimit = Round((Round((w.Bod + 1) / 5.5) + Int(w.Tit / 2.0 + 0.5) * 2 * w.AL1 + 600 * w.KM +
                               300 * w.MP + 24 * w.GH) /
                              17 * (E + 13));
    }
    m.LandBedarf = std::max({1000 * w.KM, static_cast<double>(CLngClamp(1000 * w.MP)),
                             static_cast<double>(CLngClamp(100 * w.GH))});
}

// The raw harvest E0 of the farmsteads.
Long Rohernte(Spiel& s, int E) {
    const Arbeitskopie& w = s.w;
    const int jahr = s.z.Jahr;
    const double gh = w.GH;
    const double wetter = s.markt.Wetter;
    const double r1 = s.Rnd();
    const double r2 = s.Rnd();
    double B, M;
    int a, b;
    if (w.ST >= w.GH) {
        const Ernteband& e = BandFuerTitel(w.Tit);
        B = (Int(3 * r1) + e.basis) * (wetter / e.wTeiler + e.wZuschlag) * gh * e.faktor;
        M = (Int(e.extraSpanne * r2) + 1) * gh / e.extraTeiler;
        a = -1350;
        b = e.b;
    } else {
        // Too few roads to bring the crop in.
        B = (Int(3 * r1) + 12) * (wetter + 1) * gh * 0.8;
        M = (Int(199 * r2) + 1) * gh / 21;
        a = -1370;
        b = 35;
    }
    const double ra = Int(s.Rnd() * (jahr + a));
    const double rb = Int(s.Rnd() * E * 50);
    return CLngClamp(Round(M + B) + ra + rb + E * b);
}

// The harvest after the age of the realm has taken its share.
Long Altersernte(Spiel& s, int E, int yr, Long e0) {
    const Arbeitskopie& w = s.w;
    const double jahr = s.z.Jahr;
    const double G = std::min(w.GH, 400.0);
    const double muehlen = Round(15 * w.KM);
    Long e1, e2;
    if (yr < 25) {
        e1 = CLngClamp(muehlen + Round((1700 - G) * e0 / jahr));
        e2 = CLngClamp(e1 - Round((yr / 212.0 + 0.25) * e1) + Int(s.Rnd() * (jahr - 1200) + 20) + 40 * E);
    } else if (yr < 50) {
        e1 = CLngClamp(e0 - Round(0.368 * e0) + Int(s.Rnd() * (jahr - 1200) + 20) + 40 * E);
        e2 = CLngClamp(muehlen + Round((1700 - G) * e1 / 1450));
    } else {
        e1 = CLngClamp(muehlen + Round((1700 - G) * e0 / 1450));
        e2 = CLngClamp(e1 - Round(0.486 * e1));
    }
    return e2;
}

void Ernte(Spiel& s, int E, int yr) {
    Marktwerte& m = s.markt;
    const Arbeitskopie& w = s.w;
    const Long e0 = Rohernte(s, E);
    const Long e2 = Altersernte(s, E, yr, e0);
    // The year term is 16-bit in the rules; it stays in range for more than
    // a thousand years, and computing it wider keeps an endless game going.
    const long long jahresTerm = 30LL * (1440 - s.z.Jahr);
    long long ernte = e2 + jahresTerm + 9LL * (15 - w.Tit);
    if (w.GH == 0 || ernte < 0) ernte = 0;
    m.Ernte = CLngClamp(static_cast<double>(ernte));
}

void Faeulnis(Spiel& s, int E) {
    Marktwerte& m = s.markt;
    Arbeitskopie& w = s.w;
    const double kor = w.Kor.toDouble();
    const double teiler = m.KornBedarf + 1.0;
    const double verhaeltnis = teiler > 0 ? Round(kor / teiler) : 0;
    int l, h, g;
    if (verhaeltnis > 7) {
        l = 11; h = 16; g = 84;
    } else if (verhaeltnis > 5) {
        l = 9; h = 14; g = 89;
    } else if (verhaeltnis > 3) {
        l = 7; h = 12; g = 94;
    } else if (verhaeltnis > 1) {
        l = 6; h = 11; g = 96;
    } else {
        l = 5; h = 10; g = 99;
    }
    const double q = Int(s.Rnd() * l) + h + Int(m.Wetter / 2.0 + 0.5);
    Long faul = CLngClamp(Round(kor * q / g) + Int(kor / (250 * E + 780)));
    faul = CLngClamp(static_cast<double>(faul) + Round(m.Ernte / 15.0));
    m.Faul = faul;

    w.Kor = w.Kor + Currency(static_cast<long long>(m.Ernte)) - Currency(static_cast<long long>(m.Faul));
    if (w.Kor < Currency(0)) w.Kor = Currency(0);
}

}  // namespace

std::string WetterText(int wetter) {
    switch (wetter) {
        case 1: return "Es herrschte Sauwetter!";
        case 2: return "Es herrschte schlechtes Wetter";
        case 3: return "Es herrschte normales Wetter!";
        case 4: return "Es herrschte gutes Wetter!";
        case 5: return "Es herrschte Sonnenschein!";
        default: return "";
    }
}

void KaufRestSetzen(Spiel& s) {
    const int x = std::min(s.z.Jahr - 1399, 100);
    const Long k = static_cast<Long>(Int(x / 10.0));
    s.markt.KornKaufRest = std::min<Long>(k * 2000 + 30000, 50000);
    s.markt.LandKaufRest = std::min<Long>(k * 2000 + 10000, 20000);
}

void JahrRechnen(Spiel& s) {
    const int E = s.g.Erleichterung;
    const int yr = s.z.Jahr - 1399;

    Wetter(s, E);
    // Bad weather drives the grain price up: 3, 2, 2, 2, 1 for weather 1..5.
    const Long k = CLng((7 - s.markt.Wetter) / 2.0);
    Preise(s, E, yr, k);
    Zinsen(s);
    KreditUndBedarf(s, E);
    Ernte(s, E, yr);
    s.markt.KornBedarf = CLngClamp(20.0 * s.w.Vol);
    Faeulnis(s, E);
}

}  // namespace valdor
