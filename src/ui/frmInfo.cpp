/*
 * The about dialog: product, version, thanks, Qt version, and the program and user folders, over
 * its own model built from the services and those strings. The constructor picks a width from the
 * folder texts, stacks six labels and two buttons, and fixes the size. anzeigen copies texts and
 * visibility from the model's screen into the widgets. klick forwards a button to the model and
 * then closes the dialog or refreshes it.
 */
#include "ui/frmInfo.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QShowEvent>
#include <QtGlobal>

#include "persistence/Pfade.h"
#include "ui/Dialogfenster.h"
#include "ui/Stil.h"

namespace valdor {

namespace {

// The window width stays within 440..840 pixels.
constexpr int kMinBreite = 440;
// Past this a folder wraps at its blanks rather than widen the window more.
constexpr int kMaxBreite = 840;
constexpr int kRand = 20;
constexpr int kKnopfB = 120;
constexpr int kKnopfH = 32;

QString q(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

frmInfo::frmInfo(Schalendienste& d, const std::string& version, const std::string& programmOrdner,
                 const std::string& benutzerOrdner, QWidget* eltern)
    : QDialog(eltern, DialogFlags()), modell_(d, version, programmOrdner, benutzerOrdner) {
    setObjectName(QStringLiteral("frmInfo"));
    setModal(true);
    setFont(stil::Schrift(13));

    struct Zeile {
        const char* name;
        QFont schrift;
        int hoehe;
        QColor farbe;
    };
    const Zeile zeilen[] = {
        {"lblProdukt", stil::Zierschrift(34), 48, stil::Siegelrot},
        {"lblVersion", stil::Schrift(15, true), 24, stil::Tinte},
        {"lblDank", stil::Schrift(13), 40, stil::TinteBlass},
        {"lblQt", stil::Schrift(12), 22, stil::TinteBlass},
        {"lblProgramm", stil::Schrift(12), 36, stil::Tinte},
        {"lblBenutzer", stil::Schrift(12), 36, stil::Tinte},
    };
    // Wide enough for the folders on one line each, where that is not too wide.
    const QFontMetrics fm(stil::Schrift(12));
    int breite = kMinBreite;
    for (const char* name : {"lblProgramm", "lblBenutzer"})
        breite = qMax(breite,
                       qMin(kMaxBreite, fm.horizontalAdvance(q(modell_.screen().ctl.at(name).text)) + 2 * kRand + 8));
    int y = kRand;
    for (const Zeile& z : zeilen) {
        auto* l = new QLabel(this);
        l->setObjectName(QLatin1String(z.name));
        l->setTextFormat(Qt::PlainText);
        l->setFont(z.schrift);
        l->setWordWrap(true);
        l->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
        // Each row has its fixed height, and the next row follows 6 pixels below.
        l->setGeometry(kRand, y, breite - 2 * kRand, z.hoehe);
        QPalette pal = l->palette();
        pal.setColor(QPalette::WindowText, z.farbe);
        l->setPalette(pal);
        // Folders may be long: they can be selected and copied.
        if (z.hoehe == 36) l->setTextInteractionFlags(Qt::TextSelectableByMouse);
        labels_[z.name] = l;
        y += z.hoehe + 6;
    }
    // The running Qt's version; anzeigen overwrites it if the screen has its own lblQt control.
    labels_["lblQt"]->setText(QStringLiteral("Qt ") + QString::fromLatin1(qVersion()));

    y += 8;
    // The buttons sit 10 pixels either side of the middle: cmdLesen ends there, cmdOK starts
    // there.
    const int mitte = breite / 2;
    for (const auto& [name, x] : {std::pair{"cmdLesen", mitte - kKnopfB - 10}, std::pair{"cmdOK", mitte + 10}}) {
        auto* b = new QPushButton(this);
        b->setObjectName(QLatin1String(name));
        b->setFont(stil::Schrift(13, true));
        b->setGeometry(x, y, kKnopfB, kKnopfH);
        b->setCursor(Qt::PointingHandCursor);
        // The name points to a string literal, so the lambda's pointer stays valid.
        const char* n = name;
        connect(b, &QPushButton::clicked, this, [this, n] { klick(n); });
        knoepfe_[name] = b;
    }
    // Return closes the window, also while "Lies mich" has the focus.
    knoepfe_["cmdLesen"]->setAutoDefault(false);
    knoepfe_["cmdOK"]->setDefault(true);
    knoepfe_["cmdOK"]->setFocus();
    setFixedSize(breite, y + kKnopfH + kRand);
    anzeigen();
}

void frmInfo::anzeigen() {
    const Bildschirm& b = modell_.screen();
    setWindowTitle(q(b.ctl.at("frmInfo").text));
    for (auto& [name, l] : labels_) {
        const auto it = b.ctl.find(name);
        // A label with no control in the screen keeps its text and visibility. The buttons, by
        // contrast, use at() and must be present.
        if (it == b.ctl.end()) continue;
        l->setText(q(it->second.text));
        l->setVisible(it->second.sichtbar);
    }
    for (auto& [name, k] : knoepfe_) {
        const Steuerelement& c = b.ctl.at(name);
        k->setText(q(c.text));
        k->setToolTip(q(c.tooltip));
        k->setVisible(c.sichtbar);
        k->setEnabled(c.aktiv);
    }
}

void frmInfo::klick(const char* name) {
    modell_.Klick(name);
    // Once the model has closed, the dialog ends; otherwise its texts and button states are read
    // again.
    if (!modell_.offen()) {
        accept();
        return;
    }
    anzeigen();
}

void frmInfo::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (!e->spontaneous()) UeberBesitzerZentrieren(*this);
}

void frmInfo::paintEvent(QPaintEvent*) {
    QPainter p(this);
    stil::DialogGrund(p, rect());
}

void InfoZeigen(QWidget* eltern, Schalendienste& d, const std::string& version) {
    // Shown modally; the dialog and its model live only for this call.
    frmInfo f(d, version, ProgrammOrdner().toStdString(), BenutzerOrdner().toStdString(), eltern);
    f.exec();
}

}  // namespace valdor
