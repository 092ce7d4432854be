// Page 8, income of the year, kept as a ledger: one line per source with its
// emblem, the amounts in a column, the total ruled off beneath them, and the
// new money typed out on a ribbon below. Up to title 4 five sources are
// listed; from title 5 on seven, with the goods of the colonies. Both layouts
// sit on the same board; the rules hide the one not in use. The window's
// give-up button sits at the top left of the page area
// (Seite::AufgebenFeld); the board keeps clear of that corner.
//
// In a game with computer rulers the ledger moves to the left and the right
// of the page shows what they did in their last turns (lblHerrscher8), so a
// person can read it there instead of clicking through their messages.

#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <algorithm>

#include "model/Spiel.h"
#include "ui/Seite.h"
#include "ui/SeitenTafel.h"
#include "ui/Stil.h"

namespace valdor {

namespace {

// One layout of the ledger: its controls and the emblems of its lines.
struct Buch {
    std::vector<QLabel*> texte, werte;
    std::vector<BildFeld*> bilder;  // one per line above the total
    QLabel* geld = nullptr;
    bool sichtbar() const { return !texte.empty() && texte.back()->isVisible(); }
};

class Seite8 : public Seite {
public:
    Seite8(Spiel& s, QWidget* parent) : Seite(s, 8, parent) {
        ueberschrift();
        kurz_ = buch("lblText8", "lblWert8", "lblGeld8",
                     {"gebaeude_muehle", "gebaeude_markt", "innen_justiz", "innen_steuer", "innen_zoll"}, 36);
        kolonial_ = buch("lblTextK8", "lblWertK8", "lblGeldK8",
                         {"gebaeude_muehle", "gebaeude_markt", "innen_justiz", "innen_steuer", "kolonie_amerika",
                          "kolonie_afrika", "kolonie_asien"},
                         29);
        herrscherKopf_ = new QLabel(QStringLiteral("Die Computerherrscher"), this);
        herrscherKopf_->setFont(stil::Zierschrift(15, true));
        herrscherKopf_->setAlignment(Qt::AlignCenter);
        herrscherKopf_->setGeometry(kTafel.x(), kTafel.y() - 26, kTafel.width(), 24);
        herrscher_ = new QPlainTextEdit(this);
        herrscher_->setObjectName(QStringLiteral("lblHerrscher8"));
        herrscher_->setReadOnly(true);
        herrscher_->setFocusPolicy(Qt::NoFocus);
        herrscher_->setFont(stil::Schrift(12));
        herrscher_->setGeometry(kTafel);
        herrscher_->setStyleSheet(QStringLiteral(
            "QPlainTextEdit { background: rgba(255, 251, 236, 200); color: #3a2a1a; border: 1px solid #9a742a; "
            "border-radius: 6px; padding: 4px; }"));
        herrscherKopf_->hide();
        herrscher_->hide();
    }

    void aktualisieren() override {
        Seite::aktualisieren();
        anordnen();
        for (Buch* b : {&kurz_, &kolonial_}) {
            for (std::size_t k = 0; k < b->bilder.size(); ++k) {
                QLabel* text = b->texte[k];
                b->bilder[k]->setVisible(text->isVisibleTo(this) && !text->text().isEmpty());
            }
            for (QLabel* l : b->werte) tafel::Einpassen(l, 14);
            for (QLabel* l : b->texte) tafel::Einpassen(l, 14);
            tafel::Einpassen(b->geld, 18);
        }
        update();
    }

protected:
    void paintEvent(QPaintEvent* e) override {
        Seite::paintEvent(e);
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        tafel::Zeichnen(p, kBuch.translated(versatz_, 0));
        // The ribbon of the money line.
        QRectF band(kBand.translated(versatz_, 0));
        QLinearGradient g(band.topLeft(), band.bottomLeft());
        g.setColorAt(0, QColor(0xef, 0xdd, 0xae));
        g.setColorAt(1, QColor(0xe2, 0xcb, 0x90));
        p.setPen(QPen(stil::GoldDunkel, 1));
        p.setBrush(g);
        p.drawRoundedRect(band, 6, 6);
        for (const Buch* b : {&kurz_, &kolonial_}) {
            if (!b->sichtbar()) continue;
            const QLabel* summe = b->werte.back();
            for (std::size_t k = 1; k + 1 < b->texte.size(); ++k)
                tafel::Haarlinie(p, kBuch.x() + versatz_ + 12, kBuch.right() + versatz_ - 12, b->texte[k]->y());
            // The total is ruled off above and underlined twice, as in a ledger.
            const int links = summe->geometry().right() - 150;
            const int rechts = summe->geometry().right();
            p.setPen(QPen(stil::Tinte, 1.2));
            p.drawLine(QPointF(links, summe->y() + 1.5), QPointF(rechts, summe->y() + 1.5));
            for (const qreal y : {summe->geometry().bottom() - 3.5, summe->geometry().bottom() - 0.5})
                p.drawLine(QPointF(links, y), QPointF(rechts, y));
        }
    }

private:
    // A bound label in the face f.
    QLabel* zelle(const std::string& name, const QRect& r, const QFont& f,
                  Qt::Alignment a = Qt::AlignLeft | Qt::AlignVCenter, const QString& entwurf = {}) {
        return tafel::MitSchrift(this, f, [&] { return label(name, r, entwurf, a); });
    }

