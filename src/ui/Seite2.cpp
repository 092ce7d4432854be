// Page 2, purchases of the state: mills, markets, farmsteads, roads, police.
// One row per kind on a single board: its picture, the count, the limit, the
// price and the buttons "-1", "+1", "+5".

#include <QLabel>
#include <QPainter>
#include <QPushButton>

#include "actions/Gebaeude.h"
#include "model/Spiel.h"
#include "ui/Hilfeflaeche.h"
#include "ui/Seite.h"
#include "ui/SeitenTafel.h"
#include "ui/Stil.h"

namespace valdor {

namespace {

struct Zeile {
    const char* bild;
    const char* anzahl;
    const char* max;
    const char* preis;
    Gebaeudeknoepfe knoepfe;
};

constexpr Zeile kZeilen[] = {
    {"gebaeude_muehle", "txtKM2", "lblMaxKM2", "lblPreisKM2", kMuehlenKnoepfe},
    {"gebaeude_markt", "txtMP2", "lblMaxMP2", "lblPreisMP2", kMaerkteKnoepfe},
    {"gebaeude_gehoeft", "txtGH2", "lblMaxGH2", "lblPreisGH2", kGehoefteKnoepfe},
    {"gebaeude_strasse", "txtStr2", "lblMaxStr2", "lblPreisStr2", kStrassenKnoepfe},
    {"gebaeude_gendarm", "txtBullen2", "lblMaxBullen2", "lblPreisBullen2", kPolizeiKnoepfe},
};

class Seite2 : public Seite {
public:
    Seite2(Spiel& s, QWidget* parent) : Seite(s, 2, parent) {
        ueberschrift();
        const int x = tafel_.x();
        tafel::Spaltenkopf(this, QStringLiteral("Bestand"), QRect(x + kAnzahlX, tafel_.y() + 6, 200, 20));
        tafel::Spaltenkopf(this, QStringLiteral("Höchstzahl"), QRect(x + kMaxX, tafel_.y() + 6, kMaxB, 20));
        tafel::Spaltenkopf(this, QStringLiteral("Preis"), QRect(x + kPreisX, tafel_.y() + 6, kPreisB, 20),
                           Qt::AlignRight | Qt::AlignBottom);
        for (int k = 0; k < 5; ++k) zeile(k, kZeilen[k]);
        // The land view, beside the heading.
        land_ = knopf("cmdLand2", QRect(Breite - 10 - 176, 14, 176, 32), QStringLiteral("&Land anzeigen"));
        land_->setFont(stil::Schrift(13, true));
        erklaerung_ = hilfeflaeche("lblHilfe", 12);
    }

    void aktualisieren() override {
        Seite::aktualisieren();
        // The caption's trailing blanks would push it off the middle.
        land_->setText(land_->text().trimmed());
        // Some counts come with a leading blank; it is drawn left of the
        // column so that the figures of all rows start at one edge.
        for (QLabel* l : anzahl_) {
            int blank = 0;
            while (blank < l->text().size() && l->text()[blank] == QLatin1Char(' ')) ++blank;
            const int x = tafel_.x() + kAnzahlX - l->fontMetrics().horizontalAdvance(l->text().left(blank));
            if (l->x() != x) l->move(x, l->y());
            tafel::Einpassen(l, 15);
        }
        erklaerungSetzen();
    }

protected:
    void paintEvent(QPaintEvent* e) override {
        Seite::paintEvent(e);
        QPainter p(this);
        tafel::Zeichnen(p, tafel_);
        for (int k = 0; k <= 5; ++k)
            tafel::Haarlinie(p, tafel_.x() + 12, tafel_.right() - 12, kOben + k * kZeile);
        // The buying buttons stand apart from the "-1" by a thin rule.
        const int x = tafel_.x() + kKnopfX + kKnopfB + kLuecke / 2;
        p.setPen(QPen(QColor(0x9a, 0x74, 0x2a, 70), 1));
        p.drawLine(x, tafel_.y() + 10, x, tafel_.bottom() - 10);
    }

private:
    // A bound label in the face f.
    QLabel* zelle(const std::string& name, const QRect& r, const QFont& f,
                  Qt::Alignment a = Qt::AlignLeft | Qt::AlignVCenter, const QString& entwurf = {}) {
        return tafel::MitSchrift(this, f, [&] { return label(name, r, entwurf, a); });
    }

    static constexpr int kOben = 88;   // top of the first row
    static constexpr int kZeile = 58;  // height of a row
    // Columns, from the board's left edge.
    static constexpr int kAnzahlX = 72;
    static constexpr int kMaxX = 292;
    static constexpr int kMaxB = 122;
    static constexpr int kPreisX = 404;
    static constexpr int kPreisB = 114;
    static constexpr int kKnopfB = 56;
    static constexpr int kLuecke = 12;
    static constexpr int kKnopfX = 740 - 14 - 3 * kKnopfB - 2 * kLuecke;

    void zeile(int k, const Zeile& z) {
        const int x = tafel_.x();
        const int y = kOben + k * kZeile;
        tafel::Emblem(this, z.bild, QRect(x + 16, y + 6, 46, 46));
        QLabel* anzahl = zelle(z.anzahl, QRect(x + kAnzahlX, y, kMaxX - kAnzahlX - 8, kZeile), stil::Schrift(15, true));
        anzahl_.push_back(anzahl);
        zelle(z.max, QRect(x + kMaxX, y, kMaxB, kZeile), stil::Schrift(13));
        zelle(z.preis, QRect(x + kPreisX, y, kPreisB, kZeile), stil::Schrift(13), Qt::AlignRight | Qt::AlignVCenter);
        const int ky = y + (kZeile - 32) / 2;
        knopf(z.knoepfe.minus, QRect(x + kKnopfX, ky, kKnopfB, 32), QStringLiteral("-1"));
        knopf(z.knoepfe.plus, QRect(x + kKnopfX + kKnopfB + kLuecke, ky, kKnopfB, 32), QStringLiteral("+1"));
        knopf(z.knoepfe.fuenf, QRect(x + kKnopfX + 2 * (kKnopfB + kLuecke), ky, kKnopfB, 32), QStringLiteral("+5"));
    }

    // The remark line lies on the lower edge of the row it explains, across
    // the columns left of the buttons.
    void erklaerungSetzen() {
        const QWidget* zeile = control(spiel().hilfe.HilfeBei);
        const int links = tafel_.x() + kAnzahlX, breite = kKnopfX - kAnzahlX - 8;
        const int hoehe = erklaerung_->passendeGroesse(breite).height();
        const int unten = zeile ? zeile->y() + kZeile : kOben + kZeile;
        erklaerung_->setGeometry(links, std::min(unten - hoehe / 2, Hoehe - hoehe), breite, hoehe);
        erklaerung_->raise();
    }

    const QRect tafel_{10, 58, 740, Hoehe - 58 - 6};
    Hilfeflaeche* erklaerung_ = nullptr;
    std::vector<QLabel*> anzahl_;
    QPushButton* land_ = nullptr;
};

}  // namespace

Seite* NeueSeite2(Spiel& s, QWidget* parent) { return new Seite2(s, parent); }

}  // namespace valdor
