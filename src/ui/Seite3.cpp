// Page 3, the expenses of the state for the year, kept as a ledger on one
// board: a line per item with its emblem, caption and amount, the total ruled
// off beneath them. Beside the mills, the markets and the army sit the
// controls the player may turn: the share of the upkeep paid and the soldiers'
// pay. The ships' line shows only from the title that owns ships; the total
// then moves down a line.

#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <array>
#include <string>

#include "model/Spiel.h"
#include "ui/Seite.h"
#include "ui/SeitenTafel.h"
#include "ui/Stil.h"

namespace valdor {

namespace {

struct Posten {
    const char* bild;
    const char* text;  // the caption until the rules write one
};

// Label13(1..7) and lblAusgaben3(0..6); the last is the total.
constexpr Posten kPosten[] = {
    {"gebaeude_muehle", "Mühlen    :"},    {"gebaeude_markt", "Märkte    :"},
    {"ausgaben_saatgut", "Saatgut   :"},   {"gebaeude_strasse", "Strassen  :"},
    {"gebaeude_gendarm", "Gendarmerie :"}, {"armee_soldat", "Militär    : "},
    {nullptr, "Ausgaben insgesamt :"},
};

// The controls beside a line: "<<", the value, ">>".
struct Regler {
    int zeile;
    const char* runter;
    const char* wert;
    const char* hoch;
    const char* entwurf;
};

constexpr Regler kRegler[] = {
    {0, "Wenig_KM", "lblKM", "Mehr_KM", "Alle"},
    {1, "Wenig_MP", "lblMP", "Mehr_MP", "Alle"},
    {5, "SoldRunter", "lblSold", "SoldHoch", "Sold : 6 Taler"},
};

// The captions come from the rules padded with blanks to put their colons
// under one another, which a proportional face cannot do; this filter paints
// the word at the left and the colon at the caption's right edge in place of
// the label's own drawing, so the label still holds the rules' text.
class Doppelpunkt : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        auto* l = qobject_cast<QLabel*>(o);
        if (!l || e->type() != QEvent::Paint) return false;
        const QString text = l->text().trimmed();
        if (!text.endsWith(QLatin1Char(':'))) return false;
        QPainter p(l);
        p.setFont(l->font());
        p.setPen(l->palette().color(l->isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
        const QRect r = l->contentsRect().adjusted(0, 0, -kRand, 0);
        p.drawText(r, Qt::AlignLeft | Qt::AlignVCenter, text.chopped(1).trimmed());
        p.drawText(r, Qt::AlignRight | Qt::AlignVCenter, QStringLiteral(":"));
        return true;
    }

public:
    static constexpr int kRand = 6;
};

std::string Nr(const char* name, int k) { return std::string(name) + "(" + std::to_string(k) + ")"; }

class Seite3 : public Seite {
public:
    Seite3(Spiel& s, QWidget* parent) : Seite(s, 3, parent) {
        ueberschrift();
        const int x = kTafel.x();
        tafel::Spaltenkopf(this, QStringLiteral("Betrag"), QRect(x + kBetragX, kTafel.y() + 4, kBetragB, 20),
                           Qt::AlignRight | Qt::AlignBottom);
        tafel::Spaltenkopf(this, QStringLiteral("Anteil und Sold"), QRect(x + kReglerX, kTafel.y() + 4, kReglerB, 20),
                           Qt::AlignHCenter | Qt::AlignBottom);
        for (int k = 0; k < 7; ++k) {
            Zeile z;
            const bool summe = k == 6;
            if (kPosten[k].bild) z.bild = tafel::Emblem(this, kPosten[k].bild, QRect());
            z.text = zelle(Nr("Label13", k + 1), summe ? stil::Zierschrift(15, true) : stil::Schrift(14),
                           Qt::AlignLeft | Qt::AlignVCenter, QString::fromUtf8(kPosten[k].text));
            z.text->installEventFilter(doppelpunkt_);
            z.wert = zelle(Nr("lblAusgaben3", k), stil::Schrift(14, summe), Qt::AlignRight | Qt::AlignVCenter);
            zeilen_[k] = z;
        }
        schiffe_.bild = tafel::Emblem(this, "ausgaben_schiffe", QRect());
        schiffe_.text = zelle("lblSchiffeAus", stil::Schrift(14), Qt::AlignLeft | Qt::AlignVCenter,
                              QStringLiteral("Schiffe :"));
        schiffe_.text->installEventFilter(doppelpunkt_);
        schiffe_.wert = zelle("lblSchiffeAusTaler", stil::Schrift(14), Qt::AlignRight | Qt::AlignVCenter);
        // Below the title that owns ships the rules hide the line; until they
        // speak it stays out of the way.
        schiffe_.zeigen(false);
        for (const Regler& r : kRegler) {
            ReglerZeile rz;
            rz.zeile = r.zeile;
            rz.runter = knopf(r.runter, QRect(0, 0, kPfeilB, 30), QStringLiteral("<<"));
            rz.wert = zelle(r.wert, stil::Schrift(14, true), Qt::AlignCenter, QString::fromUtf8(r.entwurf));
            rz.hoch = knopf(r.hoch, QRect(0, 0, kPfeilB, 30), QStringLiteral(">>"));
            regler_.push_back(rz);
        }
        anordnen(false);
    }

