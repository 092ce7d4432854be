#include "ui/frmMB.h"

#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QShowEvent>

#include "ui/Dialogfenster.h"
#include "ui/Stil.h"

namespace valdor {

namespace {

// Layout in twips: window 3945 × 2325, text at 90,200 and 3795 wide, buttons
// 1215 × 495 at height 1560, Ja at x 480, OK at 1320, Nein at 2160.
constexpr int kBreite = stil::px(3945);
constexpr int kHoehe = stil::px(2325);
constexpr int kTextY = stil::px(200);
// The designed text margin of 90 twips is widened so no line touches the frame.
constexpr int kRand = 14;
constexpr int kKnopfY = stil::px(1560);
constexpr int kKnopfB = stil::px(1215);
constexpr int kKnopfH = stil::px(495);
constexpr int kUnterRand = kHoehe - kKnopfY - kKnopfH;
// Ja and Nein sit this far left and right of the middle, as designed.
constexpr int kPaarAbstand = (stil::px(2160) - stil::px(480)) / 2;
// A box wider than this wraps its lines instead of growing further.
constexpr int kMaxTextBreite = 470;

QFont TextSchrift() { return stil::Schrift(13); }

}  // namespace

QSize frmMB::Groesse(const QString& text, const QString& titel, int* textBreite) {
    const QFontMetrics fm(TextSchrift());
    int breite = kBreite - 2 * kRand;
    // Each line of the caller stays on one line where the box can grow that far.
    for (const QString& zeile : text.split(QLatin1Char('\n')))
        breite = qMax(breite, qMin(kMaxTextBreite, fm.horizontalAdvance(zeile) + 8));
    const QRect noetig = fm.boundingRect(QRect(0, 0, breite, 100000), Qt::TextWordWrap | Qt::AlignHCenter, text);
    breite = qMax(breite, noetig.width());
    if (textBreite) *textBreite = breite;
    const int knopfY = qMax(kKnopfY, kTextY + noetig.height() + 18);
    // The title bar shows the whole title: the box grows for a long one.
    return {qMax(breite + 2 * kRand, TitelBreite(titel)), knopfY + kKnopfH + kUnterRand};
}

frmMB::frmMB(const QString& text, const QString& titel, bool frage, const QString& okCaption, QWidget* besitzer,
             bool neinVorgabe)
    : QDialog(besitzer ? besitzer : QApplication::activeWindow(), DialogFlags()),
      box_(frage, okCaption.toStdString()) {
    setObjectName(QStringLiteral("frmMB"));
    setWindowTitle(titel);
    setModal(true);
    setFont(TextSchrift());

    QString t = text;
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    int textBreite = 0;
    const QSize groesse = Groesse(t, titel, &textBreite);
    setFixedSize(groesse);

    text_ = new QLabel(t, this);
    text_->setObjectName(QStringLiteral("TEXT"));
    text_->setTextFormat(Qt::PlainText);
    text_->setWordWrap(true);
    text_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    text_->setGeometry((groesse.width() - textBreite) / 2, kTextY, textBreite, groesse.height() - kTextY - kKnopfH - kUnterRand - 10);

    const int knopfY = groesse.height() - kKnopfH - kUnterRand;
    const int mitte = groesse.width() / 2;
    auto neuerKnopf = [&](const char* name, const QString& caption, int mitteX) {
        auto* b = new QPushButton(caption, this);
        b->setObjectName(QLatin1String(name));
        b->setFont(stil::Schrift(13, true));
        b->setGeometry(mitteX - kKnopfB / 2, knopfY, kKnopfB, kKnopfH);
        b->setCursor(Qt::PointingHandCursor);
        return b;
    };
    ja_ = neuerKnopf("cmdJa", QStringLiteral("&Ja"), mitte - kPaarAbstand);
    ok_ = neuerKnopf("cmdOK", okCaption, mitte);
    nein_ = neuerKnopf("cmdNein", QStringLiteral("&Nein"), mitte + kPaarAbstand);
    ja_->setVisible(box_.jaNeinSichtbar());
    nein_->setVisible(box_.jaNeinSichtbar());
    ok_->setVisible(box_.okSichtbar());
    if (box_.okSichtbar()) {
        ok_->setDefault(true);
        ok_->setFocus();
    } else if (neinVorgabe) {
        nein_->setDefault(true);
        nein_->setFocus();
    } else {
        ja_->setFocus();
    }

    connect(ja_, &QPushButton::clicked, this, [this] { knopfGedrueckt(&Nachrichtenbox::klickJa); });
    connect(nein_, &QPushButton::clicked, this, [this] { knopfGedrueckt(&Nachrichtenbox::klickNein); });
    connect(ok_, &QPushButton::clicked, this, [this] { knopfGedrueckt(&Nachrichtenbox::klickOk); });
}

void frmMB::knopfGedrueckt(void (Nachrichtenbox::*klick)()) {
    (box_.*klick)();
    QDialog::accept();
}

void frmMB::reject() {
    // The close box and Escape.
    box_.schliessen();
    QDialog::reject();
}

int frmMB::zeigen() {
    exec();
    return box_.ergebnis();
}

void frmMB::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (!e->spontaneous()) UeberBesitzerZentrieren(*this);
}

void frmMB::paintEvent(QPaintEvent*) {
    QPainter p(this);
    stil::DialogGrund(p, rect());
}

}  // namespace valdor
