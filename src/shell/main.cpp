// Valdor II: starts the game.

#include <QApplication>
#include <QCommandLineParser>

#include "persistence/Einstellungsspeicher.h"
#include "shell/QtKlang.h"
#include "ui/Bildschirmfoto.h"
#include "ui/Spielstart.h"
#include "ui/Stil.h"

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

    // Developer options for reviews.
    QCommandLineParser optionen;
    optionen.addOption({QStringLiteral("screenshot"), QStringLiteral("Bild des Hauptschirms speichern und beenden."),
                        QStringLiteral("datei")});
    optionen.addOption({QStringLiteral("weiter"), QStringLiteral("Vor dem Bild so oft WEITER drücken."),
                        QStringLiteral("anzahl"), QStringLiteral("0")});
    optionen.process(app);

    valdor::Einstellungsspeicher einstellungen;
    auto sitzung = valdor::NeueSitzung(Vorgabe(), einstellungen);
    sitzung->dialog.sound = [](const std::string& name, int mode) {
        valdor::SpieleSound(QString::fromStdString(name), mode);
    };
    const QString bild = optionen.value(QStringLiteral("screenshot"));
    if (!bild.isEmpty())
        valdor::BildschirmfotoAufnehmen(*sitzung, optionen.value(QStringLiteral("weiter")).toInt(), bild);
    sitzung->oeffnen();
    return app.exec();
}
