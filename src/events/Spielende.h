#pragma once
// A ruler leaving the game, death of old age, the end checks after a turn
// and after a year, the end screens and the farewell screen.
//
// Windows opened here (control names; "Caption" holds the window caption,
// pictures are named in the control's `bild`):
//
//   frmTotSp      death of old age
//     Caption        "Valdor II"
//     lblSchrift     title, name and land of the ruler
//     lblText1       how he died (one of four texts)
//     lblText2       "Daher endet hier das Spiel für Sie! "
//     imgTod         picture "tod"
//     cmdBeerdigung  "&Beerdigung" (closes; the ruler leaves the game)
//
//   frmEndeNormal  the last year is reached
//     Caption          "Valdor II"
//     lblUeberschrift  "Die glorreiche Zeit ist vorbei !"
//     lblText1..4      four lines
//   frmTot         every ruler is gone
//     Caption          "Valdor II"
//     lblText1..4      four lines (the fourth names the web address)
//   frmEndeValdor  a ruler reached the top title
//     Caption          "Valdor II  -  " + the winner's name
//     lblUeberschrift  "Ehrung zum Valdor !"
//     lblText1..6      six lines (the sixth gives the points)
//   All three end screens also carry
//     imgLogo        the maker's logo, picture "quorvalis"
//     lblAdresse     the maker's web address
//     cmdBeenden     "&Spiel beenden" (closes)
//   A click on imgLogo or lblAdresse opens the address in the browser and
//   closes the screen like cmdBeenden; the view does that itself.
//
//   frmSplashEnd   the farewell (borderless, black)
//     fraRahmen      frame caption "BYE BYE ..." (a click on it closes)
//     lblTitel       " VALDOR II "
//     lblPresented   "presented by"
//     lblAutor       the author's name
//     lblAdresse     the product's web address
//     lblGruss       "Schönen Tag noch !"
//     imgA1, imgA2   picture "a", twice
//   It closes by itself after 2900 ms or on any key; the program then runs
//   its exit procedure and ends (SpielVorbei is set).

#include <array>
#include <functional>
#include <string>

#include "core/Zahlen.h"

namespace valdor {

class Einstellungen;
struct Spiel;
struct Person;

// What the end of a year opens from other parts of the game. The turn
// driver, which sees all of them, fills these in; an empty one opens nothing.
struct Jahresendeschritte {
    // The war dialog of the year (while some ruler is at war).
    std::function<void(Spiel&)> Kriegsbericht;
    // The final standings of all rulers.
    std::function<void(Spiel&)> Endstand;
    // The record list in entry mode.
    std::function<void(Spiel&)> Rekordliste;
    // Network game only: sends the final points to the guests and closes the
    // network game.
    std::function<void(Spiel&)> NetzspielBeenden;
};

// Takes the current ruler (working copy) out of the game: bankrupt, his
// shares gone, his wars ended, and his history rows from this year on
// marked as those of a ruler who left.
void RetireRuler(Spiel& s);

// Death of old age, drawn in the yearly events from internal year 1472 on
// (local, not endless, not given up, not holding the top title). True when
// the ruler died; the window frmTotSp has then been shown.
bool AltersTod(Spiel& s);

// After a single ruler's turn (jahrFertig false): counts out a ruler who left
// in this turn and stores the working copy. After the whole year (true): the
// regular end, the war dialog, the end screens, the final standings, the
// record list and the farewell.
void CheckGameEnd(Spiel& s, bool jahrFertig, const Jahresendeschritte& schritte = {});

// The end of a network game, run after each complete year: the final points
// and the end screen when a ruler holds the top title or the last year is
// over. True when the game ended. A guest (punkteRechnen false) ends when the
// host sent the final points: they are in EndPunkte already.
bool NetzSpielende(Spiel& s, const Jahresendeschritte& schritte = {}, bool punkteRechnen = true);

// Final points of every human slot into EndPunkte; the year bonus goes to
// the ruler who holds the top title.
void EndPunkteBerechnen(Spiel& s);

// The points of one record, with the year bonus when jahr is above 0.
Integer RecordPunkte(const Spiel& s, const Person& p, int jahr);

// Name and points of the ruler who reached the top title, for the end screen.
struct Sieger {
    std::string name;
    Integer punkte = 0;
};
Sieger SiegerLesen(const Spiel& s);

// The farewell screen frmSplashEnd, shown on every way out of a game.
void Abschied(Spiel& s);

// The maker's web address shown on the setup screen and the end screens: the
// setting "Webseite" without surrounding blanks; empty (the default) leaves
// the address out.
std::string Webseite(Einstellungen* cfg);

// The author's name shown on the farewell screen.
extern const char* const kAutor;

}  // namespace valdor
