#pragma once
// The war report of the year: a parchment sheet with a battle picture and
// the heading with the year over a table of the lands at war — their names
// across the top (the enemy) and down the left with their strengths (the land
// that suffers) — and in each cell of a pair at war the soldiers, riders,
// farmsteads, market places and mills lost, each beside its small picture,
// and the money under a gain or loss picture. Rows and columns of the lands
// taking part share the room, so four lands read as well as two. Over a
// strength or a picture the help label in the foot explains it. "&Weiter !"
// (cmdWeiter) closes it.

#include <QRect>
#include <array>

#include "ui/FensterAnsicht.h"

namespace valdor {

class Hilfeflaeche;

class frmKrieg : public FensterAnsicht {
    Q_OBJECT
public:
    static constexpr int Breite = 840;
    static constexpr int Hoehe = 640;

    frmKrieg(const Bildschirm& b, QWidget* besitzer);
    void aktualisieren(const Bildschirm& b) override;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    void anordnen();

    // The slots shown, in order, and the cells' rectangles.
    std::array<int, 4> slots_{};
    int anzahl_ = 0;
    QRect tafel_;
    std::array<QRect, 4> zeilen_{}, spalten_{};
    std::array<std::array<bool, 4>, 4> krieg_{};
    Hilfeflaeche* info_ = nullptr;
};

}  // namespace valdor
