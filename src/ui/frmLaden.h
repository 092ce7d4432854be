#pragma once
// The savegame dialog on screen: heading lblU, the name box txtDatei with
// ".v2s" beside it (save mode), the folder Dir1 with a button to choose
// another, the file list File1 with each file's time (Datum1), and the
// buttons Command2 ("&Speichern" / "&Laden", the default), Command1
// ("&Abbruch"), Save_End and, loading, cmdAutosave (savegames / autosaves).
// Typing, picking a file and choosing a folder go to the rules as entries,
// the buttons as clicks.

#include <memory>
#include <string>

#include "ui/FensterAnsicht.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;

namespace valdor {

struct Spielsitzung;
class Einstellungen;

class frmLaden : public FensterAnsicht {
    Q_OBJECT
public:
    frmLaden(const Bildschirm& b, QWidget* besitzer);
    void aktualisieren(const Bildschirm& b) override;

    QLineEdit* nameBox() const { return name_; }
    QTreeWidget* liste() const { return liste_; }

private:
    QLineEdit* name_ = nullptr;
    QTreeWidget* liste_ = nullptr;
    QLabel* dir_ = nullptr;
    QPushButton* ordner_ = nullptr;
    QString pfad_;
};

// The load dialog before any game (the start's "load"): shows it until a game
// is loaded (returned, main screen not yet shown) or the dialog is closed
// (nullptr). beenden is set when the loader demands the program's end.
std::unique_ptr<Spielsitzung> LadedialogZeigen(Einstellungen& cfg, bool& beenden);
// A picture of the dialog in save mode (over a small game) or load mode, for reviews.
bool LadenBildschirmfoto(bool speichern, const QString& datei, Einstellungen& cfg);
// Loads a file given on the command line.
std::unique_ptr<Spielsitzung> SpielstandSitzung(const std::string& pfad, Einstellungen& cfg, bool& beenden);

}  // namespace valdor
