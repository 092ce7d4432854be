/*
 * Shows a modal parchment dialog over the Kurzhilfe model: a heading, Kurzhilfe::ZEILEN
 * word-wrapped lines and three buttons, all with texts read from the model's screen. Each click
 * goes to the model by control name. aktualisieren then rereads every text and accepts the dialog
 * once the model is no longer open. The close box and Escape go through reject, which sends
 * Command1 first. The layout is computed once in the constructor after polishing, so sizes follow
 * the fonts the style sheet gives. KurzhilfeZeigen builds the model and the dialog on its stack
 * and runs it.
 */
#include "ui/frmHilfe.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QShowEvent>
#include <algorithm>

#include "persistence/Pfade.h"
#include "turn/Tipps.h"
#include "ui/Dialogfenster.h"
#include "ui/Stil.h"
#include "ui/frmTip.h"

namespace valdor {

namespace {

constexpr int kBreite = 500;
constexpr int kRand = 24;
constexpr int kAbstand = 9;
constexpr int kKnopfH = 34;
constexpr int kKnopfB = 144;

QString Q(const std::string& s) { return QString::fromStdString(s); }

// The window's own rules win over those of the window that opens it (the
// setup screen styles its own labels and buttons).
const char* const kStil = R"(
QLabel { font-family: "DejaVu Sans"; font-size: 14px; font-weight: normal; font-style: normal; color: #3a2a1a;
  background: transparent; }
QLabel#lblUeberschrift { font-family: "DejaVu Serif"; font-size: 24px; font-weight: bold; color: #86221c; }
QLabel#Zeile5 { font-weight: bold; }
)";

// Measures the label's current font, so it is meaningful only after polishing. The 10000-pixel
// bound keeps long texts from being clipped.
int TextHoehe(const QLabel& l, int breite) {
    return l.fontMetrics().boundingRect(QRect(0, 0, breite, 10000), Qt::TextWordWrap, l.text()).height();
}

}  // namespace

frmHilfe::frmHilfe(Kurzhilfe& modell, QWidget* eltern) : QDialog(eltern, DialogFlags()), m_(modell) {
    setObjectName(QStringLiteral("frmHilfe"));
    setModal(true);
    setFont(stil::Schrift(14));
    setStyleSheet(QString::fromUtf8(kStil) + QString::fromUtf8(stil::DialogKnopfStil));

    ueberschrift_ = new QLabel(this);
    ueberschrift_->setObjectName(QStringLiteral("lblUeberschrift"));
    ueberschrift_->setFont(stil::Zierschrift(24));
    ueberschrift_->setAlignment(Qt::AlignCenter);
    QPalette rot = ueberschrift_->palette();
    rot.setColor(QPalette::WindowText, stil::Siegelrot);
    ueberschrift_->setPalette(rot);

    for (int k = 1; k <= Kurzhilfe::ZEILEN; ++k) {
        auto* l = new QLabel(this);
        // Named apart from the table's Label1..5, which other windows style.
        l->setObjectName(QStringLiteral("Zeile%1").arg(k));
        l->setTextFormat(Qt::PlainText);
        l->setWordWrap(true);
        l->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        zeilen_.push_back(l);
    }

    for (int k = 1; k <= 3; ++k) {
        auto* b = new QPushButton(this);
        b->setObjectName(QStringLiteral("Command%1").arg(k));
        b->setFont(stil::Schrift(13, true));
        b->setCursor(Qt::PointingHandCursor);
        const std::string name = b->objectName().toStdString();
        // The name is captured by value as a std::string, so the lambda needs nothing from the
        // loop.
        connect(b, &QPushButton::clicked, this, [this, name] { klick(name); });
        knoepfe_.push_back(b);
    }
    // Command1 is the default button: Return triggers it.
    knoepfe_[0]->setDefault(true);
    knoepfe_[0]->setAutoDefault(true);

    // Fills the texts before the layout, since the heights below are measured from them. at()
    // requires every control, from frmHilfe through Command3, to be in the screen.
    aktualisieren();

    // Heading, lines and a row of buttons: Ausführliche Hilfe, Tips und
    // Tricks, Hilfe schließen.
    // Sizes are taken once the style sheet has given every widget its font.
    ensurePolished();
    for (QLabel* l : zeilen_) l->ensurePolished();
    int knopfB = kKnopfB;
    for (QPushButton* b : knoepfe_) {
        b->ensurePolished();
        // All three buttons share one width: the widest size hint plus 8, but at least 144.
        knopfB = qMax(knopfB, b->sizeHint().width() + 8);
    }
    // Example: knopfB 144 gives 3 × 144 + 48 + 24 = 504, which beats 500 unless the title is wider
    // still.
    const int breite = std::max({kBreite, TitelBreite(windowTitle()), 3 * knopfB + 2 * kRand + 24});
    const int textBreite = breite - 2 * kRand;
    int y = 16;
    ueberschrift_->setGeometry(kRand, y, textBreite, 36);
    y += 36 + 10;
    for (QLabel* l : zeilen_) {
        const int h = TextHoehe(*l, textBreite);
        l->setGeometry(kRand, y, textBreite, h);
        y += h + kAbstand;
    }
    y += 10;
    // With breite 504 and knopfB 144 the two gaps are (504 - 48 - 432) / 2 = 12 each.
    const int luecke = (breite - 2 * kRand - 3 * knopfB) / 2;
    const int reihe[] = {2, 1, 0};  // Command3, Command2, Command1 from the left
    for (int k = 0; k < 3; ++k)
        knoepfe_[static_cast<std::size_t>(reihe[k])]->setGeometry(kRand + k * (knopfB + luecke), y, knopfB, kKnopfH);
    setFixedSize(breite, y + kKnopfH + 20);
    // Command1, placed rightmost, starts with the focus.
    knoepfe_[0]->setFocus();
}

