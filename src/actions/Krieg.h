#pragma once
// War and peace: the war part of page 6 and the yearly war report.
//
// Page 6 controls written into s.screen (besides the army panel of Armee.h):
//   Command26 "&Kriegserklärung     " and Command36 "&Friedensvertrag     ";
//   the opponents 1..3 in Label26, Label36, Label46 (light orange while at
//   war with them, light yellow otherwise) with their buttons Command86,
//   Command96, Command106, which read "Info", "Krieg!" or "Friede!" and act by
//   their caption.
//
// The war report frmKrieg (shown through s.FensterZeigen), control names:
//   Caption, lblUeberschrift  "Kriegsberichte für das Jahr"
//   lblJahr                   the year shown
//   imgSchlacht               picture "krieg_schlacht"
//   Label2(k)                 land of slot k at the head of column k
//   Label1(k)                 land of slot k, "Stärke: ", strength " : "
//                             enemies, at the start of row k
//   per cell (row p suffers, column k the enemy), shown only for a pair at war:
//     txtSD(p)(k), txtRT(p)(k), txtGH(p)(k), txtMP(p)(k), txtKM(p)(k)
//       soldiers, riders, farmsteads, market places, mills lost
//     txtGeld(p)(k)  the money
//   Picture3(0..84)           the pictures of the figures: seven for each side
//                             of each pair (see Kriegsbild), the money under
//                             "krieg_gewinn" (a land winning clearly) or
//                             "krieg_verlust"
//   lblINFO                   the help label: over a strength label or a
//                             picture it explains the figure; over the ground
//                             (frmKrieg) or a number cell it goes away
//   cmdWeiter                 "&Weiter !" (closes)
// Lands at war have both name labels in purple. Rows and columns of slots
// not taking part are hidden.

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "actions/Seitenknopf.h"
#include "core/Bildschirm.h"
#include "core/Zahlen.h"

namespace valdor {

struct Spiel;

// --- Page 6 ---------------------------------------------------------------

// What the "Info" button of opponent 1..3 tells: the army's size, its
// strength (once it is known: not 0, or after the first year) and whether the
// current ruler is at war with it.
struct Gegnerbild {
    bool vorhanden = false;  // a ruler still in the game in a row in use
    int slot = 0;
    std::string land;
    Long heer = 0;
    bool staerkeBekannt = false;
    Integer staerke = 0;
    bool krieg = false;
};
Gegnerbild GegnerInfo(const Spiel& s, int gegner);

// Opening page 6: this turn's war choices are cleared.
void KriegsteilOeffnen(Spiel& s);
// (KriegsteilZeichnen, the redraw of the war part, is declared in Armee.h.)

// Declares war on opponent 1..3 of the current slot: the war flag, the mark
// "K", the button flag, then the war start (Kriegsbeginn). No checks: the
// player's "Krieg!" and the rival's decision check first.
void KriegErklaeren(Spiel& s, int gegner);
// The war start: the land is at war as the attacker; outside the rival's
// year the player is told the troops march.
void Kriegsbeginn(Spiel& s);

// Makes peace with opponent 1..3 of the current slot: the war flag is
// cleared, the mark "F", the button flag, then the peace step (Friedensschluss).
void FriedenSchliessen(Spiel& s, int gegner);
// The peace step for opponent 1..3: the retreat of the attacker or the
// defeat of the defender with its costs. In the rival's year the rival's
// losses go to the opponent's record.
void Friedensschluss(Spiel& s, int gegner);

Seitenknoepfe KriegKnoepfe();

// --- The war report -------------------------------------------------------

// One row of the report: a slot taking part, as taken from its record, and
// what the report works out for it.
struct Kriegszeile {
    bool dabei = false;  // the slot takes part
    Long SD = 0, RT = 0, Staerke = 0, Krieg = 0, Krieg2 = 0, Krieg3 = 0, Krieg4 = 0;
    Long KM = 0, MP = 0, GH = 0, Geld = 0;  // Geld: cash in whole Taler, after the losses so far
    int Kriege = 0;   // wars left to fight this year
    Long Feinde = 0;  // the enemies' strengths together
    Long Bilanz = 0;  // balance of strength against them
};

// The losses of one land (row) in its war with another (column).
struct Kriegsverlust {
    bool krieg = false;  // the pair is at war: the cell is shown
    Long SD = 0, RT = 0, GH = 0, MP = 0, KM = 0;
    Long Geld = 0;        // the figure shown in the money cell
    bool gewinn = false;  // shown as a gain (the land wins clearly)
};

struct Kriegsberichtwerte {
    int jahr = 0;  // the year shown
    std::array<Kriegszeile, 4> zeile{};
    std::array<std::array<Kriegsverlust, 4>, 4> zelle{};
    // The pairs (row, column) in the order they were fought.
    std::vector<std::array<int, 2>> kaempfe;
};

// The balance of a land of strength `staerke` against enemies of `feinde`.
Long Kraeftebilanz(Long staerke, Long feinde);

// The losses of a base count `a` for a land of strength S, balance b and n
// wars this year (draws as the fight needs them).
double Kriegsverlustzahl(Spiel& s, double a, double S, double b, int n);

// Fills the report from the records and fights every war of the year (draws).
Kriegsberichtwerte KriegsberichtRechnen(Spiel& s);
// The last slot the war report shows: the rival's when it plays, else the
// last player's.
int LetzterKriegsslot(const Spiel& s);
// Books the losses of the report into the records.
void KriegsberichtBuchen(Spiel& s, const Kriegsberichtwerte& k);
// The window of the report.
Bildschirm KriegsberichtFenster(const Spiel& s, const Kriegsberichtwerte& k);

// The pictures of the report's loss grid, Picture3(0..84): seven for each
// side of each pair (the pairs 0-1, 0-2, 1-2, 0-3, 1-3, 2-3, each side in
// slot order), 70..77 of eight. The land follows the index range, the figure
// the index modulo 7.
enum class Kriegsfigur { Verlust = 0, Gewinn, Reiter, Muehlen, Maerkte, Gehoefte, Soldaten };
constexpr int KRIEGSBILDER = 85;
struct Kriegsbild {
    int land;    // the slot whose figure it shows (the row of the report)
    int gegner;  // the other side of the pair (the column)
    Kriegsfigur figur;
};
// The picture of that index, 0..84.
Kriegsbild KriegsbildBei(int index);
// The first picture of a land's figure in its war with `gegner`.
int KriegsbildIndex(int land, int gegner, Kriegsfigur figur);
// The help text of picture `index`: "Verluste von " land ": " the figure and
// its unit, or the money gained.
std::string KriegsbildText(const std::string& land, const Kriegsverlust& v, Kriegsfigur figur);
// The yearly war report: computes, shows and books it.
void Kriegsbericht(Spiel& s);

}  // namespace valdor
