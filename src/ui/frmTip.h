#pragma once
// The tip-of-the-day window over its model Tipfenster, and the program's own
// services for the shell's windows (the browser, the program folder's text
// files).
//
// The main menu shows the tip at start with
//     TippsZeigen(menue, dienste, false);
// which opens nothing when "Show Tips at Startup" is "0" or tipofday.txt is
// missing; the short help opens it with ausKurzhilfe = true, which ignores
// the setting. Services left empty in `dienste` are filled with the
// program's own (SchalendiensteErgaenzen); without a random source the
// window draws from a clock-seeded one of its own.

#include <QDialog>
#include <string>

#include "turn/Schalenfenster.h"

class QCheckBox;
class QLabel;
class QPushButton;

namespace valdor {

class Tipfenster;

class frmTip : public QDialog {
    Q_OBJECT
public:
    frmTip(Tipfenster& modell, QWidget* eltern = nullptr);

    // Shows what the table holds; closes the dialog once the model hid it.
    void aktualisieren();
    void klick(const std::string& name);

public slots:
    void reject() override;

protected:
    void paintEvent(QPaintEvent*) override;
    void showEvent(QShowEvent*) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    Tipfenster& m_;
    QLabel* ueberschrift_;
    QLabel* text_;
    QCheckBox* haken_;
    QLabel* hakenText_;
    QPushButton* ok_;
    QPushButton* naechster_;
};

// Opens the tip window modally over eltern. False when it was not shown.
bool TippsZeigen(QWidget* eltern, Schalendienste& dienste, bool ausKurzhilfe);

// Fills the services a caller left empty: the browser (HilfeAdresseOeffnen),
// the text files and the file check (both in the program folder).
void SchalendiensteErgaenzen(Schalendienste& d);

// Opens a help page or a web address in the user's browser; only file,
// http and https addresses are opened.
bool HilfeAdresseOeffnen(const std::string& adresse);

}  // namespace valdor
