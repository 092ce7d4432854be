#pragma once
// How a computer ruler of a strength plays: the habits the page plans read.
// "Schwer" keeps its people fed and calm, builds with what it can spare,
// plans for the next title and goes to war only when it clearly pays;
// "Leicht" makes a newcomer's plain mistakes.

namespace valdor::herrscher {

struct Stil {
    int staerke = 2;  // 0 presses WEITER only, 1 "Leicht", 2 "Mittel", 3 "Schwer"
    // Grain bought beyond the people's need, as a share of it.
    double kornZuschlag = 0.02;
    // A surplus above this share of the need is sold down to kornBehalten.
    double kornVerkaufAb = 1.8;
    double kornBehalten = 1.25;
    // Roads kept, as a share of what the buildings need; gendarmes as a
    // share of what the people allow.
    double strassen = 1.0;
    double polizei = 1.0;
    // Money kept back beyond the expected expenses of the year.
    double reserve = 1.0;
    // Takes credit to build (10 % interest a year) instead of only to feed.
    bool baukredit = false;
    // Plans for the next title's requirements (farms, bonds, soldiers, ships).
    bool titelplan = true;
    // Tax, customs and justice with a calm people; the mood it keeps at least.
    int steuer = 12, zoll = 10, justiz = 2;
    int stimmungZiel = 5;
    // Lifts a sinking mood by measures and donations.
    bool massnahmen = true;
    // Merchant ships and colonies from the fifth title on.
    bool flotte = true;
    // War: declares it only with this many times the enemy's strength (0
    // never), and fights off an attacker instead of paying for peace.
    double kriegsfaktor = 0;
    // Keeps the mills' and markets' upkeep paid in full.
    bool vollerUnterhalt = true;
};

// The habits of strength 0..3.
Stil StilFuer(int staerke);

}  // namespace valdor::herrscher
