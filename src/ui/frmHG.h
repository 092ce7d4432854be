#pragma once
// The background window: borderless over the whole screen, one of three
// pictures ("HG_Play") stretched over it, translucent by "HG_Trans" (0..255)
// and faded in when shown. The other windows of the program are shown over it
// (their transient parent). Its hidden label "Bye bye ..." shows while the
// program closes.

#include <QWidget>

class QLabel;
class QWindow;

namespace valdor {

class Einstellungen;

// The picture of "HG_Play": "hintergrund1".."hintergrund3", 2 for any other value.
QString HintergrundBild(const std::string& hgPlay);
// "HG_Trans" as window opacity 0..1; a value outside 0..255 counts as 230.
double HintergrundDeckkraft(const std::string& hgTrans);

// Starts drawing the background picture ("HG_Play") for the screen on a
// thread of its own, so that the window's first paint finds it ready.
void HintergrundVorbereiten(const std::string& hgPlay);

class frmHG : public QWidget {
    Q_OBJECT
public:
    explicit frmHG(Einstellungen& cfg, QWidget* parent = nullptr);

    // Reads the picture and opacity anew, covers the screen and fades in.
    void zeigen();
    void byeBye(bool an);
    // Lays w over this window (it stays above it), or frees it again. The
    // window system learns of the owner when w is shown: call it before.
    void besitze(QWidget* w, bool an = true);

    QLabel* label1() const { return label1_; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    Einstellungen& cfg_;
    QLabel* label1_ = nullptr;
    QString bild_;
};

}  // namespace valdor
