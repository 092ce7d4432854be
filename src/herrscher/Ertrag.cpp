#include "herrscher/Ertrag.h"

#include <algorithm>

#include "core/Zahlen.h"

namespace valdor::herrscher {

double Gewerbeertrag(int jahr, int E, double n, bool muehlen) {
    if (n <= 0) return 0;
    const double yr = jahr - 1399;
    const double base = Round((jahr - 1299) * n / 129);
    const double c = jahr < 1501 ? yr / 1.8 : 56;
    // The road penalty of a full road net is 1.
    const double f = muehlen ? Round(c + 7.5 + 655 + 8 * E - 118) : Round(c + 7.5 + 385 + 5 * E - 101);
    double m = f * base;
    m = (1600 - 2 * n) * m / jahr;
    m = jahr < 1501 ? 999.0 / (jahr - 375) * m : 0.88 * m;
    m = (m - (muehlen ? 30.0 : 20.0) * (jahr - 1409)) * 1.069;
    return std::max(0.0, m);
}

double Gewerbeunterhalt(int jahr, int E, bool muehlen) {
    const double f = std::min((jahr - 1335.0) / (E + 58), 2.8);
    const double strasse = 5.18 * f + Round((jahr - 1399) / 2.0) / 40;
    return muehlen ? 108 * f + 3 * strasse : 62 * f + 2 * strasse;
}

bool LohntSich(int jahr, int E, double n, bool muehlen, double preis, int jahre) {
    // The income steps with the rounded count of a few of them together:
    // one more is judged by the mean of the next four.
    const double mehr = (Gewerbeertrag(jahr, E, n + 4, muehlen) - Gewerbeertrag(jahr, E, n, muehlen)) / 4 -
                        Gewerbeunterhalt(jahr, E, muehlen);
    return mehr * jahre > preis;
}

}  // namespace valdor::herrscher
