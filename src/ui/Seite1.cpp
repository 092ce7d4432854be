// Page 1, the market: the weather picture stands where the other pages have
// their heading; grain, land and credit trading follow below it.

#include "model/Spiel.h"
#include "ui/BildFeld.h"
#include "ui/Seite.h"

namespace valdor {

namespace {

class Seite1 : public Seite {
public:
    Seite1(Spiel& s, QWidget* parent) : Seite(s, 1, parent) {
        // The rules name the year's weather picture in imgWetter.bild.
        bild("imgWetter", QRect(Breite / 2 - 70, 8, 140, 84));
    }
};

}  // namespace

Seite* NeueSeite1(Spiel& s, QWidget* parent) { return new Seite1(s, parent); }

}  // namespace valdor
