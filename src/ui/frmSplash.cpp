/*
 * Shows the start-up splash and reports its end through fertig. SplashDauer picks the two delays.
 * The constructor chains two single-shot timers so that Timer1's expiry starts Warten and Warten's
 * expiry calls schliessen. starten centres and shows the window, fades it in when Timer1 has a
 * delay, and starts the chain. A key press can end it early. schliessen acts once: it fades out
 * over 300 ms when there was a fade-in, then hides the window and emits fertig.
 */
#include "ui/frmSplash.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QPropertyAnimation>
#include <QScreen>
#include <QTimer>

#include "ui/BildFeld.h"
#include "ui/Stil.h"

namespace valdor {

SplashZeiten SplashDauer(bool soundAn, bool messen) {
    // Measuring skips both waits and the fades. Otherwise the splash closes after 1900 + 3500 =
    // 5400 ms with sound on, or 10 + 3500 = 3510 ms without.
    if (messen) return {0, 0};
    return {soundAn ? 1900 : 10, 3500};
}

frmSplash::frmSplash(SplashZeiten zeiten, QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint), zeiten_(zeiten) {
    setObjectName(QStringLiteral("frmSplash"));
    setWindowTitle(QStringLiteral("Valdor II"));
    setFixedSize(Breite, Hoehe);
    setFocusPolicy(Qt::StrongFocus);
    auto* bild = new BildFeld(this);
    bild->setObjectName(QStringLiteral("Bild"));
    bild->setGeometry(rect());
    bild->setBild(QStringLiteral("splash"));
    bild->setVisible(bild->geladen());
    // A key anywhere ends the splash, also while the picture has the focus.
    bild->setAttribute(Qt::WA_TransparentForMouseEvents);

    timer1_ = new QTimer(this);
    timer1_->setObjectName(QStringLiteral("Timer1"));
    timer1_->setSingleShot(true);
    timer1_->setInterval(zeiten_.timer1Ms);
    warten_ = new QTimer(this);
    warten_->setObjectName(QStringLiteral("Warten"));
    warten_->setSingleShot(true);
    warten_->setInterval(zeiten_.wartenMs);
    // qOverload<> picks the start that takes no argument, which uses the interval set above.
    connect(timer1_, &QTimer::timeout, warten_, qOverload<>(&QTimer::start));
    connect(warten_, &QTimer::timeout, this, &frmSplash::schliessen);
}

void frmSplash::starten() {
    if (const QScreen* s = QGuiApplication::primaryScreen()) {
        QRect r(QPoint(0, 0), size());
        r.moveCenter(s->availableGeometry().center());
        move(r.topLeft());
    }
    // The fade-in depends only on Timer1 having a delay, so the 10 ms of a silent start still
    // fades in.
    const bool blenden = zeiten_.timer1Ms > 0;
    setWindowOpacity(blenden ? 0.0 : 1.0);
    show();
    raise();
    activateWindow();
    setFocus();
    if (blenden) {
        blende_ = new QPropertyAnimation(this, "windowOpacity", this);
        blende_->setDuration(400);
        blende_->setStartValue(0.0);
        blende_->setEndValue(1.0);
        blende_->start();
    }
    timer1_->start();
}

void frmSplash::keyPressEvent(QKeyEvent* e) {
    e->accept();
    schliessen();
}

void frmSplash::schliessen() {
    // Stops a second end when a key press and Warten's expiry both arrive.
    if (beendet_) return;
    beendet_ = true;
    timer1_->stop();
    warten_->stop();
    const auto fort = [this] {
        hide();
        emit fertig();
    };
    // With no fades, or when the window is not visible, fertig comes at once.
    if (zeiten_.timer1Ms == 0 || !isVisible()) {
        fort();
        return;
    }
    // The fade-in is stopped so the two animations do not set the opacity together, and the
    // fade-out starts from whatever opacity it had reached.
    if (blende_) blende_->stop();
    auto* aus = new QPropertyAnimation(this, "windowOpacity", this);
    aus->setDuration(300);
    aus->setStartValue(windowOpacity());
    aus->setEndValue(0.0);
    connect(aus, &QPropertyAnimation::finished, this, fort);
    aus->start();
}

void frmSplash::paintEvent(QPaintEvent*) {
    // Behind the picture, so a missing one still leaves a framed ground.
    QPainter p(this);
    p.fillRect(rect(), stil::Tinte);
    p.setRenderHint(QPainter::Antialiasing);
    stil::Goldrand(p, QRectF(rect()).adjusted(3, 3, -3, -3), 4);
    p.setPen(stil::Gold);
    p.setFont(stil::Zierschrift(56));
    p.drawText(QRect(0, 80, width(), 90), Qt::AlignCenter, QStringLiteral(" VALDOR II "));
    p.setFont(stil::Schrift(16));
    p.setPen(stil::PergamentDunkel);
    p.drawText(QRect(0, 170, width(), 30), Qt::AlignCenter, QStringLiteral("Herrschen und Handeln"));
}

}  // namespace valdor
