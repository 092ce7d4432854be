#pragma once
// The computer rulers' turns on screen: one click at a time at the pace of
// the setting "Computerzüge" — "langsam" and "schnell" let each page stand a
// moment and page 8 long enough to read the summary, "sofort" plays the
// whole turn at once. The person's presses are not taken meanwhile.

#include <QElapsedTimer>
#include <QObject>
#include <string>

class QTimer;

namespace valdor {

struct Spiel;
class frmValdor;

namespace herrscher {
class Herrscherlauf;
class Herrscherdialog;
}  // namespace herrscher

class Herrscheruhr : public QObject {
    Q_OBJECT
public:
    // Waits in ms: between two clicks, for a page to be seen before it is
    // left, and for page 8 (the summary) before the turn ends.
    struct Tempo {
        int klick, seite, seite8;
        bool sofort;
    };
    static Tempo TempoVon(const std::string& einstellung);

    Herrscheruhr(frmValdor& fenster, Spiel& s, herrscher::Herrscherlauf& lauf, herrscher::Herrscherdialog& dialog);

    // A computer ruler is on turn: the person's presses are not taken.
    bool amZug() const;
    // After every refresh of the window: the next click is planned when a
    // computer ruler is on turn.
    void anstossen();

private:
    void tick();
    // One click of the ruler; false when it has to wait.
    bool schritt(const Tempo& t);
    Tempo tempo() const;

    frmValdor& fenster_;
    Spiel& s_;
    herrscher::Herrscherlauf& lauf_;
    herrscher::Herrscherdialog& dialog_;
    QTimer* takt_ = nullptr;
    // Since when the screen the ruler is on has been shown.
    QElapsedTimer gezeigt_;
    std::string schirm_;
    bool imTick_ = false;
};

}  // namespace valdor
