// Page 5, home affairs. On the left the rates (taxes, customs, justice) with
// their arrows and below them the donation to the people; on the right the
// mood of the people on a band in the colour the rules give it, and the three
// measures that lift it. The measure and donation buttons stay greyed until
// their ">>" opens them.

#include <QLabel>
#include <QPainter>
#include <QPushButton>

#include "model/Spiel.h"
#include "ui/Seite.h"
#include "ui/SeitenTafel.h"
#include "ui/Stil.h"

namespace valdor {

namespace {

class Seite5 : public Seite {
public:
    Seite5(Spiel& s, QWidget* parent) : Seite(s, 5, parent) {
        ueberschrift();
        abgaben();
        spende();
        stimmung();
    }

    // Runs the base refresh first, so the labels already hold the new texts when their faces are
    // fitted and the measure buttons are measured.
    void aktualisieren() override {
        Seite::aktualisieren();
        tafel::Einpassen(soz_, 14);
        tafel::Einpassen(stimmung_, 14, 11);
        for (QPushButton* b : massnahmen_) {
            QFont f = b->font();
            // Picks 13 px when the text's advance at 13 px plus 24 px of padding fits the button,
            // otherwise 12 px. For example, an advance of 290 needs 314 px, so a 300 px wide
            // button gets 12.
            const int soll = QFontMetrics(stil::Schrift(13)).horizontalAdvance(b->text()) + 24 <= b->width() ? 13 : 12;
            // Only a button whose size differs gets a new font, so an unchanged one is left
            // untouched.
            if (f.pixelSize() != soll) {
                f.setPixelSize(soll);
                b->setFont(f);
            }
        }
        // Repaints the page because paintEvent reads the mood label's ground for the band, and a
        // refresh may have changed it.
        update();
    }

protected:
    void paintEvent(QPaintEvent* e) override {
        Seite::paintEvent(e);
        QPainter p(this);
        tafel::Zeichnen(p, abgabenTafel_);
        tafel::Zeichnen(p, spendeTafel_);
        tafel::Zeichnen(p, stimmungTafel_);
        // Rows start at the board's top plus 38 and are 36 apart, so k = 1 and 2 draw the two
        // lines between the three rate rows.
        for (int k = 1; k < 3; ++k)
            tafel::Haarlinie(p, abgabenTafel_.x() + 12, abgabenTafel_.right() - 12,
                             abgabenTafel_.y() + kZeileOben + k * kZeile);
        // The mood band takes the ground the rules give the mood label.
        const QColor grund = stimmung_->autoFillBackground() ? stimmung_->palette().color(QPalette::Window)
                                                             : QColor(0xfd, 0xf6, 0xdc);
        // Drawn after the three boards, so the band lies on top of the mood board.
        tafel::Zeichnen(p, stimmungBand_, grund, true);
    }

private:
    // A bound label in the face f.
    QLabel* zelle(const std::string& name, const QRect& r, const QFont& f,
                  Qt::Alignment a = Qt::AlignLeft | Qt::AlignVCenter, const QString& entwurf = {}) {
        return tafel::MitSchrift(this, f, [&] { return label(name, r, entwurf, a); });
    }

    static constexpr int kZeileOben = 38;
    static constexpr int kZeile = 36;

    void abgaben() {
        // The height is 42 + 3·36 + 4 = 154, so the board runs from y 58 to a bottom of 211.
        abgabenTafel_ = QRect(10, 58, 362, 42 + 3 * kZeile + 4);
        const QRect& t = abgabenTafel_;
        tafel::Titel(this, QStringLiteral("Abgaben und Recht"), QRect(t.x() + 14, t.y() + 8, 300, 24));
        const char* labels[] = {"lblSeu5", "lblZol5", "lblJustiz5"};
        const char* bilder[] = {"innen_steuer", "innen_zoll", "innen_justiz"};
        const char* runter[] = {"c15", "c35", "c55"};
        const char* hoch[] = {"c25", "c45", "c65"};
        // Row k sits at the board's top + 38 + k·36 (y 96, 132 and 168). Each row has an emblem, a
        // value label and a "<<" and ">>" button pair at the right edge.
        for (int k = 0; k < 3; ++k) {
            const int y = t.y() + kZeileOben + k * kZeile;
            tafel::Emblem(this, bilder[k], QRect(t.x() + 12, y + 3, 30, 30));
            zelle(labels[k], QRect(t.x() + 50, y, 200, kZeile), stil::Schrift(14, true));
            knopf(runter[k], QRect(t.x() + 254, y + 4, 44, 28), QStringLiteral("<<"));
            knopf(hoch[k], QRect(t.x() + 304, y + 4, 44, 28), QStringLiteral(">>"));
        }
    }

