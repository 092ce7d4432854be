#pragma once
// The windows of the year's random events (frm9, frm91, frm92, frm93, frm96,
// frm99, frmPest, frmHeirat, frmGeburtstag): a parchment dialog with the
// ruler's caption lblSchrift, the heading lblUeberschrift, the picture imgBild
// beside the texts (lblText1..5, or lbl1 and lblFazit for the news) and the
// button cmdWeiter. The window grows with its texts; nothing is cut off.

#include <vector>

#include "ui/FensterAnsicht.h"

namespace valdor {

class frmEreignis : public FensterAnsicht {
    Q_OBJECT
public:
    frmEreignis(const Bildschirm& b, QWidget* besitzer);
    void aktualisieren(const Bildschirm& b) override;

    // Names of the windows this view shows.
    static const std::vector<std::string>& Fensternamen();

private:
    void anordnen();
    QLabel* kopf_ = nullptr;
    QLabel* ueberschrift_ = nullptr;
    std::vector<QLabel*> texte_;
    QWidget* bild_ = nullptr;
    QWidget* knopf_ = nullptr;
    bool mitBild_ = true;
    int abstand_ = 12;
};

}  // namespace valdor
