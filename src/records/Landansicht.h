#pragma once
// The land view frmLand, opened by cmdLand2 on page 2: a picture of the
// current ruler's land with his mills, market places, farmsteads, roads,
// castle, people and army, partly drawn at random and kept until something on
// page 2 changes.
//
// Controls of the window (control arrays as Name(k)):
//   lblLand                 "Ihr Land <Lan> !"
//   PIC2(0..57)             mills ("KM", "KM2") or trees on free places
//   PIC1(0..55)             market places ("MP", "MP2") or trees
//   PIC7(0..57)             farmsteads ("GH", "GH2", "GH3") or trees
//   PIC8(0..34)             road pieces ("Strasse"), from the crossing outwards:
//                           piece k lies on arm k % 4 (east, west, south,
//                           north), k / 4 + 1 steps from the crossing
//   PIC5(0..4)              the castle of level k + 1 ("Burg1".."Burg5"), with
//                           the name of its level as tool tip
//   Vo(0..5)                the people in the bottom row ("picVolk" for 200,
//                           "picM" / "picF" for 50); picMensch the lone person
//   PicSD, PicRT            the army's soldier and rider
//   P_KM … P_Baum4, picVolk, picM, picF   the hidden picture templates
//   Label1 "Volk", lblVol, Label2 "Militär", lblSD, lblRT
//   Command1                "&Genug Grün gesehen !" closes the view
// Trees are "Baum", "Baum2", "Baum3", "Baum4". A hidden place has no picture.

#include <string>

namespace valdor {

struct Spiel;

inline constexpr int LAND_MUEHLEN = 58;    // PIC2
inline constexpr int LAND_MAERKTE = 56;    // PIC1
inline constexpr int LAND_GEHOEFTE = 58;   // PIC7
inline constexpr int LAND_STRASSEN = 35;   // PIC8
inline constexpr int LAND_BURGEN = 5;      // PIC5
inline constexpr int LAND_VOLK = 6;        // Vo

// "Name(k)", the name of element k of a control array.
std::string Feldname(const char* name, int k);

// How many mills, markets, farmsteads and road pieces the values give.
int LandMuehlen(double km);
int LandMaerkte(double mp);
int LandGehoefte(double gh);
int LandStrassen(double st);

// cmdLand2: shows the land view as the current screen, composed anew unless
// the last picture still holds.
void LandOeffnen(Spiel& s);
// Command1 of the view (and its close box): hides it; its picture is kept.
void LandSchliessen(Spiel& s);

}  // namespace valdor
