// Valdor II: starts the game.

#include <QApplication>
#include <QCommandLineParser>
#include <QTimer>
#include <cstdio>

#include "ui/Spielstart.h"
#include "ui/Stil.h"
#include "ui/frmMB.h"
#include "ui/frmValdor.h"

namespace {

// A first game to play until the setup screen hands over its entries.
valdor::Einrichtung Vorgabe() {
    valdor::Einrichtung e;
    e.anzahl = 1;
    e.namen[0] = "Karl";
    e.laender[0] = "Bayern";
    return e;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("ValdorII"));
    valdor::stil::Anwenden(app);

    // Developer options for reviews: press WEITER n times (boxes are closed
    // as they come) and save a picture of the window, then quit.
    QCommandLineParser optionen;
    optionen.addOption({QStringLiteral("screenshot"), QStringLiteral("Bild des Fensters speichern und beenden."),
                        QStringLiteral("datei")});
    optionen.addOption({QStringLiteral("weiter"), QStringLiteral("WEITER so oft drücken (mit --screenshot)."),
                        QStringLiteral("anzahl")});
    optionen.process(app);
    const QString bild = optionen.value(QStringLiteral("screenshot"));

    valdor::FluechtigeEinstellungen einstellungen;
    auto sitzung = valdor::NeueSitzung(Vorgabe(), einstellungen);
    if (!bild.isEmpty()) {
        int nr = 0;
        sitzung->dialog.boxGezeigt = [bild, nr](valdor::frmMB& box) mutable {
            box.grab().save(QStringLiteral("%1.box%2.png").arg(bild).arg(++nr));
            std::fprintf(stderr, "Box \"%s\" geschlossen\n", qPrintable(box.windowTitle()));
            box.reject();
        };
    }
    sitzung->oeffnen();

    if (!bild.isEmpty()) {
        const int weiter = optionen.value(QStringLiteral("weiter")).toInt();
        QTimer::singleShot(300, &app, [&, weiter] {
            for (int k = 0; k < weiter; ++k) sitzung->fenster->klick("cmdWeiter");
            QTimer::singleShot(300, &app, [&] {
                const bool ok = sitzung->fenster->grab().save(bild);
                sitzung->fenster->setSpielVorbei(true);
                app.exit(ok ? 0 : 1);
            });
        });
    }
    return app.exec();
}
