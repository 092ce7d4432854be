#pragma once
// The game's message box: a titled modal box with the text TEXT and either
// one button cmdOK or the pair cmdJa/cmdNein. Which answer a button gives is
// decided by Nachrichtenbox; the box only shows it.

#include <QDialog>
#include <QString>

#include "core/Nachrichtenbox.h"

class QLabel;
class QPushButton;

namespace valdor {

class frmMB : public QDialog {
    Q_OBJECT
public:
    // neinVorgabe: a question whose default button (Return) is "&Nein".
    frmMB(const QString& text, const QString& titel, bool frage, const QString& okCaption = QStringLiteral("&OK"),
          QWidget* besitzer = nullptr, bool neinVorgabe = false);

    // Shows the box modally and returns 6 (Yes) or 7 (No).
    int zeigen();
    int ergebnis() const { return box_.ergebnis(); }

    // The box's text width and size for a text and title, grown from the
    // designed 263 × 155 pixels so that neither a long text nor a long title
    // is ever clipped.
    static QSize Groesse(const QString& text, const QString& titel = QString(), int* textBreite = nullptr);

public slots:
    void reject() override;

protected:
    void paintEvent(QPaintEvent*) override;
    void showEvent(QShowEvent*) override;

private:
    void knopfGedrueckt(void (Nachrichtenbox::*klick)());

    Nachrichtenbox box_;
    QLabel* text_;
    QPushButton* ja_;
    QPushButton* nein_;
    QPushButton* ok_;
};

}  // namespace valdor
