#pragma once
// The splash: a borderless picture in the middle of the screen, on top of
// everything, faded in when shown and out when it closes. Timer1 runs first
// (1900 ms, 10 ms without sound); after it the splash waits 3.5 s more. A key
// ends it at once. `fertig` is emitted once, after the fade-out.

#include <QWidget>

class QTimer;
class QPropertyAnimation;

namespace valdor {

struct SplashZeiten {
    int timer1Ms;
    int wartenMs;
};
// soundAn: the setting "Sound" is "on"; messen: the start is measured, no
// time is spent waiting.
SplashZeiten SplashDauer(bool soundAn, bool messen);

class frmSplash : public QWidget {
    Q_OBJECT
public:
    static constexpr int Breite = 480;
    static constexpr int Hoehe = 300;

    frmSplash(SplashZeiten zeiten, QWidget* parent = nullptr);

    // Shows the splash, fades it in and starts Timer1.
    void starten();

    const QTimer* timer1() const { return timer1_; }
    const QTimer* warten() const { return warten_; }
    bool beendet() const { return beendet_; }

signals:
    void fertig();

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void paintEvent(QPaintEvent*) override;

private:
    void schliessen();

    SplashZeiten zeiten_;
    QTimer* timer1_ = nullptr;
    QTimer* warten_ = nullptr;
    QPropertyAnimation* blende_ = nullptr;
    bool beendet_ = false;
};

}  // namespace valdor
