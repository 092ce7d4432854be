#pragma once
// The connection dialog frmNetz on screen: shows the control table of
// netz::Netzdialog and forwards clicks, typing and Enter to it; follows the
// network on the transport's signal and runs Timer1 on its clock. Closes
// when the dialog's rules end with the start or with "&Abbruch".

#include <QDialog>
#include <map>
#include <memory>
#include <string>

#include "net/Netzdialog.h"
#include "net/TcpTransport.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;

class QSvgRenderer;

namespace valdor {

class BildFeld;

class frmNetz : public QDialog {
    Q_OBJECT
public:
    frmNetz(Schalendienste& d, netz::TcpTransport& t, const std::string& version, int port,
            QWidget* eltern = nullptr);
    ~frmNetz() override;

    netz::Netzdialog& modell() { return modell_; }
    QWidget* control(const std::string& name) const;
    void aktualisieren();

protected:
    void paintEvent(QPaintEvent*) override;
    void showEvent(QShowEvent*) override;
    void reject() override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void klick(const char* name);
    void nachsehen();
    void folgen();

    netz::Netzdialog modell_;
    std::map<std::string, QLabel*> labels_;
    std::map<std::string, QLineEdit*> texte_;
    std::map<std::string, QPushButton*> knoepfe_;
    QLineEdit* text2_ = nullptr;
    BildFeld* imgV_ = nullptr;
    // The dialog's own parchment (rule under the heading, castles behind the fields).
    QSvgRenderer* grund_ = nullptr;
    QTimer* timer1_ = nullptr;
    bool gezeigt_ = false;
    bool beschaeftigt_ = false;
};

// Opens frmNetz modally over `eltern`. The session when the game is to be
// set up (the host started it, or the guest got the start), else null.
std::unique_ptr<netz::Netzsitzung> NetzDialogZeigen(QWidget* eltern, Schalendienste& d, netz::TcpTransport& t,
                                                    const std::string& version, int port, Logbuch* log,
                                                    bool debug);

}  // namespace valdor
