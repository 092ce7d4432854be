// Page 4, bonds: the shares of the lands.

#include "model/Spiel.h"
#include "ui/Seite.h"

namespace valdor {

namespace {

class Seite4 : public Seite {
public:
    Seite4(Spiel& s, QWidget* parent) : Seite(s, 4, parent) { ueberschrift(); }
};

}  // namespace

Seite* NeueSeite4(Spiel& s, QWidget* parent) { return new Seite4(s, parent); }

}  // namespace valdor
