/*
 * Runs the program from the splash to its end and takes the developer pictures of the splash and
 * the menu. starten shows the splash, and its fertig signal leads to menuePhase, which builds the
 * background and menu, runs the crash test, and then either loads a savegame or shows the menu for
 * neuesSpiel, laden or netzwerk. Each of these ends in spielBeginnen, and closing the game window
 * queues spielZuEnde. hg_, menue_, menueFenster_ and sitzung_ are shared by these steps, and
 * laeuft_ with beendet_ keeps Beenden to one call.
 */
#include "shell/Schale.h"
#include "core/Einstellungen.h"

#include <QCoreApplication>
#include <QDate>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QScreen>
#include <QTextStream>
#include <QTimer>

#include "persistence/Dateien.h"
#include "persistence/Pfade.h"
#include "persistence/Protokoll.h"
#include "persistence/SpielstandDatei.h"
#include "shell/Musik.h"
#include "shell/Start.h"
#include "ui/Spielstart.h"
#include "ui/frmAnfang.h"
#include "ui/frmHG.h"
#include "ui/frmInfo.h"
#include "ui/frmOptions.h"
#include "ui/frmTip.h"
#include "ui/frmLaden.h"
#include "ui/frmChat.h"
#include "ui/frmNetz.h"
#include "ui/frmNetzInfo.h"
#include "ui/Tafellage.h"
#include "ui/frmSpiel.h"
#include "ui/frmSplash.h"
#include "ui/frmValdor.h"

