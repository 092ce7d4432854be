#pragma once
// Page 6 of a turn, "AUSSENPOLITIK": the army panel. The player hires and
// dismisses soldiers and riders, pays for training and equipment, supports
// the troops' morale or makes good their losses, and reads morale, striking
// power and losses.
//
// Controls written into s.screen:
//   Command16 "   &Militär      " unlocks the army buttons:
//     Command46 / Command56 (dismiss / hire a soldier), Command116 /
//     Command126 (dismiss / hire a rider), Command66 (training), Command76
//     (equipment);
//   cmdMoral, cmdHeilen6 open the morale or the loss support, whose level is
//     chosen by cmd6Gering, cmd6Mittel, cmd6Viel; lbl6Help names the mode;
//   lblSold6, lblReiter6, lblAusb6, lblAusr6, lblMoral6, lblKraft6,
//     lblVerlust6 with the captions Label56(0) .. Label56(2);
//   lblGeld, the money panel of the window;
//   the war part: Command26, Command36, the opponents Label26, Label36,
//     Label46 and their buttons Command86, Command96, Command106.

#include "actions/Hilfeflaechen.h"
#include "actions/Seitenknopf.h"

namespace valdor {

struct Spiel;

// Opening page 6 (once per turn): levels cut to 15, the ten-yearly prices,
// the pay's effect on morale, then the panel with its buttons locked.
void SeiteSechsOeffnen(Spiel& s);
// Redraw of the panel after every action; the first one of a turn draws the
// support base and lets the losses grow.
void ArmeeZeichnen(Spiel& s);
// Leaving page 6: the next turn's first redraw draws afresh.
void SeiteSechsVerlassen(Spiel& s);

// The war part of the page: its buttons and the list of opponents (its rules
// are in Krieg.h).
void KriegsteilZeichnen(Spiel& s);

Seitenknoepfe Seite6Knoepfe();
// The help texts of the army panel and of the opponents in lblINFO.
Schwebefelder Seite6Schweben();

}  // namespace valdor
