/*
 * Implements the shared base of the main-screen pages: a fixed-size translucent widget whose
 * controls are made through bindung_, which files them under the names the rules use, so that one
 * aktualisieren() call refreshes them all from s_.screen. Buttons made with knopf() do not act
 * themselves; they emit klick with their name. The heading label exists only once ueberschrift()
 * is called, and paintEvent() adds gilt flourishes beside it that shrink to leave room for any
 * visible control next to the heading.
 */
#include "ui/Seite.h"

#include <algorithm>

#include <QLabel>
#include <QPainter>
#include <QPushButton>

#include "actions/Seiten.h"
#include "model/Spiel.h"
#include "ui/BildFeld.h"
#include "ui/Hilfeflaeche.h"
#include "ui/Stil.h"

namespace valdor {

Seite::Seite(Spiel& s, int nummer, QWidget* parent) : QWidget(parent), s_(s), nummer_(nummer) {
    // The fleet page is named "SeiteFlotte"; any other page gets its number, so page 3 becomes
    // "Seite3".
    setObjectName(QStringLiteral("Seite%1").arg(nummer == SEITE_FLOTTE ? QStringLiteral("Flotte")
                                                                     : QString::number(nummer)));
    setFixedSize(Breite, Hoehe);
    // Lets the parchment the window paints show through the page.
    setAttribute(Qt::WA_TranslucentBackground);
}

// Empty until a page has called ueberschrift().
QString Seite::ueberschriftText() const { return ueberschrift_ ? ueberschrift_->text() : QString(); }

void Seite::aktualisieren() { bindung_.aktualisieren(s_.screen); }

QLabel* Seite::ueberschrift() {
    // Later calls return the same label, so a page may call this more than once.
    if (ueberschrift_) return ueberschrift_;
    ueberschrift_ = new QLabel(QString::fromStdString(SeitenUeberschrift(nummer_)), this);
    ueberschrift_->setObjectName(QStringLiteral("lblUeberschrift"));
    ueberschrift_->setGeometry(0, 10, Breite, 40);
    ueberschrift_->setAlignment(Qt::AlignCenter);
    QFont f = stil::Zierschrift(26);
    f.setLetterSpacing(QFont::AbsoluteSpacing, 4);
    ueberschrift_->setFont(f);
    QPalette pal = ueberschrift_->palette();
    pal.setColor(QPalette::WindowText, stil::Siegelrot);
    ueberschrift_->setPalette(pal);
    return ueberschrift_;
}

QLabel* Seite::label(const std::string& name, const QRect& r, const QString& design, Qt::Alignment a) {
    return bindung_.label(this, name, r, design, a);
}

QPushButton* Seite::knopf(const std::string& name, const QRect& r, const QString& design) {
    QPushButton* b = bindung_.knopf(this, name, r, design);
    // Keys belong to the window: Enter is WEITER and the space bar shows it bold.
    b->setFocusPolicy(Qt::NoFocus);
    const QString n = QString::fromStdString(name);
    // The lambda keeps its own copy of the name, since the std::string passed in is gone once
    // knopf() returns.
    connect(b, &QPushButton::clicked, this, [this, n] { emit klick(n); });
    return b;
}

BildFeld* Seite::bild(const std::string& name, const QRect& r) { return bindung_.bild(this, name, r); }

Hilfeflaeche* Seite::hilfeflaeche(const std::string& name, int pixel) {
    auto* h = new Hilfeflaeche(this, pixel);
    // Binding it makes aktualisieren() fill it like any other named control; its position is left
    // to the page.
    bindung_.binde(name, h);
    return h;
}

void Seite::paintEvent(QPaintEvent*) {
    if (!ueberschrift_ || !ueberschrift_->isVisible()) return;
    // Gilt flourishes either side of the heading.
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QFontMetrics fm(ueberschrift_->font());
    // Half the heading's text width plus a 24 px gap marks where each flourish starts.
    const int halb = fm.horizontalAdvance(ueberschrift_->text()) / 2 + 24;
    const int mitte = Breite / 2;
    const int y = ueberschrift_->geometry().center().y() + 1;
    // The flourishes stop short of a button beside the heading (both sides
    // alike, so the heading stays framed evenly); with no room, none.
    int laenge = 150;
    const QRect band(0, y - 6, Breite, 12);
    for (const QObject* o : children()) {
        const auto* w = qobject_cast<const QWidget*>(o);
        if (!w || w == ueberschrift_ || !w->isVisible() || !w->geometry().intersects(band)) continue;
        // The distance from the heading's end to the control. Example: a 200 px heading gives halb
        // 124; a button at x 574 on the right gives 574 - 504 = 70, so laenge becomes 62 on both
        // sides.
        const int abstand = w->x() >= mitte ? w->x() - (mitte + halb) : (mitte - halb) - (w->x() + w->width());
        laenge = std::min(laenge, abstand - 8);
    }
    if (laenge < 16) return;
    for (int seite : {-1, 1}) {
        const int innen = mitte + seite * halb;
        const int aussen = mitte + seite * (halb + laenge);
        QLinearGradient g(innen, y, aussen, y);
        g.setColorAt(0, stil::GoldDunkel);
        g.setColorAt(1, QColor(0, 0, 0, 0));
        p.setPen(QPen(QBrush(g), 1.5));
        p.drawLine(innen, y - 3, aussen, y - 3);
        p.drawLine(innen, y + 3, aussen, y + 3);
        p.setPen(Qt::NoPen);
        p.setBrush(stil::Siegelrot);
        // A small diamond whose point reaches 2 px into the gap and whose tail ends 10 px out, 10
        // px tall.
        const QPointF raute[4] = {{innen - seite * 2.0, double(y)}, {innen + seite * 4.0, y - 5.0},
                                  {innen + seite * 10.0, double(y)}, {innen + seite * 4.0, y + 5.0}};
        p.drawPolygon(raute, 4);
    }
}

}  // namespace valdor