    void aktualisieren() override {
        Seite::aktualisieren();
        // The ship's picture goes with its caption.
        const bool schiffe = schiffe_.text->isVisibleTo(this);
        schiffe_.bild->setVisible(schiffe);
        if (schiffe != mitSchiffen_) anordnen(schiffe);
        for (const Zeile& z : zeilen_) {
            tafel::Einpassen(z.text, z.text == zeilen_[6].text ? 15 : 14);
            tafel::Einpassen(z.wert, 14);
        }
        tafel::Einpassen(schiffe_.text, 14);
        tafel::Einpassen(schiffe_.wert, 14);
        for (const ReglerZeile& r : regler_) tafel::Einpassen(r.wert, 14, 11);
        update();
    }

protected:
    void paintEvent(QPaintEvent* e) override {
        Seite::paintEvent(e);
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        tafel::Zeichnen(p, kTafel);
        const int n = mitSchiffen_ ? 7 : 6;
        for (int k = 1; k < n; ++k) tafel::Haarlinie(p, kTafel.x() + 12, kTafel.right() - 12, kOben + k * hoehe_);
        // The controls stand apart from the ledger by a thin rule.
        const int x = kTafel.x() + kReglerX - 14;
        p.setPen(QPen(QColor(0x9a, 0x74, 0x2a, 70), 1));
        p.drawLine(x, kTafel.y() + 10, x, kTafel.bottom() - 10);
        // The total is ruled off above and underlined twice, as in a ledger.
        const QRect summe = zeilen_[6].wert->geometry();
        const int links = summe.right() - 170;
        p.setPen(QPen(stil::Tinte, 1.2));
        p.drawLine(QPointF(links, summe.y() + 1.5), QPointF(summe.right(), summe.y() + 1.5));
        for (const qreal y : {summe.bottom() - 3.5, summe.bottom() - 0.5})
            p.drawLine(QPointF(links, y), QPointF(summe.right(), y));
    }

private:
    struct Zeile {
        BildFeld* bild = nullptr;
        QLabel* text = nullptr;
        QLabel* wert = nullptr;
        void zeigen(bool ja) const {
            for (QWidget* w : {static_cast<QWidget*>(bild), static_cast<QWidget*>(text), static_cast<QWidget*>(wert)})
                if (w) w->setVisible(ja);
        }
    };
    struct ReglerZeile {
        int zeile;
        QPushButton* runter;
        QLabel* wert;
        QPushButton* hoch;
    };

    // A bound label in the face f.
    QLabel* zelle(const std::string& name, const QFont& f, Qt::Alignment a, const QString& entwurf = {}) {
        return tafel::MitSchrift(this, f, [&] { return label(name, QRect(0, 0, 10, 10), entwurf, a); });
    }

    static constexpr QRect kTafel{10, 58, 740, Hoehe - 58 - 6};
    static constexpr int kOben = 58 + 28;  // top of the first line
    // Columns, from the board's left edge.
    static constexpr int kBildX = 16;
    static constexpr int kTextX = 58;
    static constexpr int kTextB = 200;
    static constexpr int kBetragX = kTextX + kTextB + 8;
    static constexpr int kBetragB = 190;
    static constexpr int kPfeilB = 46;
    static constexpr int kReglerB = 250;
    static constexpr int kReglerX = 740 - 16 - kReglerB;

    // Places the lines one under the other: the six items, the ships when
    // they show, then the total, filling the board's height.
    void anordnen(bool schiffe) {
        mitSchiffen_ = schiffe;
        const int n = schiffe ? 8 : 7;
        hoehe_ = std::min(44, (kTafel.bottom() - 8 - kOben) / n);
        const int x = kTafel.x();
        auto setze = [&](const Zeile& z, int k) {
            const int y = kOben + k * hoehe_;
            const int b = std::min(hoehe_ - 6, 32);
            if (z.bild) z.bild->setGeometry(x + kBildX, y + (hoehe_ - b) / 2, b, b);
            z.text->setGeometry(x + kTextX, y, kTextB, hoehe_);
            z.wert->setGeometry(x + kBetragX, y, kBetragB, hoehe_);
        };
        for (int k = 0; k < 6; ++k) setze(zeilen_[k], k);
        setze(schiffe_, 6);
        setze(zeilen_[6], schiffe ? 7 : 6);
        for (const ReglerZeile& r : regler_) {
            const int y = kOben + r.zeile * hoehe_ + (hoehe_ - 30) / 2;
            r.runter->setGeometry(x + kReglerX, y, kPfeilB, 30);
            r.wert->setGeometry(x + kReglerX + kPfeilB + 6, y, kReglerB - 2 * kPfeilB - 12, 30);
            r.hoch->setGeometry(x + kReglerX + kReglerB - kPfeilB, y, kPfeilB, 30);
        }
        update();
    }

    Doppelpunkt* doppelpunkt_ = new Doppelpunkt(this);
    std::array<Zeile, 7> zeilen_;
    Zeile schiffe_;
    std::vector<ReglerZeile> regler_;
    bool mitSchiffen_ = false;
    int hoehe_ = 40;
};

}  // namespace

Seite* NeueSeite3(Spiel& s, QWidget* parent) { return new Seite3(s, parent); }

}  // namespace valdor
