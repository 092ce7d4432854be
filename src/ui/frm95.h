#pragma once
// The promotion: a window over the whole screen with the picture of the new
// title (one of the eighteen pictures Rang(0..17), two per title from Baron to
// Valdor, the rules make one visible) and the line "Weiter...". A click
// anywhere, Enter, Escape or releasing Space closes it; while Space is held
// the line turns bold.

#include "ui/FensterAnsicht.h"

namespace valdor {

class frm95 : public FensterAnsicht {
    Q_OBJECT
public:
    frm95(const Bildschirm& b, QWidget* besitzer);
    void aktualisieren(const Bildschirm& b) override;

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;
    void showEvent(QShowEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;

private:
    void weiter();
    void anordnen();

    BildFeld* rang_[18] = {};
    BildFeld* knopf_ = nullptr;
    QLabel* weiterText_ = nullptr;
    bool leertaste_ = false;
    bool fettVomSpiel_ = false;
};

}  // namespace valdor
