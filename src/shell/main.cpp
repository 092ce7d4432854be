// Valdor II: starts the game.

#include <QApplication>
#include <QCommandLineParser>
#include <QTimer>
#include <cstdio>

#include "persistence/Einstellungsspeicher.h"
#include "persistence/Protokoll.h"
#include "persistence/SpielstandDatei.h"
#include "persistence/SpielstandDialog.h"
#include "shell/Musik.h"
#include "shell/QtKlang.h"
#include "ui/Bildschirmfoto.h"
#include "ui/Spielstart.h"
#include "ui/Stil.h"
#include "ui/frmAnfang.h"
#include "ui/frmLaden.h"
#include "ui/frmMB.h"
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
    optionen.addOption({QStringLiteral("laden"), QStringLiteral("Einen Spielstand zum Laden auswählen.")});
    optionen.addOption({QStringLiteral("screenshot-laden"), QStringLiteral("Bild des Ladedialogs speichern und beenden."),
                        QStringLiteral("datei")});
    optionen.addOption({QStringLiteral("screenshot-speichern"),
                        QStringLiteral("Bild des Speicherdialogs speichern und beenden."), QStringLiteral("datei")});
    optionen.addPositionalArgument(QStringLiteral("spielstand"), QStringLiteral("Ein Spielstand (.v2s) zum Laden."));
    optionen.process(app);

    valdor::Einstellungsspeicher einstellungen;
    const auto sound = [](const std::string& name, int mode) {
        valdor::SpieleSound(QString::fromStdString(name), mode);
    };
    const QString bild = optionen.value(QStringLiteral("screenshot"));
    const QString setupBild = optionen.value(QStringLiteral("screenshot-setup"));

    // Savegames: the dialog's rules, and an autosave at every round's start.
    valdor::SpielstandEinrichten(true);
    for (const char* art : {"screenshot-laden", "screenshot-speichern"}) {
        const QString datei = optionen.value(QString::fromLatin1(art));
        if (datei.isEmpty()) continue;
        const bool ok = valdor::LadenBildschirmfoto(std::string(art) == "screenshot-speichern", datei, einstellungen);
        std::fprintf(stderr, "%s %s\n", ok ? "saved" : "could not save", qPrintable(datei));
        return ok ? 0 : 1;
    }

    // "Ende" is "0" while the game runs and "1" after a clean exit: a "0" found
    // now means the last run did not end properly. Then the newest autosave
    // is offered.
    std::unique_ptr<valdor::Spielsitzung> sitzung;
    const bool absturz = valdor::ReadSetting(QStringLiteral("Ende"), QString()) == QStringLiteral("0");
    valdor::WriteSetting(QStringLiteral("Ende"), QStringLiteral("0"));
    struct SauberesEnde {
        ~SauberesEnde() { valdor::WriteSetting(QStringLiteral("Ende"), QStringLiteral("1")); }
    } sauber;
    bool beenden = false;
    const QStringList argumente = optionen.positionalArguments();
    if (!argumente.isEmpty()) {
        sitzung = valdor::SpielstandSitzung(argumente.first().toStdString(), einstellungen, beenden);
        if (!sitzung) return 0;
    } else if (absturz && bild.isEmpty() && setupBild.isEmpty()) {
        (void)valdor::MainLog(QStringLiteral("- game exit error -"));
        const QString auto_ = valdor::NeuesterAutosave();
        if (!auto_.isEmpty()) {
            valdor::frmMB frage(QStringLiteral("Valdor II wurde beim letzten Mal nicht richtig beendet!\r\n"
                                               "Wollen Sie das Spiel vom letzten automatisch gesicherten Stand "
                                               "fortsetzen?"),
                                QStringLiteral("Achtung!"), true, QStringLiteral("&OK"), nullptr);
            if (frage.zeigen() == valdor::MB_JA) {
                sitzung = valdor::SpielstandSitzung(auto_.toStdString(), einstellungen, beenden);
                if (beenden) return 0;
            }
        }
    }
    if (!sitzung && optionen.isSet(QStringLiteral("laden"))) {
        sitzung = valdor::LadedialogZeigen(einstellungen, beenden);
        if (!sitzung) return 0;
    }

    // The setup screen comes first; its start button hands over the entries.
    valdor::Einrichtung einrichtung = Vorgabe();
    if (bild.isEmpty() && !sitzung) {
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
    if (!sitzung) sitzung = valdor::NeueSitzung(einrichtung, einstellungen);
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
