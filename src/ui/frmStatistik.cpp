/*
 * Provides helpers that save a window region as PNG or a text table as CSV, ask the user for a
 * path and report the result in a message box, and two statistics windows built on FensterAnsicht.
 * frmStatistik lays out ten ranking rows in two columns and an 80-bar yearly chart. Its
 * aktualisieren copies the bar data from the screen controls S(1) to S(80) into balken_,
 * paintEvent draws the bars from it, and hovering rows or the window ground emits schwebt.
 * frmStatistikNetz draws four rulers times four kinds of columns from S(1) to S(16). Its value
 * labels are revealed one by one by a single-shot timer that starts on the first update.
 */
#include "ui/frmStatistik.h"

#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QLabel>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPushButton>
#include <QTimer>
#include <QToolTip>
#include <algorithm>

#include "core/Bildschirm.h"
#include "persistence/Dateien.h"
#include "ui/BildFeld.h"
#include "ui/SeitenTafel.h"
#include "ui/Stil.h"
#include "ui/frmMB.h"

namespace valdor {

namespace {

// Builds control-array names as the field plus the index in parentheses. For example,
// Name("Label1", 7) gives "Label1(7)"; every lookup of S, lbl1, lblPunkte and the pictures uses
// this form.
std::string Name(const char* feld, int k) { return std::string(feld) + "(" + std::to_string(k) + ")"; }

// Works on a copy of the palette, so only the one role changes and the other colours stay as they
// were.
void Faerbe(QWidget* w, QPalette::ColorRole rolle, const QColor& c) {
    QPalette pal = w->palette();
    pal.setColor(rolle, c);
    w->setPalette(pal);
}

// Returns null for a name the screen does not carry, so callers check before reading text, picture
// or visibility.
const Steuerelement* Ctl(const Bildschirm& b, const std::string& name) {
    auto it = b.ctl.find(name);
    return it == b.ctl.end() ? nullptr : &it->second;
}

// std::stod reads a leading number and ignores the rest, so "12abc" gives 12. Text with no number,
// or a number beyond double range, throws and is read as 0.
double Zahl(const std::string& t) {
    try {
        return std::stod(t);
    } catch (...) {
        return 0;
    }
}

QPushButton* Zusatzknopf(QWidget* eltern, const QString& text, const QRect& r) {
    auto* k = new QPushButton(text, eltern);
    k->setGeometry(r);
    k->setFont(stil::Schrift(13));
    k->setCursor(Qt::PointingHandCursor);
    return k;
}

// A cancelled dialog gives an empty path, so nothing is written. The suggested file name starts in
// the home directory.
void BildSpeichernFragen(QWidget& fenster, const QRect& bereich, const QString& vorschlag) {
    const QString pfad = QFileDialog::getSaveFileName(&fenster, QStringLiteral("Als Bild speichern"),
                                                      QDir::home().filePath(vorschlag),
                                                      QStringLiteral("PNG-Bild (*.png)"));
    if (!pfad.isEmpty()) BildSpeichern(fenster, bereich, pfad);
}

void CsvSpeichernFragen(QWidget& fenster, const std::function<std::string()>& tabelle) {
    // Without a table function there is nothing to export, so no dialog opens; both constructors
    // also disable the CSV button in that case. The table text is built only after a path has been
    // chosen.
    if (!tabelle) return;
    const QString pfad = QFileDialog::getSaveFileName(&fenster, QStringLiteral("Als CSV exportieren"),
                                                      QDir::home().filePath(QStringLiteral("valdor-statistik.csv")),
                                                      QStringLiteral("CSV-Tabelle (*.csv)"));
    if (!pfad.isEmpty()) CsvSpeichern(fenster, tabelle(), pfad);
}

// Says where a file went, or that it could not be written.
void Gespeichert(QWidget& fenster, bool ok, const QString& was, const QString& pfad) {
    // The box title follows the result too: "Gespeichert" on success, "Achtung!" on failure.
    const QString wie =
        ok ? QStringLiteral(" wurde gespeichert:\n") : QStringLiteral(" konnte nicht gespeichert werden:\n");
    const QString text = was + wie + QDir::toNativeSeparators(pfad);
    frmMB box(text, ok ? QStringLiteral("Gespeichert") : QStringLiteral("Achtung!"), false, QStringLiteral("&OK"),
              &fenster);
    box.zeigen();
}

QString MitEndung(const QString& pfad, const QString& endung) {
    // The test ignores case, so "bild.PNG" is kept while "bild" becomes "bild.png". Callers report
    // this extended path, which is the one actually written.
    return pfad.endsWith(endung, Qt::CaseInsensitive) ? pfad : pfad + endung;
}

// A soft shadow and a frame for the chart boards.
void Tafel(QPainter& p, const QRect& r) {
    // The shadow is drawn first, shifted 2 px right and 3 px down at alpha 30, and the opaque
    // board goes over it. Only a sliver of shadow shows at the lower right.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 30));
    p.drawRoundedRect(QRectF(r).translated(2, 3), 7, 7);
    p.setBrush(QColor(0xfd, 0xf8, 0xe8));
    p.drawRoundedRect(QRectF(r), 7, 7);
    stil::Goldrand(p, QRectF(r), 7);
}

}  // namespace

// Maps the four known coat-of-arms picture names to fixed colours. Any other name falls back to
// the dark gold, including the empty one passed when the picture control is missing.
QColor Wappenfarbe(const std::string& bild) {
    if (bild == "wappen1") return QColor(0x1c, 0x44, 0xa0);
    if (bild == "wappen2") return QColor(0xb4, 0x1c, 0x1c);
    if (bild == "wappen3") return QColor(0xd8, 0xa8, 0x18);
    if (bild == "wappen4") return QColor(0x5e, 0x2a, 0x7a);
    return stil::GoldDunkel;
}

bool BildSchreiben(QWidget& w, const QRect& bereich, const QString& pfad) {
    // The region is rendered into a pixmap; a null pixmap or a failed PNG save both give false,
    // which Gespeichert turns into the warning box.
    const QPixmap bild = w.grab(bereich);
    return !bild.isNull() && bild.save(pfad, "PNG");
}

void BildSpeichern(QWidget& fenster, const QRect& bereich, const QString& pfad) {
    const QString ziel = MitEndung(pfad, QStringLiteral(".png"));
    Gespeichert(fenster, BildSchreiben(fenster, bereich, ziel), QStringLiteral("Das Bild"), ziel);
}

void CsvSpeichern(QWidget& fenster, const std::string& csv, const QString& pfad) {
    const QString ziel = MitEndung(pfad, QStringLiteral(".csv"));
    Gespeichert(fenster, CsvSchreiben(csv, ziel), QStringLiteral("Die Tabelle"), ziel);
}

bool CsvSchreiben(const std::string& csv, const QString& pfad) {
    // Three fixed bytes are written ahead of the CSV text, and GanzSchreiben's result is passed
    // back unchanged.
    return GanzSchreiben(pfad, QByteArray("\xEF\xBB\xBF") + QByteArray(csv.data(), static_cast<qsizetype>(csv.size())));
}

// --- frmStatistik ------------------------------------------------------------

namespace {

constexpr int kZeilenOben = 84;
constexpr int kZeileH = 30;
// The two columns are equal: the width minus 28 px margins on both sides and a 20 px gap, halved.
// The middle of the gap is 28 + kSpalteB + 10, which equals Breite / 2; that is where paintEvent
// draws the hairline.
constexpr int kSpalteB = (frmStatistik::Breite - 2 * 28 - 20) / 2;
constexpr int kRangB = 72;  // "4.Platz"
constexpr int kBalken = 80;
// Grid lines at 750, 1500, 2250 and 3000 twips therefore mark quarters of the plot height.
constexpr double kRahmen = 3000;  // twips of the chart frame

// The small pictures beside the rows: row, picture control.
const std::pair<int, int> kZeilenbilder[] = {{1, 4}, {3, 3}, {4, 2}, {4, 1}, {7, 5}};

}  // namespace

// Creates every control by name and position only; the content arrives through aktualisieren. From
// b only the presence of a table function is used, to enable the CSV button.
frmStatistik::frmStatistik(const Bildschirm& b, QWidget* besitzer) : FensterAnsicht(besitzer) {
    (void)b;
    setFixedSize(Breite, Hoehe);
    setMouseTracking(true);

    bild("imgWappen", QRect(22, 14, 44, 52));
    QLabel* titel = label("Caption", QRect(78, 16, 420, 44), QStringLiteral(" Statistik "));
    titel->setFont(stil::Zierschrift(30));
    Faerbe(titel, QPalette::WindowText, stil::Siegelrot);
    BildFeld* graph = bild("Image1(0)", QRect(Breite - 76, 14, 52, 52));
    connect(graph, &BildFeld::geklickt, this, [this] { emit klick(QStringLiteral("Image1(0)")); });

    // The row board covers five 30 px rows with 8 px of margin above and below.
    zeilen_ = QRect(16, kZeilenOben - 8, Breite - 32, 5 * kZeileH + 16);
    // Ten rows in two columns: k / 5 picks the column and k % 5 the row, so k = 7 lands in the
    // second column, third row. The text starts 56 px in to leave room for pictures, and the rank
    // sits right-aligned in the last 72 px.
    for (int k = 0; k < 10; ++k) {
        const int x = 28 + (k / 5) * (kSpalteB + 20);
        const int y = kZeilenOben + (k % 5) * kZeileH;
        QLabel* text = label(Name("Label1", k), QRect(x + 56, y, kSpalteB - 56 - kRangB - 6, kZeileH - 2));
        text->setFont(stil::Schrift(14));
        QLabel* rang = label(Name("Label3", k), QRect(x + kSpalteB - kRangB, y, kRangB, kZeileH - 2), {},
                             Qt::AlignRight | Qt::AlignVCenter);
        rang->setFont(stil::Schrift(14, true));
        Faerbe(rang, QPalette::WindowText, stil::Siegelrot);
        // Mouse tracking makes moves arrive without a pressed button. The filter then turns them
        // into hover reports.
        for (QLabel* l : {text, rang}) {
            l->setMouseTracking(true);
            l->setCursor(Qt::CrossCursor);
            l->installEventFilter(this);
        }
    }
    int versatz[10] = {};
    // Pictures in one row are placed side by side, 26 px apart. Row 4 gets Image1(2) at its start
    // and Image1(1) 26 px to the right, both within the 56 px kept free before the text.
    for (const auto& [zeile, bildNr] : kZeilenbilder) {
        const int x = 28 + (zeile / 5) * (kSpalteB + 20) + versatz[zeile];
        const int y = kZeilenOben + (zeile % 5) * kZeileH + 2;
        BildFeld* f = bild(Name("Image1", bildNr), QRect(x, y, 24, 24));
        const QString n = QString::fromStdString(Name("Image1", bildNr));
        // The name is captured by value, so each picture emits klick with its own control name.
        connect(f, &BildFeld::geklickt, this, [this, n] { emit klick(n); });
        versatz[zeile] += 26;
    }

    // The plot is 220 px high and inset 84 px on each side, leaving room for the tick labels left
    // and right.
    flaeche_ = QRect(84, 282, Breite - 2 * 84, 220);
    // Value axis: the unit above, ticks at both sides, "1" at the base line.
    QLabel* einheit = label("lbl1(6)", QRect(flaeche_.left() - 60, flaeche_.top() - 30, 300, 22));
    einheit->setFont(stil::Schrift(13, true));
    for (int k = 0; k <= 4; ++k) {
        // For a 220 px plot each step is 750 / 3000 * 220 = 55 px. The label is lifted 10 px so
        // its 20 px box centres on the line.
        const int y = flaeche_.bottom() - static_cast<int>(k * 750 / kRahmen * flaeche_.height()) - 10;
        for (const int seite : {0, 1}) {
            // The left labels are lbl1(0) to lbl1(4). On the right the base is lbl1(7) and the
            // others lbl1(8) to lbl1(11); lbl1(5) and lbl1(6) are used for other things.
            const int nr = k == 0 ? (seite ? 7 : 0) : (seite ? k + 7 : k);
            const QRect r = seite ? QRect(flaeche_.right() + 8, y, 62, 20) : QRect(flaeche_.left() - 70, y, 62, 20);
            QLabel* l = label(Name("lbl1", nr), r, {}, (seite ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter);
            l->setFont(stil::Schrift(12));
            Faerbe(l, QPalette::WindowText, stil::TinteBlass);
        }
    }
    // A hidden zero-size lbl1(5) keeps that name among the controls without taking any space.
    label("lbl1(5)", QRect(0, 0, 0, 0))->hide();

    QLabel* info = label("lblINFO", QRect(24, Hoehe - 90, 600, 42), {}, Qt::AlignLeft | Qt::AlignVCenter);
    info->setFont(stil::Schrift(13, true));
    info->setWordWrap(true);
    Faerbe(info, QPalette::WindowText, stil::Siegelrot);
    info->hide();

    // The PNG capture stops at Hoehe - 52, 8 px above the buttons' top at Hoehe - 44, so the
    // button row is not in the picture.
    const int y = Hoehe - 44;
    QPushButton* png = Zusatzknopf(this, QStringLiteral("Als Bild speichern"), QRect(24, y, 170, 32));
    QPushButton* csv = Zusatzknopf(this, QStringLiteral("Als CSV exportieren"), QRect(204, y, 180, 32));
    csv->setEnabled(static_cast<bool>(b.tabelle));
    connect(png, &QPushButton::clicked, this,
            [this] { BildSpeichernFragen(*this, QRect(0, 0, Breite, Hoehe - 52), QStringLiteral("valdor-statistik.png")); });
    // The table function is copied into the lambda, so a later export uses the one that came with
    // this screen.
    connect(csv, &QPushButton::clicked, this, [this, tabelle = b.tabelle] { CsvSpeichernFragen(*this, tabelle); });
    QPushButton* zu = knopf("Command1", QRect(Breite - 264, y, 240, 32), QStringLiteral("&Statistik schließen"));
    zu->setFont(stil::Schrift(13, true));
    zu->setDefault(true);
    // Filtering the close button as well makes hovering it report "Command1".
    zu->installEventFilter(this);
}

// Updates the base class first, then rebuilds the chart data from scratch. balken_ gets 81 entries
// so that index k matches S(k) for k from 1 to 80; entry 0 stays unused.
void frmStatistik::aktualisieren(const Bildschirm& b) {
    FensterAnsicht::aktualisieren(b);
    const Steuerelement* w = Ctl(b, "imgWappen");
    farbe_ = Wappenfarbe(w ? w->bild : std::string());
    balken_.assign(kBalken + 1, {});
    for (int k = 1; k <= kBalken; ++k) {
        const Steuerelement* c = Ctl(b, Name("S", k));
        if (!c) continue;
        BalkenDaten& d = balken_[static_cast<std::size_t>(k)];
        // Values are clamped to 0 to 2970, and a value at 2970 counts as over the top, which draws
        // an arrow. Negative or non-numeric text becomes 0, and such a bar is hidden because
        // sichtbar needs a height above 0.
        d.hoehe = std::clamp(Zahl(c->text), 0.0, 2970.0);
        // Red is recognised only from this exact lower-case text.
        d.rot = c->hintergrund == "#ff0000";
        d.gekappt = d.hoehe >= 2970;
        d.sichtbar = c->sichtbar && d.hoehe > 0;
        d.wert = QString::fromStdString(c->tooltip);
    }
    const Steuerelement* e = Ctl(b, "lbl1(6)");
    // Axes and legend need the unit label to exist and be visible; otherwise paintEvent shows the
    // hint text.
    achsen_ = e && e->sichtbar;
    einheit_ = e ? QString::fromStdString(e->text) : QString();
    // The bars have tool tips of their own; the labels show the rules' texts only.
    for (int k = 0; k < 10; ++k)
        for (const char* feld : {"Label1", "Label3"})
            if (QWidget* l = control(Name(feld, k))) l->setToolTip({});
    // A long figure takes a smaller face rather than running into its rank.
    for (int k = 0; k < 10; ++k)
        if (auto* l = qobject_cast<QLabel*>(control(Name("Label1", k)))) tafel::Einpassen(l, 14, 11);
    update();
}

int frmStatistik::balkenBei(const QPoint& p) const {
    // The area is widened 4 px up and down so the pointer still finds very short bars at the base
    // line. Example: on a 640 px plot each bar is 8 px wide; x 20 px past the left edge gives 2.5,
    // truncated to 2, plus 1, which is bar 3.
    if (!flaeche_.adjusted(0, -4, 0, 4).contains(p)) return 0;
    const double breite = static_cast<double>(flaeche_.width()) / kBalken;
    const int k = static_cast<int>((p.x() - flaeche_.left()) / breite) + 1;
    return k >= 1 && k <= kBalken ? k : 0;
}

void frmStatistik::schwebeUeber(const QString& name) {
    letztes_ = name;
    emit schwebt(name);
}

bool frmStatistik::eventFilter(QObject* o, QEvent* e) {
    // Enter is not consumed, so it still reaches the label. Labels and the close button alike
    // report their own object names.
    if (e->type() == QEvent::MouseMove || e->type() == QEvent::Enter) {
        const QString n = o->objectName();
        if (!n.isEmpty()) schwebeUeber(n);
        // A move over a row is the row's alone, not the ground's behind it.
        if (e->type() == QEvent::MouseMove) return true;
    }
    return FensterAnsicht::eventFilter(o, e);
}

void frmStatistik::mouseMoveEvent(QMouseEvent* e) {
    const QPoint p = e->position().toPoint();
    const int k = balkenBei(p);
    // A tooltip appears only over a bar that is drawn. Bar 12 with tooltip text "350" reads "12.
    // Jahr: 350" followed by the unit.
    if (k > 0 && static_cast<std::size_t>(k) < balken_.size() && balken_[static_cast<std::size_t>(k)].sichtbar) {
        QToolTip::showText(e->globalPosition().toPoint(),
                           QStringLiteral("%1. Jahr: %2 %3").arg(k).arg(balken_[static_cast<std::size_t>(k)].wert, einheit_),
                           this);
    } else {
        QToolTip::hideText();
    }
    // The window's ground takes the hover text away (once per visit).
    if (letztes_ != QLatin1String("frmStatistik")) schwebeUeber(QStringLiteral("frmStatistik"));
    // eventFilter sets letztes_ to a row's name, so moving back from a row reports the ground's
    // name again, exactly once.
    FensterAnsicht::mouseMoveEvent(e);
}

void frmStatistik::paintEvent(QPaintEvent* e) {
    // The base class paints first; boards, grid and bars go over it.
    FensterAnsicht::paintEvent(e);
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);

    // The rows on a board, a hairline between the two columns.
    Tafel(p, zeilen_);
    p.setPen(QPen(QColor(0x9a, 0x74, 0x2a, 90), 1));
    // This line lies at Breite / 2, the middle of the 20 px gap between the columns.
    p.drawLine(QPointF(Breite / 2.0, zeilen_.top() + 10), QPointF(Breite / 2.0, zeilen_.bottom() - 10));
    for (int k = 1; k < 5; ++k) {
        // Lines fall 1.5 px above each row boundary, for the four gaps between five rows.
        const qreal y = kZeilenOben + k * kZeileH - 1.5;
        p.drawLine(QPointF(zeilen_.left() + 12, y), QPointF(zeilen_.right() - 12, y));
    }

    // The chart board.
    const QRect tafel = flaeche_.adjusted(-76, -40, 76, 44);
    // The board extends 76 px beyond the plot on each side for the tick labels, 40 px above for
    // the unit and legend, and 44 px below for the year numbers and "Jahre".
    Tafel(p, tafel);
    const double hoehe = flaeche_.height();
    const double breite = static_cast<double>(flaeche_.width()) / kBalken;
    // Converts twips to a pixel row: 1500 twips on a 220 px plot is 110 px above the bottom.
    auto y = [&](double twips) { return flaeche_.bottom() - twips / kRahmen * hoehe; };

    // Grid at the four ticks, stronger base line.
    QColor gitter = stil::GoldDunkel;
    // The grid is drawn fainter when the axes are off, behind the hint text.
    gitter.setAlpha(achsen_ ? 70 : 35);
    p.setPen(QPen(gitter, 1, Qt::DashLine));
    for (int k = 1; k <= 4; ++k) p.drawLine(QPointF(flaeche_.left(), y(k * 750)), QPointF(flaeche_.right(), y(k * 750)));
    p.setPen(QPen(stil::Tinte, 1.5));
    p.drawLine(QPointF(flaeche_.left(), flaeche_.bottom()), QPointF(flaeche_.right(), flaeche_.bottom()));
    p.drawLine(QPointF(flaeche_.left(), flaeche_.top() - 6), QPointF(flaeche_.left(), flaeche_.bottom()));
    p.drawLine(QPointF(flaeche_.right(), flaeche_.top() - 6), QPointF(flaeche_.right(), flaeche_.bottom()));

    // Year axis: a tick under the first bar and every tenth.
    p.setFont(stil::Schrift(11));
    for (int k : {1, 10, 20, 30, 40, 50, 60, 70, 80}) {
        // Each tick sits under the middle of bar k, at (k - 0.5) bar widths, so year 1's tick is
        // half a bar in.
        const double x = flaeche_.left() + (k - 0.5) * breite;
        p.setPen(QPen(stil::Tinte, 1));
        p.drawLine(QPointF(x, flaeche_.bottom()), QPointF(x, flaeche_.bottom() + 5));
        p.setPen(stil::TinteBlass);
        p.drawText(QRectF(x - 20, flaeche_.bottom() + 6, 40, 16), Qt::AlignCenter, QString::number(k));
    }
    p.setPen(stil::TinteBlass);
    p.drawText(QRectF(flaeche_.right() - 120, flaeche_.bottom() + 22, 120, 16), Qt::AlignRight, QStringLiteral("Jahre"));

    // The bars the rules have revealed.
    bool rot = false, gekappt = false;
    // Index 0 is skipped, matching S(1) at the first slot. Each bar loses 0.6 px on both sides,
    // leaving a 1.2 px gap to its neighbours. rot and gekappt record whether any drawn bar needs a
    // legend entry.
    for (std::size_t k = 1; k < balken_.size(); ++k) {
        const BalkenDaten& d = balken_[k];
        if (!d.sichtbar) continue;
        const QColor grund = d.rot ? QColor(0xc8, 0x20, 0x20) : farbe_;
        rot = rot || d.rot;
        gekappt = gekappt || d.gekappt;
        const QRectF r(flaeche_.left() + (static_cast<double>(k) - 1) * breite + 0.6, y(d.hoehe),
                       breite - 1.2, d.hoehe / kRahmen * hoehe);
        QLinearGradient g(r.topLeft(), r.topRight());
        g.setColorAt(0, grund.lighter(135));
        g.setColorAt(0.5, grund);
        g.setColorAt(1, grund.darker(125));
        p.setPen(QPen(grund.darker(150), 0.6));
        p.setBrush(g);
        p.drawRect(r);
        if (d.gekappt) {
            // Beyond the chart: a small arrow on top.
            QPainterPath pfeil;
            // The arrow's tip is 7 px above the bar top and its base 1 px wider than the bar on
            // each side.
            pfeil.moveTo(r.center().x(), r.top() - 7);
            pfeil.lineTo(r.left() - 1, r.top() - 1);
            pfeil.lineTo(r.right() + 1, r.top() - 1);
            pfeil.closeSubpath();
            p.setBrush(stil::Tinte);
            p.setPen(Qt::NoPen);
            p.drawPath(pfeil);
        }
    }

    // Legend: the ruler's colour, red below zero, the arrow beyond the top.
    if (achsen_) {
        p.setFont(stil::Schrift(12));
        qreal x = flaeche_.right() - 40;
        // Each entry moves x left by its text width plus 26 px and draws there, so entries run
        // from right to left. The first call ends up rightmost and the unit, added last, leftmost;
        // the capped and red entries appear only when some drawn bar has them.
        auto eintrag = [&](const QColor& c, const QString& t, bool pfeil) {
            const qreal w = p.fontMetrics().horizontalAdvance(t);
            x -= w + 26;
            const QRectF feld(x, flaeche_.top() - 28, 12, 12);
            if (pfeil) {
                QPainterPath pf;
                pf.moveTo(feld.center().x(), feld.top());
                pf.lineTo(feld.left(), feld.bottom());
                pf.lineTo(feld.right(), feld.bottom());
                pf.closeSubpath();
                p.setPen(Qt::NoPen);
                p.setBrush(c);
                p.drawPath(pf);
            } else {
                p.setPen(QPen(c.darker(150), 0.8));
                p.setBrush(c);
                p.drawRect(feld);
            }
            p.setPen(stil::Tinte);
            p.drawText(QRectF(x + 16, flaeche_.top() - 32, w + 4, 20), Qt::AlignLeft | Qt::AlignVCenter, t);
        };
        if (gekappt) eintrag(stil::Tinte, QStringLiteral("über dem Rand"), true);
        if (rot) eintrag(QColor(0xc8, 0x20, 0x20), QStringLiteral("unter null"), false);
        eintrag(farbe_, einheit_, false);
    } else {
        p.setPen(stil::TinteBlass);
        p.setFont(stil::Schrift(14));
        p.drawText(flaeche_, Qt::AlignCenter,
                   QStringLiteral("Zeigen Sie auf eine Zeile, um ihren Verlauf zu sehen."));
    }
}

// --- frmStatistikNetz --------------------------------------------------------

namespace {

// The final chart's full height in the same units: values clamp to 0 to 4200, and one that reaches
// 4200 gets an arrow.
constexpr double kEndRahmen = 4200;
constexpr int kGruppe = 190;
constexpr int kSaeule = 34;
constexpr int kLuecke = 7;
// The legend: four fields side by side under the title.
constexpr int kLegendeX = 42, kLegendeB = 176, kLegendeAbstand = 190;

// Each ruler's group is 190 px and each column 34 px plus a 7 px gap, after a 14 px inset. Ruler
// 1, kind 2 starts at left + 14 + 190 + 82 = left + 286.
int SaeuleX(const QRect& f, int p, int art) { return f.left() + 14 + p * kGruppe + art * (kSaeule + kLuecke); }

}  // namespace

frmStatistikNetz::frmStatistikNetz(const Bildschirm& b, QWidget* besitzer) : FensterAnsicht(besitzer) {
    (void)b;
    setFixedSize(Breite, Hoehe);
    QLabel* titel = label("Caption", QRect(24, 12, Breite - 48, 44), {}, Qt::AlignCenter);
    titel->setFont(stil::Zierschrift(26));
    Faerbe(titel, QPalette::WindowText, stil::Siegelrot);

    // Legend.
    for (int k = 0; k < 4; ++k) {
        // The four legend labels are 190 px apart, and paintEvent draws a frame around each at the
        // same positions.
        QLabel* l = label(Name("SS", k), QRect(kLegendeX + k * kLegendeAbstand, 62, kLegendeB, 24), {},
                          Qt::AlignLeft | Qt::AlignVCenter);
        l->setFont(stil::Schrift(12, true));
        l->setContentsMargins(14, 0, 0, 0);
        l->setAutoFillBackground(false);
    }

    // Four 190 px groups give a 760 px plot centred in the window, 320 px high.
    flaeche_ = QRect((Breite - kGruppe * 4) / 2, 132, kGruppe * 4, 320);
    for (int p = 0; p < 4; ++p) {
        const int x = flaeche_.left() + p * kGruppe;
        bild(Name("imgWappen", p), QRect(x + 8, flaeche_.bottom() + 14, 30, 36));
        QLabel* name = label(Name("Label1", p), QRect(x + 42, flaeche_.bottom() + 10, kGruppe - 48, 46), {},
                             Qt::AlignLeft | Qt::AlignVCenter);
        name->setFont(stil::Schrift(13, true));
        name->setWordWrap(true);
        for (int art = 0; art < 4; ++art) {
            // The index p + 1 + 4 * art matches S of the same number; ruler 2, kind 1 is
            // lblPunkte(7). Only x is fixed here, and aktualisieren moves each label above its
            // column.
            QLabel* wert = label(Name("lblPunkte", p + 1 + 4 * art), QRect(SaeuleX(flaeche_, p, art) - 10, 0, kSaeule + 20, 18),
                                 {}, Qt::AlignCenter);
            wert->setFont(stil::Schrift(11, true));
            wert->hide();
        }
    }
    // lblPunkte(0) exists only as a hidden zero-size control; the columns use indices 1 to 16.
    label("lblPunkte(0)", QRect(0, 0, 0, 0))->hide();

    const int y = Hoehe - 46;
    QPushButton* png = Zusatzknopf(this, QStringLiteral("Als Bild speichern"), QRect(24, y, 170, 32));
    QPushButton* csv = Zusatzknopf(this, QStringLiteral("Als CSV exportieren"), QRect(204, y, 180, 32));
    csv->setEnabled(static_cast<bool>(b.tabelle));
    connect(png, &QPushButton::clicked, this,
            [this] { BildSpeichernFragen(*this, QRect(0, 0, Breite, Hoehe - 54), QStringLiteral("valdor-endstand.png")); });
    connect(csv, &QPushButton::clicked, this, [this, tabelle = b.tabelle] { CsvSpeichernFragen(*this, tabelle); });
    QPushButton* zu = knopf("Command1", QRect(Breite - 224, y, 200, 32), QStringLiteral("&Spiel beenden"));
    zu->setFont(stil::Schrift(13, true));
    zu->setDefault(true);

    // A single-shot timer drives the reveal; each naechsterWert schedules the next step itself.
    aufdecken_ = new QTimer(this);
    aufdecken_->setSingleShot(true);
    connect(aufdecken_, &QTimer::timeout, this, [this] { naechsterWert(); });
}

void frmStatistikNetz::aktualisieren(const Bildschirm& b) {
    FensterAnsicht::aktualisieren(b);
    for (int p = 0; p < 4; ++p)
        if (auto* l = qobject_cast<QLabel*>(control(Name("Label1", p)))) tafel::Einpassen(l, 13, 10);
    static const QColor farben[4] = {QColor(0xf0, 0xd0, 0x58), QColor(0xfa, 0xfa, 0xf4), QColor(0xe0, 0x70, 0x70),
                                     QColor(0x70, 0xc0, 0x78)};
    // The columns are rebuilt on every update, and a missing S control simply leaves its column
    // out.
    saeulen_.clear();
    for (int p = 0; p < 4; ++p) {
        const Steuerelement* w = Ctl(b, Name("imgWappen", p));
        // A seat counts as occupied only with a non-empty coat picture; paintEvent draws the
        // coloured band only for occupied seats.
        besetzt_[p] = w && !w->bild.empty();
        spielerFarbe_[p] = Wappenfarbe(w ? w->bild : std::string());
        for (int art = 0; art < 4; ++art) {
            const int idx = p + 1 + 4 * art;
            const Steuerelement* c = Ctl(b, Name("S", idx));
            if (!c) continue;
            Saeule s;
            s.idx = idx;
            s.hoehe = std::clamp(Zahl(c->text), 0.0, kEndRahmen);
            // Kinds in the order points, people, strength, share value (the
            // legend lists the share value before the strength).
            s.farbe = farben[art];
            saeulen_.push_back(s);
            if (QWidget* l = control(Name("lblPunkte", idx))) {
                const int top = flaeche_.bottom() - static_cast<int>(s.hoehe / kEndRahmen * flaeche_.height());
                // For 2100 on a 320 px plot the top is 160 px above the bottom. The label goes 20
                // px higher, or 28 px when capped so it clears the 8 px arrow.
                l->move(l->x(), top - (s.hoehe >= kEndRahmen ? 28 : 20));
                // Only labels already revealed follow the screen data's visibility; later ones
                // stay hidden until naechsterWert reaches them.
                if (idx <= gezeigt_) {
                    const Steuerelement* t = Ctl(b, Name("lblPunkte", idx));
                    l->setVisible(t && t->text != "0");
                }
            }
        }
    }
    // The reveal begins 1800 ms after the first update; later updates do not restart it.
    if (!aufgebaut_) {
        aufgebaut_ = true;
        aufdecken_->start(1800);
    }
    update();
}

void frmStatistikNetz::naechsterWert() {
    ++gezeigt_;
    // Indices past 16 find no label; a label whose text is "0" or empty stays hidden. raise puts a
    // shown label above its sibling widgets.
    if (QLabel* l = qobject_cast<QLabel*>(control(Name("lblPunkte", gezeigt_)))) {
        if (l->text() != QLatin1String("0") && !l->text().isEmpty()) {
            l->raise();
            l->show();
        }
    }
    // Up to index 16 the next step is scheduled: 330 ms between values and 990 ms after every
    // fourth. Indices 1 to 4 are kind 0 for all four rulers, so the long pause falls between
    // kinds.
    if (gezeigt_ < 17) aufdecken_->start(gezeigt_ % 4 == 0 ? 990 : 330);
}

void frmStatistikNetz::allesZeigen() {
    aufdecken_->stop();
    while (gezeigt_ < 17) naechsterWert();
    // naechsterWert restarts the timer on every call below 17, so this second stop cancels the one
    // the loop left running.
    aufdecken_->stop();
}

void frmStatistikNetz::paintEvent(QPaintEvent* e) {
    FensterAnsicht::paintEvent(e);
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);

