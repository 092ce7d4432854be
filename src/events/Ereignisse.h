#pragma once
// The yearly random events that strike when a ruler closes his turn.
//
// Windows opened here (control names; every one carries
//   lblSchrift       title, name and land of the ruler
//   lblUeberschrift  the heading
//   imgBild          the picture
//   cmdWeiter        "&Weiter !" (closes)):
//
//   frm9           an attempt on the ruler: the unrest's or the starving's
//                  (lblText1..4)
//   frm91          flight of the people or mutiny of the army (lblText1..5,
//                  picture "FEUER")
//   frm92          revolution (lblText1..5)
//   frm93          gifts of grain or of money (lblText1..5)
//   frm96          news: lbl1 the text, lblFazit the conclusion
//   frm99          the ruler is murdered by the people or the army
//                  (lblText1..4)
//   frmPest        plague (lblText1..2)
//   frmHeirat      marriage (lblText1)
//   frmGeburtstag  birthday (lblText1)

#include <string>

namespace valdor {

struct Spiel;

// The event pass of the current ruler; runs when page 8 is left by a ruler
// still in the game.
void JahresEreignisse(Spiel& s);

// Marriage, plague and birthday (part of the pass).
void FamilyEvents(Spiel& s);

// After a savegame is loaded: the damper of every slot by the year, 1 up to
// internal year 1420, 2 up to 1449, 3 from 1450 on.
void EreignisseNachLaden(Spiel& s);

// The picture frm96 shows beside a news text ("" for none).
std::string NachrichtenBild(const std::string& text);

}  // namespace valdor
