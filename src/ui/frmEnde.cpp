/*
 * Builds three windows on FensterAnsicht from a Bildschirm control table, each reporting clicks by
 * control name through the klick signal. EndeAnsicht is the end screen: a background picture, a
 * parchment scroll whose stacked lines size and centre themselves, and a band with the seal, a
 * clickable address and one button. DialogAnsicht puts a picture on the left and a heading and
 * texts on the right with the button below, and sizes the window to that content. frmSplashEnd is
 * a frameless black farewell card that closes on a key, a left click, a picture click or after
 * DauerMs, fading out first where the platform allows.
 */
#include "ui/frmEnde.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QSvgRenderer>
#include <QTimer>
#include <algorithm>

#include "core/Bildschirm.h"
#include "ui/BildFeld.h"
#include "ui/Stil.h"

namespace valdor {

namespace {

// Changes only the text colour in the palette and leaves font and background alone.
void Faerbe(QWidget* w, const QColor& c) {
    QPalette pal = w->palette();
    pal.setColor(QPalette::WindowText, c);
    w->setPalette(pal);
}

// knoepfe holds the names of the controls that the table treats as buttons.
bool IstKnopf(const Bildschirm& b, const std::string& name) {
    return std::find(b.knoepfe.begin(), b.knoepfe.end(), name) != b.knoepfe.end();
}

void TitelSetzen(QWidget& w, const Bildschirm& b) {
    auto it = b.ctl.find("Caption");
    // Without a non-empty Caption entry the window keeps its previous title.
    if (it != b.ctl.end() && !it->second.text.empty()) w.setWindowTitle(QString::fromStdString(it->second.text));
}

// Height a word-wrapped label needs for its text at its width.
int Hoehe(const QLabel* l) {
    // Empty text measures 0 so it takes no space in the stacking.
    if (l->text().isEmpty()) return 0;
    // Wraps at the label's current width inside a 4000-pixel-tall box, so the width must be set
    // first; 4 pixels are added, e.g. two 20-pixel lines give 44.
    return l->fontMetrics().boundingRect(QRect(0, 0, l->width(), 4000), Qt::TextWordWrap, l->text()).height() + 4;
}

// A clickable label for the address.
class Adresse : public QLabel {
public:
    using QLabel::QLabel;
    std::function<void()> geklickt;

protected:
    void mouseReleaseEvent(QMouseEvent* e) override {
        // Fires only if the release is still inside the label, so dragging off cancels the click
        // as on a button.
        if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()) && geklickt) geklickt();
    }
};

}  // namespace

// ---------------------------------------------------------------- end screens

namespace {
constexpr int kEndeB = 620, kEndeH = 480;
}

EndeAnsicht::EndeAnsicht(const Bildschirm& b, QWidget* besitzer, const QString& hintergrund)
    : FensterAnsicht(besitzer) {
    setWindowFlag(Qt::WindowStaysOnTopHint);
    setFixedSize(kEndeB, kEndeH);
    grund_ = new QSvgRenderer(BildDatei(hintergrund), this);
    // Starting scroll rectangle; zeilenSetzen replaces it once the texts are known.
    rolle_ = QRect(56, 28, kEndeB - 112, 344);

    // The text column is the scroll inset by 34 at each side: 508 wide less 68 gives 440.
    const QRect innen = rolle_.adjusted(34, 26, -34, -26);
    // The height of 10 is temporary; zeilenSetzen fixes each line's height from its text.
    QLabel* kopf = label("lblUeberschrift", QRect(innen.left(), 0, innen.width(), 10), {}, Qt::AlignCenter);
    kopf->setFont(stil::Zierschrift(24));
    kopf->setWordWrap(true);
    Faerbe(kopf, stil::Siegelrot);
    zeilen_.push_back(kopf);
    // The lines: the designed ones, then whatever other texts the table holds.
    std::vector<std::string> namen;
    // lblText1 to lblText6 are created in this order whether or not the table has them.
    for (int k = 1; k <= 6; ++k) namen.push_back("lblText" + std::to_string(k));
    // Adds each other text control once: no picture, not a button, not one of the fixed controls
    // and not already listed.
    for (const auto& name : b.namen())
        if (b.ctl.at(name).bild.empty() && !IstKnopf(b, name) && name != "Caption" && name != "lblUeberschrift" &&
            name != "lblAdresse" && name != "imgLogo" && std::find(namen.begin(), namen.end(), name) == namen.end())
            namen.push_back(name);
    for (const auto& name : namen) {
        QLabel* z = label(name, QRect(innen.left(), 0, innen.width(), 10), {}, Qt::AlignCenter);
        z->setFont(stil::Schrift(16));
        z->setWordWrap(true);
        zeilen_.push_back(z);
    }

    BildFeld* logo = bild("imgLogo", QRect(24, kEndeH - 88, 64, 64));
    logo->setBild(QStringLiteral("siegel"));
    logo->setCursor(Qt::PointingHandCursor);
    connect(logo, &BildFeld::geklickt, this, [this] { adresseGeklickt("imgLogo"); });

    auto* adresse = new Adresse(QString(), this);
    adresse->setGeometry(96, kEndeH - 70, 250, 28);
    adresse->setFont(stil::Schrift(14, true));
    adresse->setCursor(Qt::PointingHandCursor);
    Faerbe(adresse, stil::Gold);
    adresse->geklickt = [this] { adresseGeklickt("lblAdresse"); };
    // Bound so that table updates set the address's text and visibility.
    bindung_.binde("lblAdresse", adresse);
    adresse_ = adresse;

    // With no buttons in the table a cmdBeenden button is made; the loop creates only the first
    // name other than the logo and the address, then stops.
    for (const auto& name : b.knoepfe.empty() ? std::vector<std::string>{"cmdBeenden"} : b.knoepfe) {
        if (name == "imgLogo" || name == "lblAdresse") continue;
        QPushButton* k = knopf(name, QRect(kEndeB - 24 - 190, kEndeH - 76, 190, 40), QStringLiteral("&Spiel beenden"));
        k->setFont(stil::Schrift(15, true));
        k->setDefault(true);
        break;
    }
}

