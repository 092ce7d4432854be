// Page 3, the expenses of the state for the year.

#include "model/Spiel.h"
#include "ui/Seite.h"

namespace valdor {

namespace {

class Seite3 : public Seite {
public:
    Seite3(Spiel& s, QWidget* parent) : Seite(s, 3, parent) { ueberschrift(); }
};

}  // namespace

Seite* NeueSeite3(Spiel& s, QWidget* parent) { return new Seite3(s, parent); }

}  // namespace valdor
