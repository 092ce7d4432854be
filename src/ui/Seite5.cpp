// Page 5, home affairs: taxes, customs, justice, social spending, measures.

#include "model/Spiel.h"
#include "ui/Seite.h"

namespace valdor {

namespace {

class Seite5 : public Seite {
public:
    Seite5(Spiel& s, QWidget* parent) : Seite(s, 5, parent) { ueberschrift(); }
};

}  // namespace

Seite* NeueSeite5(Spiel& s, QWidget* parent) { return new Seite5(s, parent); }

}  // namespace valdor
