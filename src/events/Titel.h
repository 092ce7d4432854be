#pragma once
// The noble titles: the promotion points, the requirements of the next title,
// the promotion with its window frm95, and the rank overview frmRang.

#include "core/Zahlen.h"

namespace valdor {

struct Spiel;

// What it takes to rise from one title to the next, in the order the rank
// overview's Rechne takes them.
struct Anforderungen {
    Long Aufst = 0;         // promotion points
    Long Anteile = 0;       // own shares
    Long Buerger = 0;       // people
    Integer Mili = 0;       // soldiers and riders
    Long Gebaeude = 0;      // market places and mills
    Long Gehoefte = 0;      // farmsteads
    Long nLand = 0;         // hectares
    Long nStaerke = 0;      // effective strength
    Integer nSchiffe = 0;   // ships
    Long VolkStimmung = 0;  // mood
    Long nKolonien = 0;     // colony size

    friend bool operator==(const Anforderungen&, const Anforderungen&) = default;
};

// How hard the climb is: 0 on "Leicht" up to 4 on "Schwer", 7 on "Profi !".
int Haerte(const Spiel& s);
// The row of the requirement table for title 1..9 at hardness h.
Anforderungen TitelAnforderungen(int titel, int h);

// The current ruler's promotion points, stored in Aufstieg.
Long AufstiegBerechnen(Spiel& s);
// The same points, computed only (what the rank overview shows).
Long Aufstiegspunkte(const Spiel& s);
// Every ship the current ruler owns, in port, on the slips and at sea.
long long Schiffe(const Spiel& s);
// The current ruler's colony size.
long long Koloniegroesse(const Spiel& s);

enum class Anforderungsmodus { Anzeige, Pruefung };
// Recomputes Aufstieg; for title 1..9 hands the next title's requirements to
// the open overview (Anzeige) or to the check (Pruefung).
void PromotionRequirements(Spiel& s, int titel, Anforderungsmodus modus);
// Promotes the current ruler by one title when all requirements are met.
void CheckPromotion(Spiel& s, const Anforderungen& a);
// The promotion of a human ruler: its effects, then the window frm95.
void Befoerdern(Spiel& s);
// Announces a promotion to the other computers of a network game (filled in
// with the network messages).
void TitelMelden(Spiel& s);

// The rank overview: opened from the page-8 button, closed by Command1.
void RangUebersichtOeffnen(Spiel& s);
void RangUebersichtSchliessen(Spiel& s);
// Fills the twelve value rows of the open overview.
void Rechne(Spiel& s, const Anforderungen& a);

}  // namespace valdor
