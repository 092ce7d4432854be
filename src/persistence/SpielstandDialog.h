#pragma once
// The savegame dialog frmLaden as rules: a window over the main screen (save
// mode) or over the start (load mode) with its name box txtDatei, the folder
// Dir1, the file list File1(k), the buttons Command2 ("&Speichern" /
// "&Laden"), Command1 ("&Abbruch") and Save_End ("&Speichern und Beenden").
// Saving, loading and applying a savegame with every message and log line.

#include <functional>
#include <string>

#include "persistence/Spielstand.h"

namespace valdor {

struct Spiel;

// Connects a game to its savegames: the dialog's buttons join the game's
// click registry, and the turn driver's hooks are set (the save dialog after
// the snapshot; with autosave also the autosave at every round's start).
// The dialog's log lines go to the game's main log (s.log).
void SpielstandEinrichten(Spiel& s, bool autosave);

void SpeicherdialogOeffnen(Spiel& s);
void LadedialogOeffnen(Spiel& s);
// The open dialog, or nullptr.
Bildschirm* Spielstanddialog(Spiel& s);
void SpielstanddialogSchliessen(Spiel& s);

// A click on a file of the list; typing into the name box.
void DateiKlick(Spiel& s, const std::string& datei);
void NameEingeben(Spiel& s, const std::string& name);
// The folder shown; the file list follows it.
void OrdnerWaehlen(Spiel& s, const std::string& ordner);
// An entry of the window's view: "txtDatei" (typed), "File1" (a file picked),
// "Dir1" (a folder chosen).
void SpielstandEingabe(Spiel& s, const std::string& name, const std::string& text);

// The save button's action: name checks, the overwrite question, the save.
// True when it ended cancelled (the dialog stays, or the save failed).
bool SpeichernPruefen(Spiel& s);
// "Speichern und Beenden": as above; when saved, the program is to close.
void SpeichernUndBeenden(Spiel& s);
// Writes the snapshot under the path; shows the success or failure.
bool SpeichereST(Spiel& s, const std::string& pfad, const std::string& name);

enum class Ladeausgang {
    Geladen,     // the game is set up from the file; open the main screen
    Abgelehnt,   // refused; the dialog (or the start) goes on
    Beenden,     // refused; the program ends
};
struct Ladeergebnis {
    Ladeausgang ausgang = Ladeausgang::Abgelehnt;
    std::string titel, text;
};
// Loads folder + name. mitDatei: the program was started with this file.
Ladeergebnis LadST(Spiel& s, const std::string& ordner, const std::string& name, bool mitDatei);
// Loads a file by its path, as the start with a file does.
Ladeergebnis SpielstandLaden(Spiel& s, const std::string& pfad, bool mitDatei);
// Applies a file that passed reading: sets up the game and shows the message.
void UebernimmST(Spiel& s, const Lesung& l, const std::string& ordner, const std::string& name);

}  // namespace valdor
