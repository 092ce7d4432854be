/*
 * Loads a named SVG from the program's pictures folder into a renderer owned by the widget and
 * paints it scaled to fit with its aspect ratio kept. When no valid file is loaded, it falls back
 * to a translucent parchment frame with a gilt edge. Left clicks released inside the widget, and
 * left double clicks, become signals.
 */
#include "ui/BildFeld.h"

#include <QFileInfo>
#include <QMouseEvent>
#include <QPainter>
#include <QSvgRenderer>

#include "persistence/Pfade.h"
#include "ui/Stil.h"

namespace valdor {

QString BildDatei(const QString& name) { return ProgrammOrdner() + "/pictures/" + name + ".svg"; }

BildFeld::BildFeld(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_TranslucentBackground); }

void BildFeld::setBild(const QString& name) {
    // Setting the same name again keeps the renderer and skips the repaint; an empty name clears
    // the picture.
    if (name == name_) return;
    name_ = name;
    delete svg_;
    svg_ = nullptr;
    const QString datei = BildDatei(name);
    if (!name.isEmpty() && QFileInfo::exists(datei)) {
        svg_ = new QSvgRenderer(datei, this);
        // A file that exists but does not parse is dropped, so geladen() is false and the frame is
        // drawn instead.
        if (!svg_->isValid()) {
            delete svg_;
            svg_ = nullptr;
        }
    }
    update();
}

bool BildFeld::geladen() const { return svg_ != nullptr; }

void BildFeld::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r = QRectF(rect()).adjusted(1, 1, -1, -1);
    if (svg_) {
        QSizeF s = svg_->defaultSize();
        // A picture without its own size fills the inset rect; otherwise a 100×50 picture in a
        // 200×200 field scales to 198×99, centred.
        if (s.isEmpty()) s = r.size();
        s.scale(r.size(), Qt::KeepAspectRatio);
        QRectF ziel(QPointF(0, 0), s);
        ziel.moveCenter(r.center());
        svg_->render(&p, ziel);
        return;
    }
    // No picture: a quiet frame in the colours of the parchment.
    QColor fuellung = stil::Pergament;
    fuellung.setAlpha(110);
    p.setBrush(fuellung);
    p.setPen(Qt::NoPen);
    p.drawRoundedRect(r, 6, 6);
    stil::Goldrand(p, r, 6);
}

void BildFeld::mouseReleaseEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint())) emit geklickt();
}

void BildFeld::mouseDoubleClickEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton) emit doppelgeklickt();
}

}  // namespace valdor
