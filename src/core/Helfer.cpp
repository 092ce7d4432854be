/*
 * Holds fixed tables of title words, male and female, with the years of credit grace that go with
 * each title, and of mood words, and reads them by a bounds-checked index. Also draws a percent
 * chance from a Zufall and joins text lines with "\r\n".
 */
#include "core/Helfer.h"

#include <array>

#include "core/Zufall.h"

namespace valdor {

namespace {
// One row per title, in rank order; grace is that title's years to repay a credit.
struct TitelZeile {
    const char* mann;
    const char* frau;
    Integer grace;
};
constexpr std::array<TitelZeile, 10> kTitel{{
    {"Herr", "Frau", 2},
    {"Baron", "Baronin", 3},
    {"Freiherr", "Freiherrin", 3},
    {"Landgraf", "Landgräfin", 4},
    {"Markgraf", "Markgräfin", 4},
    {"Fürst", "Fürstin", 5},
    {"Herzog", "Herzogin", 5},
    {"Kurfürst", "Kurfürstin", 6},
    {"König", "Königin", 6},
    {"Valdor", "Valdorin", 7},
}};
constexpr std::array<const char*, 11> kStimmung{
    "(rebellisch)", "(aufständisch)", "(schlecht)", "(unzufrieden)", "(unruhig)", "(Normal)",
    "(ruhig)",      "(zufrieden)",    "(gut)",      "(optimistisch)", "(euphorisch)"};
}  // namespace

std::string TitleName(int titel, bool mann) {
    if (titel < 1 || titel > 10) return "";
    // Titles are counted from 1, so titel 4 reads row 3: "Landgraf" or "Landgräfin", with 4 grace
    // years.
    const auto& z = kTitel[static_cast<std::size_t>(titel - 1)];
    return mann ? z.mann : z.frau;
}

std::string MoodName(int stimmung) {
    if (stimmung < 0 || stimmung > 10) return "";
    // Moods are counted from 0: 0 is "(rebellisch)", 5 "(Normal)", 10 "(euphorisch)".
    return kStimmung[static_cast<std::size_t>(stimmung)];
}

std::string WarStateText(int kriegFlag) {
    if (kriegFlag == -1) return "Sie befinden sich im Krieg!";
    if (kriegFlag == 0) return "Sie führen keinen Krieg!";
    return "";
}

Integer DebtGraceYears(int titel) {
    if (titel < 1 || titel > 10) return 0;
    return kTitel[static_cast<std::size_t>(titel - 1)].grace;
}

bool ChancePercent(Zufall& rnd, Long p) {
    if (p < 0) p = 1;
    // The test is ≤, so a draw that lands exactly on the boundary succeeds: with p = 50, a Rnd()
    // of 0.5 is a hit.
    return rnd.Rnd() * 100.0 <= static_cast<double>(p);
}

std::string Zeilen(std::initializer_list<std::string> zeilen) {
    std::string s;
    bool first = true;
    for (const auto& z : zeilen) {
        // The separator goes only between lines, so an empty list gives "" and a single line gets
        // no break.
        if (!first) s += "\r\n";
        s += z;
        first = false;
    }
    return s;
}

}  // namespace valdor
