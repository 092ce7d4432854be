/*
 * Shows the Zahleneingabe rules as a modal number pad: the question, a read-only display, ten
 * digit buttons, OK and Cancel. Every click and key becomes a call on the rules object (Ziffer,
 * Rueck, AnzeigeKlick, Ok, Abbrechen), after which the display is refilled from its Anzeige. The
 * dialog closes only once the rules are no longer open, and it counts as accepted only when Kauf
 * is set. Key presses reach taste both through the event filter on the child widgets and through
 * keyPressEvent, so the same key rules hold whichever widget has the focus.
 */
#include "ui/frmEingabe.h"

#include <algorithm>

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include "actions/Zahleneingabe.h"
#include "core/Spielerdialog.h"
#include "ui/Dialogfenster.h"
#include "ui/Stil.h"

namespace valdor {

namespace {

// Selectors match the object names set below; the display's selection colours equal its normal
// colours, so a selection never shows.
const char* kStil = R"(
QDialog#frmEingabe {
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #f4e8c8, stop:1 #e2cd9a);
    border: 2px solid #9a742a;
}
QLabel#lblFrage { color: #86221c; }
QLineEdit#txtEin {
    background: #fffaf0;
    color: #3a2a1a;
    border: 2px solid #9a742a;
    border-radius: 4px;
    padding: 2px 8px;
    selection-background-color: #fffaf0;
    selection-color: #3b2610;
}
QPushButton {
    color: #3a2a1a;
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #fffbea, stop:1 #f1e2b8);
    border: 1px solid #8a6a3a;
    border-radius: 5px;
    padding: 4px 10px;
}
QPushButton:hover { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #fffdf2, stop:1 #f7ebc6); border-color: #9a742a; }
QPushButton:pressed { background: #e6d29e; }
QPushButton:focus { border: 2px solid #5a3c18; }
QPushButton#Command1 {
    color: #fff8e6;
    font-weight: bold;
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #a0362c, stop:1 #86221c);
    border: 1px solid #5a1410;
}
QPushButton#Command1:hover { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #b4443a, stop:1 #962a22); }
QPushButton#Command1:pressed { background: #6e1a14; }
QPushButton#Command1:focus { border: 2px solid #d9b45a; }
)";

}  // namespace

// The rules object and ui are held by reference and must outlive the dialog.
frmEingabe::frmEingabe(Zahleneingabe& d, Spielerdialog& ui, QWidget* owner)
    : QDialog(owner, DialogFlags()),
      d_(d),
      ui_(ui) {
    setObjectName("frmEingabe");
    setWindowTitle(QString::fromStdString(d_.caption));
    setModal(true);
    setFont(stil::Schrift(14));
    setStyleSheet(kStil);

    // The question again inside the window, where it cannot be cut off by a
    // narrow title bar.
    auto* frage = new QLabel(QString::fromStdString(d_.caption), this);
    frage->setObjectName("lblFrage");
    frage->setFont(stil::Zierschrift(17, true));
    frage->setAlignment(Qt::AlignCenter);
    // With an empty caption the label is hidden, so no blank row is left above the display.
    frage->setVisible(!d_.caption.empty());

    txtEin = new QLineEdit(this);
    txtEin->setObjectName("txtEin");
    // Read-only: its text comes only from Anzeige, and keys reach the rules through taste instead
    // of editing the box.
    txtEin->setReadOnly(true);
    txtEin->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    txtEin->setToolTip(QString::fromUtf8("Hier klicken, um Anzeige zu löschen!"));
    txtEin->setFont(stil::Schrift(24));
    txtEin->setMinimumHeight(46);
    txtEin->setContextMenuPolicy(Qt::NoContextMenu);
    txtEin->installEventFilter(this);
    txtEin->setCursor(Qt::PointingHandCursor);

    auto* ziffern = new QGridLayout;
    ziffern->setSpacing(6);
    for (int k = 0; k < 10; ++k) {
        // k 0..8 gives digits 1..9 and k 9 gives 0, so the two rows read 1 2 3 4 5 and 6 7 8 9 0.
        const int wert = k == 9 ? 0 : k + 1;
        // The "&" makes each digit an Alt mnemonic for its own button.
        auto* b = new QPushButton(QString("&%1").arg(wert), this);
        b->setObjectName(QString("cmd11_%1").arg(k));
        b->setAutoDefault(false);
        // A click must not take the focus away from the display or OK, so
        // Enter and Escape keep working after digits were clicked.
        b->setFocusPolicy(Qt::TabFocus);
        b->setFixedSize(54, 42);
        b->setFont(stil::Zierschrift(19, true));
        b->installEventFilter(this);
        b->setCursor(Qt::PointingHandCursor);
        connect(b, &QPushButton::clicked, this, [this, wert] { ziffer(wert, false); });
        // Row k/5, column k%5: for example k 7 (digit 8) lands in row 1, column 2.
        ziffern->addWidget(b, k / 5, k % 5);
        cmd11[k] = b;
    }

    Command1 = new QPushButton(QString::fromUtf8("&OK"), this);
    Command1->setObjectName("Command1");
    Command2 = new QPushButton(QString::fromUtf8("&Abbrechen"), this);
    Command2->setObjectName("Command2");
    for (auto* b : {Command1, Command2}) {
        // With autoDefault off, no button becomes the default and takes Enter; Enter is decided in
        // taste alone.
        b->setAutoDefault(false);
        b->setMinimumHeight(36);
        b->setCursor(Qt::PointingHandCursor);
        b->installEventFilter(this);
    }
    connect(Command1, &QPushButton::clicked, this, &frmEingabe::ok);
    connect(Command2, &QPushButton::clicked, this, &frmEingabe::abbrechen);

    auto* knoepfe = new QHBoxLayout;
    knoepfe->setSpacing(8);
    knoepfe->addWidget(Command1, 1);
    knoepfe->addWidget(Command2, 1);

    auto* aussen = new QVBoxLayout(this);
    aussen->setContentsMargins(14, 14, 14, 14);
    aussen->setSpacing(10);
    aussen->addWidget(frage);
    aussen->addWidget(txtEin);
    aussen->addLayout(ziffern);
    aussen->addSpacing(2);
    aussen->addLayout(knoepfe);
    // The dialog is fixed to exactly the size its layout asks for.
    aussen->setSizeConstraint(QLayout::SetFixedSize);
    // Wide enough for the whole title in the title bar.
    aussen->addStrut(TitelBreite(windowTitle(), owner) - 28);

    setTabOrder(txtEin, Command1);
    setTabOrder(Command1, Command2);
    // Fills the display before the first show so it never appears empty.
    zeigeAnzeige();
    txtEin->setFocus();
}

