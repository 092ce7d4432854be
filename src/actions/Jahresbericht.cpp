/*
 * Fills the annual report page: writes the hunger deaths, then calls Bevoelkerung(s), then writes
 * the births, deaths, migration and population, enables the army page's military button, lists the
 * six rates from s.volk with their captions, and raises the screen version.
 */
#include "actions/Jahresbericht.h"

#include <string>

#include "actions/Markt.h"
#include "model/Bevoelkerung.h"
#include "model/Spiel.h"

namespace valdor {

namespace {

// "1 Mensch wurde" or "n Menschen wurden": the count with its singular or plural.
std::string Anzahl(double n, const char* einer, const char* viele) { return NumText(n) + (n == 1 ? einer : viele); }

}  // namespace

void Jahresbericht(Spiel& s) {
    Bildschirm& b = s.screen;
    const Zugwerte& z = s.z;
    b.setText("lblHunger7", z.Hunger_Tote == 1 ? std::string("1 Mensch verhungerte")
                                                : std::to_string(z.Hunger_Tote) + " Menschen verhungerten");
    // The labels below read s.z and s.w through references, so they show the counts as this call
    // leaves them; the hunger line above is written before it.
    Bevoelkerung(s);
    b.setText("lblNeue7", Anzahl(z.Neue, " Mensch wurde", " Menschen wurden") + " geboren");
    b.setText("lblTote7", Anzahl(z.Tote, " Mensch starb", " Menschen starben") + " eines natürlichen Todes");
    b.setText("lblEinw7", Anzahl(z.Einw, " Mensch kam", " Menschen kamen") + " in Ihr Land");
    b.setText("lblAusw7", Anzahl(z.Ausw, " Mensch verließ", " Menschen verließen") +
                              " Ihr Land wegen schlechter Einwohnerpolitik");
    b.setText("lblVolk7", "Ihr Land " + s.w.Lan + " besitzt nun " + std::to_string(s.w.Vol) + " Einwohner");
    b["lblVolk7"].farbe = FARBE_DUNKELGELB;
    // The military button of the army page works again from this page on.
    b["Command16"].aktiv = true;

    const Volkswerte& v = s.volk;
    const double raten[6] = {v.Hungerrate, v.Geburtenrate, v.Sterberate, v.Einwanderungsrate, v.Auswanderungsrate,
                             v.Wachstum};
    static const char* const texte[6] = {"Hungerrate :", "Geburtenrate :", "Sterberate :", "Einwanderungsrate :",
                                         "Auswanderungsrate :", "Wachstum :"};
    // Captions and values share the index k, so lblRateText7_0 and lblRate7_0 both belong to the
    // hunger rate.
    for (int k = 0; k < 6; ++k) {
        b.setText("lblRateText7_" + std::to_string(k), texte[k]);
        b.setText("lblRate7_" + std::to_string(k), NumText(raten[k]) + " %");
    }
    ++b.version;
}

}  // namespace valdor
