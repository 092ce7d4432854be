// Page 6, foreign affairs: the army and war.

#include "model/Spiel.h"
#include "ui/Seite.h"

namespace valdor {

namespace {

class Seite6 : public Seite {
public:
    Seite6(Spiel& s, QWidget* parent) : Seite(s, 6, parent) { ueberschrift(); }
};

}  // namespace

Seite* NeueSeite6(Spiel& s, QWidget* parent) { return new Seite6(s, parent); }

}  // namespace valdor
