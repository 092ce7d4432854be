#include "events/Schulden.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "core/Helfer.h"
#include "model/Netzdienst.h"
#include "model/Spiel.h"

namespace valdor {

namespace {

// The debtor sits out the next year in the tower: the turn ends after the
// market page, the bonds lose value, and the next turn releases him.
void Schuldenturm(Spiel& s) {
    Arbeitskopie& w = s.w;
    Bildschirm f;
    f.fenster = "frmSchulden";
    f.setText("lblSchrift", TitleName(w.Tit, w.Mann) + " " + w.Nam + " von " + w.Lan);
    f.setText("lblUeberschrift", " Schulden - Turm ");
    f.setText("lblText1",
              "Man steckt Sie in den Schulden-Turm, damit Sie dort über Ihre Schulden nachdenken können ! "
              "So sitzen Sie diese hier einsam ab!");
    f["imgTurm"].bild = "turm";
    f.setText("cmdWeiter", "&Weiter !");
    f.knoepfe = {"cmdWeiter"};
    w.Turm = true;
    s.FensterZeigen(std::move(f));
    w.AWert1 = std::max(0.0, w.AWert1 - 7.15);
    s.aktuell().Turm = true;
    s.z.Form = 8;
}

// Once no building is left to take, every round of land is the same: 1000 ha
// less, the credit `runde` less. A huge land against a huge credit would take
// millions of rounds; all but the last of them are taken at once (only when
// there are more than a thousand, so an ordinary seizure runs round by round).
void LandRundenVorziehen(Arbeitskopie& w, Currency runde) {
    if (w.KM > 0 || w.MP > 0 || w.GH > 0 || w.Kre <= Currency(0)) return;
    // Land goes while more than this is left: a building count other than 0
    // (below 0) keeps the rounds going down to the smallest land that sells.
    const double grenze = (w.KM != 0 || w.MP != 0 || w.GH != 0) ? 1500 : 5000;
    const double landRunden = std::ceil((w.Bod - grenze) / 1000);
    const std::int64_t kreditRunden = (w.Kre.raw() - 1) / runde.raw() + 1;
    const double n = std::min(landRunden, static_cast<double>(kreditRunden)) - 1;
    if (!(n > 1000)) return;
    const auto k = static_cast<std::int64_t>(n);
    w.Bod -= 1000 * static_cast<double>(k);
    w.Kre -= Currency::FromRaw(runde.raw() * k);
}

// The creditors take cash, buildings and land until the credit is covered or
// nothing more can be taken. True when the ruler goes to the tower.
bool Pfaendung(Spiel& s) {
    Arbeitskopie& w = s.w;
    const int E = s.g.Erleichterung;
    s.Box(Zeilen({"Ihre Gläubiger wollen nun ihr Geld, das Sie ihnen schulden !", "Man pfändet teilweise Ihren Besitz!"}),
          "Schlechte Aussichten!");

    // c counts the rounds without a building taken: land goes in the second
    // such round, and the loop gives up after the fourth. A round of land
    // that takes nothing from the credit ends the seizure: it would repeat for
    // ever.
    int c = 0;
    while (w.Kre != Currency(0) && c <= 3) {
        const Currency vorher = w.Kre;
        bool land = false;
        ++c;
        if (w.Gel > Currency(0)) {
            w.Kre -= w.Gel;
            w.Gel = Currency(0);
        }
        if (!(w.KM != 0 || w.MP != 0 || w.GH != 0 || w.Kre <= Currency(0) || w.Bod > 5000)) break;
        if (w.KM > 0) {
            w.KM -= 1;
            w.Kre -= Currency(620);
            c = 0;
        }
        if (w.MP > 0) {
            w.MP -= 1;
            w.Kre -= Currency(310);
            c = 0;
        }
        if (w.GH > 0) {
            w.GH -= 1;
            w.Kre -= Currency(24);
            c = 0;
        }
        w.Kre -= Currency(E * 5);
        if (w.Bod > 1500 && c == 2) {
            w.Bod -= 1000;
            // A seizure never adds to the debt, whatever the price.
            const double erloes = std::max(0.0, (Round(s.markt.Landpreis / 2.0) - 2) * 100);
            w.Kre -= Currency::FromDouble(erloes);
            if (w.Bod < 1000) w.Bod = 1000;
            c = 1;
            land = true;
        }
        if (w.Kre < Currency(0)) {
            w.Kre = Currency(0);
            w.Schulden_Zeit = DebtGraceYears(w.Tit);
        }
        if (land) {
            const Currency runde = vorher - w.Kre;
            if (runde <= Currency(0)) break;
            LandRundenVorziehen(w, runde);
        }
    }

    if (w.Kre > Currency(0)) {
        if (!s.g.Netz) {
            s.z.Schon = false;
            Schuldenturm(s);
            return true;
        }
        // A network game has no tower: the rest of the credit is written off
        // and the others learn of the bankruptcy.
        w.Kre = Currency(0);
        if (s.netz) s.netz->SchuldenMelden(s, s.z.i);
    }
    s.Box(Zeilen({"Sie haben Glück gehabt und sind noch einmal", "vor dem Schuldenturm davon gekommen!"}), "INFO !");
    return false;
}

}  // namespace

void CheckDebts(Spiel& s) {
    Arbeitskopie& w = s.w;
    if (!(w.Kre > Currency(0))) return;
    // A count below zero (from an older record) is as overdue as zero.
    if (w.Schulden_Zeit <= 0 && Pfaendung(s)) return;
    w.Schulden_Zeit = I16(w.Schulden_Zeit - 1);
}

}  // namespace valdor
