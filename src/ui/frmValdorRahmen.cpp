// The frame of the main window: its wood, banner and parchment; the events
// it watches — dragging it by the banner with the pull-back onto the screen,
// a press that finishes the page-1 reveal, and the mouse moving over it and
// leaving it (the hover help).

#include <QMouseEvent>
#include <QPainter>
#include <QScreen>

#include "actions/Markt.h"
#include "model/Spiel.h"
#include "ui/Fensterlage.h"
#include "ui/Stil.h"
#include "ui/frmValdor.h"
#include "ui/frmValdorLage.h"
#include "ui/Herrscheruhr.h"

namespace valdor {

using frmValdorLage::kBannerHoehe;
using frmValdorLage::kSeitenFlaeche;

bool frmValdor::eventFilter(QObject* o, QEvent* e) {
    // A mouse press in the page area or a key press finishes the page-1
    // reveal; the press itself then goes on to its widget as usual.
    if ((e->type() == QEvent::MouseButtonPress || e->type() == QEvent::KeyPress) && o->isWidgetType()) {
        auto* w = static_cast<QWidget*>(o);
        const bool seite = w == seitenFlaeche_ || seitenFlaeche_->isAncestorOf(w);
        if (w->window() == this && (seite || e->type() == QEvent::KeyPress) && AnzeigeLaeuft(s_) &&
            !(uhr_ && uhr_->amZug()))
            anzeigeAbkuerzen();
    }
    // The mouse over the window: its MouseMove goes to the control under it
    // (seen once, where it is first delivered), or to the window's ground;
    // leaving the window passes over its edge.
    if (e->type() == QEvent::MouseMove && o->isWidgetType()) {
        auto* w = static_cast<QWidget*>(o);
        if (w->window() == this) {
            // Mapped from the receiver, not from the screen: the window
            // manager may have moved the window behind Qt's back.
            QWidget* unter = childAt(w->mapTo(this, static_cast<QMouseEvent*>(e)->position().toPoint()));
            if (unter == w || (!unter && w == this)) hauptSchweben(schwebeziel(unter));
        }
    }
    if (o == this && e->type() == QEvent::Leave) hauptSchweben("frmValdor");
    if (o != moveForm_) return QWidget::eventFilter(o, e);
    switch (e->type()) {
        case QEvent::MouseButtonPress: {
            auto* m = static_cast<QMouseEvent*>(e);
            if (m->button() != Qt::LeftButton) break;
            ziehen_ = true;
            ziehAbstand_ = m->globalPosition().toPoint() - pos();
            return true;
        }
        case QEvent::MouseMove: {
            auto* m = static_cast<QMouseEvent*>(e);
            if (!ziehen_) break;
            move(m->globalPosition().toPoint() - ziehAbstand_);
            return true;
        }
        case QEvent::MouseButtonRelease:
            if (!ziehen_) break;
            ziehen_ = false;
            zurueckZiehen();
            return true;
        default:
            break;
    }
    return QWidget::eventFilter(o, e);
}

void frmValdor::changeEvent(QEvent* e) {
    QWidget::changeEvent(e);
    if (e->type() == QEvent::ActivationChange && !isActiveWindow()) fokusVerloren();
}

void frmValdor::zurueckZiehen() {
    QScreen* sc = screen();
    if (!sc) return;
    const QRect g = sc->geometry();
    constexpr int t = stil::TwipsProPixel;
    const QRect fenster(frameGeometry().topLeft() - g.topLeft(), frameGeometry().size());
    const QPoint ziel = Zurueckgezogen(QRect(fenster.x() * t, fenster.y() * t, fenster.width() * t, fenster.height() * t),
                                       QSize(g.width() * t, g.height() * t));
    move(g.topLeft() + QPoint(ziel.x() / t, ziel.y() / t));
}

void frmValdor::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const stil::Rahmen farben = stil::RahmenFarben(hg_);

    stil::Holz(p, rect(), farben);

    // The banner.
    QLinearGradient band(0, 0, 0, kBannerHoehe);
    band.setColorAt(0, farben.band.darker(130));
    band.setColorAt(1, farben.band);
    p.fillRect(QRect(0, 0, width(), kBannerHoehe), band);
    p.setPen(QPen(stil::GoldDunkel, 2));
    p.drawLine(0, kBannerHoehe, width(), kBannerHoehe);
    p.setPen(QPen(stil::Gold, 1));
    p.drawLine(0, kBannerHoehe + 3, width(), kBannerHoehe + 3);

    // The parchment of the page area.
    const QRectF blatt = QRectF(kSeitenFlaeche).adjusted(-6, -4, 6, 6);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 80));
    p.drawRoundedRect(blatt.translated(3, 4), 8, 8);
    stil::Pergamentblatt(p, blatt, 8);

    // Outer gilt edge of the borderless window.
    stil::Goldrand(p, QRectF(rect()).adjusted(1, 1, -1, -1), 4);
}

}  // namespace valdor
