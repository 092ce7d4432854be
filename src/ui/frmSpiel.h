#pragma once
// The main menu on screen: a fixed window without title-bar buttons over the
// model valdor::Hauptmenue. It shows the model's table (pictures, tool tips,
// lblVersion, Label1), forwards clicks on the pictures and runs the model's
// timers on its clock; closing the window is the model's Beenden.

#include <QWidget>
#include <map>
#include <string>

#include "ui/BildFeld.h"

class QLabel;
class QTimer;

namespace valdor {

class Hauptmenue;

// A picture button of the menu: lights up under the mouse, pointing hand.
class MenueKnopf : public BildFeld {
    Q_OBJECT
public:
    explicit MenueKnopf(QWidget* parent = nullptr);
    bool hervorgehoben() const { return hover_; }

protected:
    void paintEvent(QPaintEvent*) override;
    void enterEvent(QEnterEvent*) override;
    void leaveEvent(QEvent*) override;

private:
    bool hover_ = false;
};

class frmSpiel : public QWidget {
    Q_OBJECT
public:
    static constexpr int Breite = 360;
    static constexpr int Hoehe = 440;

    explicit frmSpiel(Hauptmenue& menue, QWidget* parent = nullptr);

    // Redraws from the model's table and starts or stops the Qt timers.
    void aktualisieren();
    void zentrieren();

    BildFeld* bild(const std::string& name) const;
    QLabel* label(const std::string& name) const;
    const QTimer* timer(const std::string& name) const;

signals:
    // The window has been drawn for the first time.
    void gezeigt();

protected:
    void paintEvent(QPaintEvent*) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void klick(const std::string& name);

    Hauptmenue& m_;
    BildFeld* grund_ = nullptr;
    std::map<std::string, BildFeld*> bilder_;
    std::map<std::string, QLabel*> labels_;
    std::map<std::string, QTimer*> timer_;
    bool gezeichnet_ = false;
};

}  // namespace valdor
