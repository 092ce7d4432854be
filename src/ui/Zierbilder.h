#pragma once
// Small drawn pictures of the main screen: the window buttons X_M (minimise)
// and X_N (close), which show a highlighted picture under the mouse and a
// pressed one while the button is held, and the coin Image1.

#include <QAbstractButton>
#include <QWidget>

namespace valdor {

class Fensterknopf : public QAbstractButton {
    Q_OBJECT
public:
    enum class Art { Minimieren, Schliessen };
    Fensterknopf(Art art, QWidget* parent = nullptr);

    // The picture shown now: 0 normal, 1 highlighted, 2 pressed.
    int zustand() const;

protected:
    void paintEvent(QPaintEvent*) override;
    void enterEvent(QEnterEvent*) override;
    void leaveEvent(QEvent*) override;

private:
    Art art_;
    bool ueber_ = false;
};

// A gold coin; a double-click on it is the money cheat.
class Muenze : public QWidget {
    Q_OBJECT
public:
    explicit Muenze(QWidget* parent = nullptr);

signals:
    void doppelgeklickt();

protected:
    void paintEvent(QPaintEvent*) override;
    void mouseDoubleClickEvent(QMouseEvent*) override;
};

}  // namespace valdor