    // Legend squares in the colours of the kinds.
    static const QColor legende[4] = {QColor(0xf0, 0xd0, 0x58), QColor(0xfa, 0xfa, 0xf4), QColor(0x70, 0xc0, 0x78),
                                      QColor(0xe0, 0x70, 0x70)};
    // The legend labels carry the rules' colours; a frame around each.
    for (int k = 0; k < 4; ++k) {
        QColor c = legende[k].darker(140);
        p.setPen(QPen(c, 1));
        p.setBrush(Qt::NoBrush);
        // Each frame sits half a pixel outside its label's 62 to 86 band, so the 1 px line lands
        // on whole pixels.
        p.drawRoundedRect(QRectF(kLegendeX - 0.5 + k * kLegendeAbstand, 61.5, kLegendeB + 1, 25), 3, 3);
    }

    // The board reaches 36 px above the plot for the players' bands and 74 px below for coats and
    // names.
    const QRect tafel = flaeche_.adjusted(-16, -36, 16, 74);
    Tafel(p, tafel);
    // A band in each ruler's colour under his column; separators between.
    for (int s = 0; s < 4; ++s) {
        const int x = flaeche_.left() + s * kGruppe;
        if (besetzt_[s]) {
            QColor c = spielerFarbe_[s];
            QColor blass = c;
            blass.setAlpha(28);
            p.setPen(Qt::NoPen);
            p.setBrush(blass);
            // The pale band runs 24 px above the plot down to its base; a solid 4 px strip in the
            // ruler's colour sits under the column.
            p.drawRoundedRect(QRectF(x + 4, flaeche_.top() - 24, kGruppe - 8, flaeche_.height() + 24), 5, 5);
            p.setBrush(c);
            p.drawRoundedRect(QRectF(x + 8, flaeche_.bottom() + 6, kGruppe - 16, 4), 2, 2);
        }
        if (s > 0) {
            p.setPen(QPen(QColor(0x9a, 0x74, 0x2a, 110), 1));
            p.drawLine(QPointF(x, flaeche_.top() - 24), QPointF(x, flaeche_.bottom() + 56));
        }
    }
    p.setPen(QPen(stil::Tinte, 1.5));
    p.drawLine(QPointF(flaeche_.left(), flaeche_.bottom()), QPointF(flaeche_.right(), flaeche_.bottom()));

