// Valdor II: starts the game.

#include <QApplication>
#include <QCommandLineParser>
#include <QTimer>
#include <cstdio>

#include "persistence/Einstellungsspeicher.h"
#include "shell/Musik.h"
#include "shell/QtKlang.h"
#include "ui/Bildschirmfoto.h"
#include "ui/Spielstart.h"
#include "ui/Stil.h"
#include "ui/frmAnfang.h"
#include "ui/frmValdor.h"

namespace {

// The game the --screenshot review plays without the setup screen.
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
    optionen.addOption({QStringLiteral("screenshot-setup"),
                        QStringLiteral("Bild der Spiel-Einstellungen speichern und beenden."), QStringLiteral("datei")});
    optionen.process(app);

    valdor::Einstellungsspeicher einstellungen;
    const auto sound = [](const std::string& name, int mode) {
        valdor::SpieleSound(QString::fromStdString(name), mode);
    };
    const QString bild = optionen.value(QStringLiteral("screenshot"));
    const QString setupBild = optionen.value(QStringLiteral("screenshot-setup"));

    // The setup screen comes first; its start button hands over the entries.
    valdor::Einrichtung einrichtung = Vorgabe();
    if (bild.isEmpty()) {
        valdor::QtSpielerdialog setupDialog;
        setupDialog.sound = sound;
        bool gespeichert = false;
        auto ergebnis = valdor::SpielEinrichten(setupDialog, &einstellungen, nullptr, [&](valdor::frmAnfang& f) {
            setupDialog.setBesitzer(&f);
            if (setupBild.isEmpty()) return;
            // Once the caption ticker is done, the window is saved and closed.
            QTimer::singleShot(2600, &f, [&] {
                gespeichert = f.grab().save(setupBild);
                std::fprintf(stderr, "%s %s\n", gespeichert ? "saved" : "could not save", qPrintable(setupBild));
                f.beendenOhneFrage();
            });
        });
        setupDialog.setBesitzer(nullptr);
        if (!setupBild.isEmpty()) return gespeichert ? 0 : 1;
        if (!ergebnis) return 0;
        einrichtung = ergebnis->einrichtung;
    }
    auto sitzung = valdor::NeueSitzung(einrichtung, einstellungen);
    sitzung->dialog.sound = sound;
    if (!bild.isEmpty())
        valdor::BildschirmfotoAufnehmen(*sitzung, optionen.value(QStringLiteral("weiter")).toInt(), bild);
    // The music switch sits in the banner beside the window buttons; the music
    // starts with the main screen and stops when it closes.
    auto* musik = new valdor::MusikSteuerung(sitzung->fenster.get());
    auto* schalter = new valdor::MusikSchalter(*musik, sitzung->fenster.get());
    schalter->setGeometry(sitzung->fenster->width() - 100, 4, 38, 38);
    sitzung->fenster->beimBeenden = [musik] { musik->Stoppe(); };
    sitzung->oeffnen();
    if (bild.isEmpty()) musik->SpielBeginnt();
    return app.exec();
}
