#pragma once
// The rank overview: the ruler's caption lblSchrift, the ladder of the ten
// titles Label2(0..9) (Valdor on top), and for each requirement of the next
// title a row of caption Label1(k) and value Label3(k) with a small picture
// Image1(k) where the rules give one; Image1(0) is the ruler's portrait beside
// the caption. Under the mouse, some rows explain themselves in lblINFO. The
// button Command1 closes it.

#include "ui/FensterAnsicht.h"

namespace valdor {

class frmRang : public FensterAnsicht {
    Q_OBJECT
public:
    static constexpr int Zeilen = 12;

    frmRang(const Bildschirm& b, QWidget* besitzer);
    void aktualisieren(const Bildschirm& b) override;

    // The hint of a row (empty when the row has none).
    static QString Hinweis(int zeile);

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void enterEvent(QEnterEvent*) override;
    void paintEvent(QPaintEvent*) override;

private:
    void zeigeHinweis(int zeile);

    QLabel* info_ = nullptr;
    QRect tafel_;
    QRect leiter_;
    QString hinweise_[Zeilen];
};

}  // namespace valdor
