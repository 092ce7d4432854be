// The windows of the rules that have a view of their own, by name.

#include <map>

#include "ui/FensterAnsicht.h"
#include "ui/frm95.h"
#include "ui/frmEnde.h"
#include "ui/frmLaden.h"
#include "ui/frmRang.h"

namespace valdor {

void FensterAnsichtenEintragen(std::map<std::string, FensterFabrik>& fabriken) {
    fabriken["frm95"] = [](const Bildschirm& b, QWidget* w) { return new frm95(b, w); };
    fabriken["frmRang"] = [](const Bildschirm& b, QWidget* w) { return new frmRang(b, w); };
    fabriken["frmLaden"] = [](const Bildschirm& b, QWidget* w) { return new frmLaden(b, w); };
    fabriken["frmEndeValdor"] = [](const Bildschirm& b, QWidget* w) {
        return new EndeAnsicht(b, w, QStringLiteral("ende_valdor"));
    };
    fabriken["frmEndeNormal"] = [](const Bildschirm& b, QWidget* w) {
        return new EndeAnsicht(b, w, QStringLiteral("ende_normal"));
    };
    fabriken["frmTot"] = [](const Bildschirm& b, QWidget* w) {
        return new EndeAnsicht(b, w, QStringLiteral("ende_tot"));
    };
    fabriken["frmSchulden"] = [](const Bildschirm& b, QWidget* w) {
        return new DialogAnsicht(b, w,
                                 {QStringLiteral("turm"), QStringLiteral(" Schulden - Turm "), {"lblText1"}, "cmdWeiter",
                                  QStringLiteral("&Weiter !"), "imgTurm"});
    };
    fabriken["frmTotSp"] = [](const Bildschirm& b, QWidget* w) {
        return new DialogAnsicht(b, w, {QStringLiteral("tod"), QString(), {"lblText1", "lblText2"}, "cmdBeerdigung",
                                        QStringLiteral("&Beerdigung"), "imgTod"});
    };
    fabriken["frmSplashEnd"] = [](const Bildschirm& b, QWidget* w) { return new frmSplashEnd(b, w); };
}

}  // namespace valdor
