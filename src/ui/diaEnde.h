#pragma once
// The quit confirmation of the main screen: "&JA" ends the game, "&NÖ" (the
// default) goes back to it.

#include <QDialog>

namespace valdor {

class diaEnde : public QDialog {
    Q_OBJECT
public:
    explicit diaEnde(QWidget* besitzer = nullptr);
    // True when the player confirmed with "&JA".
    bool bestaetigt();

protected:
    void paintEvent(QPaintEvent*) override;
    void showEvent(QShowEvent*) override;
};

}  // namespace valdor