void EndeAnsicht::aktualisieren(const Bildschirm& b) {
    FensterAnsicht::aktualisieren(b);
    // Kept for adresseGeklickt, which checks whether a clicked name is a button of the table.
    knoepfe_ = b.knoepfe;
    const auto a = b.ctl.find("lblAdresse");
    const bool gezeigt = a != b.ctl.end() && a->second.sichtbar;
    // The address is the trimmed text of lblAdresse only while it is visible; otherwise it is
    // empty, which also clears the logo's tooltip.
    webadresse_ = gezeigt ? QString::fromStdString(a->second.text).trimmed() : QString();
    if (QWidget* logo = control("imgLogo")) logo->setToolTip(webadresse_);
    TitelSetzen(*this, b);
    zeilenSetzen();
}

void EndeAnsicht::zeilenSetzen() {
    // The texts stand one under the other, the block centred on the scroll.
    std::vector<QLabel*> da;
    int gesamt = 0;
    for (QLabel* z : zeilen_) {
        // Hidden or empty lines take no place and add no gap.
        if (z->isHidden() || z->text().isEmpty()) continue;
        z->setFixedHeight(Hoehe(z));
        // The gap before each line after the first is 16 after the heading, 6 otherwise: heading
        // 40 and two lines of 24 give 40+16+24+6+24 = 110.
        gesamt += z->height() + (da.empty() ? 0 : (da.size() == 1 && da.front()->objectName() == "lblUeberschrift" ? 16 : 6));
        da.push_back(z);
    }
    // The scroll fits the texts and stands above the band, so the picture
    // shows over it.
    const int unten = kEndeH - 112;
    // The scroll holds the texts plus 24 above and below, capped so it starts at least 16 from the
    // top: 110 gives 158, so with unten 368 the scroll begins at 210.
    const int hoehe = std::min(unten - 16, gesamt + 2 * 24);
    rolle_ = QRect(56, unten - hoehe, kEndeB - 112, hoehe);
    // Centres the block; when the cap cut the scroll the texts start at its top edge instead of
    // above it.
    int y = rolle_.top() + std::max(0, (hoehe - gesamt) / 2);
    for (size_t k = 0; k < da.size(); ++k) {
        // Uses the same gaps as the measuring loop, so the lines fill exactly the height counted
        // there.
        if (k > 0) y += (k == 1 && da.front()->objectName() == "lblUeberschrift") ? 16 : 6;
        da[k]->move(da[k]->x(), y);
        y += da[k]->height();
    }
    update();
}

void EndeAnsicht::adresseGeklickt(const std::string& name) {
    // The window's rules open the address (through the game's browser); then
    // the window closes.
    const bool eigenerKnopf = std::find(knoepfe_.begin(), knoepfe_.end(), name) != knoepfe_.end();
    // A click on a control that is itself a table button reports only that name; otherwise the
    // name goes first, then the close name (schliessen_, or cmdBeenden when unset).
    const std::string n = eigenerKnopf ? name : (schliessen_.empty() ? std::string("cmdBeenden") : schliessen_);
    if (!eigenerKnopf) emit klick(QString::fromStdString(name));
    emit klick(QString::fromStdString(n));
}

