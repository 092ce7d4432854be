#pragma once
// The record lists on screen: heading and difficulty on top, the first
// place large with its portrait, ranks 2 to 5 in rows below, the buttons at
// the foot (">>" the next list, delete, close) and the publish button at the
// top centre. The timer Timer1 of the table runs here: when it fires its
// name goes to the rules like a button's.

#include <string>

#include "ui/FensterAnsicht.h"

class QTimer;

namespace valdor {

class Rekordablage;
class Einstellungen;
class Spielerdialog;

class RekordForm : public FensterAnsicht {
    Q_OBJECT
public:
    RekordForm(const Bildschirm& b, QWidget* besitzer);
    void aktualisieren(const Bildschirm& b) override;

protected:
    void paintEvent(QPaintEvent*) override;
    // The window's close box counts as Command1, and only while it is enabled.
    void reject() override;

private:
    QTimer* timer1_ = nullptr;
    bool timerGestartet_ = false;
    // The close button could be pressed at the last update.
    bool zuBereit_ = false;
    QRect erster_;
    QRect reihen_;
};

// Opens an address in the user's web browser; only http and https
// addresses are opened.
bool RekordAdresseOeffnen(const std::string& adresse);

}  // namespace valdor
