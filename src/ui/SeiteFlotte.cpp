// The colonial page between pages 6 and 7 (from the fifth title on). On top
// the fleet board: merchant ships and warships, each in a row under the five
// heads (owned, in port, in America, Africa, Asia). Below on the left the
// three colonies with their size and the state of their expedition, and the
// button that puts a merchant fleet together, with the fleet's picture beside
// it; on the right the shipyard: the two prices and the buy and sell buttons.

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <algorithm>
#include <array>
#include <string>

#include "model/Spiel.h"
#include "ui/BildFeld.h"
#include "ui/Seite.h"
#include "ui/SeitenTafel.h"
#include "ui/Stil.h"

namespace valdor {

namespace {

std::string Feld(const char* name, int k) { return std::string(name) + "(" + std::to_string(k) + ")"; }

constexpr const char* kKoepfe[] = {"Schiffe in Ihrem Besitz", "Schiffe im Hafen", "in Amerika", "in Afrika",
                                   "in Asien"};
constexpr const char* kKolonien[] = {"Kolonien in Amerika :", "Kolonien in Afrika :", "Kolonien in Asien :"};
constexpr const char* kWaren[] = {"kolonie_amerika", "kolonie_afrika", "kolonie_asien"};

class SeiteFlotte : public Seite {
public:
    SeiteFlotte(Spiel& s, QWidget* parent) : Seite(s, SEITE_FLOTTE, parent) {
        ueberschrift();
        schiffe();
        kolonien();
        werft();
        flottenKnopf();
    }

    void aktualisieren() override {
        Seite::aktualisieren();
        // Ships under construction go to a line of their own when the cell
        // is too narrow for both.
        for (QLabel* l : besitz_) {
            l->setFont(stil::Schrift(16, true));
            if (l->fontMetrics().horizontalAdvance(l->text()) > l->width())
                l->setText(l->text().replace(QStringLiteral(" ("), QStringLiteral("\n(")));
        }
        // The caption is spaced for a button of two lines; in one line it
        // reads plain.
        flotte_->setText(flotte_->text().simplified());
        for (QLabel* l : zellen_) tafel::Einpassen(l, 16, 11);
        for (QLabel* l : zustaende_) tafel::Einpassen(l, 13, 10);
        for (QLabel* l : beschriftungen_) tafel::Einpassen(l, 13, 10);
        // The two prices read alike: both take the face the longer one needs.
        for (auto* gruppe : {&preisTexte_, &preise_}) {
            const int groesse = gruppe == &preise_ ? 14 : 12;
            int kleinste = groesse;
            for (QLabel* l : *gruppe) {
                tafel::Einpassen(l, groesse, 10);
                kleinste = std::min(kleinste, l->font().pixelSize());
            }
            for (QLabel* l : *gruppe) tafel::Einpassen(l, kleinste, kleinste);
        }
        update();
    }

protected:
    void paintEvent(QPaintEvent* e) override {
        Seite::paintEvent(e);
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        tafel::Zeichnen(p, kSchiffsTafel);
        tafel::Haarlinie(p, kSchiffsTafel.x() + 12, kSchiffsTafel.right() - 12, kZeileOben - 3);
        tafel::Haarlinie(p, kSchiffsTafel.x() + 12, kSchiffsTafel.right() - 12, kZeileOben + kZeileH);
        // Column rules between the heads.
        p.setPen(QPen(QColor(0x9a, 0x74, 0x2a, 60), 1));
        for (int k = 1; k < 5; ++k) {
            const int x = kSpalteX + k * kSpalteB - 3;
            p.drawLine(x, kSchiffsTafel.y() + 10, x, kSchiffsTafel.bottom() - 10);
        }
        tafel::Zeichnen(p, kKolonieTafel);
        for (int k = 1; k < 3; ++k)
            tafel::Haarlinie(p, kKolonieTafel.x() + 12, kKolonieTafel.right() - 12,
                             kKolonieOben + k * kKolonieH - 2);
        tafel::Zeichnen(p, kWerftTafel);
        tafel::Haarlinie(p, kWerftTafel.x() + 12, kWerftTafel.right() - 12, kWerftTafel.y() + 59);
        tafel::Zeichnen(p, kFlottenTafel);
        // The port cells on the ground the rules give them (light orange
        // while a refusal points at them).
        for (QLabel* l : hafen_) {
            if (!l->autoFillBackground()) continue;
            const QRectF band = QRectF(l->geometry()).adjusted(0.5, 0.5, -0.5, -0.5);
            p.setPen(QPen(stil::GoldDunkel, 1));
            p.setBrush(Qt::NoBrush);
            p.drawRoundedRect(band, 4, 4);
        }
    }

private:
    static constexpr QRect kSchiffsTafel{10, 54, Breite - 20, 134};
    static constexpr int kSpalteX = 180;  // first of the five columns
    static constexpr int kSpalteB = (Breite - 20 - 12 - kSpalteX + 10) / 5;
    static constexpr int kZeileOben = 54 + 50;
    static constexpr int kZeileH = 40;
    static constexpr int kUnten = 196;  // the boards below the fleet
    static constexpr QRect kKolonieTafel{10, kUnten, 460, 114};
    static constexpr int kKolonieOben = kUnten + 8;
    static constexpr int kKolonieH = 33;
    static constexpr QRect kFlottenTafel{10, kUnten + 120, 460, Hoehe - 4 - kUnten - 120};
    static constexpr QRect kWerftTafel{480, kUnten, Breite - 10 - 480, Hoehe - 4 - kUnten};