void EndeAnsicht::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect(), QColor(0x2a, 0x17, 0x0e));
    // Without a usable picture the plain dark fill stays as the background.
    if (grund_->isValid()) {
        // The picture fills the window, cut at the edges rather than shrunk.
        QSizeF s = grund_->defaultSize();
        // Scales the picture to cover the window, e.g. 800 by 600 becomes 640 by 480, centred and
        // cut at the edges.
        s.scale(size(), Qt::KeepAspectRatioByExpanding);
        QRectF ziel(QPointF(0, 0), s);
        ziel.moveCenter(QRectF(rect()).center());
        grund_->render(&p, ziel);
    }
    // The scroll the texts stand on.
    QColor pergament = stil::Pergament;
    pergament.setAlpha(235);
    p.setPen(Qt::NoPen);
    p.setBrush(pergament);
    p.drawRoundedRect(rolle_, 10, 10);
    stil::Goldrand(p, rolle_, 10);
    // A dark band under the seal, the address and the button.
    const QRectF band(12, kEndeH - 100, kEndeB - 24, 88);
    p.setBrush(QColor(0x2a, 0x17, 0x0e, 200));
    p.drawRoundedRect(band, 8, 8);
    stil::Goldrand(p, band, 8);
    stil::Goldrand(p, QRectF(rect()).adjusted(2, 2, -2, -2), 4);
}

// ---------------------------------------------------------------- tower and death

namespace {
constexpr int kDialogB = 520;
constexpr int kBildB = 150, kBildH = 190;
}

// The table is not read here; the layout comes from the Entwurf.
DialogAnsicht::DialogAnsicht(const Bildschirm& b, QWidget* besitzer, const Entwurf& e) : FensterAnsicht(besitzer) {
    (void)b;
    kopf_ = label("lblSchrift", QRect(20, 18, kDialogB - 40, 10), {}, Qt::AlignCenter);
    kopf_->setFont(stil::Zierschrift(19));
    kopf_->setWordWrap(true);
    Faerbe(kopf_, stil::Tinte);

    // The picture's vertical place is set in anordnen, below the header.
    BildFeld* bf = bild(e.bildName, QRect(24, 0, kBildB, kBildH));
    bf->setBild(e.bild);
    bild_ = bf;

    // The text column starts right of the picture: tx 194 and width 520-194-24 = 302.
    const int tx = 24 + kBildB + 20, tb = kDialogB - tx - 24;
    // The heading exists only when the Entwurf gives non-null text, so anordnen checks it for
    // null.
    if (!e.ueberschrift.isNull()) {
        ueberschrift_ = label("lblUeberschrift", QRect(tx, 0, tb, 10), e.ueberschrift, Qt::AlignCenter);
        ueberschrift_->setFont(stil::Zierschrift(24));
        ueberschrift_->setWordWrap(true);
        Faerbe(ueberschrift_, stil::Siegelrot);
    }
    for (const auto& name : e.texte) {
        QLabel* t = label(name, QRect(tx, 0, tb, 10), {}, Qt::AlignHCenter | Qt::AlignTop);
        t->setFont(stil::Schrift(15));
        t->setWordWrap(true);
        texte_.push_back(t);
    }
    QPushButton* k = knopf(e.knopf, QRect(0, 0, 180, 36), e.knopfText);
    k->setFont(stil::Schrift(14, true));
    k->setDefault(true);
    knopf_ = k;
    anordnen();
}

void DialogAnsicht::aktualisieren(const Bildschirm& b) {
    FensterAnsicht::aktualisieren(b);
    TitelSetzen(*this, b);
    anordnen();
}

void DialogAnsicht::anordnen() {
    // The header is at least 30 pixels high even for a short or empty text.
    kopf_->setFixedHeight(std::max(30, Hoehe(kopf_)));
    int y = kopf_->geometry().bottom() + 16;
    bild_->move(bild_->x(), y);
    int ty = y;
    if (ueberschrift_) {
        ueberschrift_->setFixedHeight(Hoehe(ueberschrift_));
        ueberschrift_->move(ueberschrift_->x(), ty);
        ty += ueberschrift_->height() + 14;
    }
    for (QLabel* t : texte_) {
        if (t->isHidden() || t->text().isEmpty()) continue;
        t->setFixedHeight(Hoehe(t));
        t->move(t->x(), ty);
        ty += t->height() + 12;
    }
    // The button goes 18 pixels below whichever is lower, the picture or the text column.
    const int unten = std::max(y + kBildH, ty) + 18;
    knopf_->move((kDialogB - knopf_->width()) / 2, unten);
    // The width is fixed at kDialogB; the height follows the content on every aktualisieren.
    setFixedSize(kDialogB, unten + knopf_->height() + 22);
}

