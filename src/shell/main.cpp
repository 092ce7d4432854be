// Valdor II: starts the game.

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <unistd.h>
#include <cstdlib>
#include <QDate>
#include <QMessageBox>
#include <QScreen>
#include <QTimer>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "persistence/Einstellungsspeicher.h"
#include "core/Einstellungen.h"
#include "core/Helfer.h"
#include "persistence/Pfade.h"
#include "persistence/Protokoll.h"
#include "persistence/SpielstandDatei.h"
#include "persistence/SpielstandDialog.h"
#include "persistence/Dateien.h"
#include "shell/Kommandozeile.h"
#include "shell/Musik.h"
#include "shell/QtKlang.h"
#include "shell/Schale.h"
#include "shell/Startpruefung.h"
#include "shell/Start.h"
#include "shell/Uebersetzung.h"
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

// The window scale ("Fenstergröße") goes to Qt as QT_SCALE_FACTOR, which Qt
// reads when the application object is created: every window, font and
// picture is then drawn larger at full sharpness. A factor the user set in
// his environment wins.
//
// "auto" needs the screen's size, and only a running Qt application can tell
// it (on X11, Wayland and the rest alike). Asking a throw-away
// QGuiApplication first costs a second connection to the display, about
// 100 ms measured against 120 ms for a whole minimal Qt program, on every
// start. So the available size is remembered in the user folder:
// a start uses the remembered size, and once the real application exists it
// compares. A changed screen is remembered anew; only when it changes the
// chosen step, the program starts itself once more before any window or
// lock exists. Without a remembered size (the first start, a cleared cache)
// the throw-away application asks. A fixed percentage needs the size too:
// it is lowered when the game's largest window would not fit at it.
struct Skalenwahl {
    std::string wert;
    int prozent = 100;
    bool gemerkt = false;  // chosen from the remembered size
};

QString BildschirmMerker() { return valdor::BenutzerOrdner() + QStringLiteral("/bildschirm.txt"); }

QSize GemerkterBildschirm() {
    const valdor::Leseergebnis r = valdor::DateiLesen(BildschirmMerker(), 4096);
    if (r.fehler != valdor::Lesefehler::Keiner || r.zuGross) return {};
    const QList<QByteArray> teile = r.bytes.simplified().split(' ');
    if (teile.size() != 2) return {};
    const QSize g(teile[0].toInt(), teile[1].toInt());
    return g.width() > 0 && g.height() > 0 ? g : QSize();
}

void BildschirmMerken(const QSize& frei) {
    QDir().mkpath(QFileInfo(BildschirmMerker()).path());
    (void)valdor::GanzSchreiben(BildschirmMerker(),
                                QByteArray::number(frei.width()) + ' ' + QByteArray::number(frei.height()) + '\n');
}

Skalenwahl FensterskalaSetzen(int argc, char** argv) {
    Skalenwahl w;
    if (qEnvironmentVariableIsSet("QT_SCALE_FACTOR")) return w;
    valdor::Einstellungsspeicher e;
    w.wert = e.Lies(valdor::opt::Fenstergroesse);
    QSize frei = GemerkterBildschirm();
    w.gemerkt = frei.isValid();
    if (!w.gemerkt) {
        // The probe works on a copy of the arguments, so Qt's own options
        // (-platform …) stay on the real line.
        std::vector<char*> kopie(argv, argv + argc);
        kopie.push_back(nullptr);
        int n = argc;
        QGuiApplication probe(n, kopie.data());
        if (const QScreen* s = QGuiApplication::primaryScreen()) frei = s->availableGeometry().size();
        if (frei.isValid()) BildschirmMerken(frei);
    }
    // Without a screen size a step the user set is taken as it is.
    const int fest = valdor::FesteFensterskala(w.wert);
    w.prozent = !frei.isValid() && fest ? fest : valdor::Fensterskala(w.wert, frei.width(), frei.height());
    if (w.prozent != 100) qputenv("QT_SCALE_FACTOR", QByteArray::number(w.prozent / 100.0));
    return w;
}

// With the real application: was the remembered screen the real one? When a
// new size asks for another step, the program starts anew (once).
void FensterskalaPruefen(const Skalenwahl& w, bool neuGestartet, char** urArgumente) {
    if (!w.gemerkt) return;
    const QScreen* s = QGuiApplication::primaryScreen();
    if (!s) return;
    const QSize frei = (QSizeF(s->availableGeometry().size()) * (w.prozent / 100.0)).toSize();
    const QSize alt = GemerkterBildschirm();
    if (std::abs(frei.width() - alt.width()) <= 2 && std::abs(frei.height() - alt.height()) <= 2) return;
    BildschirmMerken(frei);
    if (valdor::Fensterskala(w.wert, frei.width(), frei.height()) == w.prozent) return;
    if (neuGestartet) return;
    qunsetenv("QT_SCALE_FACTOR");
    qputenv("VALDOR_SKALA_NEU", "1");
    execv("/proc/self/exe", urArgumente);
    // Not possible here: this run keeps its step, the next one fits.
    qunsetenv("VALDOR_SKALA_NEU");
}

}  // namespace

