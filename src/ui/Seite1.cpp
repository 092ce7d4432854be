// Page 1, the market: the weather picture stands where the other pages have
// their heading. Around it the player's holdings, the grain store with its
// cover, the figures of the year as they are revealed, and three trade
// stalls for grain, land and credit.

#include <QLabel>
#include <QPainter>
#include <QPushButton>

#include "model/Spiel.h"
#include "ui/BildFeld.h"
#include "ui/Hilfeflaeche.h"
#include "ui/Seite.h"
#include "ui/Stil.h"

namespace valdor {

namespace {

// Ten segments for the grain cover: the store's picture index (0..10) says
// how many are lit, from red (famine) through amber to green (enough).
class Deckungsbalken : public QWidget {
public:
    explicit Deckungsbalken(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_TranslucentBackground); }
    // Values outside 0..10 are clamped, and an unchanged level causes no repaint.
    void setStufe(int stufe) {
        stufe = std::clamp(stufe, 0, 10);
        if (stufe == stufe_) return;
        stufe_ = stufe;
        update();
    }
    int stufe() const { return stufe_; }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const qreal luecke = 3;
        // With the bar's 210 px, the ten segments are (210 - 27) / 10 = 18.3 px wide.
        const qreal breite = (width() - 9 * luecke) / 10.0;
        for (int k = 0; k < 10; ++k) {
            // Inset by half a pixel top and bottom so the 1 px border is not clipped.
            const QRectF r(k * (breite + luecke), 0.5, breite, height() - 1.0);
            QColor farbe = QColor(0xd8, 0xc8, 0xa0);
            // Segments below the level are lit: 0..3 red, 4..7 amber, 8..9 green. Level 6 gives
            // four red, two amber and four unlit segments.
            if (k < stufe_) {
                if (k < 4)
                    farbe = QColor(0xb0, 0x2a, 0x1e);
                else if (k < 8)
                    farbe = QColor(0xd8, 0x96, 0x2a);
                else
                    farbe = QColor(0x4f, 0x8a, 0x2e);
            }
            p.setPen(QPen(stil::KnopfRand, 1));
            p.setBrush(farbe);
            p.drawRoundedRect(r, 2, 2);
        }
    }

private:
    int stufe_ = 0;
};

class Seite1 : public Seite {
public:
    // aktualisieren() uses wetterBild_, balken_ and bemerkung_ without checks, so wetter(),
    // kornlager() and the help surface must all be created here.
    Seite1(Spiel& s, QWidget* parent) : Seite(s, 1, parent) {
        besitz();
        wetter();
        kornlager();
        jahreszahlen();
        stand(0, "markt_korn", "Korn", "lblKpreis1", "cmdKkauf1", "&Korn kaufen", "cmdKverk1", "K&orn verkaufen");
        stand(1, "markt_land", "Land", "lblBpreis1", "cmdBkauf1", "&Land kaufen", "cmdBverk1", "Land &verkaufen");
        // The credit stall gets an empty price name, so no price label is made; its price row
        // holds the repayment deadline instead.
        stand(2, "markt_kredit", "Kredit", "", "cmdKredit1", "Kredit &aufnehmen", "cmdKreditZ1",
              "Kredit &zurückzahlen");
        // The repayment deadline belongs to the credit stall, where the
        // other stalls show their prices.
        auto* frist = new QLabel(QString::fromUtf8("Rückzahlungsfrist :"), this);
        frist->setGeometry(spalte(2) + 8, kStandOben + kPreisZeile, 134, 22);
        frist->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        frist->setFont(stil::Schrift(12));
        zahl("lblSJahre", QRect(spalte(2) + 146, kStandOben + kPreisZeile, 86, 22), 12, true);
        bemerkung_ = hilfeflaeche("lblInfo1", 13);
    }