void frmEingabe::showEvent(QShowEvent* ev) {
    QDialog::showEvent(ev);
    // Centres only on the program's own show, not on one the window system sends, such as a
    // restore.
    if (!ev->spontaneous()) UeberBesitzerZentrieren(*this);
}

void frmEingabe::zeigeAnzeige() {
    txtEin->setText(QString::fromStdString(d_.Anzeige()));
    txtEin->deselect();
}

void frmEingabe::ziffer(int d, bool taste) {
    d_.Ziffer(d, taste, ui_);
    zeigeAnzeige();
    // After a typed digit the focus moves to OK, so the next Enter confirms.
    if (taste) Command1->setFocus();
}

void frmEingabe::ok() {
    d_.Ok(ui_);
    schliessenWennFertig();
}

void frmEingabe::abbrechen() {
    d_.Abbrechen();
    schliessenWennFertig();
}

// The rules may leave the entry open after OK or Cancel; the dialog then stays and shows the
// rules' current display.
void frmEingabe::schliessenWennFertig() {
    if (d_.offen()) {
        zeigeAnzeige();
        return;
    }
    done(d_.Kauf ? Accepted : Rejected);
}

// The window's close box cancels like "&Abbrechen".
void frmEingabe::reject() {
    // Cancels through the rules only while the entry is still open, so a finished entry is not
    // undone.
    if (d_.offen()) d_.Abbrechen();
    QDialog::reject();
}

bool frmEingabe::taste(QKeyEvent* ev) {
    QWidget* fokus = focusWidget();
    // The display and OK form one group: there Enter confirms, Escape cancels and digits type.
    const bool anzeigeOderOk = fokus == txtEin || fokus == Command1;
    const bool zifferKnopf = std::find(cmd11.begin(), cmd11.end(), fokus) != cmd11.end();
    const int key = ev->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        if (anzeigeOderOk) {
            ok();
            return true;
        }
        if (zifferKnopf || fokus == Command2) {
            // Enter on a digit button or on Cancel presses that button, as a click would.
            static_cast<QPushButton*>(fokus)->click();
            return true;
        }
        return false;
    }
    if (key == Qt::Key_Escape) {
        if (anzeigeOderOk) abbrechen();
        return true;  // never let QDialog's own Escape close the window behind the rules' back
    }
    if (!anzeigeOderOk && !zifferKnopf) return false;
    // Digits with Alt or Ctrl are left alone so the button mnemonics still work; the digit is the
    // key's distance from Key_0, e.g. Key_7 gives 7.
    if (key >= Qt::Key_0 && key <= Qt::Key_9 && !(ev->modifiers() & (Qt::AltModifier | Qt::ControlModifier))) {
        ziffer(key - Qt::Key_0, true);
        return true;
    }
    if (key == Qt::Key_Backspace) {
        d_.Rueck();
        zeigeAnzeige();
        return true;
    }
    // Tab and the arrows still move the focus; everything else is ignored.
    if (key == Qt::Key_Tab || key == Qt::Key_Backtab || key == Qt::Key_Space) return false;
    // Any other key is swallowed on the display but passed on from OK and the digit buttons.
    return fokus == txtEin;
}

bool frmEingabe::eventFilter(QObject* obj, QEvent* ev) {
    // A press on the display calls the rules' AnzeigeKlick and is consumed, so the line edit never
    // places a cursor or starts a selection.
    if (obj == txtEin && ev->type() == QEvent::MouseButtonPress) {
        d_.AnzeigeKlick();
        zeigeAnzeige();
        txtEin->setFocus();
        return true;
    }
    // Double-clicks and drags are swallowed too, so no text can be selected by mouse.
    if (obj == txtEin && (ev->type() == QEvent::MouseButtonDblClick || ev->type() == QEvent::MouseMove))
        return true;
    // Each key press on a filtered widget goes through taste; true stops it there.
    if (ev->type() == QEvent::KeyPress) return taste(static_cast<QKeyEvent*>(ev));
    return QDialog::eventFilter(obj, ev);
}

void frmEingabe::keyPressEvent(QKeyEvent* ev) {
    // Keys that reach the dialog itself go through the same rules, and only what taste declines
    // reaches QDialog.
    if (!taste(ev)) QDialog::keyPressEvent(ev);
}

void frmEingabeZeigen(QWidget* owner, Zahleneingabe& d, Spielerdialog& ui) {
    // The rules are loaded before the dialog is built, so its first display shows the loaded
    // state.
    d.Laden();
    frmEingabe dlg(d, ui, owner);
    dlg.exec();
    // A dialog closed by other means than its buttons leaves no confirmation.
    if (d.offen()) d.Abbrechen();
}

}  // namespace valdor
