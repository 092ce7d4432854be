#pragma once
// The Qt window of a panel of a network game (the chat, the player
// information): a small borderless window in the wood and gilt of the main
// window, with its caption on a band it is dragged by and the rows of its
// model on parchment beside the scroll bar. It shows the model's table and
// forwards the mouse over the rows (Highlight) and the scroll bar (VScroll1).
// Every text is plain text: the lines come from other computers.

#include <QWidget>
#include <vector>

class QLabel;
class QScrollBar;

namespace valdor {

class Tafel;

class TafelAnsicht : public QWidget {
    Q_OBJECT
public:
    ~TafelAnsicht() override;

    // The window's parts in pixels, for the subclasses and the tests.
    static constexpr int kRand = 8;         // the wood around
    static constexpr int kBand = 30;        // the caption band
    static constexpr int kZeileH = 20;
    static constexpr int kSprecherB = 104;  // the speaker column
    static constexpr int kScrollB = 16;
    static constexpr int kInnen = 5;        // parchment around the rows

    QRect zeilenRechteck() const;
    // The frame colours of the main window (the setting "HG", 1..3).
    void setRahmen(int hg);
    // Closing by the window's own close (Alt+F4) is refused: the game ends
    // them. schliessen() closes them.
    void schliessen();

protected:
    // unten: the height of what the subclass puts below the rows.
    TafelAnsicht(Tafel& modell, int unten, QWidget* eltern);

    virtual void anzeigen();
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

    int textBreite() const { return textB_; }
    // Where the subclass puts its part below the rows.
    QRect untenRechteck() const;
    // Keeps room at the right end of the caption band (for a picture there).
    void setBandRechts(int pixel) { bandRechts_ = pixel; }

private:
    void zurueckZiehen();

    Tafel& m_;
    int textB_ = 0;
    QWidget* zeilenFeld_ = nullptr;
    std::vector<QLabel*> l_, lt_;
    QScrollBar* scroll_ = nullptr;
    bool ziehen_ = false;
    QPoint ziehAbstand_;
    bool darfSchliessen_ = false;
    int unten_ = 0;
    int bandRechts_ = 0;
    int hg_ = 1;
};

}  // namespace valdor
