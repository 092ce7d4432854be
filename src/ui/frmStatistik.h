#pragma once
// The statistics on screen.
//
// frmStatistik: the ruler's ten figures with their ranks in two columns, and
// below them the chart of the row under the mouse: up to 80 years as bars in
// the colour of the ruler's arms (red below zero), a value axis on both sides
// with the rules' tick values, a year axis, and the value of a bar as its tool
// tip. Moving the mouse over a row goes to the rules (MouseMove), which build
// and reveal the chart; the view draws the bars the rules have revealed.
//
// frmStatistikNetz: the final standings, four bars per ruler (points, people,
// strength, share value) over a name plate in the colour of his arms; the
// values appear above the bars group by group.
//
// Both can save what they show as a PNG picture and export the whole reign
// (every year played) as a CSV table.

#include <QColor>
#include <QString>
#include <functional>
#include <string>
#include <vector>

#include "ui/FensterAnsicht.h"

class QLabel;
class QTimer;

namespace valdor {

// The colour of a coat of arms by its picture name ("wappen1".."wappen4").
QColor Wappenfarbe(const std::string& bild);

// Writes a picture of the widget (at its device pixel ratio) as PNG.
bool BildSchreiben(QWidget& w, const QRect& bereich, const QString& pfad);
// Writes the CSV text as UTF-8 (with a byte order mark, for spreadsheets).
bool CsvSchreiben(const std::string& csv, const QString& pfad);
// The export buttons after the file dialog: write the picture or the reign's
// table (adding ".png" / ".csv" when missing) and tell in a message box
// where it went, or that it could not be written.
void BildSpeichern(QWidget& fenster, const QRect& bereich, const QString& pfad);
void CsvSpeichern(QWidget& fenster, const std::string& csv, const QString& pfad);

class frmStatistik : public FensterAnsicht {
    Q_OBJECT
public:
    static constexpr int Breite = 840;
    static constexpr int Hoehe = 640;

    frmStatistik(const Bildschirm& b, QWidget* besitzer);
    void aktualisieren(const Bildschirm& b) override;

    // The chart's plot area (the 3000 twips of the rules' chart frame).
    QRect flaeche() const { return flaeche_; }
    // The bar at a point of the window (1..80), or 0.
    int balkenBei(const QPoint& p) const;

    struct BalkenDaten {
        double hoehe = 0;  // twips, 0..2970
        bool rot = false;
        bool gekappt = false;
        bool sichtbar = false;
        QString wert;
    };
    const std::vector<BalkenDaten>& balken() const { return balken_; }

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void paintEvent(QPaintEvent*) override;

private:
    void schwebeUeber(const QString& name);

    QRect flaeche_;
    QRect zeilen_;
    QColor farbe_;
    std::vector<BalkenDaten> balken_;
    QString einheit_;
    bool achsen_ = false;
    QString letztes_;
};

class frmStatistikNetz : public FensterAnsicht {
    Q_OBJECT
public:
    static constexpr int Breite = 840;
    static constexpr int Hoehe = 620;

    frmStatistikNetz(const Bildschirm& b, QWidget* besitzer);
    void aktualisieren(const Bildschirm& b) override;

    // Shows every value at once (the reveal is for the eye only).
    void allesZeigen();
    int gezeigt() const { return gezeigt_; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    void naechsterWert();

    struct Saeule {
        int idx = 0;
        double hoehe = 0;  // twips, 0..4200
        QColor farbe;
    };
    std::vector<Saeule> saeulen_;
    QColor spielerFarbe_[4];
    bool besetzt_[4] = {false, false, false, false};
    QRect flaeche_;
    QTimer* aufdecken_ = nullptr;
    int gezeigt_ = 0;
    bool aufgebaut_ = false;
};

}  // namespace valdor
