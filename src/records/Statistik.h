#pragma once
// The statistics of the game: the player statistics frmStatistik (ten figures
// of the current ruler with his rank, and a bar chart of up to 80 years of the
// figure under the mouse) and the final standings frmStatistikNetz (points,
// people, strength and share value of every ruler side by side).
//
// Both are control tables. A bar S(k) carries its height in twips as its text
// (bars show no caption) and its value as its tool tip; its colour is its
// background. The Qt views draw from exactly these numbers.
//
// frmStatistik (opened by cmdStatistik on page 7, stays until Command1):
//   Label1(0..9)   the rows (0..4 left column, 5..9 right column)
//   Label3(0..9)   "<rank>.Platz" beside each row
//   S(1..n)        the bars of the chart shown (n = year slots played, at most
//                  80), hidden until the reveal reaches them
//   lbl1(0..11)    axis labels: 0 and 7 "1", 1..4 and 8..11 the tick values
//                  from bottom to top, 6 the unit; hidden while no chart is up
//   LblAchse       the year axis; lblINFO the hover text; Command1 closes
//   Image1(0..5)   the small pictures; imgWappen the ruler's arms
//   timers Timer1 (40 ms, reveals bars) and Timer2 (850 ms, ready again)
// frmStatistikNetz (shown in the flow of the game end, closed by Command1):
//   Label1(p)      ruler of slot p; S(idx) / lblPunkte(idx) bar and value of
//                  kind idx = p+1 points, p+5 people, p+9 strength, p+13 share
//                  value; SS(0..3) the legend; imgWappen(p) the arms
//   timer timerPunkte reveals the value labels group by group

#include <array>
#include <string>

#include "core/Zahlen.h"

namespace valdor {

struct Spiel;
struct Bildschirm;

// Rank of a value among the other participants: 1 + the number of the first
// `anzahl` comparison values that are greater (ties share a rank).
int Platzierung(double eigen, const std::array<double, 3>& andere, int anzahl);

// The colours of the bars, as "#rrggbb".
namespace statistikfarbe {
inline const std::string Gelb = "#ffffc0";
inline const std::string Weiss = "#ffffff";
inline const std::string Rot = "#ff0000";
inline const std::string Schwarz = "#000000";
inline const std::string Gruen = "#c0ffc0";
inline const std::string Rosa = "#ffc0c0";
}  // namespace statistikfarbe

// --- player statistics -------------------------------------------------------

// The unit caption and tick step of a row's chart (the points row: step for
// the points of the last year slot).
std::string StatistikEinheit(int zeile);
long long StatistikSchritt(int zeile, double letztePunkte);

// The raw height in twips of one value of a row's chart, before snapping and
// capping.
long long StatistikRohhoehe(int zeile, double wert, double letztePunkte);

// A bar's height and colour after snapping to whole pixels (15 twips) and
// capping at the chart's top.
struct Balken {
    long long hoehe = 0;
    std::string farbe;
};
Balken StatistikBalken(int zeile, long long rohhoehe);

void StatistikOeffnen(Spiel& s);
void StatistikSchliessen(Spiel& s);
// Builds the chart of a row and starts its reveal; clears it again.
void ZeigeGrafik(Spiel& s, int zeile);
void LoescheGrafik(Spiel& s);
// The mouse moves over row label or rank label `zeile`.
void StatistikZeileBeruehrt(Spiel& s, int zeile);
// The mouse moves over the window's ground or its close button, or a picture
// is clicked: the hover text goes away.
void StatistikInfoWeg(Spiel& s);

// The open player statistics window, or null.
Bildschirm* StatistikFenster(Spiel& s);

// --- final standings ---------------------------------------------------------

// The window as it opens, its timer set (the caller shows it).
Bildschirm EndstandAufbauen(Spiel& s);
// Shows the final standings in the flow of the game.
void EndstandZeigen(Spiel& s);
// The player quits the game: the standings count from the year the current
// page has reached, and show from the fourth year on.
void EndstandBeimBeenden(Spiel& s);

// --- the whole reign as a table ----------------------------------------------

// Every year played by every ruler (humans and the rival), one column per
// figure and ruler, as German spreadsheets read it: fields separated by ";",
// a decimal comma, CR LF line ends.
std::string ReichsCsv(const Spiel& s);

}  // namespace valdor
