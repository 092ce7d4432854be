// Page 2, purchases of the state: mills, markets, farmsteads, roads, police.

#include "model/Spiel.h"
#include "ui/Seite.h"

namespace valdor {

namespace {

class Seite2 : public Seite {
public:
    Seite2(Spiel& s, QWidget* parent) : Seite(s, 2, parent) { ueberschrift(); }
};

}  // namespace

Seite* NeueSeite2(Spiel& s, QWidget* parent) { return new Seite2(s, parent); }

}  // namespace valdor
