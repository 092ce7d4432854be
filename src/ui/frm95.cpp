/*
 * Shows a frameless dialog over the whole screen, with 18 rank pictures built hidden and a
 * "Weiter..." line with a button picture. anordnen derives every size from the window size. It
 * runs in the constructor and on every resize, replacing the 10 by 10 placeholder rectangles. A
 * left mouse release anywhere, a click on a picture or the button, or the release of Space, Return
 * or Enter calls weiter, which emits klick with schliessen_ or "cmdWeiter". The line is bold while
 * the game marks lblWeiter fett or while Space is held.
 */
#include "ui/frm95.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QScreen>

#include "core/Bildschirm.h"
#include "ui/BildFeld.h"
#include "ui/Stil.h"

namespace valdor {

frm95::frm95(const Bildschirm& b, QWidget* besitzer) : FensterAnsicht(besitzer) {
    (void)b;
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);

    for (int k = 0; k < 18; ++k) {
        rang_[k] = bild("Rang(" + std::to_string(k) + ")", QRect(0, 0, 10, 10));
        rang_[k]->setBild(QStringLiteral("rang%1").arg(k));
        rang_[k]->hide();
        connect(rang_[k], &BildFeld::geklickt, this, &frm95::weiter);
    }
    knopf_ = bild("cmdWeiter", QRect(0, 0, 10, 10));
    knopf_->setBild(QStringLiteral("weiter"));
    connect(knopf_, &BildFeld::geklickt, this, &frm95::weiter);

    weiterText_ = label("lblWeiter", QRect(0, 0, 10, 10), QStringLiteral("Weiter..."), Qt::AlignCenter);
    weiterText_->setWordWrap(false);
    QPalette pal = weiterText_->palette();
    pal.setColor(QPalette::WindowText, stil::Gold);
    weiterText_->setPalette(pal);

    // The whole screen the owner stands on.
    QScreen* sc = besitzer ? besitzer->screen() : nullptr;
    if (!sc) sc = QGuiApplication::primaryScreen();
    // Without any screen, the size falls back to 1024 by 768.
    setFixedSize(sc ? sc->geometry().size() : QSize(1024, 768));
    anordnen();
}

void frm95::aktualisieren(const Bildschirm& b) {
    FensterAnsicht::aktualisieren(b);
    auto it = b.ctl.find("lblWeiter");
    // If the model has no lblWeiter control, the game's bold flag is off.
    fettVomSpiel_ = it != b.ctl.end() && it->second.fett;
    QFont f = weiterText_->font();
    f.setBold(fettVomSpiel_ || leertaste_);
    weiterText_->setFont(f);
}

void frm95::anordnen() {
    const int w = width(), h = height();
    // The picture takes the middle of the screen in the 5:6 of the title
    // pictures, leaving room for the line below.
    const int bildH = qMax(120, h * 62 / 100);
    const int bildB = bildH * 5 / 6;
    const QRect bildRect((w - bildB) / 2, h * 10 / 100, bildB, bildH);
    for (BildFeld* r : rang_) r->setGeometry(bildRect);

    // The font is h / 26, kept between 18 and 40, so h = 1080 gives 41, clamped to 40, and the
    // line is 80 pixels high.
    const int schrift = qBound(18, h / 26, 40);
    weiterText_->setFont(stil::Zierschrift(schrift, fettVomSpiel_ || leertaste_));
    const int zeileH = schrift * 2;
    // The width is measured in the bold face, so it stays the same when bold toggles; 16 pixels
    // are added for padding.
    const int textB = QFontMetrics(stil::Zierschrift(schrift, true)).horizontalAdvance(weiterText_->text()) + 16;
    // The line is centred in the space below the picture. With the numbers above, 776 + (1080 −
    // 776 − 80) / 2 gives 888.
    const int y = bildRect.bottom() + (h - bildRect.bottom() - zeileH) / 2;
    weiterText_->setGeometry((w - textB) / 2, y, textB, zeileH);
    // The button is a square 1.5 times the font size, 8 pixels right of the text and centred in
    // the line; 40 gives 60 pixels, set 10 pixels down.
    knopf_->setGeometry(weiterText_->geometry().right() + 8, y + (zeileH - schrift * 3 / 2) / 2, schrift * 3 / 2,
                        schrift * 3 / 2);
}

void frm95::resizeEvent(QResizeEvent*) { anordnen(); }

void frm95::showEvent(QShowEvent* e) {
    FensterAnsicht::showEvent(e);
    // Over the whole screen, whatever placement a framed dialog would get.
    if (QScreen* sc = screen()) move(sc->geometry().topLeft());
    // Focus is needed for the key handlers below to receive Space, Return and Enter.
    setFocus();
}

void frm95::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // A dark hall lit from the middle, with a gilt frame around the screen.
    QRadialGradient g(QPointF(width() / 2.0, height() * 0.42), qMax(width(), height()) * 0.7);
    g.setColorAt(0, QColor(0x5a, 0x34, 0x1e));
    g.setColorAt(0.55, QColor(0x2a, 0x17, 0x0e));
    g.setColorAt(1, QColor(0x10, 0x09, 0x05));
    p.fillRect(rect(), g);
    stil::Goldrand(p, QRectF(rect()).adjusted(10, 10, -10, -10), 10);
    // A soft gilt glow behind the picture.
    for (BildFeld* r : rang_) {
        // The glow is drawn only around rank pictures that are currently shown.
        if (!r->isVisible()) continue;
        const QRectF um = QRectF(r->geometry()).adjusted(-14, -14, 14, 14);
        p.setPen(Qt::NoPen);
        QColor schein = stil::Gold;
        schein.setAlpha(40);
        p.setBrush(schein);
        p.drawRoundedRect(um, 12, 12);
        stil::Goldrand(p, um, 12);
    }
}

void frm95::weiter() {
    // An empty schliessen_ makes the click count as "cmdWeiter".
    const std::string n = schliessen_.empty() ? std::string("cmdWeiter") : schliessen_;
    emit klick(QString::fromStdString(n));
}

void frm95::mouseReleaseEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton) weiter();
}

void frm95::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Space) {
        // Auto-repeat presses do nothing, so the line turns bold only once per press.
        if (!e->isAutoRepeat()) {
            leertaste_ = true;
            QFont f = weiterText_->font();
            f.setBold(true);
            weiterText_->setFont(f);
        }
        return;
    }
    // The press is swallowed so that Return and Enter act once, on release, just like Space.
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) return;  // closes on release
    FensterAnsicht::keyPressEvent(e);
}

void frm95::keyReleaseEvent(QKeyEvent* e) {
    // Ignoring auto-repeat releases means a held key calls weiter only once.
    if (e->isAutoRepeat()) return;
    if (e->key() == Qt::Key_Space || e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        // Clearing the flag does not unbold the line at once; it stays bold until aktualisieren or
        // anordnen next sets the font.
        leertaste_ = false;
        weiter();
        return;
    }
    FensterAnsicht::keyReleaseEvent(e);
}

}  // namespace valdor
