#pragma once
// The windows the rules open over the main screen (a promotion, the debt
// tower, the rank overview, the end screens …) on screen. The rules describe a
// window as a control table (Bildschirm); a view shows that table and sends a
// press of any of its buttons by name. Every window has its own view class,
// registered by the window's name in FensterAnsichten.cpp; a window without
// one is shown by the plain view: its texts top to bottom, its pictures, and
// one button for each of its closing buttons.

#include <QDialog>
#include <QRect>
#include <functional>
#include <string>

#include "ui/Bindung.h"

class QLabel;
class QPushButton;

namespace valdor {

struct Bildschirm;
class BildFeld;

class FensterAnsicht : public QDialog {
    Q_OBJECT
public:
    explicit FensterAnsicht(QWidget* besitzer);

    // Shows what the table holds (texts, pictures, states of the controls).
    virtual void aktualisieren(const Bildschirm& b);
    QWidget* control(const std::string& name) const { return bindung_.finde(name); }
    // From now on the mouse moving over the window is reported by schwebt():
    // the named control under it, or the window's ground by the window's name,
    // once each time it comes to another.
    void schwebenMelden();

signals:
    // A button of the window was pressed.
    void klick(const QString& name);
    // The mouse moves over a control of the window (its MouseMove).
    void schwebt(const QString& name);
    // Text typed into a box, or an entry picked from a list, of the window.
    void eingabe(const QString& name, const QString& text);

protected:
    QLabel* label(const std::string& name, const QRect& r, const QString& design = {},
                  Qt::Alignment a = Qt::AlignLeft | Qt::AlignVCenter);
    QPushButton* knopf(const std::string& name, const QRect& r, const QString& design = {});
    BildFeld* bild(const std::string& name, const QRect& r);
    void paintEvent(QPaintEvent*) override;
    bool eventFilter(QObject* o, QEvent* e) override;
    // Closing by the title bar's box counts as the window's close button.
    void reject() override;

    Bindung bindung_;
    std::string schliessen_;

private:
    bool schwebenMelden_ = false;
    QString letzteSchwebe_;
};

using FensterFabrik = std::function<FensterAnsicht*(const Bildschirm&, QWidget*)>;

// The view of a window by its name (the plain view when none is registered).
FensterAnsicht* NeueFensterAnsicht(const Bildschirm& b, QWidget* besitzer);

// The mouse moving over a window of the rules' flow goes to the window's own
// rules (Bildschirm::eigenesSchweben), and the view shows what they changed.
// Nothing when the window has none.
void EigenesSchwebenVerbinden(FensterAnsicht& a, Bildschirm& b);

// Shows a window modally until one of its closing buttons is pressed;
// returns that button's name (the first closing button when the window was
// closed another way). Presses of other buttons go to andereKnoepfe.
std::string FensterModalZeigen(Bildschirm& b, QWidget* besitzer,
                               const std::function<void(const std::string&)>& andereKnoepfe = {});

}  // namespace valdor
