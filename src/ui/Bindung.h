#pragma once
// Ties Qt widgets to the rules' control table (s.screen.ctl) by control name.
// The rules write text, visibility, enabled state, bold, tool tip, picture and
// colour of a control and the background colour of a label; aktualisieren()
// copies what the table holds into the widgets. A colour of "#000000" (the
// rules' plain black) shows as the game's ink; an empty background gives the
// label its designed ground back.
//
// A control that is not in the table keeps its designed state. A label or
// button with a designed caption keeps it until the rules write a non-empty
// text (the table often holds an entry only for a tool tip or a visibility);
// one without a designed caption always shows the rules' text.

#include <QColor>
#include <QString>
#include <Qt>
#include <map>
#include <string>

class QLabel;
class QPushButton;
class QRect;
class QWidget;

namespace valdor {

struct Bildschirm;

// The rules' line break "\r\n" as Qt shows it.
QString AnzeigeText(const std::string& text);

class BildFeld;

class Bindung {
public:
    void binde(const std::string& name, QWidget* w);
    // New controls on `eltern`, bound under the rules' name: a plain-text
    // label (wrapped when it is taller than two lines), a push button and a
    // picture.
    QLabel* label(QWidget* eltern, const std::string& name, const QRect& r, const QString& design,
                  Qt::Alignment a);
    QPushButton* knopf(QWidget* eltern, const std::string& name, const QRect& r, const QString& design);
    BildFeld* bild(QWidget* eltern, const std::string& name, const QRect& r);
    QWidget* finde(const std::string& name) const;
    void aktualisieren(const Bildschirm& b) const;
    const std::map<std::string, QWidget*>& alle() const { return widgets_; }

private:
    struct Entwurf {
        QWidget* w;
        bool hatText;
        bool fett;
        bool fuellen;  // the label fills its ground by design
        QColor grund;
    };
    std::map<std::string, QWidget*> widgets_;
    std::map<std::string, Entwurf> entwurf_;
};

}  // namespace valdor
