#pragma once
// A help surface: the help label of the main screen or of a window, the box
// of the page-1 remarks, the line of the page-2 remarks. White bold text,
// centred, on a translucent dark plate that lets the ground show through, so
// it reads on the parchment of the pages, the wood of the frame and the
// pictures alike. The rules' texts may start with line breaks (to begin on
// the second line of a top-aligned label); centred as it is, it leaves them
// out. It takes no mouse: presses and moves go to what lies under it.

#include <QLabel>

namespace valdor {

class Hilfeflaeche : public QLabel {
    Q_OBJECT
public:
    // pixel: the size of the face; a text too long for the surface takes a
    // smaller one, down to kleinst.
    Hilfeflaeche(QWidget* parent, int pixel, int kleinst = 9);

    // The text as shown: without its leading line breaks.
    QString gezeigterText() const;
    // The size the shown text needs at most `breite` pixels wide.
    QSize passendeGroesse(int breite) const;
    // The face the text is drawn in: the largest that lets it fit.
    QFont gezeigteSchrift() const;

protected:
    void paintEvent(QPaintEvent*) override;

private:

    int pixel_, kleinst_;
};

}  // namespace valdor
