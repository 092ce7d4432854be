// Page 6, foreign affairs: the army and war. On the left the troops — foot
// soldiers and riders with their "<<" dismiss and ">>" hire, training and
// equipment — under the "Militär" button that opens them; beneath them the
// state of the army (morale, striking power, losses) with the support that
// lifts morale or makes good the losses. On the right the war board: the
// declaration of war, the peace treaty and the three opponents, each on a band
// in the colour the rules give its label.

#include <QKeySequence>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QSvgRenderer>
#include <array>
#include <string>

#include "model/Spiel.h"
#include "ui/Seite.h"
#include "ui/SeitenTafel.h"
#include "ui/Stil.h"

namespace valdor {

namespace {

// One row of the troops board: the emblem's picture, the value label's name with its draft text,
// and the names of the lower and raise buttons.
struct Truppe {
    const char* bild;
    const char* label;
    const char* entwurf;
    const char* runter;  // nullptr: the row only goes up
    const char* hoch;
};

// Four rows. Training and equipment can only be raised, so they have no "<<" button.
constexpr Truppe kTruppen[] = {
    {"armee_soldat", "lblSold6", "Soldaten: ", "Command46", "Command56"},
    {"armee_reiter", "lblReiter6", "Reiter: ", "Command116", "Command126"},
    {"armee_ausbildung", "lblAusb6", "Ausbildung(en): ", nullptr, "Command66"},
    {"armee_ausruestung", "lblAusr6", "Ausrüstung(en): ", nullptr, "Command76"},
};

// A picture of the game as a button's icon, drawn sharp for the screen.
QIcon Sinnbild(const char* name, int seite) {
    // Stays empty when the picture cannot be loaded, so the button shows no icon at all.
    QIcon icon;
    QSvgRenderer svg(BildDatei(QString::fromLatin1(name)));
    if (!svg.isValid()) return icon;
    // Renders the picture at 1× and 2× the side length. For a side of 24 this gives a 24×24 and a
    // 48×48 pixmap, and the icon picks whichever suits the screen's pixel ratio.
    for (const int faktor : {1, 2}) {
        QPixmap bild(seite * faktor, seite * faktor);
        // A new QPixmap's contents are undefined, so it is cleared to transparent before the
        // picture is drawn onto it.
        bild.fill(Qt::transparent);
        QPainter p(&bild);
        p.setRenderHint(QPainter::Antialiasing);
        svg.render(&p);
        // Ends painting before the pixmap is given a ratio and handed to the icon.
        p.end();
        // A ratio of 2 makes the 48 px pixmap count as 24 logical pixels, the same size as the 1×
        // one.
        bild.setDevicePixelRatio(faktor);
        icon.addPixmap(bild);
    }
    return icon;
}

struct Gegner {
    const char* label;
    const char* knopf;
};

// The three opponents, each with a label and an "Info" button, laid out top to bottom in krieg().
constexpr Gegner kGegner[] = {{"Label26", "Command86"}, {"Label36", "Command96"}, {"Label46", "Command106"}};

class Seite6 : public Seite {
public:
    Seite6(Spiel& s, QWidget* parent) : Seite(s, 6, parent) {
        ueberschrift();
        truppen();
        zustand();
        krieg();
    }

