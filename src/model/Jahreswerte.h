#pragma once
// Values of the current turn that the market page and the annual report
// compute and show. They are not saved with the player: page 1 recomputes the
// market figures every turn, page 7 the population figures.

#include <array>
#include <string>

#include "core/Zahlen.h"

namespace valdor {

// The market page: weather, prices, interest, limits, harvest and rot.
struct Marktwerte {
    Integer Wetter = 0;  // 1..5
    std::string WetterText;
    Integer Kornpreis = 0;  // per 1000 grain; sold at Kornpreis - 10
    Integer Landpreis = 0;  // per 10 hectares; sold at Landpreis - 2
    Long Zinsen = 0;
    double KreditLimit = 0;
    double LandBedarf = 0;
    Long KornBedarf = 0;
    Long Ernte = 0;
    Long Faul = 0;
    Long KornKaufRest = 0;
    Long LandKaufRest = 0;
    // Step counter of the reveal timer (0 while it is idle).
    Integer Anzeigeschritt = 0;

    template <typename V>
    void felder(V&& v) {
        v("Wetter", Wetter); v("WetterText", WetterText); v("Kornpreis", Kornpreis); v("Landpreis", Landpreis);
        v("Zinsen", Zinsen); v("KreditLimit", KreditLimit); v("LandBedarf", LandBedarf);
        v("KornBedarf", KornBedarf); v("Ernte", Ernte); v("Faul", Faul); v("KornKaufRest", KornKaufRest);
        v("LandKaufRest", LandKaufRest); v("Anzeigeschritt", Anzeigeschritt);
    }
};

// The people: hunger counters of every slot and the rates of the annual report.
struct Volkswerte {
    // One per slot 0..4; raised by starving, read and reset by the uprising
    // of the starving.
    std::array<Integer, 5> HungerZaehler{};
    // Rates in percent, cut to two decimals.
    double Hungerrate = 0, Geburtenrate = 0, Sterberate = 0, Einwanderungsrate = 0, Auswanderungsrate = 0,
           Wachstum = 0;

    template <typename V>
    void felder(V&& v) {
        for (std::size_t k = 0; k < HungerZaehler.size(); ++k)
            v("HungerZaehler[" + std::to_string(k) + "]", HungerZaehler[k]);
        v("Hungerrate", Hungerrate); v("Geburtenrate", Geburtenrate); v("Sterberate", Sterberate);
        v("Einwanderungsrate", Einwanderungsrate); v("Auswanderungsrate", Auswanderungsrate);
        v("Wachstum", Wachstum);
    }
};

}  // namespace valdor
