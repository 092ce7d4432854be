// Valdor II: starts the game.

#include <QApplication>
#include <QDate>
#include <QMessageBox>
#include <QScreen>
#include <QTimer>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "persistence/Einstellungsspeicher.h"
#include "persistence/Pfade.h"
#include "persistence/Protokoll.h"
#include "persistence/SpielstandDatei.h"
#include "persistence/SpielstandDialog.h"
#include "shell/Kommandozeile.h"
#include "shell/Musik.h"
#include "shell/QtKlang.h"
#include "shell/Start.h"
#include "ui/Bildschirmfoto.h"
#include "ui/Spielstart.h"
#include "ui/QtSpielerdialog.h"
#include "ui/Stil.h"
#include "ui/frmAnfang.h"
#include "ui/frmLaden.h"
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

// The boxes of the start also go to the terminal, so a player who started the
// game there sees why it ended.
class StartDialog : public valdor::QtSpielerdialog {
public:
    int ShowMessageBox(const std::string& text, const std::string& title, bool frage,
                       const std::string& okCaption = "&OK") override {
        std::fprintf(stderr, "%s: %s\n", title.c_str(), text.c_str());
        return QtSpielerdialog::ShowMessageBox(text, title, frage, okCaption);
    }
};

std::vector<std::string> Argumente(const QStringList& liste) {
    std::vector<std::string> v;
    for (qsizetype n = 1; n < liste.size(); ++n) v.push_back(liste[n].toStdString());
    return v;
}

}  // namespace

int main(int argc, char** argv) {
    // --help and --version need no display: decided before Qt starts.
    {
        const valdor::Kommandozeile vorab = valdor::LeseKommandozeile(std::vector<std::string>(argv + 1, argv + argc));
        if (vorab.art == valdor::Kommandozeile::Art::Hilfe) {
            std::fputs(valdor::Hilfetext("ValdorII").c_str(), stdout);
            return 0;
        }
        if (vorab.art == valdor::Kommandozeile::Art::Version) {
            std::printf("Valdor II %s\n", valdor::Versionstext().c_str());
            return 0;
        }
    }

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("ValdorII"));
    valdor::stil::Anwenden(app);
    // Qt has taken its own options (-platform, -style …) off the line by now.
    const valdor::Kommandozeile kz = valdor::LeseKommandozeile(Argumente(QApplication::arguments()));

    valdor::Einstellungsspeicher einstellungen;
    const auto sound = [](const std::string& name, int mode) {
        valdor::SpieleSound(QString::fromStdString(name), mode);
    };
    const QString bild = QString::fromStdString(kz.screenshot);
    const QString setupBild = QString::fromStdString(kz.screenshotSetup);

    // Savegames: the dialog's rules, and an autosave at every round's start.
    valdor::SpielstandEinrichten(true);
    // The review pictures are no runs of the game: no lock, no settings.
    if (kz.art == valdor::Kommandozeile::Art::Spiel) {
        for (const auto& [speichern, datei] :
             {std::pair{false, kz.screenshotLaden}, std::pair{true, kz.screenshotSpeichern}}) {
            if (datei.empty()) continue;
            const QString pfad = QString::fromStdString(datei);
            const bool ok = valdor::LadenBildschirmfoto(speichern, pfad, einstellungen);
            std::fprintf(stderr, "%s %s\n", ok ? "saved" : "could not save", qPrintable(pfad));
            return ok ? 0 : 1;
        }
    }

    StartDialog startDialog;
    std::optional<valdor::Einzelinstanz> einzeln;
    if (!kz.Entwickler()) {
        einzeln.emplace();
        switch (einzeln->Sperren()) {
        case valdor::Einzelinstanz::Frei: break;
        case valdor::Einzelinstanz::Belegt:
            startDialog.ShowMessageBox(valdor::LAEUFT_BEREITS, "Achtung!", false, "&OK");
            return 1;
        case valdor::Einzelinstanz::Fehler:
            // An unwritable user folder is no reason to keep the player out.
            std::fprintf(stderr, "%s: Sperre nicht möglich, Valdor II startet ohne sie\n",
                         qPrintable(valdor::Einzelinstanz::SperrDatei()));
            break;
        }
    }
    if (kz.art == valdor::Kommandozeile::Art::Abgelehnt) {
        std::fprintf(stderr, "%s: Diese Datei kann nicht geladen werden! (ValdorII --help)\n", kz.abgelehnt.c_str());
        QMessageBox::information(nullptr, QStringLiteral("Valdor II"),
                                 QStringLiteral("Diese Datei kann nicht geladen werden!"));
        return 1;
    }

    std::unique_ptr<valdor::Spielsitzung> sitzung;
    // From here on every way out of main is a clean end of the run.
    struct SauberesEnde {
        valdor::Einstellungen& e;
        bool debug;
        bool aktiv = false;
        ~SauberesEnde() {
            if (aktiv) valdor::Beenden(e, debug);
        }
    } sauber{einstellungen, kz.debug};
    bool beenden = false;
    if (!kz.Entwickler()) {
        const std::string version = valdor::Versionstext();
        valdor::StartEinstellungen(einstellungen, version,
                                   QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")).toStdString());
        (void)valdor::SchreibeLaufKoepfe(QString::fromStdString(version), kz.debug);
        const bool absturz = valdor::Absturztest(einstellungen, startDialog, !kz.spielstand.empty());
        sauber.aktiv = true;
        if (!kz.mitArgument && !kz.debug) {
            const QScreen* schirm = QGuiApplication::primaryScreen();
            const int breite = schirm ? schirm->geometry().width() : valdor::frmValdor::Breite;
            if (!valdor::ErsterStart(einstellungen, startDialog, breite, valdor::InstPfadStandard().toStdString()))
                return 0;
        }
        if (!kz.spielstand.empty()) {
            sitzung = valdor::SpielstandSitzung(kz.spielstand, einstellungen, beenden);
            if (!sitzung) return 0;
        } else if (absturz) {
            // After a crash the newest autosave is offered.
            const QString auto_ = valdor::NeuesterAutosave();
            if (!auto_.isEmpty() &&
                startDialog.ShowMessageBox("Wollen Sie das Spiel vom letzten automatisch gesicherten Stand "
                                           "fortsetzen?",
                                           "Achtung!", true) == valdor::MB_JA) {
                sitzung = valdor::SpielstandSitzung(auto_.toStdString(), einstellungen, beenden);
                if (beenden) return 0;
            }
        }
    }
    if (!sitzung && kz.laden) {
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
        valdor::BildschirmfotoAufnehmen(*sitzung, kz.weiter, bild);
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