    void aktualisieren() override {
        Seite::aktualisieren();
        const auto& ctl = spiel().screen.ctl;
        auto it = ctl.find("imgKorn");
        int stufe = 0;
        // A picture named "korn" plus a number lights that many segments, so "korn7" lights seven.
        // Any other name, or no imgKorn, leaves the level at 0.
        if (it != ctl.end() && it->second.bild.rfind("korn", 0) == 0) stufe = std::atoi(it->second.bild.c_str() + 4);
        balken_->setStufe(stufe);
        // The bar is hidden while the grain picture is missing or has no name.
        balken_->setVisible(it != ctl.end() && !it->second.bild.empty());
        // The weather shows with its sentence, so a new year never opens on
        // last year's sky.
        auto w = ctl.find("lblWetter1");
        wetterBild_->setVisible(w != ctl.end() && !w->second.text.empty());
        // Runs after the base update, so the size is measured from the new text.
        bemerkungSetzen();
    }

protected:
    void paintEvent(QPaintEvent* e) override {
        // Seite1 never makes a heading, so the base class draws no flourishes here.
        Seite::paintEvent(e);
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        // Five boards (holdings, grain store, three stalls), each a lighter half-transparent
        // parchment with a gilt border.
        for (const QRect& r : tafeln_) {
            QColor f = stil::Pergament.lighter(104);
            f.setAlpha(200);
            p.setPen(Qt::NoPen);
            p.setBrush(f);
            p.drawRoundedRect(QRectF(r), 7, 7);
            stil::Goldrand(p, QRectF(r), 7);
        }
        // The year's figures run on a ribbon under the picture.
        QRectF band(kRand, kBandOben, Breite - 2 * kRand, 30);
        QLinearGradient g(band.topLeft(), band.bottomLeft());
        g.setColorAt(0, QColor(0xef, 0xdd, 0xae));
        g.setColorAt(1, QColor(0xe2, 0xcb, 0x90));
        p.setPen(QPen(stil::GoldDunkel, 1));
        p.setBrush(g);
        p.drawRoundedRect(band, 5, 5);
        // Gilt frame round the weather picture, a quiet sky until it shows.
        if (!wetterBild_->isVisible()) {
            QLinearGradient himmel(wetterRahmen_.topLeft(), wetterRahmen_.bottomLeft());
            himmel.setColorAt(0, QColor(0xd9, 0xe2, 0xe6));
            himmel.setColorAt(1, stil::Pergament);
            p.setPen(Qt::NoPen);
            p.setBrush(himmel);
            p.drawRect(wetterRahmen_);
        }
        stil::Goldrand(p, QRectF(wetterRahmen_).adjusted(-4, -4, 4, 4), 4);
    }

private:
    static constexpr int kRand = 10;
    static constexpr int kSpalte = 238;
    // (760 - 20 - 714) / 2 = 13 px between the three columns.
    static constexpr int kAbstand = (Breite - 2 * kRand - 3 * kSpalte) / 2;
    static constexpr int kOben = 8;
    static constexpr int kTafelHoehe = 170;
    // 8 + 170 + 8 = 186; the stalls start 40 px lower, at 226, and are 394 - 226 - 6 = 162 px
    // tall.
    static constexpr int kBandOben = kOben + kTafelHoehe + 8;
    static constexpr int kStandOben = kBandOben + 40;
    static constexpr int kStandHoehe = Hoehe - kStandOben - 6;
    static constexpr int kPreisZeile = 52;

    // Columns start at 10, 261 and 512; the last ends at 750, leaving the same 10 px margin as on
    // the left.
    static int spalte(int k) { return kRand + k * (kSpalte + kAbstand); }

    // A fixed caption that is not bound, so the rules cannot change it.
    QLabel* ueberschriftLabel(const QString& text, const QRect& r) {
        auto* l = new QLabel(text, this);
        l->setGeometry(r);
        l->setFont(stil::Zierschrift(16));
        QPalette pal = l->palette();
        pal.setColor(QPalette::WindowText, stil::Siegelrot);
        l->setPalette(pal);
        return l;
    }

    // A bound label, so the rules supply its text, in the body face at the given size.
    QLabel* zahl(const std::string& name, const QRect& r, int pixel = 13, bool fett = false,
                 Qt::Alignment a = Qt::AlignLeft | Qt::AlignVCenter) {
        QLabel* l = label(name, r, {}, a);
        l->setFont(stil::Schrift(pixel, fett));
        return l;
    }

    void besitz() {
        const QRect t(spalte(0), kOben, kSpalte, kTafelHoehe);
        tafeln_.push_back(t);
        // The caption is bound, so the rules may replace it; "Sie besitzen :" shows only until
        // they do.
        QLabel* kopf = label("fraBesitz1", QRect(t.x() + 14, t.y() + 10, t.width() - 28, 26), "Sie besitzen :");
        kopf->setFont(stil::Zierschrift(16));
        QPalette pal = kopf->palette();
        pal.setColor(QPalette::WindowText, stil::Siegelrot);
        kopf->setPalette(pal);
        // Four rows 30 px apart, starting 44 px below the board's top.
        const char* namen[] = {"lblGeld1", "lblKredit1", "lblBoden1", "lblKorn1"};
        for (int k = 0; k < 4; ++k)
            zahl(namen[k], QRect(t.x() + 14, t.y() + 44 + k * 30, t.width() - 24, 26), 14);
    }

