/*
 * Shows a modal, fixed-size question on the shared dialog ground. bestaetigt() runs it and is true
 * only if "&JA" accepted it; "&NÖ" and any other way of rejecting give false. The dialog centres
 * itself over its owner when the program shows it.
 */
#include "ui/diaEnde.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QShowEvent>

#include "ui/Dialogfenster.h"
#include "ui/Stil.h"

namespace valdor {

diaEnde::diaEnde(QWidget* besitzer)
    : QDialog(besitzer, DialogFlags()) {
    setObjectName(QStringLiteral("diaEnde"));
    setWindowTitle(QStringLiteral("Valdor II"));
    setModal(true);
    setFixedSize(330, 150);

    auto* kopf = new QLabel(QStringLiteral("Schade, ist es schon so spät?!"), this);
    kopf->setObjectName(QStringLiteral("lblSchade"));
    kopf->setFont(stil::Zierschrift(17));
    kopf->setAlignment(Qt::AlignCenter);
    kopf->setGeometry(10, 18, 310, 28);
    QPalette pal = kopf->palette();
    pal.setColor(QPalette::WindowText, stil::Siegelrot);
    kopf->setPalette(pal);

    auto* frage = new QLabel(QStringLiteral("Wollen Sie wirklich aufhören ?"), this);
    frage->setObjectName(QStringLiteral("lblFrage"));
    frage->setFont(stil::Schrift(14));
    frage->setAlignment(Qt::AlignCenter);
    frage->setGeometry(10, 52, 310, 24);

    auto* ja = new QPushButton(QStringLiteral("&JA"), this);
    ja->setObjectName(QStringLiteral("cmdJA"));
    auto* noe = new QPushButton(QStringLiteral("&NÖ"), this);
    noe->setObjectName(QStringLiteral("cmdNOE"));
    for (QPushButton* b : {ja, noe}) b->setFont(stil::Schrift(13, true));
    ja->setGeometry(60, 96, 90, 32);
    noe->setGeometry(180, 96, 90, 32);
    // With autoDefault off, "&JA" does not become the default when focused, so Enter always
    // answers "&NÖ".
    ja->setAutoDefault(false);
    noe->setDefault(true);
    noe->setFocus();
    connect(ja, &QPushButton::clicked, this, &QDialog::accept);
    connect(noe, &QPushButton::clicked, this, &QDialog::reject);
}

// exec() blocks until the dialog closes. Escape or closing the window rejects, which gives false.
bool diaEnde::bestaetigt() { return exec() == QDialog::Accepted; }

void diaEnde::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // Shows that come from the window system, such as a restore, keep the dialog where it is; only
    // the program's own show centres it.
    if (!e->spontaneous()) UeberBesitzerZentrieren(*this);
}

void diaEnde::paintEvent(QPaintEvent*) {
    QPainter p(this);
    stil::DialogGrund(p, rect());
}

}  // namespace valdor
