// Page 4, the bonds: a table of the lands (own land first) with the bonds the
// player holds, those left over and their price, the buttons to sell ("-1",
// "-5") and buy ("+1", "+5") in each row, and the interest of the year on a
// board below.

#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpression>
#include <QEvent>
#include <array>
#include <string>

#include "model/Spiel.h"
#include "ui/Seite.h"
#include "ui/SeitenTafel.h"
#include "ui/Stil.h"

namespace valdor {

namespace {

// Columns of the table, from the board's left edge: left edge, width.
struct Spalte {
    int x, breite;
};
constexpr Spalte kName{16, 196};
constexpr Spalte kAnteile{214, 116};
constexpr Spalte kUebrig{334, 82};
constexpr Spalte kPreis{420, 82};
constexpr int kKnopfB = 46;
constexpr int kKnopfX = 516;  // first of the four buttons

std::string ZellName(int zeile, int spalte) {
    return "lbl" + std::to_string(zeile) + "4(" + std::to_string(spalte) + ")";
}

// The column heads come from the rules as one line whose parts are set apart
// by runs of blanks; this filter paints each part over its own column in
// place of the label's own drawing, so the label still holds the rules' text.
class Spaltenmaler : public QObject {
public:
    Spaltenmaler(const std::array<Spalte, 4>& spalten, QObject* parent) : QObject(parent), spalten_(spalten) {}

    static QStringList Teile(const QString& text) {
        return text.split(QRegularExpression(QStringLiteral("\\s{2,}")), Qt::SkipEmptyParts);
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        auto* l = qobject_cast<QLabel*>(o);
        if (!l || e->type() != QEvent::Paint) return false;
        QPainter p(l);
        p.setFont(l->font());
        p.setPen(l->palette().color(QPalette::WindowText));
        const QStringList t = Teile(l->text());
        for (int k = 0; k < t.size() && k < 4; ++k) {
            const QRect r(spalten_[k].x, 0, spalten_[k].breite, l->height());
            p.drawText(r, (k == 0 ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignBottom, t[k].trimmed());
        }
        return true;
    }

private:
    std::array<Spalte, 4> spalten_;
};

class Seite4 : public Seite {
public:
    Seite4(Spiel& s, QWidget* parent) : Seite(s, 4, parent) {
        ueberschrift();
        tabelle();
        zinsen();
    }

    void aktualisieren() override {
        Seite::aktualisieren();
        // A long land name takes a smaller face rather than being cut.
        for (QLabel* l : namen_) tafel::Einpassen(l, 15);
    }

protected:
    void paintEvent(QPaintEvent* e) override {
        Seite::paintEvent(e);
        QPainter p(this);
        tafel::Zeichnen(p, tabelle_);
        // The own land's row on a warmer ground.
        QColor eigen(0xf3, 0xdd, 0x9e, 120);
        p.setPen(Qt::NoPen);
        p.setBrush(eigen);
        p.drawRoundedRect(QRectF(tabelle_.x() + 8, kZeilenOben + 2, tabelle_.width() - 16, kZeile - 4), 4, 4);
        for (int k = 0; k <= 4; ++k)
            tafel::Haarlinie(p, tabelle_.x() + 12, tabelle_.right() - 12, kZeilenOben + k * kZeile);
        // Selling and buying stand apart.
        const int x = tabelle_.x() + kKnopfX + 2 * kKnopfB + 10;
        p.setPen(QPen(QColor(0x9a, 0x74, 0x2a, 70), 1));
        p.drawLine(x, tabelle_.y() + 10, x, tabelle_.bottom() - 10);
        tafel::Zeichnen(p, zinsTafel_);
    }

private:
    // A bound label in the face f.
    QLabel* zelle(const std::string& name, const QRect& r, const QFont& f,
                  Qt::Alignment a = Qt::AlignLeft | Qt::AlignVCenter, const QString& entwurf = {}) {
        return tafel::MitSchrift(this, f, [&] { return label(name, r, entwurf, a); });
    }

    static constexpr int kZeilenOben = 96;
    static constexpr int kZeile = 46;

