#pragma once
// The fleet dialog "FLOTTENZUSAMMENSTELLUNG": the merchant ships (Label2 with
// Command4 "<<" / Command3 ">>"), the escort (Label3, Command6 / Command5)
// and the money for colony land (Label4, Command7 / Command8), each with what
// is still available beside it (lblHS, lblKS, lblTaler); the three regions
// Option1..Option3 (the chosen one is marked), cmdSend to send the fleet and
// Command1 to close without sending. A small fleet is pictured at the head.

#include "ui/FensterAnsicht.h"

class QPushButton;

namespace valdor {

class frmFlotte : public FensterAnsicht {
    Q_OBJECT
public:
    frmFlotte(const Bildschirm& b, QWidget* besitzer);
    void aktualisieren(const Bildschirm& b) override;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QRect zeilen_;
    QRect ziel_;
    QPushButton* optionen_[3] = {};
};

}  // namespace valdor