    void aktualisieren() override {
        Seite::aktualisieren();
        // Fits the seven value labels: four troop rows and three gauges.
        for (QLabel* l : werte_) tafel::Einpassen(l, 15, 11);
        tafel::Einpassen(hilfe_, 14, 10);
        for (QLabel* l : gegner_) tafel::Einpassen(l, 13, 10);
        // "&Militär" and "&mittel" share their key; while the support is
        // open its buttons have it, as the panel the player is working in.
        const QKeySequence militaer =
            mittel_->isEnabled() && mittel_->isVisibleTo(this) ? QKeySequence() : QKeySequence::mnemonic(militaer_->text());
        // QKeySequence::mnemonic turns "&Militär" into Alt+M. The shortcut is cleared while
        // "&mittel" is enabled and visible, so Alt+M then reaches that button. It is set only when
        // it changes.
        if (militaer_->shortcut() != militaer) militaer_->setShortcut(militaer);
        update();
    }

protected:
    void paintEvent(QPaintEvent* e) override {
        Seite::paintEvent(e);
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        tafel::Zeichnen(p, kTruppenTafel);
        // Rows start at y 102 and are 36 apart, so k = 1..3 puts lines at 138, 174 and 210,
        // between the four troop rows.
        for (int k = 1; k < 4; ++k)
            tafel::Haarlinie(p, kTruppenTafel.x() + 12, kTruppenTafel.right() - 12, kTruppenOben + k * kTruppenZeile);
        tafel::Zeichnen(p, kZustandTafel);
        // The three gauges stand apart, the support row below them.
        p.setPen(QPen(QColor(0x9a, 0x74, 0x2a, 70), 1));
        for (int k = 1; k < 3; ++k) {
            // With gauges 138 px wide, the dividers fall at x 158 and 296, 4 px before each
            // following gauge.
            const int x = kZustandTafel.x() + 14 + k * kMesserB - 4;
            p.drawLine(x, kZustandTafel.y() + 10, x, kZustandTafel.y() + 62);
        }
        // At y 332, just above the support row, which starts at y 340.
        tafel::Haarlinie(p, kZustandTafel.x() + 12, kZustandTafel.right() - 12, kZustandTafel.y() + 70);
        tafel::Zeichnen(p, kKriegTafel);
        // At y 188, separating the two treaty buttons (y 102 to 133 and 142 to 173) from the
        // opponent rows.
        tafel::Haarlinie(p, kKriegTafel.x() + 12, kKriegTafel.right() - 12, kGegnerOben - 6);
        // Each opponent on a band of its label's ground.
        for (QLabel* l : gegner_) {
            // Reaches 6.5 and 3.5 px beyond the label. The half pixels centre the 1 px antialiased
            // pen on whole pixels, so the edge stays sharp.
            const QRectF band = QRectF(l->geometry()).adjusted(-6.5, -3.5, 6.5, 3.5);
            p.setPen(QPen(stil::GoldDunkel, 1));
            p.setBrush(l->autoFillBackground() ? l->palette().color(QPalette::Window) : QColor(0xfd, 0xf6, 0xdc));
            p.drawRoundedRect(band, 5, 5);
        }
    }

private:
    // A bound label in the face f.
    QLabel* zelle(const std::string& name, const QRect& r, const QFont& f,
                  Qt::Alignment a = Qt::AlignLeft | Qt::AlignVCenter, const QString& entwurf = {}) {
        return tafel::MitSchrift(this, f, [&] { return label(name, r, entwurf, a); });
    }

    // Spans x 10 to 453 and y 58 to 251. The state board starts 10 px below it.
    static constexpr QRect kTruppenTafel{10, 58, 444, 194};
    static constexpr QRect kZustandTafel{10, 262, 444, Hoehe - 6 - 262};
    static constexpr QRect kKriegTafel{464, 58, Breite - 10 - 464, Hoehe - 6 - 58};
    // The first troop row starts 44 px below the board's top, leaving room for the title and the
    // "Militär" button.
    static constexpr int kTruppenOben = 58 + 44;
    static constexpr int kTruppenZeile = 36;
    static constexpr int kPfeilB = 46;
    // (444 − 28) / 3 = 138 px.
    static constexpr int kMesserB = (444 - 28) / 3;  // one gauge of the army's state
    static constexpr int kKnopfB = 42;               // its button
    static constexpr int kGegnerOben = 58 + 136;
    static constexpr int kGegnerZeile = 64;

    void truppen() {
        const QRect& t = kTruppenTafel;
        tafel::Titel(this, QStringLiteral("Truppen"), QRect(t.x() + 14, t.y() + 8, 200, 26));
        // Kept in militaer_ so aktualisieren can hand its shortcut over to "&mittel".
        militaer_ = knopf("Command16", QRect(t.right() - 14 - 150, t.y() + 8, 150, 30),
                          QString::fromUtf8("   &Militär      "));
        for (int k = 0; k < 4; ++k) {
            const Truppe& z = kTruppen[k];
            const int y = kTruppenOben + k * kTruppenZeile;
            tafel::Emblem(this, z.bild, QRect(t.x() + 14, y + 3, 30, 30));
            werte_.push_back(zelle(z.label, QRect(t.x() + 54, y, 250, kTruppenZeile), stil::Schrift(15, true),
                                   Qt::AlignLeft | Qt::AlignVCenter, QString::fromUtf8(z.entwurf)));
            // Centres the 28 px buttons in the 36 px row, 4 px down from its top.
            const int ky = y + (kTruppenZeile - 28) / 2;
            if (z.runter) knopf(z.runter, QRect(t.right() - 14 - 2 * kPfeilB - 8, ky, kPfeilB, 28), QStringLiteral("<<"));
            knopf(z.hoch, QRect(t.right() - 14 - kPfeilB, ky, kPfeilB, 28), QStringLiteral(">>"));
        }
    }