    void tabelle() {
        tabelle_ = QRect(10, 58, 740, kZeilenOben - 58 + 4 * kZeile + 8);
        const int x = tabelle_.x();
        QLabel* koepfe = zelle("lblSpalten4", QRect(x, tabelle_.y() + 8, kKnopfX - 8, kZeilenOben - tabelle_.y() - 12),
                               stil::Schrift(12, true), Qt::AlignLeft | Qt::AlignBottom,
                               QStringLiteral("      Land:       eigene Anteile:     übrige:      Preis:"));
        QPalette pal = koepfe->palette();
        pal.setColor(QPalette::WindowText, stil::TinteBlass);
        koepfe->setPalette(pal);
        koepfe->installEventFilter(new Spaltenmaler({kName, kAnteile, kUebrig, kPreis}, koepfe));
        tafel::Spaltenkopf(this, QStringLiteral("verkaufen"),
                           QRect(x + kKnopfX, tabelle_.y() + 8, 2 * kKnopfB + 6, kZeilenOben - tabelle_.y() - 12),
                           Qt::AlignHCenter | Qt::AlignBottom);
        tafel::Spaltenkopf(this, QStringLiteral("kaufen"),
                           QRect(x + kKnopfX + 2 * kKnopfB + 20, tabelle_.y() + 8, 2 * kKnopfB + 6,
                                 kZeilenOben - tabelle_.y() - 12),
                           Qt::AlignHCenter | Qt::AlignBottom);
        for (int k = 1; k <= 4; ++k) zeile(k);
    }

    void zeile(int k) {
        const int x = tabelle_.x();
        const int y = kZeilenOben + (k - 1) * kZeile;
        const Spalte spalten[] = {kName, kAnteile, kUebrig, kPreis};
        for (int c = 0; c < 4; ++c) {
            QLabel* l = zelle(ZellName(k, c), QRect(x + spalten[c].x, y, spalten[c].breite, kZeile),
                              stil::Schrift(c == 0 ? 15 : 14, c == 0),
                              (c == 0 ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter);
            if (c == 0) namen_.push_back(l);
        }
        // -1, -5, +1, +5 (the rules' numbering runs down each column).
        const std::string namen[] = {"Command" + std::to_string(k) + "4", "Command" + std::to_string(12 + k) + "4",
                                     "Command" + std::to_string(4 + k) + "4", "Command" + std::to_string(8 + k) + "4"};
        const char* const texte[] = {"-1", "-5", "+1", "+5"};
        const int ky = y + (kZeile - 30) / 2;
        for (int b = 0; b < 4; ++b) {
            const int bx = x + kKnopfX + b * (kKnopfB + 6) + (b >= 2 ? 8 : 0);
            knopf(namen[b], QRect(bx, ky, kKnopfB, 30), QString::fromLatin1(texte[b]));
        }
    }

    void zinsen() {
        zinsTafel_ = QRect(10, tabelle_.bottom() + 10, 740, Hoehe - tabelle_.bottom() - 16);
        const QRect& t = zinsTafel_;
        tafel::Emblem(this, "anleihe", QRect(t.x() + 14, t.y() + (t.height() - 56) / 2, 56, 56));
        tafel::Titel(this, QStringLiteral("Zinsen des Jahres"), QRect(t.x() + 84, t.y() + 8, 300, 24));
        const int y = t.y() + 36, h = t.height() - 44;
        QLabel* aus = zelle("lblAktienAus", QRect(t.x() + 84, y, 300, h), stil::Schrift(15, true));
        QLabel* ein = zelle("lblAktienEin", QRect(t.x() + 400, y, 326, h), stil::Schrift(15, true));
        QPalette rot = aus->palette();
        rot.setColor(QPalette::WindowText, stil::Siegelrot);
        aus->setPalette(rot);
        QPalette gruen = ein->palette();
        gruen.setColor(QPalette::WindowText, QColor(0x2e, 0x5e, 0x22));
        ein->setPalette(gruen);
    }

    QRect tabelle_, zinsTafel_;
    std::vector<QLabel*> namen_;
};

}  // namespace

Seite* NeueSeite4(Spiel& s, QWidget* parent) { return new Seite4(s, parent); }

}  // namespace valdor
