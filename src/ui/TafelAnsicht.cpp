/*
 * Builds and runs the small panel window for a Tafel model. The constructor lays out one speaker
 * label and one text label for each model row in a row field, puts a scroll bar to their right and
 * fixes the window size. It then points the model's geaendert callback at anzeigen, which copies
 * the text and colours of the controls "L(k)" and "LT(k)" and the scroll state from the model's
 * screen; the destructor clears that callback. Mouse movement over the rows goes to Highlight, and
 * scroll bar changes go to the model as clicks on "VScroll1". A left drag moves the window, and
 * releasing the mouse pulls the window back onto the screen.
 */
#include "ui/TafelAnsicht.h"

#include <QCloseEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QWheelEvent>
#include <algorithm>

#include "net/Tafel.h"
#include "ui/Stil.h"

namespace valdor {

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

// Any string QColor cannot parse as a colour name gives the fallback sonst instead of an invalid
// colour.
QColor Farbe(const std::string& rgb, const QColor& sonst) {
    const QColor c(QString::fromStdString(rgb));
    return c.isValid() ? c : sonst;
}

// The text column is as wide as a line of ordinary German text of the
// panel's width; an unusually wide line is cut with "…".
int TextspalteBreite(const QFont& f) {
    const QString probe = QStringLiteral("Hier stehen aktuelle Infos zu den Mitspielern! ");
    const QFontMetrics fm(f);
    // Takes the first Tafel::BREITE characters of the sample and pads them with 'n' to exactly
    // that length, so the width follows BREITE and not the sample. The added 8 pays for the 4 + 4
    // pixel side margins each label sets.
    return fm.horizontalAdvance(probe.left(Tafel::BREITE).leftJustified(Tafel::BREITE, QLatin1Char('n'))) + 8;
}

constexpr int kAbstand = 6;  // between the band, the parchment and the part below

}  // namespace

TafelAnsicht::TafelAnsicht(Tafel& modell, int unten, QWidget* eltern)
    : QWidget(eltern, Qt::Tool | Qt::FramelessWindowHint), m_(modell), unten_(unten) {
    setObjectName(Q(m_.screen().fenster));
    setWindowTitle(Q(m_.screen().ctl.at(m_.screen().fenster).text).trimmed());
    const QFont schrift = stil::Schrift(12);
    setFont(schrift);
    textB_ = TextspalteBreite(schrift);

    const int n = m_.zeilen();
    // With the constants, the field starts at x 13 and y 49 (8 + 30 + 6 + 5). It is one row of 20
    // pixels per model row tall, so 5 rows give 100 pixels.
    const QRect z = QRect(kRand + kInnen, kRand + kBand + kAbstand + kInnen, kSprecherB + textB_, n * kZeileH);
    zeilenFeld_ = new QWidget(this);
    zeilenFeld_->setObjectName(QStringLiteral("Zeilen"));
    zeilenFeld_->setGeometry(z);
    zeilenFeld_->setMouseTracking(true);
    // The labels pass mouse events through, so moves and wheel turns over any row reach this
    // filter on the field.
    zeilenFeld_->installEventFilter(this);
    for (int k = 1; k <= n; ++k) {
        for (const bool sprecher : {true, false}) {
            auto* l = new QLabel(zeilenFeld_);
            // The names "L(k)" and "LT(k)", counted from 1, are the control keys that anzeigen
            // looks up for row k.
            l->setObjectName(QStringLiteral("%1(%2)").arg(sprecher ? "L" : "LT").arg(k));
            // Lines from other computers: never rich text.
            l->setTextFormat(Qt::PlainText);
            // Without a filled background, the Window colour that anzeigen puts in the palette
            // would not show.
            l->setAutoFillBackground(true);
            l->setAttribute(Qt::WA_TransparentForMouseEvents);
            l->setContentsMargins(4, 0, 4, 0);
            l->setFont(stil::Schrift(12, sprecher));
            l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
            l->setGeometry(sprecher ? 0 : kSprecherB, (k - 1) * kZeileH, sprecher ? kSprecherB : textB_, kZeileH);
            (sprecher ? l_ : lt_).push_back(l);
        }
    }
    scroll_ = new QScrollBar(Qt::Vertical, this);
    scroll_->setObjectName(QStringLiteral("VScroll1"));
    scroll_->setGeometry(z.right() + 1, z.top(), kScrollB, z.height());
    // One page step is the whole visible table of n rows.
    scroll_->setPageStep(n);
    scroll_->setStyleSheet(QStringLiteral(
        "QScrollBar:vertical { background: #efe2bf; border: 1px solid #b8944a; width: 14px; margin: 14px 0; }"
        "QScrollBar::handle:vertical { background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 #e8cc80,"
        " stop:1 #b8944a); border: 1px solid #8a6a3a; border-radius: 3px; min-height: 18px; }"
        "QScrollBar::handle:vertical:disabled { background: transparent; border: none; }"
        "QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical { background: #e6d29e;"
        " border: 1px solid #b8944a; height: 13px; subcontrol-origin: margin; }"
        "QScrollBar::sub-line:vertical { subcontrol-position: top; }"
        "QScrollBar::add-line:vertical { subcontrol-position: bottom; }"
        "QScrollBar::up-arrow:vertical, QScrollBar::down-arrow:vertical { width: 5px; height: 5px;"
        " background: #8a6a3a; border-radius: 2px; }"
        "QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical { background: none; }"));
    // Only changes made by the user reach the model, because anzeigen blocks the signal while it
    // sets the value itself.
    connect(scroll_, &QScrollBar::valueChanged, this, [this](int wert) { m_.Klick("VScroll1", wert); });

    // The parchment reaches down to the part below only when the subclass asked for one, with
    // kAbstand of gap before it.
    const int parchmentUnten = z.bottom() + 1 + kInnen + (unten_ > 0 ? kAbstand + unten_ : 0);
    setFixedSize(z.right() + 1 + kScrollB + kInnen + kRand, parchmentUnten + kInnen + kRand);
    // The model calls back into this window on every change. The destructor resets this so the
    // model never calls a destroyed window.
    m_.geaendert = [this] { anzeigen(); };
}

