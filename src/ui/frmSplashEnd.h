#pragma once
// The closing splash after a game: borderless, black, centred, a gilt frame
// captioned "BYE BYE ..." around the product name, "presented by" and the
// credit line. It ends after 2.9 s (Timer1), on a click or on a key;
// `fertig` is emitted once.

#include <QWidget>
#include <functional>

class QTimer;

namespace valdor {

class frmSplashEnd : public QWidget {
    Q_OBJECT
public:
    static constexpr int TIMER1_MS = 2900;
    static constexpr int Breite = 420;
    static constexpr int Hoehe = 260;
    static const char* const CREDIT;

    explicit frmSplashEnd(QWidget* parent = nullptr);
    // Centres, shows (faded in when asked) and starts Timer1.
    void starten(bool einblenden);
    // Fades out and hides; danach runs afterwards.
    void ausblenden(const std::function<void()>& danach);

    const QTimer* timer1() const { return timer1_; }

signals:
    void fertig();

protected:
    void paintEvent(QPaintEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;
    void keyPressEvent(QKeyEvent*) override;

private:
    void ende();
    QTimer* timer1_ = nullptr;
    bool beendet_ = false;
};

}  // namespace valdor
