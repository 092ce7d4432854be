#pragma once
// The land view: the land painted as one picture, with the mills PIC2(k),
// market places PIC1(k), farmsteads PIC7(k) (or trees on their free places),
// the road pieces PIC8(k) growing from the crossing, the castle PIC5(k) on the
// crossing, and below the land the people Vo(k) / picMensch with "Volk" and
// its number, and the army PicSD / PicRT with "Militär" and its numbers. The
// places are fixed positions of the land; the rules say which of them show
// what. Command1 "&Genug Grün gesehen !" closes it.

#include <QHash>
#include <QRect>
#include <QSize>
#include <vector>

#include "ui/FensterAnsicht.h"

class QSvgRenderer;

namespace valdor {

class frmLand : public FensterAnsicht {
    Q_OBJECT
public:
    // The land picture's size and its place in the window.
    static constexpr int LandB = 800;
    static constexpr int LandH = 480;

    frmLand(const Bildschirm& b, QWidget* besitzer);
    void aktualisieren(const Bildschirm& b) override;

    // The fixed places of an array in land coordinates (centre of the foot
    // line of each picture), and the picture file a resource name maps to.
    static const std::vector<QPointF>& Plaetze(const std::string& feld);
    static QRectF Strassenstueck(int k);
    static QString Datei(const std::string& bild);

protected:
    void paintEvent(QPaintEvent*) override;
    bool event(QEvent* e) override;

private:
    struct Figur {
        QString datei;
        QRectF ziel;  // in window coordinates
    };
    QSvgRenderer* renderer(const QString& datei);
    void volkAnordnen(bool sechs);

    QRect land_;
    std::vector<Figur> strassen_, figuren_;
    QRectF burg_;
    QString burgTip_;
    QHash<QString, QSvgRenderer*> renderer_;
    QLabel* volk_ = nullptr;
    QLabel* volkZahl_ = nullptr;
};

}  // namespace valdor
