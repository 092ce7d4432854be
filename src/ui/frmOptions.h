#pragma once
// The options dialog on screen: a fixed-size parchment dialog that shows the
// control table of valdor::Optionen, forwards every click, the slider and the
// window-size choice to it and runs its timers on the clock. The previews are
// drawn here: the main screen in its three frame colours, the full-screen
// backgrounds from their pictures, the window's place on the screen and the
// modern and old-style money fields.
//
// The shell opens it from the main menu:
//
//   OptionenAufrufe a;
//   a.hintergrundWechsel = [&](bool an) { menue.HintergrundWechsel(an); };
//   a.transparenz = [&](int deckkraft) { /* fade the background window */ };
//   a.hintergrundBild = [&](int bild) { /* "hintergrund" + bild */ };
//   OptionenZeigen(menuefenster, dienste, a);

#include <QDialog>
#include <QString>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "turn/Optionen.h"

class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QSlider;
class QTimer;

namespace valdor {

class OptionenBild;

// What OK asks of the front end; every one may be left empty.
struct OptionenAufrufe {
    std::function<void(bool an)> hintergrundWechsel;  // the background window on / off
    std::function<void(int deckkraft)> transparenz;   // fade it to 0..255
    std::function<void(int bild)> hintergrundBild;    // its picture 1..3
};

class frmOptions : public QDialog {
    Q_OBJECT
public:
    static constexpr int Breite = 600;
    static constexpr int Hoehe = 618;

    frmOptions(Schalendienste& d, const OptionenAufrufe& aufrufe, QWidget* eltern = nullptr);
    ~frmOptions() override;

    Optionen& regeln() { return optionen_; }
    // The widget of a control by its name ("Check2", "Option5", "Slider1",
    // "imgAlt(3)"); null for an unknown name.
    QWidget* control(const std::string& name) const;
    void aktualisieren();

protected:
    void paintEvent(QPaintEvent*) override;
    bool eventFilter(QObject* o, QEvent* e) override;
    // Escape and the window's close work as OK: every setting but the
    // transparency is written already.
    void reject() override;

private:
    void bauen();
    void klick(const std::string& name, int wert = 0);
    void timerAbgleichen();

    Optionen optionen_;
    std::map<std::string, QWidget*> controls_;
    std::map<std::string, QTimer*> timer_;
    QWidget* schirm_ = nullptr;  // the screen Image3 sits on
};

// Shows the options dialog modally over `eltern` until OK. Returns true when
// the background window was switched on or off (the main menu then takes
// the switch over with its Timer3 / Timer4).
bool OptionenZeigen(QWidget* eltern, Schalendienste& d, const OptionenAufrufe& aufrufe = {});

}  // namespace valdor
