#pragma once
// The new-game setup screen on screen: a fixed-size dialog that shows the
// control table of valdor::Anfang and forwards every click, key and choice
// to it. The portrait chooser is a small popup beside the clicked portrait.

#include <QDialog>
#include <QFrame>
#include <QPointer>
#include <QString>
#include <array>
#include <functional>
#include <optional>

#include "persistence/Rekorddateien.h"
#include "turn/Anfang.h"

class QButtonGroup;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSlider;
class QTimer;

namespace valdor {

class Spielerdialog;
class Einstellungen;
namespace netz {
class Netzsitzung;
}

// A clickable picture of the game by name ("kopf3", "wappen1"), drawn from
// pictures/<name>.svg of the program folder inside a gilt frame.
class AnfangBild : public QWidget {
    Q_OBJECT
public:
    explicit AnfangBild(QWidget* parent = nullptr);
    void setBild(const std::string& name);
    const std::string& bild() const { return name_; }

signals:
    void geklickt();

protected:
    void paintEvent(QPaintEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;
    void enterEvent(QEnterEvent*) override;
    void leaveEvent(QEvent*) override;

private:
    std::string name_;
    bool hover_ = false;
};

// The portrait chooser: the four male or the four female portraits.
class KopfWahl : public QFrame {
    Q_OBJECT
public:
    KopfWahl(bool weiblich, QWidget* parent = nullptr);
    // Called with the chosen portrait index 0..7.
    std::function<void(int)> gewaehlt;
    AnfangBild* bild(int k) const { return bilder_[static_cast<std::size_t>(k)]; }

private:
    std::array<AnfangBild*, 4> bilder_{};
};

class frmAnfang : public QDialog {
    Q_OBJECT
public:
    // With `netz` the setup of a network game: only the own row, then the
    // wait for the others; the session's messages are handled while the
    // screen is idle.
    frmAnfang(Spielerdialog& ui, Einstellungen* cfg, QWidget* parent = nullptr, netz::Netzsitzung* netz = nullptr);
    ~frmAnfang() override;

    Anfang& regeln() { return anfang_; }
    // True after the window was closed with the player's consent to end.
    bool beenden() const { return beenden_; }

    // The widget of a control by its name ("Text2", "Combo1", "MW1(3)",
    // "Kopf(0)", "cmdWeiter"); null for an unknown name.
    QWidget* control(const std::string& name) const;
    // The portrait chooser while it is open.
    KopfWahl* kopfWahl() const { return kopfWahl_; }

    void aktualisieren();
    // Ends the screen as a refused close would, without the question (for
    // tools that only look at it).
    void beendenOhneFrage();

protected:
    void reject() override;
    bool eventFilter(QObject* o, QEvent* e) override;
    void paintEvent(QPaintEvent*) override;

private:
    void bauen();
    void verbinden();
    void starten();
    void fokusSetzen();
    void kopfWahlOeffnen(int row);
    // The network's turn: what arrived, the host's readiness, the copy of
    // the others' rows, a lost connection.
    void netzTakt();
    void ergebnis(Anfang::Ergebnis r);

    Anfang anfang_;
    Rekorddateien rekordListen_;  // shown by "&Rekorde"
    bool beenden_ = false;
    bool schliessenErlaubt_ = false;

    std::array<QRadioButton*, 4> option_{};
    std::array<QLineEdit*, 4> text_{};
    std::array<QRadioButton*, 8> mw_{};
    std::array<QButtonGroup*, 4> mwGruppe_{};
    std::array<AnfangBild*, 4> kopf_{};
    std::array<AnfangBild*, 4> shield_{};
    std::array<QComboBox*, 4> combo_{};
    // Who plays the row, and the computer ruler's strength.
    std::array<QPushButton*, 4> art_{};
    std::array<QComboBox*, 4> staerke_{};
    QSlider* slider_ = nullptr;
    QLabel* label3_ = nullptr;
    QPushButton* endlos_ = nullptr;
    QPushButton* gegner_ = nullptr;
    QPushButton* hilfe_ = nullptr;
    QPushButton* rekorde_ = nullptr;
    QPushButton* hilfeNoetig_ = nullptr;
    QPushButton* weiter_ = nullptr;
    QLabel* lblW_ = nullptr;
    QTimer* ticker_ = nullptr;
    netz::Netzsitzung* netz_ = nullptr;
    QTimer* netzTakt_ = nullptr;
    int takte_ = 0;
    bool netzBeschaeftigt_ = false;
    // Cleared by Qt when the chooser is deleted, also while this screen is
    // being destroyed and deletes its children.
    QPointer<KopfWahl> kopfWahl_;
};

// What the setup screen hands to the shell.
struct AnfangErgebnis {
    Einrichtung einrichtung;
    bool mitHintergrund = true;
};

// Shows the setup screen until the game begins (the entries come back) or
// the player ends the program from it (nullopt: the shell runs its exit).
// `vorbereiten` may install hooks (records, help) before the screen shows.
std::optional<AnfangErgebnis> SpielEinrichten(Spielerdialog& ui, Einstellungen* cfg, QWidget* parent = nullptr,
                                              const std::function<void(frmAnfang&)>& vorbereiten = {},
                                              netz::Netzsitzung* netz = nullptr);

}  // namespace valdor
