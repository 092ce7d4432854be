/*
 * Builds and fills the war report window. The constructor creates every label and picture for four
 * lands up front, at a placeholder size, and binds the help label. aktualisieren lets the base
 * class apply the screen state, then reads which land columns are shown and which pairs are at
 * war, and calls anordnen to size the table to the lands taking part before repainting. slots_
 * maps a shown position to a land number, and anzahl_ counts the positions; krieg_ is indexed by
 * land number, not by position. paintEvent reads the rectangles that anordnen stores, so anordnen
 * must run first.
 */
#include "ui/frmKrieg.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <string>

#include "actions/Krieg.h"
#include "core/Bildschirm.h"
#include "ui/BildFeld.h"
#include "ui/Hilfeflaeche.h"
#include "ui/Stil.h"

namespace valdor {

namespace {

constexpr int kRand = 20;
constexpr int kKopfH = 108;   // picture and heading
constexpr int kSpalteH = 34;  // land names across the top
constexpr int kLinksB = 128;  // land names down the left
constexpr int kFussH = 54;    // the button
constexpr int kSymbol = 20;

// Builds a control name with one index, e.g. Feld("Label2", 3) gives "Label2(3)". The names must
// match the keys of Bildschirm::ctl, because every lookup and control() call goes through them.
std::string Feld(const char* feld, int k) { return std::string(feld) + "(" + std::to_string(k) + ")"; }
// Land p comes first and enemy k second: Zelle("txtGeld", 1, 2) gives "txtGeld(1)(2)".
std::string Zelle(const char* feld, int p, int k) {
    return std::string(feld) + "(" + std::to_string(p) + ")(" + std::to_string(k) + ")";
}

// The five figures of a cell with their pictures, in reading order.
struct Figur {
    const char* feld;
    Kriegsfigur figur;
};
// The order counts: anordnen puts figure f in column f % 3 of line f / 3, so the first three share
// line one and the last two share line two.
constexpr Figur kFiguren[] = {{"txtSD", Kriegsfigur::Soldaten},
                              {"txtRT", Kriegsfigur::Reiter},
                              {"txtGH", Kriegsfigur::Gehoefte},
                              {"txtMP", Kriegsfigur::Maerkte},
                              {"txtKM", Kriegsfigur::Muehlen}};

// The picture of a land's figure in its war with `gegner`.
std::string Bild(int land, int gegner, Kriegsfigur f) { return Feld("Picture3", KriegsbildIndex(land, gegner, f)); }

// A control that is missing from the screen state counts as hidden.
bool Sichtbar(const Bildschirm& b, const std::string& name) {
    auto it = b.ctl.find(name);
    return it != b.ctl.end() && it->second.sichtbar;
}

}  // namespace

// Every table control gets a 10×10 placeholder here; anordnen gives the real geometry once the
// lands taking part are known.
frmKrieg::frmKrieg(const Bildschirm& b, QWidget* besitzer) : FensterAnsicht(besitzer) {
    (void)b;
    setFixedSize(Breite, Hoehe);

    bild("imgSchlacht", QRect(kRand, 12, 180, 90));
    QLabel* kopf = label("lblUeberschrift", QRect(220, 18, Breite - 220 - kRand, 44), {}, Qt::AlignCenter);
    kopf->setFont(stil::Zierschrift(30));
    QLabel* jahr = label("lblJahr", QRect(220, 60, Breite - 220 - kRand, 40), {}, Qt::AlignCenter);
    jahr->setFont(stil::Zierschrift(28));
    // Both heading labels get the seal red through their palettes.
    for (QLabel* l : {kopf, jahr}) {
        QPalette pal = l->palette();
        pal.setColor(QPalette::WindowText, stil::Siegelrot);
        l->setPalette(pal);
    }

    for (int k = 0; k < 4; ++k) {
        QLabel* oben = label(Feld("Label2", k), QRect(0, 0, 10, 10), {}, Qt::AlignCenter);
        oben->setFont(stil::Zierschrift(18));
        QLabel* links = label(Feld("Label1", k), QRect(0, 0, 10, 10), {}, Qt::AlignLeft | Qt::AlignVCenter);
        links->setFont(stil::Schrift(15, true));
        links->setWordWrap(true);
        for (int p = 0; p < 4; ++p) {
            for (const Figur& f : kFiguren) {
                QLabel* zahl = label(Zelle(f.feld, p, k), QRect(0, 0, 10, 10), {}, Qt::AlignLeft | Qt::AlignVCenter);
                zahl->setFont(stil::Schrift(14, true));
                zahl->setWordWrap(false);
            }
            QLabel* geld = label(Zelle("txtGeld", p, k), QRect(0, 0, 10, 10), {}, Qt::AlignLeft | Qt::AlignVCenter);
            geld->setFont(stil::Schrift(15, true));
            geld->setWordWrap(false);
        }
    }
    // The pictures of the figures; the rules say which show.
    for (int i = 0; i < KRIEGSBILDER; ++i) bild(Feld("Picture3", i), QRect(0, 0, kSymbol, kSymbol))->hide();

    // The help label in the foot, left of the button.
    info_ = new Hilfeflaeche(this, 14, 10);
    // The help label fills the foot up to 14 px short of the centred button. With Breite 840, the
    // button starts at (840 − 200) / 2 = 320, so the label is 320 − 20 − 14 = 286 px wide.
    info_->setGeometry(kRand, Hoehe - kFussH + 2, (Breite - 200) / 2 - kRand - 14, kFussH - 6);
    // The help label is bound under the name lblINFO instead of being created through label().
    bindung_.binde("lblINFO", info_);

    // Centred in the foot: x = 320 and 200 px wide, 8 px below the foot's top.
    QPushButton* weiter = knopf("cmdWeiter", QRect((Breite - 200) / 2, Hoehe - kFussH + 8, 200, 36),
                                QStringLiteral("&Weiter !"));
    weiter->setFont(stil::Schrift(15, true));
    weiter->setDefault(true);
}

// The window title is the Caption text, followed by a space and the lblJahr text when lblJahr
// exists.
void frmKrieg::aktualisieren(const Bildschirm& b) {
    FensterAnsicht::aktualisieren(b);
    auto it = b.ctl.find("Caption");
    const QString titel = it != b.ctl.end() ? QString::fromStdString(it->second.text) : QString();
    auto jahr = b.ctl.find("lblJahr");
    setWindowTitle(jahr != b.ctl.end() ? titel + QLatin1Char(' ') + QString::fromStdString(jahr->second.text) : titel);

    // The slots are rebuilt from the visible column headings, in land order. With only Label2(0)
    // and Label2(2) visible, slots_ starts {0, 2} and anzahl_ is 2.
    anzahl_ = 0;
    for (int k = 0; k < 4; ++k)
        if (Sichtbar(b, Feld("Label2", k))) slots_[static_cast<std::size_t>(anzahl_++)] = k;
    for (int p = 0; p < 4; ++p)
        for (int k = 0; k < 4; ++k) {
            // A pair counts as at war exactly when its money label is visible.
            const bool krieg = Sichtbar(b, Zelle("txtGeld", p, k));
            krieg_[static_cast<std::size_t>(p)][static_cast<std::size_t>(k)] = krieg;
        }
    // Layout runs before update() so that the paint sees the current rectangles.
    anordnen();
    update();
}

void frmKrieg::anordnen() {
    // n is at least 1, which keeps the divisions below away from zero when no land is shown.
    const int n = qMax(anzahl_, 1);
    const int oben = kKopfH + 8;
    // The table spans y 116 to 586, 800 × 470. With four lands, a cell is (800 − 128) / 4 = 168
    // wide and (470 − 34) / 4 = 109 high.
    tafel_ = QRect(kRand, oben, Breite - 2 * kRand, Hoehe - oben - kFussH);
    const int zellB = (tafel_.width() - kLinksB) / n;
    const int zellH = (tafel_.height() - kSpalteH) / n;
    for (int a = 0; a < anzahl_; ++a) {
        const int k = slots_[static_cast<std::size_t>(a)];
        spalten_[static_cast<std::size_t>(a)] =
            QRect(tafel_.x() + kLinksB + a * zellB, tafel_.y(), zellB, kSpalteH);
        zeilen_[static_cast<std::size_t>(a)] = QRect(tafel_.x(), tafel_.y() + kSpalteH + a * zellH, kLinksB, zellH);
        // Headings and names sit a little inside their strips.
        control(Feld("Label2", k))->setGeometry(spalten_[static_cast<std::size_t>(a)].adjusted(4, 2, -4, -2));
        control(Feld("Label1", k))->setGeometry(zeilen_[static_cast<std::size_t>(a)].adjusted(10, 4, -6, -4));
    }
    // Each cell: soldiers, riders, farmsteads on the first line, market
    // places and mills on the second, the money on the third.
    for (int zr = 0; zr < anzahl_; ++zr) {
        const int p = slots_[static_cast<std::size_t>(zr)];
        for (int sp = 0; sp < anzahl_; ++sp) {
            const int k = slots_[static_cast<std::size_t>(sp)];
            if (p == k) continue;  // a land does not fight itself
            const QRect zelle(spalten_[static_cast<std::size_t>(sp)].x(), zeilen_[static_cast<std::size_t>(zr)].y(),
                              zellB, zellH);
            const int innen = zelle.width() - 16;
            // Fewer lands leave bigger cells: the pictures grow with them.
            const int sym = anzahl_ <= 2 ? 30 : anzahl_ == 3 ? 24 : kSymbol;
            // A cell holds three lines, each capped by the picture size plus 18 or by a third of
            // the cell. With four lands: min(38, 101 / 3 = 33) = 33. With two lands: min(48, 210 /
            // 3 = 70) = 48.
            const int zeileH = qMin(sym + 18, (zelle.height() - 8) / 3);
            // The three lines are centred vertically in the cell.
            const int y0 = zelle.y() + (zelle.height() - 3 * zeileH) / 2;
            const int teilB = innen / 3;
            for (int f = 0; f < 5; ++f) {
                // Figure 3 (market places) lands in column 0 of the second line.
                const int x = zelle.x() + 8 + (f % 3) * teilB;
                const int y = y0 + (f / 3) * zeileH;
                // The picture is centred in its line, and the number takes the rest of its third
                // of the cell.
                control(Bild(p, k, kFiguren[f].figur))->setGeometry(x, y + (zeileH - sym) / 2, sym, sym);
                control(Zelle(kFiguren[f].feld, p, k))->setGeometry(x + sym + 6, y, teilB - sym - 8, zeileH);
            }
            // The money under its gain or its loss picture, in one place.
            const int y = y0 + 2 * zeileH;
            // The loss and gain pictures share one rectangle; their visibility in the screen state
            // decides which one shows.
            for (Kriegsfigur geld : {Kriegsfigur::Verlust, Kriegsfigur::Gewinn})
                control(Bild(p, k, geld))->setGeometry(zelle.x() + 8, y + (zeileH - sym - 4) / 2, sym + 4, sym + 4);
            control(Zelle("txtGeld", p, k))->setGeometry(zelle.x() + 8 + sym + 10, y, innen - sym - 10, zeileH);
        }
    }
    // Controls of slots not taking part stay where they are, hidden.
}

// With no land shown nothing is drawn over the base, because spalten_ and zeilen_ would hold stale
// rectangles.
void frmKrieg::paintEvent(QPaintEvent* e) {
    FensterAnsicht::paintEvent(e);
    if (anzahl_ == 0) return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // All cells are the same size, so the first column and row give the size of every cell.
    const int zellB = spalten_[0].width();
    const int zellH = zeilen_[0].height();
    // The frame covers only the rows and columns in use, not the whole tafel_.
    const QRect rahmen(tafel_.x(), tafel_.y(), kLinksB + anzahl_ * zellB, kSpalteH + anzahl_ * zellH);

    // The table on a lighter sheet with a gilt edge.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xfb, 0xf3, 0xdc));
    p.drawRoundedRect(rahmen, 6, 6);
    // Head row and left column a shade darker.
    QColor kopf = stil::PergamentDunkel;
    kopf.setAlpha(150);
    p.setBrush(kopf);
    p.drawRect(QRect(rahmen.x() + kLinksB, rahmen.y(), anzahl_ * zellB, kSpalteH));
    p.drawRect(QRect(rahmen.x(), rahmen.y() + kSpalteH, kLinksB, anzahl_ * zellH));
    // A land does not fight itself: its own cell is hatched; a pair at peace
    // is left plain.
    for (int a = 0; a < anzahl_; ++a) {
        // Rows and columns follow the same slot order, so position (a, a) is a land's own cell.
        const QRect eigen(spalten_[static_cast<std::size_t>(a)].x(), zeilen_[static_cast<std::size_t>(a)].y(), zellB,
                          zellH);
        p.setBrush(QBrush(QColor(0x9a, 0x74, 0x2a, 70), Qt::BDiagPattern));
        p.drawRect(eigen);
    }
    for (int zr = 0; zr < anzahl_; ++zr)
        for (int sp = 0; sp < anzahl_; ++sp) {
            const int pz = slots_[static_cast<std::size_t>(zr)], ks = slots_[static_cast<std::size_t>(sp)];
            // krieg_ is looked up by land numbers, which are translated from the positions through
            // slots_.
            if (!krieg_[static_cast<std::size_t>(pz)][static_cast<std::size_t>(ks)]) continue;
            const QRect zelle(spalten_[static_cast<std::size_t>(sp)].x(), zeilen_[static_cast<std::size_t>(zr)].y(),
                              zellB, zellH);
            // A faint tint marks a pair at war.
            p.setBrush(QColor(0xe0, 0x00, 0x80, 16));
            p.drawRect(zelle.adjusted(2, 2, -2, -2));
        }
    // The grid.
    p.setPen(QPen(QColor(0x9a, 0x74, 0x2a, 120), 1));
    // anzahl_ + 1 lines in each direction close both outer edges. The vertical lines start at the
    // top, so they also divide the heading strip.
    for (int a = 0; a <= anzahl_; ++a) {
        const int x = rahmen.x() + kLinksB + a * zellB;
        const int y = rahmen.y() + kSpalteH + a * zellH;
        p.drawLine(x, rahmen.y(), x, rahmen.bottom());
        p.drawLine(rahmen.x(), y, rahmen.right(), y);
    }
    // The gilt edge is drawn last, over the grid's border lines.
    stil::Goldrand(p, rahmen, 6);
}

}  // namespace valdor