namespace valdor {

namespace {

// Runs a nested event loop so windows paint and timers fire while clicks and keys are held back;
// zero or negative ms returns at once.
void Warten(int ms) {
    if (ms <= 0) return;
    QEventLoop w;
    QTimer::singleShot(ms, &w, &QEventLoop::quit);
    w.exec(QEventLoop::ExcludeUserInputEvents);
}

QString ImProgrammOrdner(const std::string& datei) {
    return ProgrammOrdner() + QLatin1Char('/') + QString::fromStdString(datei);
}

}  // namespace

Schale::Schale(Einstellungen& cfg, Spielerdialog& startDialog, const Kommandozeile& kz)
    : cfg_(cfg), startDialog_(startDialog), kz_(kz), version_(Versionstext()) {
    // Looks up the public sound hook at each call, so it may be set after construction.
    menueDialog_.sound = [this](const std::string& name, int mode) {
        if (sound) sound(name, mode);
    };
    dienste_.ui = &menueDialog_;
    dienste_.cfg = &cfg_;
    dienste_.zufall = &zufall_;
    // Only local files and web pages, as everywhere in the game.
    dienste_.browser = HilfeAdresseOeffnen;
    dienste_.textdatei = [](const std::string& datei, std::vector<std::string>& zeilen) {
        return TextdateiLesen(ImProgrammOrdner(datei), zeilen);
    };
    dienste_.vorhanden = [](const std::string& datei) { return QFileInfo::exists(ImProgrammOrdner(datei)); };
}

// Beenden still runs here only if the menu phase was reached and it has not run yet.
Schale::~Schale() {
    // The game's windows go before the background they are laid over.
    sitzung_.reset();
    beenden();
}

bool Schale::mitHintergrund() const { return cfg_.An(opt::HG_Spiel); }

void Schale::beenden() {
    // Beenden is called at most once, and never before menuePhase has set laeuft_, so a run that
    // ends during the splash skips it.
    if (!laeuft_ || beendet_) return;
    beendet_ = true;
    Beenden(cfg_, kz_.debug);
}

void Schale::ende(int code) {
    beenden();
    // A caller-set programmEnde replaces leaving the Qt event loop.
    if (programmEnde) programmEnde(code);
    else QCoreApplication::exit(code);
}

void Schale::starten() {
    StartEinstellungen(cfg_, version_, QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")).toStdString());
    splashZeigen();
}

void Schale::splashZeigen() {
    const bool soundAn = cfg_.An(opt::Sound);
    splash_ = std::make_unique<frmSplash>(SplashDauer(soundAn, kz_.messen));
    connect(splash_.get(), &frmSplash::fertig, this, [this] {
        (void)SchreibeLaufKoepfe(QString::fromStdString(version_), kz_.debug);
        // Deleted later: the signal comes from the splash itself.
        splash_.release()->deleteLater();
        menuePhase();
    });
    // The start sound plays only with sound on, outside a timing run, and when a sound hook is
    // set.
    if (soundAn && !kz_.messen && sound) sound("valdor2.wav", 1);
    splash_->starten();
}

void Schale::menueAufbauen() {
    // menue_ must exist before menueFenster_, which keeps a reference to it, and before the dialog
    // gets its owner window.
    menue_ = std::make_unique<Hauptmenue>(dienste_);
    menueFenster_ = std::make_unique<frmSpiel>(*menue_);
    menueDialog_.setBesitzer(menueFenster_.get());
    Hauptmenue& m = *menue_;
    m.neuesSpiel = [this] { neuesSpiel(); };
    m.laden = [this] { laden(); };
    m.netzwerk = [this] { netzwerk(); };
    m.optionen = [this] {
        OptionenAufrufe a;
        a.hintergrundWechsel = [this](bool an) { menue_->HintergrundWechsel(an); };
        // The background reads its picture and opacity anew when shown again.
        const auto auffrischen = [this] {
            if (hg_ && hg_->isVisible()) hg_->zeigen();
        };
        a.transparenz = [auffrischen](int) { auffrischen(); };
        a.hintergrundBild = [auffrischen](int) { auffrischen(); };
        OptionenZeigen(menueFenster_.get(), dienste_, a);
    };
    m.tipps = [this] { TippsZeigen(menueFenster_.get(), dienste_, false); };
    m.info = [this] { InfoZeigen(menueFenster_.get(), dienste_, version_); };
    m.beendenProzedur = [this] { beenden(); };
    // With byeBye, the background shows its farewell after the menu is hidden.
    m.schliessen = [this](bool byeBye) {
        menueFenster_->hide();
        if (byeBye && hg_) {
            hg_->zeigen();
            hg_->byeBye(true);
        }
    };
    m.programmEnde = [this] { ende(0); };
    m.hintergrundSchalten = [this](bool an) { hintergrundSchalten(an); };
    if (hg_) hg_->besitze(menueFenster_.get());
    // In a timing run the program ends as soon as the menu window reports it has been shown.
    if (kz_.messen) {
        connect(menueFenster_.get(), &frmSpiel::gezeigt, this, [this] { ende(0); });
    }
}

void Schale::menuePhase() {
    if (mitHintergrund()) {
        hg_ = std::make_unique<frmHG>(cfg_);
        // A game from the command line loads over the background; otherwise the
        // background fades in behind the menu once the menu is on the screen.
        if (!kz_.spielstand.empty()) hg_->zeigen();
    }
    menueAufbauen();
    // The crash test; from here on this run counts as running.
    absturz_ = Absturztest(cfg_, startDialog_, !kz_.spielstand.empty());
    laeuft_ = true;

    if (!kz_.spielstand.empty()) {
        menue_->SpielWirdGeladen();
        menueFenster_->aktualisieren();
        // With a background the menu stays hidden while loading; without one the menu window shows
        // the loading state, and Warten(100) lets it paint.
        if (!hg_) {
            menueFenster_->show();
            menueFenster_->zentrieren();
        }
        Warten(100);
        bool beenden = false;
        auto s = SpielstandSitzung(kz_.spielstand, cfg_, beenden);
        // A savegame that does not load ends the program after its message.
        if (!s) {
            ende(0);
            return;
        }
        spielBeginnen(std::move(s));
        return;
    }

    // The first-start greeting comes only on a plain start; without a screen, frmValdor::Breite
    // stands for the width.
    if (!kz_.mitArgument && !kz_.debug) {
        const QScreen* schirm = QGuiApplication::primaryScreen();
        const int breite = schirm ? schirm->geometry().width() : frmValdor::Breite;
        if (!ErsterStart(cfg_, startDialog_, breite, InstPfadStandard().toStdString())) {
            ende(0);
            return;
        }
    }
    menue_->Laden(version_, kz_.mitArgument, kz_.debug, absturz_);
    menueFenster_->aktualisieren();
    if (hg_ && !hg_->isVisible()) {
        // A single-shot connection and a zero-length timer let the background appear only after
        // the menu is on screen. The conditions are checked again, because by then the menu may
        // have been hidden or the background shown. The menu is then raised above the background.
        connect(
            menueFenster_.get(), &frmSpiel::gezeigt, this,
            [this] {
                QTimer::singleShot(0, this, [this] {
                    if (!hg_ || hg_->isVisible() || !menueFenster_ || !menueFenster_->isVisible()) return;
                    hg_->zeigen();
                    menueFenster_->raise();
                    menueFenster_->activateWindow();
                });
            },
            Qt::SingleShotConnection);
    }
    menueFenster_->show();
    menueFenster_->zentrieren();
    menueFenster_->raise();
    menueFenster_->activateWindow();

    if (absturz_ && !kz_.messen) {
        // After a crash the newest autosave is offered.
        const QString auto_ = NeuesterAutosave();
        if (!auto_.isEmpty() &&
            startDialog_.ShowMessageBox("Wollen Sie das Spiel vom letzten automatisch gesicherten Stand "
                                        "fortsetzen?",
                                        "Achtung!", true) == MB_JA) {
            // A refused or failing autosave falls through to the normal menu and the --laden
            // check; only the beenden flag ends the program.
            bool beenden = false;
            auto s = SpielstandSitzung(auto_.toStdString(), cfg_, beenden);
            if (beenden) {
                ende(0);
                return;
            }
            if (s) {
                spielBeginnen(std::move(s));
                return;
            }
        }
    }
    if (kz_.laden) laden();
}

void Schale::neuesSpiel() {
    menueFenster_->hide();
    QtSpielerdialog setupDialog;
    setupDialog.sound = sound;
    // The callback gives the setup window to the dialog as owner and to the background, so they
    // stay together.
    auto ergebnis = SpielEinrichten(setupDialog, &cfg_, nullptr, [&](frmAnfang& f) {
        setupDialog.setBesitzer(&f);
        if (hg_) hg_->besitze(&f);
    });
    if (!ergebnis) {
        // The player ended the program from the setup screen.
        ende(0);
        return;
    }
    spielBeginnen(NeueSitzung(ergebnis->einrichtung, cfg_));
}

// The command line wins over VALDOR_PORT, which must lie in 1..65535; for example,
// VALDOR_PORT=70000 parses but falls back to netz::PORT.
int Schale::netzPort() const {
    if (kz_.port > 0) return kz_.port;
    bool ok = false;
    const int p = qEnvironmentVariableIntValue("VALDOR_PORT", &ok);
    return ok && p > 0 && p < 65536 ? p : netz::PORT;
}

void Schale::netzwerk() {
    auto transport = std::make_unique<netz::TcpTransport>();
    auto sitzung = NetzDialogZeigen(menueFenster_.get(), dienste_, *transport, version_, netzPort(), &logs_, kz_.debug);
    if (!sitzung) return;  // "&Abbruch": back to the menu
    menueFenster_->hide();
    // The menu is hidden and Warten(500) lets the screen settle before the setup opens.
    Warten(500);
    QtSpielerdialog setupDialog;
    setupDialog.sound = sound;
    sitzung->ui = &setupDialog;
    auto ergebnis = SpielEinrichten(
        setupDialog, &cfg_, nullptr,
        [&](frmAnfang& f) {
            setupDialog.setBesitzer(&f);
            if (hg_ && hg_->isVisible()) hg_->besitze(&f);
        },
        sitzung.get());
    if (!ergebnis) {
        // The host closed the setup ("Ende" went out), or a connection was
        // lost: the program ends shortly after.
        sitzung.reset();
        transport->Warten(600);
        ende(0);
        return;
    }
    auto s = NeueSitzung(ergebnis->einrichtung, cfg_);
    // The transport and the network session move into the game session, which keeps them for the
    // whole game.
    s->netzAnbinden(std::move(transport), std::move(sitzung));
    spielBeginnen(std::move(s));
}

void Schale::laden() {
    bool beenden = false;
    auto s = LadedialogZeigen(cfg_, beenden);
    if (beenden) {
        ende(0);
        return;
    }
    // A cancelled load dialog simply leaves the menu where it was.
    if (s) spielBeginnen(std::move(s));
}

void Schale::spielBeginnen(std::unique_ptr<Spielsitzung> s) {
    // Any earlier session is released here; the menu is hidden but kept.
    sitzung_ = std::move(s);
    if (menueFenster_) menueFenster_->hide();
    frmValdor& f = *sitzung_->fenster;
    sitzung_->dialog.sound = sound;
    if (hg_) hg_->besitze(&f);
    f.hintergrundMinimieren = [this, &f] {
        f.showMinimized();
        if (hg_) hg_->showMinimized();
    };
    // The music switch sits in the banner beside the window buttons; the music
    // starts with the main screen and stops when it closes.
    auto* musik = new MusikSteuerung(&f);
    auto* schalter = new MusikSchalter(*musik, &f);
    // A 38 by 38 area placed 100 px from the window's right edge and 4 px from its top.
    schalter->setGeometry(f.width() - 100, 4, 38, 38);
    f.beimBeenden = [this, musik] {
        musik->Stoppe();
        // The farewell comes alone on the screen.
        if (hg_ && cfg_.An(opt::HG_Spiel)) hg_->hide();
    };
    // Queued by a zero-length timer, so spielZuEnde runs after the window's own close handling has
    // finished.
    f.geschlossen = [this] { QTimer::singleShot(0, this, &Schale::spielZuEnde); };
    sitzung_->oeffnen();
    // A network game's panels beside the main window and above it.
    if (sitzung_->chatFenster && sitzung_->infoFenster && !sitzung_->spiel.ende.SpielVorbei)
        NetzTafelnZeigen(*sitzung_->chatFenster, *sitzung_->infoFenster, f);
    // Music starts last, after the window and any network panels are open.
    musik->SpielBeginnt();
}

void Schale::spielZuEnde() {
    // The game showed its farewell before its window closed.
    beenden();
    // The 500 ms pause lets the farewell finish before the program exits.
    QTimer::singleShot(500, this, [this] { ende(0); });
}

void Schale::hintergrundSchalten(bool an) {
    // The menu is hidden while the background changes, then shown and raised above it again.
    menueFenster_->hide();
    if (an) {
        // The background is created on the first switch-on, since menuePhase makes it only when
        // the setting is on.
        if (!hg_) hg_ = std::make_unique<frmHG>(cfg_);
        hg_->zeigen();
        hg_->besitze(menueFenster_.get());
    } else if (hg_) {
        hg_->besitze(menueFenster_.get(), false);
        hg_->hide();
    }
    menueFenster_->show();
    menueFenster_->raise();
    menueFenster_->activateWindow();
}

}  // namespace valdor

namespace valdor {

bool SplashBildschirmfoto(const QString& datei) {
    // Uses the same duration as a timing run without sound; the picture is grabbed after
    // Warten(300), before any timed end.
    frmSplash s(SplashDauer(false, true));
    if (const QScreen* schirm = QGuiApplication::primaryScreen()) {
        QRect r(QPoint(0, 0), s.size());
        r.moveCenter(schirm->availableGeometry().center());
        s.move(r.topLeft());
    }
    s.show();
    Warten(300);
    return s.grab().save(datei);
}

bool MenueBildschirmfoto(Einstellungen& cfg, const QString& datei) {
    // Only cfg is set in the services, enough to load and draw the menu; it loads as a start with
    // arguments, no debug and no crash.
    Schalendienste d;
    d.cfg = &cfg;
    Hauptmenue m(d);
    m.Laden(Versionstext(), true, false, false);
    frmHG hg(cfg);
    const bool mitHg = cfg.An(opt::HG_Spiel);
    if (mitHg) hg.zeigen();
    frmSpiel f(m);
    if (mitHg) hg.besitze(&f);
    f.show();
    f.zentrieren();
    Warten(800);
    // Composed by hand: a translucent window only shows as such where a
    // compositor draws it, and a review picture must not depend on one.
    const QScreen* schirm = QGuiApplication::primaryScreen();
    // Without a screen, an area of 1280 by 800 is assumed.
    const QRect ganz = schirm ? schirm->geometry() : QRect(0, 0, 1280, 800);
    QImage bild(ganz.size(), QImage::Format_RGB32);
    bild.fill(Qt::black);
    QPainter p(&bild);
    if (mitHg) {
        p.setOpacity(hg.windowOpacity());
        // Positions are taken relative to the screen's top-left, so windows on a screen away from
        // the origin still land in the image.
        p.drawPixmap(hg.geometry().topLeft() - ganz.topLeft(), hg.grab());
        p.setOpacity(1.0);
    }
    p.drawPixmap(f.geometry().topLeft() - ganz.topLeft(), f.grab());
    p.end();
    return bild.save(datei);
}

}  // namespace valdor
