#pragma once
// The note of the year: the heading lblTT, the picture imgHistorie beside the
// year lblJahr and the note lbl1 (centred, wrapping; two notes of one year on
// two lines), and Command1 "&Weiter !". The six further pictures of the
// window (See, Gelehrte, Sabotage, Schatz, Schild, Feuer) stay hidden.

#include "ui/FensterAnsicht.h"

namespace valdor {

class frm97 : public FensterAnsicht {
    Q_OBJECT
public:
    frm97(const Bildschirm& b, QWidget* besitzer);
    void aktualisieren(const Bildschirm& b) override;

private:
    void anordnen();
    QLabel* jahr_ = nullptr;
    QLabel* notiz_ = nullptr;
    QWidget* bild_ = nullptr;
    QWidget* knopf_ = nullptr;
};

}  // namespace valdor
