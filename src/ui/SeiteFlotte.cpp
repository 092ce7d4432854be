// The fleet page between pages 6 and 7 (from the fifth title on): ships and
// colonies.

#include "model/Spiel.h"
#include "ui/Seite.h"

namespace valdor {

namespace {

class SeiteFlotte : public Seite {
public:
    SeiteFlotte(Spiel& s, QWidget* parent) : Seite(s, SEITE_FLOTTE, parent) { ueberschrift(); }
};

}  // namespace

Seite* NeueSeiteFlotte(Spiel& s, QWidget* parent) { return new SeiteFlotte(s, parent); }

}  // namespace valdor
