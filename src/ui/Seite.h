#pragma once
// The pages of the main screen.
//
// Every page is one subclass of Seite in its own file (Seite1.cpp …
// Seite8.cpp, SeiteFlotte.cpp). Its constructor places the page's controls
// with label(), knopf() and bild(), each under the name the rules use for it
// in s.screen.ctl, at pixel positions inside the page area (Breite × Hoehe;
// the window draws the parchment behind it). That is all a page has to do:
//
//   - after every click and timer tick the window calls aktualisieren(), which
//     copies text, visibility, enabled state, bold, tool tip and picture of
//     every named control from s.screen.ctl (see Bindung.h for what a control
//     missing from the table keeps);
//   - a press of a button made with knopf() goes through
//     SteuerungVon(s).klick(s, name) via the window, which then refreshes
//     every widget; the page never changes the game itself.
//
// A page that needs more (a picture that depends on a value, a drawn chart)
// overrides aktualisieren(), calls Seite::aktualisieren() first and reads the
// game through spiel().
//
// Controls that belong to the window and not to a page: lblName, lblJahr,
// imgWappen, imgKopf, lblGeld, Image1, cmdWeiter, cmdHilfe and the page-8
// buttons cmdSpeichern8, cmdRang8 (bottom bar, left) and cmdAufgeben8, which
// sits at the top left of the page area (AufgebenFeld); page 8 keeps that
// corner free.

#include <QRect>
#include <QString>
#include <QWidget>
#include <string>

#include "ui/Bindung.h"

class QLabel;
class QPushButton;

namespace valdor {

struct Spiel;
class BildFeld;
class Hilfeflaeche;

class Seite : public QWidget {
    Q_OBJECT
public:
    static constexpr int Breite = 760;
    static constexpr int Hoehe = 394;
    // Where the window puts the give-up button of page 8.
    static QRect AufgebenFeld() { return QRect(14, 58, 150, 28); }

    Seite(Spiel& s, int nummer, QWidget* parent);

    // 1..8 or SEITE_FLOTTE.
    int nummer() const { return nummer_; }
    QString ueberschriftText() const;

    virtual void aktualisieren();
    QWidget* control(const std::string& name) const { return bindung_.finde(name); }

signals:
    // A button of the page was pressed; the window runs it through the rules.
    void klick(const QString& name);

protected:
    // The page heading at the top (SeitenUeberschrift of this page).
    QLabel* ueberschrift();
    // A text label; design is the caption shown while the rules give none.
    QLabel* label(const std::string& name, const QRect& r, const QString& design = {},
                  Qt::Alignment a = Qt::AlignLeft | Qt::AlignVCenter);
    // A push button whose press is sent to the rules under its name.
    QPushButton* knopf(const std::string& name, const QRect& r, const QString& design = {});
    // A picture whose resource name the rules set (Steuerelement::bild).
    BildFeld* bild(const std::string& name, const QRect& r);
    // A help surface of the page (lblInfo1, lblHilfe), drawn over the page's
    // other controls; the page places it where the rules say.
    Hilfeflaeche* hilfeflaeche(const std::string& name, int pixel);

    Spiel& spiel() { return s_; }
    const Spiel& spiel() const { return s_; }
    void paintEvent(QPaintEvent*) override;

private:
    Spiel& s_;
    int nummer_;
    Bindung bindung_;
    QLabel* ueberschrift_ = nullptr;
};

// One factory per page file.
Seite* NeueSeite1(Spiel& s, QWidget* parent);
Seite* NeueSeite2(Spiel& s, QWidget* parent);
Seite* NeueSeite3(Spiel& s, QWidget* parent);
Seite* NeueSeite4(Spiel& s, QWidget* parent);
Seite* NeueSeite5(Spiel& s, QWidget* parent);
Seite* NeueSeite6(Spiel& s, QWidget* parent);
Seite* NeueSeiteFlotte(Spiel& s, QWidget* parent);
Seite* NeueSeite7(Spiel& s, QWidget* parent);
Seite* NeueSeite8(Spiel& s, QWidget* parent);

}  // namespace valdor