TafelAnsicht::~TafelAnsicht() { m_.geaendert = nullptr; }

QRect TafelAnsicht::zeilenRechteck() const { return zeilenFeld_->geometry(); }

QRect TafelAnsicht::untenRechteck() const {
    const QRect z = zeilenRechteck();
    // Starts 11 pixels (kInnen + kAbstand) below the rows and spans the rows plus the scroll bar.
    return QRect(z.left(), z.bottom() + 1 + kInnen + kAbstand, z.width() + kScrollB, unten_);
}

void TafelAnsicht::setRahmen(int hg) {
    // Values outside 1..3 are pinned, so 0 gives 1 and 7 gives 3.
    hg_ = std::clamp(hg, 1, 3);
    update();
}

void TafelAnsicht::anzeigen() {
    const Bildschirm& b = m_.screen();
    // l_ and lt_ are filled in pairs, so index k addresses both labels of row k + 1.
    for (std::size_t k = 0; k < l_.size(); ++k) {
        const std::string nr = "(" + std::to_string(k + 1) + ")";
        for (QLabel* l : {l_[k], lt_[k]}) {
            const Steuerelement& c = b.ctl.at((l == l_[k] ? "L" : "LT") + nr);
            QPalette pal = l->palette();
            pal.setColor(QPalette::WindowText, Farbe(c.farbe, Qt::black));
            pal.setColor(QPalette::Window, Farbe(c.hintergrund, Qt::white));
            l->setPalette(pal);
            const QFontMetrics fm(l->font());
            // The text is cut to the label's width minus its margins and ends in "…" if it is too
            // long.
            l->setText(fm.elidedText(Q(c.text), Qt::ElideRight, l->contentsRect().width()));
        }
    }
    // Without the blocker, setRange and setValue would emit valueChanged and send a click back to
    // the model from inside its own change callback.
    const QSignalBlocker still(scroll_);
    scroll_->setEnabled(m_.scrollAktiv());
    // The range is set before the value, so the value is not clamped to the old range.
    scroll_->setRange(1, m_.scrollMax());
    scroll_->setValue(m_.scrollWert());
}

