/*
 * Shows the closing splash and reports when it is done. The constructor makes a frameless,
 * always-on-top splash window and a single-shot Timer1 wired to ende. starten centres the window,
 * shows it with an optional 400 ms fade-in and starts the timer. ende can be reached from the
 * timer, a mouse release or a key, and emits fertig at most once. ausblenden is a separate step
 * that fades the window from its current opacity, hides it and then runs the caller's callback.
 * Everything visible is painted in paintEvent; there are no child widgets.
 */
#include "ui/frmSplashEnd.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QPropertyAnimation>
#include <QScreen>
#include <QTimer>

#include "ui/Stil.h"

namespace valdor {

const char* const frmSplashEnd::CREDIT = "ein Spiel von Freunden des Valdor-Landes";

frmSplashEnd::frmSplashEnd(QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
    setObjectName(QStringLiteral("frmSplashEnd"));
    setWindowTitle(QStringLiteral("Valdor II"));
    setFixedSize(Breite, Hoehe);
    // Strong focus together with setFocus in starten lets key presses reach keyPressEvent and end
    // the splash.
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    timer1_ = new QTimer(this);
    timer1_->setObjectName(QStringLiteral("Timer1"));
    timer1_->setSingleShot(true);
    timer1_->setInterval(TIMER1_MS);
    // Single-shot, so ende is reached from the timer at most once per start.
    connect(timer1_, &QTimer::timeout, this, &frmSplashEnd::ende);
}

void frmSplashEnd::starten(bool einblenden) {
    // Without a primary screen the window keeps its current position and is only shown.
    if (const QScreen* s = QGuiApplication::primaryScreen()) {
        QRect r(QPoint(0, 0), size());
        r.moveCenter(s->availableGeometry().center());
        move(r.topLeft());
    }
    // Opacity is set to 0 before show so the window does not appear fully for a moment before the
    // fade-in begins.
    setWindowOpacity(einblenden ? 0.0 : 1.0);
    show();
    raise();
    activateWindow();
    setFocus();
    if (einblenden) {
        auto* ein = new QPropertyAnimation(this, "windowOpacity", this);
        ein->setDuration(400);
        ein->setStartValue(0.0);
        ein->setEndValue(1.0);
        ein->start(QAbstractAnimation::DeleteWhenStopped);
    }
    timer1_->start();
}

void frmSplashEnd::ausblenden(const std::function<void()>& danach) {
    auto* aus = new QPropertyAnimation(this, "windowOpacity", this);
    aus->setDuration(400);
    // The fade starts from the current opacity, so an ausblenden during the fade-in continues from
    // the partly faded value instead of jumping to full opacity.
    aus->setStartValue(windowOpacity());
    aus->setEndValue(0.0);
    // danach is captured by value; an empty function is skipped, so the window is then only
    // hidden.
    connect(aus, &QPropertyAnimation::finished, this, [this, danach] {
        hide();
        if (danach) danach();
    });
    aus->start(QAbstractAnimation::DeleteWhenStopped);
}

void frmSplashEnd::ende() {
    // The timer, a click and a key all lead here; the flag keeps fertig to a single emission.
    if (beendet_) return;
    beendet_ = true;
    timer1_->stop();
    emit fertig();
}

void frmSplashEnd::mouseReleaseEvent(QMouseEvent*) { ende(); }

void frmSplashEnd::keyPressEvent(QKeyEvent* e) {
    e->accept();
    ende();
}

void frmSplashEnd::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect(), Qt::black);
    // The frame with its caption set into the top line.
    const QRectF rahmen = QRectF(rect()).adjusted(18, 26, -18, -18);
    const QFont kopf = stil::Zierschrift(16);
    const QString titel = QStringLiteral("BYE BYE ...");
    // 16 px are added so the black gap leaves 8 px of space on each side of the caption.
    const int titelBreite = QFontMetrics(kopf).horizontalAdvance(titel) + 16;
    p.setPen(QPen(stil::GoldDunkel, 2));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(rahmen, 6, 6);
    // The 24 px gap is centred on the frame's top line (top - 12), and filling it black cuts the
    // line where the caption sits.
    const QRectF luecke(rahmen.left() + 16, rahmen.top() - 12, titelBreite, 24);
    p.fillRect(luecke, Qt::black);
    p.setFont(kopf);
    p.setPen(stil::Gold);
    p.drawText(luecke, Qt::AlignCenter, titel);

    p.setFont(stil::Zierschrift(44));
    p.drawText(QRectF(rahmen.left(), rahmen.top() + 24, rahmen.width(), 70), Qt::AlignCenter,
               QStringLiteral(" VALDOR II "));
    p.setFont(stil::Schrift(15));
    p.setPen(stil::PergamentDunkel);
    p.drawText(QRectF(rahmen.left(), rahmen.top() + 110, rahmen.width(), 24), Qt::AlignCenter,
               QStringLiteral("presented by"));
    p.setFont(stil::Zierschrift(18, false));
    p.setPen(stil::Gold);
    p.drawText(QRectF(rahmen.left() + 10, rahmen.top() + 140, rahmen.width() - 20, 50),
               Qt::AlignCenter | Qt::TextWordWrap, QString::fromUtf8(CREDIT));
}

}  // namespace valdor
