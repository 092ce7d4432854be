#include "events/Schulden.h"

#include <algorithm>

#include "core/Helfer.h"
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
    f["imgTurm"].bild = "schuldenturm";
    f.setText("cmdWeiter", "&Weiter !");
    f.knoepfe = {"cmdWeiter"};
    w.Turm = true;
    s.FensterZeigen(std::move(f));
    w.AWert1 = std::max(0.0, w.AWert1 - 7.15);
    s.aktuell().Turm = true;
    s.z.Form = 8;
}

// The creditors take cash, buildings and land until the credit is covered or
// nothing more can be taken. True when the ruler goes to the tower.
bool Pfaendung(Spiel& s) {
    Arbeitskopie& w = s.w;
    const int E = s.g.Erleichterung;
    s.Box(Zeilen({"Ihre Gläubiger wollen nun ihr Geld, das Sie ihnen schulden !", "Man pfändet teilweise Ihren Besitz!"}),
          "Schlechte Aussichten!");

    // c counts the rounds without a building taken: land goes in the second
    // such round, and the loop gives up after the fourth.
    int c = 0;
    while (w.Kre != Currency(0) && c <= 3) {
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
            const double erloes = (Round(s.markt.Landpreis / 2.0) - 2) * 100;
            w.Kre -= Currency(static_cast<long long>(erloes));
            if (w.Bod < 1000) w.Bod = 1000;
            c = 1;
        }
        if (w.Kre < Currency(0)) {
            w.Kre = Currency(0);
            w.Schulden_Zeit = DebtGraceYears(w.Tit);
        }
    }

    if (w.Kre > Currency(0)) {
        if (!s.g.Netz) {
            s.z.Schon = false;
            Schuldenturm(s);
            return true;
        }
        // A network game has no tower: the rest of the credit is written off.
        // Telling the other computers is the network layer's part.
        w.Kre = Currency(0);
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
    w.Schulden_Zeit = static_cast<Integer>(w.Schulden_Zeit - 1);
}

}  // namespace valdor