bool TafelAnsicht::eventFilter(QObject* o, QEvent* e) {
    if (o == zeilenFeld_) {
        if (e->type() == QEvent::MouseMove) {
            const int y = static_cast<QMouseEvent*>(e)->position().toPoint().y();
            // Row numbers start at 1, like the label names; y = 45 gives 45 / 20 + 1 = 3.
            m_.Highlight(y / kZeileH + 1);
        } else if (e->type() == QEvent::Wheel && scroll_->isEnabled()) {
            // One wheel notch is 120 units of angleDelta. Turning up (positive) lowers the value,
            // and smaller deltas round to no step. Returning true keeps the wheel from also
            // reaching the window.
            const int schritte = static_cast<QWheelEvent*>(e)->angleDelta().y() / 120;
            scroll_->setValue(scroll_->value() - schritte);
            return true;
        }
    }
    return QWidget::eventFilter(o, e);
}

void TafelAnsicht::mousePressEvent(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton) return QWidget::mousePressEvent(e);
    ziehen_ = true;
    // Keeps the offset from the window's corner to the cursor, so the window moves with the point
    // where it was grabbed.
    ziehAbstand_ = e->globalPosition().toPoint() - pos();
}

void TafelAnsicht::mouseMoveEvent(QMouseEvent* e) {
    if (ziehen_) move(e->globalPosition().toPoint() - ziehAbstand_);
}

void TafelAnsicht::mouseReleaseEvent(QMouseEvent* e) {
    if (!ziehen_) return QWidget::mouseReleaseEvent(e);
    ziehen_ = false;
    zurueckZiehen();
}

void TafelAnsicht::zurueckZiehen() {
    // A panel dragged off the screen comes back whole onto it.
    const QScreen* sc = screen();
    if (!sc) return;
    const QRect g = sc->availableGeometry();
    // The max guards a window wider than the screen, which is then pinned to the left or top edge.
    // On a 1920-pixel screen, a 300-pixel window at x 1800 moves to 1620.
    move(std::clamp(x(), g.left(), std::max(g.left(), g.right() + 1 - width())),
         std::clamp(y(), g.top(), std::max(g.top(), g.bottom() + 1 - height())));
}

void TafelAnsicht::closeEvent(QCloseEvent* e) {
    if (darfSchliessen_) return QWidget::closeEvent(e);
    // Refusing the event keeps the window open.
    e->ignore();
}

void TafelAnsicht::schliessen() {
    // The flag is set before close() so that closeEvent accepts this one close.
    darfSchliessen_ = true;
    close();
}

void TafelAnsicht::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const stil::Rahmen farben = stil::RahmenFarben(hg_);

    stil::Holz(p, rect(), farben);

    // The caption band the window is dragged by.
    const QRect band(kRand, kRand, width() - 2 * kRand, kBand);
    QLinearGradient bandVerlauf(0, band.top(), 0, band.bottom());
    // The band is darker at the top and runs to the frame's band colour at the bottom.
    bandVerlauf.setColorAt(0, farben.band.darker(130));
    bandVerlauf.setColorAt(1, farben.band);
    p.setPen(Qt::NoPen);
    p.setBrush(bandVerlauf);
    p.drawRoundedRect(band, 4, 4);
    stil::Goldrand(p, QRectF(band).adjusted(0.5, 0.5, -0.5, -0.5), 4);
    // The caption as large as fits beside what the band holds at its right.
    const QRect titel = band.adjusted(10, 0, -10 - bandRechts_, 0);
    QFont schrift = stil::Zierschrift(15);
    // The font shrinks one pixel at a time from 15 to no less than 10. Below that, a long title is
    // drawn at 10 pixels anyway.
    while (schrift.pixelSize() > 10 && QFontMetrics(schrift).horizontalAdvance(windowTitle()) > titel.width())
        schrift.setPixelSize(schrift.pixelSize() - 1);
    p.setFont(schrift);
    p.setPen(stil::Gold);
    p.drawText(titel, Qt::AlignCenter, windowTitle());

    // The parchment under the rows (and the part below them).
    const QRect z = zeilenRechteck();
    const int unten = unten_ > 0 ? untenRechteck().bottom() : z.bottom();
    // The sheet is kInnen larger than the rows and scroll bar on every side.
    const QRectF blatt(z.left() - kInnen, z.top() - kInnen, z.width() + kScrollB + 2 * kInnen,
                       unten - z.top() + 1 + 2 * kInnen);
    stil::Pergamentblatt(p, blatt, 5);
    stil::Goldrand(p, QRectF(rect()).adjusted(1, 1, -1, -1), 4);
}

}  // namespace valdor
