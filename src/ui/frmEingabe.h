#pragma once
// The number-entry dialog: a small modal window over the digit rules of
// Zahleneingabe. It only shows the rules' display and forwards the player's
// clicks and keys; every decision stays with the rules object.

#include <QDialog>
#include <array>

class QLineEdit;
class QPushButton;

namespace valdor {

class Zahleneingabe;
class Spielerdialog;

class frmEingabe : public QDialog {
    Q_OBJECT
public:
    // Loads the rules object (flags cleared, maximum hint shown).
    frmEingabe(Zahleneingabe& d, Spielerdialog& ui, QWidget* owner = nullptr);

    QLineEdit* txtEin = nullptr;
    // Index 0..8 carry the digits 1..9, index 9 the digit 0.
    std::array<QPushButton*, 10> cmd11{};
    QPushButton* Command1 = nullptr;  // "&OK"
    QPushButton* Command2 = nullptr;  // "&Abbrechen"

protected:
    bool eventFilter(QObject* obj, QEvent* ev) override;
    void keyPressEvent(QKeyEvent* ev) override;
    void showEvent(QShowEvent* ev) override;
    void reject() override;

private:
    void zeigeAnzeige();
    void ziffer(int d, bool taste);
    void ok();
    void abbrechen();
    // Handles a key for whichever of our widgets has the focus.
    bool taste(QKeyEvent* ev);
    void schliessenWennFertig();

    Zahleneingabe& d_;
    Spielerdialog& ui_;
};

// Runs the number-entry dialog modally over the given rules object, centred
// on owner; returns when the player confirmed or cancelled. The caller then
// reads Kauf/VerKauf and Zahl from the rules object.
void frmEingabeZeigen(QWidget* owner, Zahleneingabe& d, Spielerdialog& ui);

}  // namespace valdor
