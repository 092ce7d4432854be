/*
 * Binds widgets to names of the rules' control table and records each one's designed state at bind
 * time: whether it has a caption, bold, ground fill and ground colour. aktualisieren() walks those
 * records and, for each name present in the table, writes text, picture, enabled state, bold, ink,
 * label ground, tool tip and visibility. It touches a property only when it differs from the
 * widget's current value.
 */
#include "ui/Bindung.h"

#include <QAbstractButton>
#include <QLabel>
#include <QPushButton>

#include "core/Bildschirm.h"
#include "ui/BildFeld.h"
#include "ui/Stil.h"

namespace valdor {

QString AnzeigeText(const std::string& text) {
    QString t = QString::fromStdString(text);
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return t;
}

namespace {

QString Beschriftung(QWidget* w) {
    if (auto* l = qobject_cast<QLabel*>(w)) return l->text();
    if (auto* b = qobject_cast<QAbstractButton*>(w)) return b->text();
    return {};
}

void SetzeText(QWidget* w, const QString& t) {
    if (auto* l = qobject_cast<QLabel*>(w)) {
        if (l->text() != t) l->setText(t);
    } else if (auto* b = qobject_cast<QAbstractButton*>(w)) {
        if (b->text() != t) b->setText(t);
    }
}

}  // namespace

void Bindung::binde(const std::string& name, QWidget* w) {
    // Binding a name again replaces both the map entry and its design record; the design is read
    // now, so caption, font and palette must be set before binding.
    w->setObjectName(QString::fromStdString(name));
    widgets_[name] = w;
    entwurf_[name] = Entwurf{w, !Beschriftung(w).isEmpty(), w->font().bold(), w->autoFillBackground(),
                             w->palette().color(QPalette::Window)};
}

QLabel* Bindung::label(QWidget* eltern, const std::string& name, const QRect& r, const QString& design,
                       Qt::Alignment a) {
    auto* l = new QLabel(design, eltern);
    l->setTextFormat(Qt::PlainText);
    l->setGeometry(r);
    l->setAlignment(a);
    // With a 16-pixel font line, a 40-pixel-high label wraps (40 > 32) while a 30-pixel one does
    // not.
    l->setWordWrap(r.height() > 2 * l->fontMetrics().height());
    binde(name, l);
    return l;
}

QPushButton* Bindung::knopf(QWidget* eltern, const std::string& name, const QRect& r, const QString& design) {
    auto* b = new QPushButton(design, eltern);
    b->setGeometry(r);
    b->setCursor(Qt::PointingHandCursor);
    binde(name, b);
    return b;
}

BildFeld* Bindung::bild(QWidget* eltern, const std::string& name, const QRect& r) {
    auto* b = new BildFeld(eltern);
    b->setGeometry(r);
    binde(name, b);
    return b;
}

// Returns null for a name never bound.
QWidget* Bindung::finde(const std::string& name) const {
    auto it = widgets_.find(name);
    return it == widgets_.end() ? nullptr : it->second;
}

void Bindung::aktualisieren(const Bildschirm& b) const {
    for (const auto& [name, e] : entwurf_) {
        auto it = b.ctl.find(name);
        if (it == b.ctl.end()) continue;
        const Steuerelement& c = it->second;
        QWidget* w = e.w;
        // A designed caption survives an empty table text; a widget designed without one takes the
        // table's text even when it is empty.
        if (!c.text.empty() || !e.hatText) SetzeText(w, AnzeigeText(c.text));
        // An empty picture name leaves the current picture in place.
        if (auto* bild = qobject_cast<BildFeld*>(w); bild && !c.bild.empty()) bild->setBild(QString::fromStdString(c.bild));
        w->setEnabled(c.aktiv);
        // Bold by design cannot be switched off by the rules; they can only add it.
        const bool fett = e.fett || c.fett;
        if (w->font().bold() != fett) {
            QFont f = w->font();
            f.setBold(fett);
            w->setFont(f);
        }
        if (!c.farbe.empty()) {
            // Any other colour string is handed to QColor as written.
            const QColor soll = c.farbe == "#000000" ? stil::Tinte : QColor(QString::fromStdString(c.farbe));
            if (w->palette().color(QPalette::WindowText) != soll) {
                QPalette pal = w->palette();
                pal.setColor(QPalette::WindowText, soll);
                w->setPalette(pal);
            }
        }
        if (qobject_cast<QLabel*>(w)) {
            // A label's ground: the rules' colour, or the designed one again
            // once the rules leave it empty.
            const bool fuellen = !c.hintergrund.empty() || e.fuellen;
            const QColor grund = c.hintergrund.empty() ? e.grund : QColor(QString::fromStdString(c.hintergrund));
            if (w->autoFillBackground() != fuellen) w->setAutoFillBackground(fuellen);
            if (w->palette().color(QPalette::Window) != grund) {
                QPalette pal = w->palette();
                pal.setColor(QPalette::Window, grund);
                w->setPalette(pal);
            }
        }
        // Help texts written for the help label start on its second line; a
        // tool tip starts at once.
        QString tip = AnzeigeText(c.tooltip);
        while (tip.startsWith(QLatin1Char('\n'))) tip.remove(0, 1);
        // A tip that is empty after trimming the leading line breaks clears the widget's tool tip,
        // so "\n\nText" shows as "Text".
        if (w->toolTip() != tip) w->setToolTip(tip);
        // Hidden widgets of a hidden page must stay hidden by their own flag,
        // so visibility is set relative to the parent.
        if (w->isVisibleTo(w->parentWidget()) != c.sichtbar) w->setVisible(c.sichtbar);
    }
}

}  // namespace valdor
