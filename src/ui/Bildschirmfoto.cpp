/*
 * Drives a game unattended for a screenshot. A hook on message boxes saves each box as a numbered
 * PNG and rejects it, while a 100 ms timer presses WEITER the requested number of times. It then
 * saves the main window and quits.
 */
#include "ui/Bildschirmfoto.h"

#include <QApplication>
#include <QTimer>
#include <cstdio>

#include "ui/Spielstart.h"
#include "ui/frmMB.h"
#include "ui/frmValdor.h"

namespace valdor {

void BildschirmfotoAufnehmen(Spielsitzung& sitzung, int weiter, const QString& datei) {
    // The counter is shared, so each copy of the lambda numbers boxes .box1, .box2, … in one
    // sequence.
    auto boxNr = std::make_shared<int>(0);
    sitzung.dialog.boxGezeigt = [datei, boxNr](frmMB& box) {
        box.grab().save(QStringLiteral("%1.box%2.png").arg(datei).arg(++*boxNr));
        std::fprintf(stderr, "Box \"%s\" geschlossen\n", qPrintable(box.windowTitle()));
        box.reject();
    };
    frmValdor* fenster = sitzung.fenster.get();
    auto uebrig = std::make_shared<int>(weiter);
    auto* takt = new QTimer(fenster);
    takt->setInterval(100);
    QObject::connect(takt, &QTimer::timeout, fenster, [=] {
        if (*uebrig > 0) {
            QWidget* w = fenster->control("cmdWeiter");
            // The computer rulers' turns pass at their pace meanwhile.
            if (w && w->isEnabled() && !fenster->beschaeftigt() && !fenster->herrscherAmZug() &&
                !QApplication::activeModalWidget()) {
                // A tick counts only when every condition holds; with weiter 3, the third accepted
                // tick brings uebrig to 0 and the next tick stops the timer.
                --*uebrig;
                fenster->klick("cmdWeiter");
            }
            return;
        }
        takt->stop();
        QTimer::singleShot(300, fenster, [=] {
            const bool ok = fenster->grab().save(datei);
            // The game is marked over before the exit is requested.
            fenster->setSpielVorbei(true);
            QApplication::exit(ok ? 0 : 1);
        });
    });
    takt->start();
}

}  // namespace valdor
