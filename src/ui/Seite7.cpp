// Page 7, the year's report: population and mood.

#include "model/Spiel.h"
#include "ui/Seite.h"

namespace valdor {

namespace {

class Seite7 : public Seite {
public:
    Seite7(Spiel& s, QWidget* parent) : Seite(s, 7, parent) { ueberschrift(); }
};

}  // namespace

Seite* NeueSeite7(Spiel& s, QWidget* parent) { return new Seite7(s, parent); }

}  // namespace valdor
