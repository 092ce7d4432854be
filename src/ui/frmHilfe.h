#pragma once
// The short help of the setup screen over its model Kurzhilfe: a few lines
// on the game, the full help in the browser and the tips.

#include <QDialog>
#include <string>
#include <vector>

#include "turn/Schalenfenster.h"

class QLabel;
class QPushButton;

namespace valdor {

class Kurzhilfe;

class frmHilfe : public QDialog {
    Q_OBJECT
public:
    frmHilfe(Kurzhilfe& modell, QWidget* eltern = nullptr);

    void aktualisieren();
    void klick(const std::string& name);

public slots:
    void reject() override;

protected:
    void paintEvent(QPaintEvent*) override;
    void showEvent(QShowEvent*) override;

private:
    Kurzhilfe& m_;
    QLabel* ueberschrift_;
    std::vector<QLabel*> zeilen_;
    std::vector<QPushButton*> knoepfe_;  // Command1..3
};

// Opens the short help modally over eltern (the setup screen, which comes to
// the front again when the full help was opened). Services left empty are
// filled as for TippsZeigen.
void KurzhilfeZeigen(QWidget* eltern, Schalendienste& dienste);

}  // namespace valdor
