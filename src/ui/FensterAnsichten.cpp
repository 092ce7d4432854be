// The windows of the rules that have a view of their own, by name.

#include <map>

#include "ui/FensterAnsicht.h"
#include "ui/frm95.h"
#include "ui/frm97.h"
#include "ui/frmEnde.h"
#include "ui/frmKrieg.h"
#include "ui/frmFlotte.h"
#include "ui/frmLand.h"
#include "ui/frmEreignis.h"
#include "ui/frmLaden.h"
#include "ui/frmRang.h"
#include "ui/frmStatistik.h"
#include "ui/RekordForm.h"

namespace valdor {

// Maps each window name to a factory that builds its view from the table and the owner;
// NeueFensterAnsicht calls the matching one, and any name not entered here gets the plain view.
// Entries are assigned with operator[], so a later entry replaces an earlier one of the same name;
// a name from frmEreignis::Fensternamen equal to one above would therefore get the event view.
void FensterAnsichtenEintragen(std::map<std::string, FensterFabrik>& fabriken) {
    fabriken["frm95"] = [](const Bildschirm& b, QWidget* w) { return new frm95(b, w); };
    fabriken["frmFlotte"] = [](const Bildschirm& b, QWidget* w) { return new frmFlotte(b, w); };
    fabriken["frmRang"] = [](const Bildschirm& b, QWidget* w) { return new frmRang(b, w); };
    fabriken["frmKrieg"] = [](const Bildschirm& b, QWidget* w) { return new frmKrieg(b, w); };
    fabriken["frmLaden"] = [](const Bildschirm& b, QWidget* w) { return new frmLaden(b, w); };
    // The three end windows share EndeAnsicht and differ only in the string passed as the third
    // argument.
    fabriken["frmEndeValdor"] = [](const Bildschirm& b, QWidget* w) {
        return new EndeAnsicht(b, w, QStringLiteral("ende_valdor"));
    };
    fabriken["frmEndeNormal"] = [](const Bildschirm& b, QWidget* w) {
        return new EndeAnsicht(b, w, QStringLiteral("ende_normal"));
    };
    fabriken["frmTot"] = [](const Bildschirm& b, QWidget* w) {
        return new EndeAnsicht(b, w, QStringLiteral("ende_tot"));
    };
    // frmSchulden and frmTotSp share DialogAnsicht and differ only in the brace list of values
    // they pass: label names, a button name with its caption, and a picture name.
    fabriken["frmSchulden"] = [](const Bildschirm& b, QWidget* w) {
        return new DialogAnsicht(b, w,
                                 {QStringLiteral("turm"), QStringLiteral(" Schulden - Turm "), {"lblText1"}, "cmdWeiter",
                                  QStringLiteral("&Weiter !"), "imgTurm"});
    };
    fabriken["frmTotSp"] = [](const Bildschirm& b, QWidget* w) {
        return new DialogAnsicht(b, w, {QStringLiteral("tod"), QString(), {"lblText1", "lblText2"}, "cmdBeerdigung",
                                        QStringLiteral("&Beerdigung"), "imgTod"});
    };
    // The statistics: the ruler's figures and charts, the final standings.
    fabriken["frmStatistik"] = [](const Bildschirm& b, QWidget* w) { return new frmStatistik(b, w); };
    fabriken["frmStatistikNetz"] = [](const Bildschirm& b, QWidget* w) { return new frmStatistikNetz(b, w); };
    fabriken["frmSplashEnd"] = [](const Bildschirm& b, QWidget* w) { return new frmSplashEnd(b, w); };
    fabriken["frm97"] = [](const Bildschirm& b, QWidget* w) { return new frm97(b, w); };
    fabriken["frmLand"] = [](const Bildschirm& b, QWidget* w) { return new frmLand(b, w); };
    fabriken["RekordForm"] = [](const Bildschirm& b, QWidget* w) { return new RekordForm(b, w); };
    // The windows of the year's random events.
    for (const std::string& name : frmEreignis::Fensternamen())
        fabriken[name] = [](const Bildschirm& b, QWidget* w) { return new frmEreignis(b, w); };
}

}  // namespace valdor