int main(int argc, char** argv) {
    // --help and --version need no display: decided before Qt starts.
    const valdor::Kommandozeile vorab = valdor::LeseKommandozeile(std::vector<std::string>(argv + 1, argv + argc));
    if (vorab.art == valdor::Kommandozeile::Art::Hilfe) {
        std::fputs(valdor::Hilfetext("ValdorII").c_str(), stdout);
        return 0;
    }
    if (vorab.art == valdor::Kommandozeile::Art::Version) {
        std::printf("Valdor II %s\n", valdor::Versionstext().c_str());
        return 0;
    }

    // Review pictures are taken at the design size.
    Skalenwahl skala;
    if (!vorab.Entwickler() && vorab.art == valdor::Kommandozeile::Art::Spiel) skala = FensterskalaSetzen(argc, argv);
    // QApplication takes its own options off argv; a new start needs them all.
    std::vector<char*> urArgumente(argv, argv + argc);
    urArgumente.push_back(nullptr);
    // A start that was made for a new scale is not repeated.
    const bool neuGestartet = qEnvironmentVariableIsSet("VALDOR_SKALA_NEU");
    qunsetenv("VALDOR_SKALA_NEU");

    QApplication app(argc, argv);
    FensterskalaPruefen(skala, neuGestartet, urArgumente.data());
    QApplication::setApplicationName(QStringLiteral("ValdorII"));
    valdor::stil::Anwenden(app);
    valdor::QtDeutschLaden(app);
    // Qt has taken its own options (-platform, -style …) off the line by now.
    const valdor::Kommandozeile kz = valdor::LeseKommandozeile(Argumente(QApplication::arguments()));

    valdor::Einstellungsspeicher einstellungen;
    const auto sound = [](const std::string& name, int mode) {
        valdor::SpieleSound(QString::fromStdString(name), mode);
    };
    const QString bild = QString::fromStdString(kz.screenshot);
    const QString setupBild = QString::fromStdString(kz.screenshotSetup);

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
        for (const auto& [menue, datei] :
             {std::pair{false, kz.screenshotSplash}, std::pair{true, kz.screenshotMenue}}) {
            if (datei.empty()) continue;
            const QString pfad = QString::fromStdString(datei);
            const bool ok = menue ? valdor::MenueBildschirmfoto(einstellungen, pfad) : valdor::SplashBildschirmfoto(pfad);
            std::fprintf(stderr, "%s %s\n", ok ? "saved" : "could not save", qPrintable(pfad));
            return ok ? 0 : 1;
        }
    }

    StartDialog startDialog;
    einstellungen.nichtGespeichert = [&startDialog] {
        startDialog.ShowMessageBox(
            valdor::Zeilen({"Die Einstellungen konnten nicht gespeichert werden!",
                            valdor::EinstellungsDatei().toStdString(),
                            "Ist der Datenträger voll oder schreibgeschützt?"}),
            "Achtung!", false);
    };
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

    if (!kz.Entwickler()) {
        const std::vector<std::string> fehlt = valdor::FehlendeDateien(valdor::ProgrammOrdner());
        if (!fehlt.empty()) {
            for (const std::string& f : fehlt)
                std::fprintf(stderr, "%s/%s fehlt\n", qPrintable(valdor::ProgrammOrdner()), f.c_str());
            std::fprintf(stderr, "Achtung: %s\n", valdor::FehlerBeimLaden().c_str());
            QMessageBox::critical(nullptr, QStringLiteral("Achtung"), QString::fromStdString(valdor::FehlerBeimLaden()));
            return 1;
        }
        // Splash, background, menu and game run on the event loop; the
        // program ends when the flow says so, not with its last window.
        app.setQuitOnLastWindowClosed(false);
        valdor::Schale schale(einstellungen, startDialog, kz);
        schale.sound = sound;
        schale.starten();
        return app.exec();
    }

    // What is left are the review pictures of the setup screen and the main
    // screen: no run of the game, so no settings, no logs, no menu.
    valdor::Einrichtung einrichtung = Vorgabe();
    // Computer rulers in the rows after the first.
    if (kz.computer > 0) {
        einrichtung.anzahl = kz.computer + 1;
        for (int k = 1; k <= kz.computer; ++k) {
            const auto n = static_cast<std::size_t>(k);
            einrichtung.computer[n] = true;
            einrichtung.staerke[n] = k;
            einrichtung.namen[n] = valdor::Anfang::NAMEN_MANN[n];
            einrichtung.laender[n] = valdor::Anfang::LAENDER[n];
        }
    }
    if (!setupBild.isEmpty()) {
        valdor::QtSpielerdialog setupDialog;
        bool gespeichert = false;
        (void)valdor::SpielEinrichten(setupDialog, &einstellungen, nullptr, [&](valdor::frmAnfang& f) {
            setupDialog.setBesitzer(&f);
            if (kz.computer > 0) {
                valdor::Anfang& a = f.regeln();
                a.SpielerZahl(kz.computer + 1);
                a.NameGesetzt(1, "Karl");
                a.LandWaehlen(1, "Bayern");
                for (int r = 2; r <= kz.computer + 1; ++r) {
                    a.ArtWaehlen(r, true);
                    a.StaerkeWaehlen(r, r - 1);
                }
                f.aktualisieren();
            }
            // Once the caption ticker is done, the window is saved and closed.
            QTimer::singleShot(2600, &f, [&] {
                gespeichert = f.grab().save(setupBild);
                std::fprintf(stderr, "%s %s\n", gespeichert ? "saved" : "could not save", qPrintable(setupBild));
                f.beendenOhneFrage();
            });
        });
        setupDialog.setBesitzer(nullptr);
        return gespeichert ? 0 : 1;
    }
    auto sitzung = valdor::NeueSitzung(einrichtung, einstellungen);
    valdor::BildschirmfotoAufnehmen(*sitzung, kz.weiter, bild);
    auto* musik = new valdor::MusikSteuerung(sitzung->fenster.get());
    auto* schalter = new valdor::MusikSchalter(*musik, sitzung->fenster.get());
    schalter->setGeometry(sitzung->fenster->width() - 100, 4, 38, 38);
    sitzung->fenster->beimBeenden = [musik] { musik->Stoppe(); };
    sitzung->oeffnen();
    return app.exec();
}