    for (const Saeule& s : saeulen_) {
        // Maps the index back to its position: idx 7 gives ruler 6 % 4 = 2 and kind 6 / 4 = 1, the
        // same mapping used to name the label.
        const int spieler = (s.idx - 1) % 4;
        const int art = (s.idx - 1) / 4;
        const double h = s.hoehe / kEndRahmen * flaeche_.height();
        const QRectF r(SaeuleX(flaeche_, spieler, art), flaeche_.bottom() - h, kSaeule, h);
        // Since values are clamped at 0, this skips only columns of height zero.
        if (h <= 0) continue;
        QLinearGradient g(r.topLeft(), r.topRight());
        g.setColorAt(0, s.farbe.lighter(118));
        g.setColorAt(0.55, s.farbe);
        g.setColorAt(1, s.farbe.darker(122));
        p.setPen(QPen(stil::Tinte, 0.8));
        p.setBrush(g);
        p.drawRect(r);
        // Only a value clamped to exactly 4200 reaches this; its arrow is 8 px high and 6 px
        // narrower than the column on each side.
        if (s.hoehe >= kEndRahmen) {
            QPainterPath pfeil;
            pfeil.moveTo(r.center().x(), r.top() - 8);
            pfeil.lineTo(r.left() + 6, r.top() - 1);
            pfeil.lineTo(r.right() - 6, r.top() - 1);
            pfeil.closeSubpath();
            p.setPen(Qt::NoPen);
            p.setBrush(stil::Tinte);
            p.drawPath(pfeil);
        }
    }
}

}  // namespace valdor