    void spende() {
        // Starts with height 0 and then sets the bottom, so the board stretches from 10 px below
        // the rates board (y 221) to 6 px above the page's bottom.
        spendeTafel_ = QRect(10, abgabenTafel_.bottom() + 10, 362, 0);
        spendeTafel_.setBottom(Hoehe - 6);
        const QRect& t = spendeTafel_;
        tafel::Emblem(this, "innen_spende", QRect(t.x() + 12, t.y() + 10, 38, 38));
        soz_ = zelle("lblSoz5", QRect(t.x() + 56, t.y() + 10, 236, 38), stil::Schrift(14, true));
        // Keeps the donation text on one line.
        soz_->setWordWrap(false);
        knopf("Command175", QRect(t.x() + 304, t.y() + 15, 44, 28), QStringLiteral(">>"));
        const char* namen[] = {"Alles5", "Halb5", "Viertel5", "Zehn5", "Zwanz5"};
        const char* texte[] = {"&Alles", "1/2", "1/4", "1/10", "1/20"};
        // Five buttons share the width minus 14 px margins on each side and four 6 px gaps: (362 −
        // 28 − 24) / 5 = 62 px each.
        const int breite = (t.width() - 28 - 4 * 6) / 5;
        for (int k = 0; k < 5; ++k)
            knopf(namen[k], QRect(t.x() + 14 + k * (breite + 6), t.y() + 62, breite, 32), QString::fromUtf8(texte[k]));
        // Anchored to the board's bottom-right corner, so it moves with the page height.
        knopf("Zur5", QRect(t.right() - 14 - 110, t.bottom() - 12 - 32, 110, 32), QStringLiteral("&Zurück"));
    }

    void stimmung() {
        // Fills the page to the right of the left column, up to 10 px from the right edge and 6 px
        // from the bottom.
        stimmungTafel_ = QRect(382, 58, Breite - 10 - 382, Hoehe - 6 - 58);
        const QRect& t = stimmungTafel_;
        // The band's width leaves 66 px at its right end; the 44 px ">>" button sits there with a
        // 10 px gap to the band.
        stimmungBand_ = QRect(t.x() + 12, t.y() + 14, t.width() - 24 - 54, 52);
        tafel::Emblem(this, "bericht_stimmung", QRect(stimmungBand_.x() + 9, stimmungBand_.y() + 11, 30, 30));
        // The 44 px inset on the left clears the 30 px emblem drawn 9 px into the band.
        stimmung_ = zelle("lblStimmung5", stimmungBand_.adjusted(44, 7, -6, -7), stil::Schrift(14, true));
        stimmung_->setWordWrap(false);
        knopf("Command85", QRect(t.right() - 12 - 44, stimmungBand_.y() + 11, 44, 30), QStringLiteral(">>"));

        tafel::Emblem(this, "innen_massnahmen", QRect(t.x() + 14, t.y() + 80, 34, 34));
        tafel::Titel(this, QStringLiteral("Maßnahmen"), QRect(t.x() + 56, t.y() + 85, 200, 24));
        const char* namen[] = {"Opp5", "Hin5", "Pro5"};
        const char* texte[] = {"&Verfolgung der Opposition", "&Öffentliche Hinrichtung", "&Propaganda"};
        for (int k = 0; k < 3; ++k)
            massnahmen_.push_back(knopf(namen[k], QRect(t.x() + 14, t.y() + 124 + k * 44, t.width() - 28, 36),
                                        QString::fromUtf8(texte[k])));
        // The page's second "Zurück" button, at the bottom-right corner of the right board; "Zur5"
        // is the left one.
        knopf("Zu5", QRect(t.right() - 14 - 110, t.bottom() - 12 - 32, 110, 32), QStringLiteral("&Zurück"));
    }

    // Board rectangles in page coordinates, set while building and read by paintEvent.
    QRect abgabenTafel_, spendeTafel_, stimmungTafel_, stimmungBand_;
    QLabel* soz_ = nullptr;
    QLabel* stimmung_ = nullptr;
    // The three measure buttons, in order: opposition, execution, propaganda.
    std::vector<QPushButton*> massnahmen_;
};

}  // namespace

Seite* NeueSeite5(Spiel& s, QWidget* parent) { return new Seite5(s, parent); }

}  // namespace valdor