    void wetter() {
        // A 230 × 138 picture, three fifths as tall as it is wide.
        const int w = kSpalte - 8, h = w * 3 / 5;
        wetterRahmen_ = QRect(spalte(1) + 4, kOben + 4, w, h);
        wetterBild_ = bild("imgWetter1", wetterRahmen_.adjusted(-1, -1, 1, 1));
        // The weather sentence sits 6 px under the frame and is 20 px wider than the column,
        // centred on it.
        QLabel* l = zahl("lblWetter1", QRect(spalte(1) - 10, wetterRahmen_.bottom() + 6, kSpalte + 20, 24), 14, true,
                         Qt::AlignCenter);
        l->setFont(stil::Zierschrift(15, true));
    }

    void kornlager() {
        const QRect t(spalte(2), kOben, kSpalte, kTafelHoehe);
        tafeln_.push_back(t);
        ueberschriftLabel("Kornlager", QRect(t.x() + 14, t.y() + 8, 120, 24));
        bild("imgKorn", QRect(t.x() + 12, t.y() + 34, 108, 90));
        zahl("lblKornProzent1", QRect(t.x() + 124, t.y() + 44, t.width() - 134, 40), 26, true, Qt::AlignCenter);
        auto* deckung = new QLabel("Deckung", this);
        deckung->setGeometry(t.x() + 124, t.y() + 84, t.width() - 134, 18);
        deckung->setAlignment(Qt::AlignCenter);
        deckung->setFont(stil::Schrift(11));
        // Not bound; aktualisieren() sets its level from the name of the imgKorn picture.
        balken_ = new Deckungsbalken(this);
        balken_->setGeometry(t.x() + 14, t.y() + 128, t.width() - 28, 12);
        zahl("lblNkorn1", QRect(t.x() + 4, t.y() + 143, t.width() - 8, 22), 12, false, Qt::AlignCenter);
    }

    void jahreszahlen() {
        // Each of the three figures takes a third of the ribbon, 246 px, less 8 px on each side.
        const int breite = (Breite - 2 * kRand) / 3;
        const char* namen[] = {"lblZinsen1", "lblErnte1", "lblFaul1"};
        for (int k = 0; k < 3; ++k)
            zahl(namen[k], QRect(kRand + k * breite + 8, kBandOben + 3, breite - 16, 24), 14, true, Qt::AlignCenter);
    }

    void stand(int k, const char* emblem, const char* titel, const char* preis, const char* kauf,
               const char* kaufText, const char* verkauf, const char* verkaufText) {
        const QRect t(spalte(k), kStandOben, kSpalte, kStandHoehe);
        tafeln_.push_back(t);
        // The stall's emblem is not bound and always shows the fixed picture it is given.
        auto* e = new BildFeld(this);
        e->setGeometry(t.x() + 10, t.y() + 8, 42, 42);
        e->setBild(emblem);
        ueberschriftLabel(titel, QRect(t.x() + 60, t.y() + 16, 160, 24));
        // An empty name makes no price label.
        if (*preis) zahl(preis, QRect(t.x() + 6, t.y() + kPreisZeile, t.width() - 12, 22), 12, false, Qt::AlignCenter);
        const int bw = t.width() - 28;
        knopf(kauf, QRect(t.x() + 14, t.y() + 80, bw, 32), QString::fromUtf8(kaufText));
        knopf(verkauf, QRect(t.x() + 14, t.y() + 118, bw, 32), QString::fromUtf8(verkaufText));
    }

    // The remark box stands in the middle column, at the top of the value it
    // explains.
    void bemerkungSetzen() {
        const Hilfewerte& h = spiel().hilfe;
        const int breite = kSpalte - 8;
        const int hoehe = bemerkung_->passendeGroesse(breite).height();
        // Info1Bei names the control the remark explains; if no such control exists, the box goes
        // to the top of the page.
        const QWidget* bei = control(h.Info1Bei);
        // The offset is divided by stil::TwipsProPixel before it is added to the control's y.
        const int y = bei ? bei->y() + h.Info1Versatz / stil::TwipsProPixel : kOben;
        // The clamp keeps the whole box inside the page height.
        bemerkung_->setGeometry(spalte(1) + 4, std::clamp(y, 0, Hoehe - hoehe), breite, hoehe);
        // Lifts the box above the boards' controls that it may cover.
        bemerkung_->raise();
    }

    std::vector<QRect> tafeln_;
    Hilfeflaeche* bemerkung_ = nullptr;
    QRect wetterRahmen_;
    Deckungsbalken* balken_ = nullptr;
    BildFeld* wetterBild_ = nullptr;
};

}  // namespace

Seite* NeueSeite1(Spiel& s, QWidget* parent) { return new Seite1(s, parent); }

}  // namespace valdor
