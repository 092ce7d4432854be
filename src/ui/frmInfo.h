#pragma once
// The information window frmInfo: shows the model's table (product, version,
// credit line, the folders) and the Qt version the program runs on; its two
// buttons go to the model, which opens lesen.txt or closes the window.

#include <QDialog>
#include <QString>

#include <map>
#include <string>

#include "turn/Info.h"

class QLabel;
class QPushButton;

namespace valdor {

class frmInfo : public QDialog {
    Q_OBJECT
public:
    frmInfo(Schalendienste& d, const std::string& version, const std::string& programmOrdner,
            const std::string& benutzerOrdner, QWidget* eltern = nullptr);

    Info& modell() { return modell_; }

protected:
    void paintEvent(QPaintEvent*) override;
    void showEvent(QShowEvent*) override;

private:
    void klick(const char* name);
    void anzeigen();

    Info modell_;
    std::map<std::string, QLabel*> labels_;
    std::map<std::string, QPushButton*> knoepfe_;
};

// Opens the information window modally over `eltern` with the program's
// and the user's folders.
void InfoZeigen(QWidget* eltern, Schalendienste& d, const std::string& version);

}  // namespace valdor
