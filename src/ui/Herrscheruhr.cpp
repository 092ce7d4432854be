#include "ui/Herrscheruhr.h"

#include <QApplication>
#include <QTimer>

#include "actions/Markt.h"
#include "herrscher/Herrscher.h"
#include "herrscher/Herrscherdialog.h"
#include "herrscher/Herrscherlauf.h"
#include "model/Spiel.h"
#include "core/Einstellungen.h"
#include "turn/Steuerung.h"
#include "ui/frmValdor.h"

namespace valdor {

namespace {

// A turn played at once still ends: far more clicks than a turn takes.
constexpr int kSofortKlicks = 5000;

}  // namespace

Herrscheruhr::Tempo Herrscheruhr::TempoVon(const std::string& e) {
    if (e == "langsam") return {700, 1500, 4000, false};
    if (e == "sofort") return {0, 0, 0, true};
    return {150, 500, 1500, false};
}

Herrscheruhr::Herrscheruhr(frmValdor& fenster, Spiel& s, herrscher::Herrscherlauf& lauf,
                           herrscher::Herrscherdialog& dialog)
    : QObject(&fenster), fenster_(fenster), s_(s), lauf_(lauf), dialog_(dialog) {
    takt_ = new QTimer(this);
    takt_->setSingleShot(true);
    connect(takt_, &QTimer::timeout, this, [this] { tick(); });
    gezeigt_.start();
}

Herrscheruhr::Tempo Herrscheruhr::tempo() const {
    return TempoVon(s_.cfg ? s_.cfg->Lies(opt::Computerzuege) : opt::Computerzuege.def);
}

bool Herrscheruhr::amZug() const { return lauf_.ZugLaeuft(); }

void Herrscheruhr::anstossen() {
    if (imTick_ || takt_->isActive() || !lauf_.AmZug()) return;
    const Tempo t = tempo();
    dialog_.pausen = !t.sofort;
    takt_->start(t.sofort ? 0 : t.klick);
}

bool Herrscheruhr::schritt(const Tempo& t) {
    // A box or the quit question of the person is open, or the rules work.
    QWidget* modal = QApplication::activeModalWidget();
    if (fenster_.beschaeftigt() || (modal && modal != fenster_.offeneAnsicht())) return false;
    if (!lauf_.AmZug()) return false;
    const std::string schirm = herrscher::Schirm(s_) + "@" + std::to_string(s_.z.i);
    if (schirm != schirm_) {
        schirm_ = schirm;
        gezeigt_.restart();
    }
    // The reveal of page 1 is watched at the slow pace, else cut short as a
    // person's key would.
    if (AnzeigeLaeuft(s_)) {
        if (!t.sofort && t.seite >= 1000) return false;
        fenster_.anzeigeBeenden();
    }
    if (!lauf_.laufend()) lauf_.Naechster();
    const herrscher::Zug& z = *lauf_.laufend();
    if (z.klick == "cmdWeiter" && !t.sofort) {
        const int warten = s_.screen.seite == 8 ? t.seite8 : t.seite;
        if (gezeigt_.elapsed() < warten) return false;
    }
    if (SteuerungVon(s_).pruefe(s_, z.klick) != Steuerung::Ergebnis::Ok) {
        // WEITER still waits for a timer of the page: the decision stands.
        if (z.klick == "cmdWeiter") return false;
    }
    fenster_.herrscherKlick(z.klick);
    lauf_.Erledigt();
    return true;
}

void Herrscheruhr::tick() {
    const Tempo t = tempo();
    dialog_.pausen = !t.sofort;
    imTick_ = true;
    bool weiter = schritt(t);
    for (int n = 0; t.sofort && weiter && n < kSofortKlicks; ++n) weiter = schritt(t);
    imTick_ = false;
    if (!lauf_.AmZug()) return;
    takt_->start(weiter ? t.klick : 100);
}

}  // namespace valdor