    static constexpr QRect kBuch{150, 94, 460, 250};
    static constexpr QRect kBand{150, 352, 460, 36};
    // With computer rulers: the ledger at the left edge, their summaries right.
    static constexpr int kLinks = -136;
    static constexpr QRect kTafel{490, 94, 262, 294};
    // Columns inside the board.
    static constexpr int kBildX = 14;
    static constexpr int kTextX = 50;
    static constexpr int kTextB = 190;
    static constexpr int kWertX = kTextX + kTextB + 4;
    static constexpr int kWertB = 460 - 16 - kWertX;

    Buch buch(const char* text, const char* wert, const char* geld, const std::vector<const char*>& bilder,
              int zeile) {
        Buch b;
        const int n = static_cast<int>(bilder.size()) + 1;
        const int oben = kBuch.y() + (kBuch.height() - n * zeile) / 2;
        for (int k = 0; k < n; ++k) {
            const int y = oben + k * zeile;
            const std::string nr = "(" + std::to_string(k) + ")";
            const bool summe = k == n - 1;
            QLabel* t = zelle(text + nr, QRect(kBuch.x() + kTextX, y, kTextB, zeile),
                              summe ? stil::Zierschrift(14, true) : stil::Schrift(14));
            QLabel* w = zelle(wert + nr, QRect(kBuch.x() + kWertX, y, kWertB, zeile), stil::Schrift(14, summe),
                              Qt::AlignRight | Qt::AlignVCenter);
            // The rules show the layout in use; until then neither stands in
            // the other's way.
            t->hide();
            w->hide();
            b.texte.push_back(t);
            b.werte.push_back(w);
            if (!summe) {
                const int h = std::min(zeile - 4, 28);
                BildFeld* bild = tafel::Emblem(this, bilder[k], QRect(kBuch.x() + kBildX, y + (zeile - h) / 2, h, h));
                bild->hide();
                b.bilder.push_back(bild);
            }
        }
        b.geld = zelle(geld, kBand.adjusted(40, 2, -12, -2), stil::Zierschrift(18, true));
        b.geld->hide();
        return b;
    }

    // The ledger's place and the computer rulers' panel, by whether the game
    // has computer rulers.
    void anordnen() {
        const Spiel& s = spiel();
        const bool rechner = std::any_of(s.g.Computer.begin(), s.g.Computer.end(), [](bool c) { return c; });
        const int versatz = rechner ? kLinks : 0;
        if (versatz != versatz_) {
            for (Buch* b : {&kurz_, &kolonial_}) {
                std::vector<QWidget*> alle(b->texte.begin(), b->texte.end());
                alle.insert(alle.end(), b->werte.begin(), b->werte.end());
                alle.insert(alle.end(), b->bilder.begin(), b->bilder.end());
                alle.push_back(b->geld);
                for (QWidget* w : alle) w->move(w->x() + versatz - versatz_, w->y());
            }
            versatz_ = versatz;
        }
        herrscherKopf_->setVisible(rechner);
        herrscher_->setVisible(rechner);
        if (!rechner) return;
        auto it = s.screen.ctl.find("lblHerrscher8");
        QString text = it == s.screen.ctl.end() ? QString() : QString::fromStdString(it->second.text);
        text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        if (text.trimmed().isEmpty()) text = QStringLiteral("Noch hat kein Computerherrscher gespielt.");
        if (herrscher_->toPlainText() != text) herrscher_->setPlainText(text);
    }

    Buch kurz_, kolonial_;
    int versatz_ = 0;
    QLabel* herrscherKopf_ = nullptr;
    QPlainTextEdit* herrscher_ = nullptr;
};

}  // namespace

Seite* NeueSeite8(Spiel& s, QWidget* parent) { return new Seite8(s, parent); }

}  // namespace valdor