void frmHilfe::aktualisieren() {
    const Bildschirm& b = m_.screen();
    setWindowTitle(Q(b.ctl.at("frmHilfe").text));
    ueberschrift_->setText(Q(b.ctl.at("lblUeberschrift").text));
    for (std::size_t k = 0; k < zeilen_.size(); ++k)
        zeilen_[k]->setText(Q(b.ctl.at("Label" + std::to_string(k + 1)).text));
    for (std::size_t k = 0; k < knoepfe_.size(); ++k)
        knoepfe_[k]->setText(Q(b.ctl.at("Command" + std::to_string(k + 1)).text));
    // The isVisible check keeps the call from the constructor from accepting a dialog that is not
    // shown yet.
    if (!m_.offen() && isVisible()) accept();
}

void frmHilfe::klick(const std::string& name) {
    m_.Klick(name);
    aktualisieren();
}

void frmHilfe::reject() {
    // The close box and Escape close the help as "&Hilfe schließen" does.
    if (m_.offen()) m_.Klick("Command1");
    QDialog::reject();
}

void frmHilfe::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // Centres only when the program shows the dialog, not when the window system re-shows it.
    if (!e->spontaneous()) UeberBesitzerZentrieren(*this);
}

void frmHilfe::paintEvent(QPaintEvent*) {
    QPainter p(this);
    stil::DialogGrund(p, rect());
}

void KurzhilfeZeigen(QWidget* eltern, Schalendienste& dienste) {
    // Works on a copy, so filling the empty services leaves the caller's untouched.
    Schalendienste d = dienste;
    SchalendiensteErgaenzen(d);
    Kurzhilfe modell(d, InstPfadStandard().toStdString());
    frmHilfe fenster(modell, eltern);
    // Both lambdas capture by reference and stay valid only while exec() runs in this function.
    modell.tippsZeigen = [&fenster, &d] { TippsZeigen(&fenster, d, true); };
    // eltern is captured by value; without a parent there is nothing to raise.
    modell.anfangNachVorn = [eltern] {
        if (!eltern) return;
        eltern->raise();
        eltern->activateWindow();
    };
    fenster.exec();
}

}  // namespace valdor
