#pragma once
// The chat window of a network game: the rows of the chat's model, the input
// box `Ein` with its placeholder "Eingabe hier...", the button "&SENDEN" and
// the arrival picture `ImageInfo` in the caption band, shown for two seconds
// when a line arrives. Enter in the box and the button go to the model, which
// sends the line; the focus then stays in the box.
//
// The model must outlive the window.

#include <QTimer>

#include "ui/TafelAnsicht.h"

class QLineEdit;
class QPushButton;

namespace valdor {

class BildFeld;
class Chat;

class frmChat : public TafelAnsicht {
    Q_OBJECT
public:
    explicit frmChat(Chat& modell, QWidget* eltern = nullptr);

    QLineEdit* ein() const { return ein_; }

protected:
    void anzeigen() override;

private:
    void senden(bool knopf);

    Chat& c_;
    QLineEdit* ein_ = nullptr;
    QPushButton* send_ = nullptr;
    BildFeld* info_ = nullptr;
    QTimer timer1_;
};

}  // namespace valdor
