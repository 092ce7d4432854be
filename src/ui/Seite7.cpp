// Page 7, the year's report: what happened to the people this year, line by
// line with a small emblem, the land's new population, the mood, and the
// year's rates on a card of their own.

#include <QLabel>
#include <QPushButton>
#include <QPainter>

#include "model/Spiel.h"
#include "model/Stimmung.h"
#include "ui/BildFeld.h"
#include "ui/Seite.h"
#include "ui/Stil.h"

namespace valdor {

namespace {

class Seite7 : public Seite {
public:
    Seite7(Spiel& s, QWidget* parent) : Seite(s, 7, parent) {
        ueberschrift();
        ereignisse();
        // The heading comes first, then the events list and its bands, then the rates card beside
        // them.
        raten();
        // The player statistics open from here, beside the heading.
        QPushButton* statistik = knopf("cmdStatistik", QRect(Breite - 170, 16, 160, 30), QStringLiteral("&Statistik       "));
        statistik->setFont(stil::Schrift(13, true));
        statistik->setCursor(Qt::PointingHandCursor);
        // Clicking it leaves the keyboard focus where it was.
        statistik->setFocusPolicy(Qt::NoFocus);
    }

    // Collects the three inputs of the mood band and repaints only when one of them differs from
    // the cached values.
    void aktualisieren() override {
        Seite::aktualisieren();
        const auto& ctl = spiel().screen.ctl;
        // The mood band is warm yellow while the people are content enough,
        // orange when they are close to rising.
        const bool unruhig = Unruhig(spiel().w.Stim);
        auto st = ctl.find("lblStimmung7");
        // The mood counts as present only when the rules hold an entry for the label with
        // non-empty text that is marked visible.
        const bool stimmung = st != ctl.end() && !st->second.text.empty() && st->second.sichtbar;
        const QWidget* l = control("lblStimmung7");
        // Without a ground of its own the colour stays invalid, so paintEvent falls back to the
        // yellow or orange chosen by unruhig_.
        const QColor grund = l && l->autoFillBackground() ? l->palette().color(QPalette::Window) : QColor();
        if (unruhig != unruhig_ || stimmung != stimmung_ || grund != grund_) {
            unruhig_ = unruhig;
            stimmung_ = stimmung;
            grund_ = grund;
            // Shows or hides the mood emblem together with the band.
            stimmungBild_->setVisible(stimmung);
            update();
        }
    }

protected:
    void paintEvent(QPaintEvent* e) override {
        Seite::paintEvent(e);
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        // Fills a rounded card in the colour at the given alpha, then draws the gold edge around
        // it.
        auto tafel = [&](const QRect& r, QColor f, int alpha = 210) {
            f.setAlpha(alpha);
            p.setPen(Qt::NoPen);
            p.setBrush(f);
            p.drawRoundedRect(QRectF(r), 7, 7);
            stil::Goldrand(p, QRectF(r), 7);
        };
        tafel(liste_, stil::Pergament.lighter(104));
        tafel(ratenTafel_, stil::Pergament.lighter(104));
        tafel(volkBand_, QColor(0xfd, 0xf6, 0xdc));
        if (stimmung_) {
            // Where the rules give the mood label a ground, the band takes it
            // whole, so label and band read as one.
            if (grund_.isValid())
                tafel(stimmungBand_, grund_, 255);
            else
                tafel(stimmungBand_, unruhig_ ? QColor(0xf6, 0xc0, 0x86) : QColor(0xfb, 0xf1, 0xb4));
        }
        // Hairlines between the rates.
        p.setPen(QPen(QColor(0x9a, 0x74, 0x2a, 90), 1));
        for (int k = 1; k < 6; ++k) {
            const int y = ratenTafel_.y() + kRatenOben + k * kRatenZeile - 1;
            p.drawLine(ratenTafel_.x() + 12, y, ratenTafel_.right() - 12, y);
        }
    }

private:
    static constexpr int kOben = 60;
    static constexpr int kZeile = 38;
    static constexpr int kRatenOben = 40;
    static constexpr int kRatenZeile = 42;

