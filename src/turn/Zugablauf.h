#pragma once
// The turn driver: the WEITER click pages through a player's turn, ends it and
// hands over to the next player; after the last one the year advances.

#include <array>
#include <string>

#include "events/Rivale.h"

namespace valdor {

struct Spiel;

// The entries of the new-game setup that the main screen takes over.
struct Einrichtung {
    int anzahl = 1;  // rulers 1..4, humans and computer rulers
    // Rows played by a computer ruler, and its strength 0..3 (see Globale).
    std::array<bool, 4> computer{};
    std::array<int, 4> staerke{};
    std::array<std::string, 4> namen{"Spieler 1", "Spieler 2", "Spieler 3", "Spieler 4"};
    std::array<std::string, 4> laender{"Land wählen", "Land wählen", "Land wählen", "Land wählen"};
    std::array<bool, 4> mann{true, true, true, true};
    std::array<int, 4> wappen{1, 2, 3, 4};
    std::array<int, 4> kopf{0, 1, 2, 3};
    int erleichterung = 2;
    int profi = 0;
    bool endlos = false;
    bool gegnerAktiv = false;
    bool hilfe = false;
};

// Builds the four records and the game's settings from the setup.
void NeuesSpiel(Spiel& s, const Einrichtung& e);
// Opens the main screen of a new game and starts the first turn.
void HauptschirmOeffnen(Spiel& s);

void Weiter(Spiel& s);
void ZugBeginn(Spiel& s);
void NaechsterSpieler(Spiel& s);
// The war page's steps the rival's year takes.
Rivalenkrieg KriegsschritteDesRivalen();

// Page-8 buttons and the money cheat of the main screen.
void SpeichernKlick(Spiel& s);
void RangKlick(Spiel& s);
void AufgebenKlick(Spiel& s);
void GeldCheat(Spiel& s);

// The ruler caption and year labels of the main screen.
void KopfzeileSchreiben(Spiel& s);

}  // namespace valdor