    void zustand() {
        const QRect& t = kZustandTafel;
        const char* bilder[] = {"armee_moral", "armee_kraft", "armee_verlust"};
        const char* texte[] = {"Moral :", "Schlagkraft : ", "Verlust : "};
        const char* werte[] = {"lblMoral6", "lblKraft6", "lblVerlust6"};
        const char* tipps[] = {"", "Theoretische Stärke Ihrer Armee", "Verlust durch Auslastung der Armee"};
        for (int k = 0; k < 3; ++k) {
            const int x = t.x() + 14 + k * kMesserB;
            tafel::Emblem(this, bilder[k], QRect(x, t.y() + 20, 32, 32));
            QLabel* kopf = zelle("Label56(" + std::to_string(k) + ")", QRect(x + 38, t.y() + 10, kMesserB - 44, 22),
                                 stil::Schrift(12, true), Qt::AlignLeft | Qt::AlignBottom, QString::fromUtf8(texte[k]));
            QPalette pal = kopf->palette();
            pal.setColor(QPalette::WindowText, stil::TinteBlass);
            kopf->setPalette(pal);
            kopf->setToolTip(QString::fromUtf8(tipps[k]));
            // The value label takes what is left of the gauge after its emblem, a margin and the
            // button: 138 − 38 − 8 − 42 − 4 = 46 px.
            werte_.push_back(zelle(werte[k], QRect(x + 38, t.y() + 32, kMesserB - 38 - 8 - kKnopfB - 4, 30),
                                   stil::Schrift(20, true)));
        }
        // Morale and losses each have the button that opens their support.
        knopf("cmdMoral", QRect(t.x() + 14 + kMesserB - 8 - kKnopfB, t.y() + 34, kKnopfB, 28), QStringLiteral(">>"));
        // Sits at the right end of the third gauge, as cmdMoral does for the first. It is made
        // without text and shows only the icon set below.
        QPushButton* heilen =
            knopf("cmdHeilen6", QRect(t.x() + 14 + 3 * kMesserB - 8 - kKnopfB, t.y() + 32, kKnopfB, 32));
        heilen->setIcon(Sinnbild("armee_heilen", 24));
        heilen->setIconSize(QSize(24, 24));

        const int y = t.y() + 78;
        const int h = t.bottom() - 8 - y;
        hilfe_ = zelle("lbl6Help", QRect(t.x() + 14, y, 196, h), stil::Schrift(14, true), Qt::AlignLeft | Qt::AlignVCenter,
                       QStringLiteral("Militär unterstützen: "));
        // Keeps the support text on one line.
        hilfe_->setWordWrap(false);
        const char* namen[] = {"cmd6Gering", "cmd6Mittel", "cmd6Viel"};
        const char* stufen[] = {"&gering", "&mittel", "&viel"};
        // The three buttons share the space from x 224 to 14 px before the board's right edge at
        // 453, less two 6 px gaps: (453 − 14 − 224 − 12) / 3 = 67 px each.
        const int b = (t.right() - 14 - (t.x() + 214) - 2 * 6) / 3;
        for (int k = 0; k < 3; ++k) {
            QPushButton* s = knopf(namen[k], QRect(t.x() + 214 + k * (b + 6), y + (h - 30) / 2, b, 30),
                                   QString::fromUtf8(stufen[k]));
            // Remembered for the shortcut check in aktualisieren.
            if (k == 1) mittel_ = s;
        }
    }

    void krieg() {
        const QRect& t = kKriegTafel;
        tafel::Emblem(this, "krieg", QRect(t.x() + 12, t.y() + 8, 30, 30));
        tafel::Titel(this, QStringLiteral("Krieg und Frieden"), QRect(t.x() + 50, t.y() + 10, 220, 26));
        knopf("Command26", QRect(t.x() + 14, t.y() + 44, t.width() - 28, 32),
              QString::fromUtf8("&Kriegserklärung     "));
        knopf("Command36", QRect(t.x() + 14, t.y() + 84, t.width() - 28, 32),
              QString::fromUtf8("&Friedensvertrag     "));
        const int kb = 82;
        for (int k = 0; k < 3; ++k) {
            // Opponent rows start at y 194, 258 and 322.
            const int y = kGegnerOben + k * kGegnerZeile;
            // The label leaves room at the right for the 82 px "Info" button plus an 8 px gap.
            QLabel* l = zelle(kGegner[k].label, QRect(t.x() + 20, y + 6, t.width() - 40 - kb - 8, kGegnerZeile - 16),
                              stil::Schrift(13, true));
            // Unlike the other labels on this page, opponent texts may wrap over the 48 px height.
            l->setWordWrap(true);
            gegner_.push_back(l);
            // Centres the 30 px button in the row minus its 4 px gap: (64 − 4 − 30) / 2 = 15 px
            // down.
            knopf(kGegner[k].knopf, QRect(t.right() - 14 - kb, y + (kGegnerZeile - 4 - 30) / 2, kb, 30),
                  QStringLiteral("Info"));
        }
    }

    QPushButton* militaer_ = nullptr;
    QPushButton* mittel_ = nullptr;
    QLabel* hilfe_ = nullptr;
    // The troop values and the three gauge values, fitted together in aktualisieren.
    std::vector<QLabel*> werte_;
    std::vector<QLabel*> gegner_;
};

}  // namespace

Seite* NeueSeite6(Spiel& s, QWidget* parent) { return new Seite6(s, parent); }

}  // namespace valdor