// ---------------------------------------------------------------- farewell

frmSplashEnd::frmSplashEnd(const Bildschirm& b, QWidget* besitzer) : FensterAnsicht(besitzer) {
    (void)b;
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    constexpr int B = 460, H = 330;
    setFixedSize(B, H);
    rahmen_ = QRect(18, 22, B - 36, H - 40);

    // A black-backed label set across the top frame line at y-10, so it breaks the line like a
    // group title; bound so the table can change its text.
    QLabel* rahmen = label("fraRahmen", QRect(rahmen_.left() + 16, rahmen_.top() - 10, 150, 20),
                           QStringLiteral("BYE BYE ..."), Qt::AlignCenter);
    rahmen->setFont(stil::Schrift(13, true));
    rahmen->setAutoFillBackground(true);
    QPalette pal = rahmen->palette();
    pal.setColor(QPalette::Window, Qt::black);
    pal.setColor(QPalette::WindowText, stil::Gold);
    rahmen->setPalette(pal);
    bindung_.binde("fraRahmen", rahmen);

    // Each line is centred in the frame with 90 pixels kept free on both sides for the two
    // pictures.
    auto zeile = [&](const char* name, const QString& text, int y, int h, const QFont& f, const QColor& c) {
        QLabel* l = label(name, QRect(rahmen_.left() + 90, y, rahmen_.width() - 180, h), text, Qt::AlignCenter);
        l->setFont(f);
        l->setWordWrap(false);
        Faerbe(l, c);
        return l;
    };
    zeile("lblTitel", QStringLiteral(" VALDOR II "), 48, 50, stil::Zierschrift(36), stil::Gold);
    zeile("lblPresented", QStringLiteral("presented by"), 112, 22, stil::Schrift(13), QColor(0xb0, 0xa0, 0x80));
    zeile("lblAutor", QStringLiteral("die Valdor-II-Werkstatt"), 136, 26, stil::Zierschrift(17), stil::Pergament);
    // Starts empty; its text comes from the table through the binding.
    zeile("lblAdresse", QString(), 186, 24, stil::Schrift(14), stil::Gold);
    zeile("lblGruss", QStringLiteral("Schönen Tag noch !"), 236, 34, stil::Zierschrift(22), stil::Pergament);
    for (const char* name : {"imgA1", "imgA2"}) {
        const bool links = std::string(name) == "imgA1";
        BildFeld* a = bild(name, QRect(links ? rahmen_.left() + 14 : rahmen_.right() - 14 - 64, 100, 64, 96));
        a->setBild(QStringLiteral("A"));
        // Clicking either picture closes the card like a click on the window.
        connect(a, &BildFeld::geklickt, this, &frmSplashEnd::schliessen);
    }
    setCursor(Qt::PointingHandCursor);
}

void frmSplashEnd::showEvent(QShowEvent* e) {
    FensterAnsicht::showEvent(e);
    // Each show starts one close timer; schliessen ignores the calls after the first.
    QTimer::singleShot(DauerMs, Qt::PreciseTimer, this, &frmSplashEnd::schliessen);
    setFocus();
}

void frmSplashEnd::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect(), Qt::black);
    p.setPen(QPen(stil::GoldDunkel, 1.5));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(rahmen_), 6, 6);
}

// Any key closes, whatever it is.
void frmSplashEnd::keyPressEvent(QKeyEvent*) { schliessen(); }

void frmSplashEnd::mouseReleaseEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton) schliessen();
}

void frmSplashEnd::schliessen() {
    // zu_ makes timer, key and click together report the close only once.
    if (zu_) return;
    zu_ = true;
    const QString n = QString::fromStdString(schliessen_.empty() ? std::string("fraRahmen") : schliessen_);
    // Fades out, then reports the close (at once where windows have no opacity).
    if (QGuiApplication::platformName() == QLatin1String("offscreen")) {
        emit klick(n);
        return;
    }
    // The fade runs 350 ms on the window's opacity; the animation deletes itself when it stops,
    // and the close is reported when it finishes.
    auto* blende = new QPropertyAnimation(this, "windowOpacity", this);
    blende->setDuration(350);
    blende->setStartValue(1.0);
    blende->setEndValue(0.0);
    connect(blende, &QPropertyAnimation::finished, this, [this, n] { emit klick(n); });
    blende->start(QAbstractAnimation::DeleteWhenStopped);
}

}  // namespace valdor
