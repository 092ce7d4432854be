/*
 * Implements the rules' player dialog on Qt widgets. Each method that opens a window calls
 * fensterOeffnet first and pruefen afterwards, so an abort reported by abgebrochen is thrown as
 * Netzspielende both before and after the window. box and Fenster also raise the shared offen flag
 * while their window is shown. Pause waits in a local event loop and checks again afterwards.
 */
#include "ui/QtSpielerdialog.h"

#include <QEventLoop>
#include <QTimer>
#include <algorithm>

#include "actions/Zahleneingabe.h"
#include "core/Bildschirm.h"
#include "model/Netzdienst.h"
#include "ui/FensterAnsicht.h"
#include "ui/frmEingabe.h"
#include "ui/frmMB.h"

namespace valdor {

int QtSpielerdialog::ShowMessageBox(const std::string& text, const std::string& title, bool frage,
                                    const std::string& okCaption) {
    return box(text, title, frage, okCaption, false);
}

int QtSpielerdialog::FrageMitNein(const std::string& text, const std::string& title) {
    return box(text, title, true, "&OK", true);
}

int QtSpielerdialog::box(const std::string& text, const std::string& title, bool frage, const std::string& okCaption,
                         bool neinVorgabe) {
    fensterOeffnet();
    frmMB box(QString::fromStdString(text), QString::fromStdString(title), frage, QString::fromStdString(okCaption),
              besitzer_, neinVorgabe);
    if (offen_) *offen_ = true;
    // A zero delay runs the callback from within zeigen()'s loop once the box is up; with &box as
    // context, the call is dropped if the box is destroyed first.
    if (boxGezeigt) QTimer::singleShot(0, &box, [this, &box] { boxGezeigt(box); });
    const int antwort = box.zeigen();
    if (offen_) *offen_ = false;
    pruefen();
    return antwort;
}

void QtSpielerdialog::Zahleneingabe(valdor::Zahleneingabe& dialog) {
    fensterOeffnet();
    frmEingabeZeigen(besitzer_, dialog, *this);
    pruefen();
}

std::string QtSpielerdialog::Fenster(Bildschirm& f) {
    fensterOeffnet();
    if (offen_) *offen_ = true;
    // Presses of non-closing buttons go to the table's eigeneKlicks, when it has one.
    const std::string antwort = FensterModalZeigen(f, besitzer_, [&f](const std::string& name) {
        if (f.eigeneKlicks) f.eigeneKlicks(f, name);
    });
    if (offen_) *offen_ = false;
    pruefen();
    return antwort;
}

void QtSpielerdialog::fensterOeffnet() {
    pruefen();
    if (vorJedemFenster) vorJedemFenster();
}

void QtSpielerdialog::pruefen() {
    if (abgebrochen && abgebrochen()) throw Netzspielende("");
}

void QtSpielerdialog::Pause(int zehntel) {
    if (zehntel <= 0) return;
    // Windows keep painting and timers keep running, but no click or key is
    // taken while the rules wait: they are delivered after the pause.
    QEventLoop warten;
    // Tenths become milliseconds: 5 gives 500 ms, or at most 40 ms when schnell is set.
    QTimer::singleShot(schnell ? std::min(zehntel * 100, SCHNELL_MS) : zehntel * 100, &warten, &QEventLoop::quit);
    // ExcludeUserInputEvents holds clicks and keys back until the loop ends.
    warten.exec(QEventLoop::ExcludeUserInputEvents);
    pruefen();
}

void QtSpielerdialog::SpieleSound(const std::string& name, int mode) {
    if (sound) sound(name, mode);
}

}  // namespace valdor
