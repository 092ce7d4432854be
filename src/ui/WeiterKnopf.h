#pragma once
// The WEITER control of the main screen: a drawn wooden plaque with a gilt
// label ("WEITER", "NÄCHSTER SPIELER", "NÄCHSTE RUNDE"). It lights up under
// the mouse, sinks while pressed and turns grey while the rules disable it.

#include <QAbstractButton>

namespace valdor {

class WeiterKnopf : public QAbstractButton {
    Q_OBJECT
public:
    explicit WeiterKnopf(QWidget* parent = nullptr);
    QSize sizeHint() const override { return {240, 46}; }

protected:
    void paintEvent(QPaintEvent*) override;
    void enterEvent(QEnterEvent*) override;
    void leaveEvent(QEvent*) override;

private:
    bool ueber_ = false;
};

}  // namespace valdor
