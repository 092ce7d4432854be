// Page 8, income of the year. The window's give-up button sits at the top
// left of the page area (Seite::AufgebenFeld); keep that corner free.

#include "model/Spiel.h"
#include "ui/Seite.h"

namespace valdor {

namespace {

class Seite8 : public Seite {
public:
    Seite8(Spiel& s, QWidget* parent) : Seite(s, 8, parent) { ueberschrift(); }
};

}  // namespace

Seite* NeueSeite8(Spiel& s, QWidget* parent) { return new Seite8(s, parent); }

}  // namespace valdor