    QLabel* zelle(const std::string& name, const QRect& r, const QFont& f,
                  Qt::Alignment a = Qt::AlignLeft | Qt::AlignVCenter, const QString& entwurf = {}) {
        return tafel::MitSchrift(this, f, [&] { return label(name, r, entwurf, a); });
    }

    void schiffe() {
        const QRect& t = kSchiffsTafel;
        tafel::Titel(this, QStringLiteral("Ihre Flotte"), QRect(t.x() + 14, t.y() + 8, 160, 26));
        for (int k = 0; k < 5; ++k) {
            QLabel* kopf = zelle(Feld("lblSchiffO", k), QRect(kSpalteX + k * kSpalteB, t.y() + 6, kSpalteB - 8, 40),
                                 stil::Schrift(12, true), Qt::AlignHCenter | Qt::AlignBottom,
                                 QString::fromUtf8(kKoepfe[k]));
            kopf->setWordWrap(true);
            QPalette pal = kopf->palette();
            pal.setColor(QPalette::WindowText, stil::TinteBlass);
            kopf->setPalette(pal);
        }
        const char* reihen[] = {"lblHSchiff", "lblKSchiff"};
        const char* bilder[] = {"flotte_handelsschiff", "flotte_kriegsschiff"};
        const char* namen[] = {"Handelsschiffe", "Kriegsschiffe"};
        for (int r = 0; r < 2; ++r) {
            const int y = kZeileOben + r * kZeileH;
            tafel::Emblem(this, bilder[r], QRect(t.x() + 10, y + 5, 34, 34));
            QLabel* name =
                tafel::Titel(this, QString::fromUtf8(namen[r]), QRect(t.x() + 48, y, kSpalteX - t.x() - 54, kZeileH), 15);
            tafel::Einpassen(name, 15, 10);
            for (int k = 0; k < 5; ++k) {
                // The owned column may take a second line for the ships under construction.
                const QRect feld = k == 0 ? QRect(kSpalteX, y + 1, kSpalteB - 8, kZeileH - 2)
                                          : QRect(kSpalteX + k * kSpalteB, y + 7, kSpalteB - 8, kZeileH - 14);
                QLabel* l = zelle(Feld(reihen[r], k), feld, stil::Schrift(16, true), Qt::AlignCenter);
                if (k == 0) {
                    l->setWordWrap(true);
                    besitz_.push_back(l);
                }
                zellen_.push_back(l);
                if (k == 1) hafen_.push_back(l);
            }
        }
    }