    // Sets the pixel face after creating the label and turns word wrap on, so a long event line
    // breaks instead of being cut.
    QLabel* text(const std::string& name, const QRect& r, int pixel, bool fett = false,
                 Qt::Alignment a = Qt::AlignLeft | Qt::AlignVCenter) {
        QLabel* l = label(name, r, {}, a);
        l->setFont(stil::Schrift(pixel, fett));
        l->setWordWrap(true);
        return l;
    }

    BildFeld* emblem(const char* name, const QRect& r) {
        auto* b = new BildFeld(this);
        b->setGeometry(r);
        b->setBild(name);
        return b;
    }

    void ereignisse() {
        // Five rows of 38 px plus 16 px of padding: 206 px high.
        liste_ = QRect(10, kOben, 504, 5 * kZeile + 16);
        const char* namen[] = {"lblHunger7", "lblNeue7", "lblTote7", "lblEinw7", "lblAusw7"};
        const char* bilder[] = {"bericht_hunger", "bericht_geburt", "bericht_tod", "bericht_einwanderung",
                                "bericht_auswanderung"};
        for (int k = 0; k < 5; ++k) {
            const int y = liste_.y() + 8 + k * kZeile;
            emblem(bilder[k], QRect(liste_.x() + 10, y + 4, 30, 30));
            text(namen[k], QRect(liste_.x() + 48, y, liste_.width() - 56, kZeile), 13);
        }
        // Starts 10 px below the list's bottom (y 265), at y 275.
        volkBand_ = QRect(10, liste_.bottom() + 10, 504, 44);
        emblem("bericht_volk", QRect(volkBand_.x() + 10, volkBand_.y() + 5, 34, 34));
        QLabel* volk = text("lblVolk7", volkBand_.adjusted(54, 2, -10, -2), 16, true);
        volk->setFont(stil::Zierschrift(16, true));
        stimmungBand_ = QRect(10, volkBand_.bottom() + 10, 504, 40);
        // The mood band stays away until the rules have a mood to tell.
        stimmungBild_ = emblem("bericht_stimmung", QRect(stimmungBand_.x() + 12, stimmungBand_.y() + 5, 30, 30));
        // Stays hidden until aktualisieren finds a mood to show.
        stimmungBild_->hide();
        text("lblStimmung7", stimmungBand_.adjusted(54, 2, -10, -2), 15, true);
    }

    void raten() {
        // Its height is the list, the population band, the mood band and the two 10 px gaps: 206 +
        // 10 + 44 + 10 + 40 = 310.
        ratenTafel_ = QRect(524, kOben, Breite - 534, 5 * kZeile + 16 + 10 + 44 + 10 + 40);
        // Unlike the rows, this heading is a plain QLabel with fixed text, made here directly.
        auto* kopf = new QLabel(QString::fromUtf8("Raten des Jahres"), this);
        kopf->setGeometry(ratenTafel_.x() + 12, ratenTafel_.y() + 10, ratenTafel_.width() - 32, 24);
        kopf->setFont(stil::Zierschrift(16));
        QPalette pal = kopf->palette();
        pal.setColor(QPalette::WindowText, stil::Siegelrot);
        kopf->setPalette(pal);
        for (int k = 0; k < 6; ++k) {
            const int y = ratenTafel_.y() + kRatenOben + k * kRatenZeile;
            const std::string nr = std::to_string(k);
            // Each rate is a pair numbered 0 to 5: a 136 px text on the left and a 76 px
            // right-aligned value at the card's right edge.
            text("lblRateText7_" + nr, QRect(ratenTafel_.x() + 12, y, 136, kRatenZeile - 2), 12);
            text("lblRate7_" + nr, QRect(ratenTafel_.right() - 88, y, 76, kRatenZeile - 2), 13, true,
                 Qt::AlignRight | Qt::AlignVCenter);
        }
    }

    QRect liste_, volkBand_, stimmungBand_, ratenTafel_;
    BildFeld* stimmungBild_ = nullptr;
    // The last values seen by aktualisieren; paintEvent draws the mood band from them.
    bool unruhig_ = false;
    bool stimmung_ = false;
    QColor grund_;
};

}  // namespace

Seite* NeueSeite7(Spiel& s, QWidget* parent) { return new Seite7(s, parent); }

}  // namespace valdor
