#pragma once
// The windows that end a game or a ruler's part in it:
//  - the end screens frmEndeValdor (the top title reached), frmEndeNormal (the
//    last year reached) and frmTot (every ruler gone): a picture over the
//    whole window, a parchment scroll with the heading lblUeberschrift and the
//    lines lblZeile1.., the seal imgLogo and the address lblAdresse (a click on
//    either opens the address and closes the screen), and cmdBeenden;
//  - the debt tower frmSchulden and the death of a ruler frmTotSp: parchment
//    dialogs with the ruler's caption lblSchrift, a picture Image1, a heading,
//    their texts and one button;
//  - the farewell frmSplashEnd: a borderless black window that closes by
//    itself after a moment, on any key or a click on its frame.
// A control "Caption" in a window's table sets its window title.

#include <functional>

#include "ui/FensterAnsicht.h"

class QSvgRenderer;

namespace valdor {

class EndeAnsicht : public FensterAnsicht {
    Q_OBJECT
public:
    EndeAnsicht(const Bildschirm& b, QWidget* besitzer, const QString& hintergrund);
    void aktualisieren(const Bildschirm& b) override;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    void adresseGeklickt(const std::string& name);
    void zeilenSetzen();

    QSvgRenderer* grund_ = nullptr;
    std::vector<QLabel*> zeilen_;
    QLabel* adresse_ = nullptr;
    // The maker's web address the table shows; empty when it shows none.
    QString webadresse_;
    QRect rolle_;
    std::vector<std::string> knoepfe_;
};

class DialogAnsicht : public FensterAnsicht {
    Q_OBJECT
public:
    // The debt tower or the death of a ruler; the names of the texts and the
    // button differ, the look is one.
    struct Entwurf {
        QString bild;
        QString ueberschrift;  // designed heading, or empty
        std::vector<std::string> texte;
        std::string knopf;
        QString knopfText;
        std::string bildName = "Image1";
    };
    DialogAnsicht(const Bildschirm& b, QWidget* besitzer, const Entwurf& e);
    void aktualisieren(const Bildschirm& b) override;

private:
    void anordnen();
    std::vector<QLabel*> texte_;
    QLabel* kopf_ = nullptr;
    QLabel* ueberschrift_ = nullptr;
    QWidget* bild_ = nullptr;
    QWidget* knopf_ = nullptr;
};

class frmSplashEnd : public FensterAnsicht {
    Q_OBJECT
public:
    static constexpr int DauerMs = 2900;
    frmSplashEnd(const Bildschirm& b, QWidget* besitzer);

protected:
    void paintEvent(QPaintEvent*) override;
    void keyPressEvent(QKeyEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;
    void showEvent(QShowEvent*) override;

private:
    void schliessen();
    QRect rahmen_;
    bool zu_ = false;
};

}  // namespace valdor