    void kolonien() {
        const QRect& t = kKolonieTafel;
        for (int k = 0; k < 3; ++k) {
            const int y = kKolonieOben + k * kKolonieH;
            tafel::Emblem(this, kWaren[k], QRect(t.x() + 12, y + 2, 28, 28));
            beschriftungen_.push_back(zelle(Feld("lblKolonieText", k), QRect(t.x() + 46, y, 160, kKolonieH - 2),
                                            stil::Schrift(13, true), Qt::AlignLeft | Qt::AlignVCenter,
                                            QString::fromUtf8(kKolonien[k])));
            zellen_.push_back(zelle(Feld("lblKolonie", k), QRect(t.x() + 206, y, 90, kKolonieH - 2),
                                    stil::Schrift(15, true), Qt::AlignRight | Qt::AlignVCenter));
            QLabel* z = zelle(Feld("lblSchiffO", k + 13), QRect(t.x() + 306, y, t.width() - 306 - 10, kKolonieH - 2),
                              stil::Schrift(13), Qt::AlignLeft | Qt::AlignVCenter);
            QPalette pal = z->palette();
            pal.setColor(QPalette::WindowText, stil::Siegelrot);
            z->setPalette(pal);
            zustaende_.push_back(z);
        }
    }

    void werft() {
        const QRect& t = kWerftTafel;
        const char* texte[] = {"Preis für ein Handelsschiff :", "Preis für ein Kriegsschiff :"};
        const char* preise[] = {"lblSchiff(4)", "lblSchiff(3)"};
        const char* textNamen[] = {"lblPreisText(4)", "lblPreisText(3)"};
        for (int k = 0; k < 2; ++k) {
            const int y = t.y() + 6 + k * 25;
            preisTexte_.push_back(zelle(textNamen[k], QRect(t.x() + 12, y, 168, 24), stil::Schrift(12, true),
                                            Qt::AlignLeft | Qt::AlignVCenter, QString::fromUtf8(texte[k])));
            preise_.push_back(zelle(preise[k], QRect(t.x() + 182, y, t.width() - 182 - 10, 24), stil::Schrift(14, true),
                                    Qt::AlignRight | Qt::AlignVCenter));
        }
        const char* knoepfe[] = {"cmdKH", "cmdVH", "cmdKS", "cmdVS"};
        const char* beschriftungen[] = {"Handelsschiff &kaufen >>", "<< Handelsschiff &verkaufen",
                                        "&Kriegsschiff kaufen >>", "<< Kriegsschiff ve&rkaufen"};
        // Four buttons, the merchant ship's pair and the warship's pair a
        // little apart.
        const int oben = t.y() + 66;
        const int paar = 8, abstand = 4;
        const int kh = (t.bottom() - 8 - oben - paar - 2 * abstand) / 4;
        for (int k = 0; k < 4; ++k)
            knopf(knoepfe[k],
                  QRect(t.x() + 14, oben + k * (kh + abstand) + (k >= 2 ? paar - abstand : 0), t.width() - 28, kh),
                  QString::fromUtf8(beschriftungen[k]));
    }

    void flottenKnopf() {
        const QRect& t = kFlottenTafel;
        BildFeld* b = bild("imgFlotte", QRect(t.x() + 10, t.y() + 5, 84, t.height() - 10));
        b->setCursor(Qt::PointingHandCursor);
        b->installEventFilter(this);
        bild_ = b;
        flotte_ = knopf("cmdFlotte", QRect(t.x() + 104, t.y() + (t.height() - 34) / 2, t.width() - 118, 34),
                               QStringLiteral("&Handelsflotte entsenden"));
        flotte_->setFont(stil::Schrift(14, true));
    }

    bool eventFilter(QObject* o, QEvent* e) override {
        // The picture beside the button does what the button does.
        if (o == bild_ && e->type() == QEvent::MouseButtonRelease &&
            static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton) {
            emit klick(QStringLiteral("imgFlotte"));
            return true;
        }
        return Seite::eventFilter(o, e);
    }

    BildFeld* bild_ = nullptr;
    QPushButton* flotte_ = nullptr;
    std::vector<QLabel*> zellen_;
    std::vector<QLabel*> zustaende_;
    std::vector<QLabel*> beschriftungen_;
    std::vector<QLabel*> preise_;
    std::vector<QLabel*> preisTexte_;
    std::vector<QLabel*> besitz_;
    std::vector<QLabel*> hafen_;
};

}  // namespace

Seite* NeueSeiteFlotte(Spiel& s, QWidget* parent) { return new SeiteFlotte(s, parent); }

}  // namespace valdor
