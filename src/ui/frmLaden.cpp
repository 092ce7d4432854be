/*
 * Shows the savegame dialog and connects it to the load and save rules. The view does not decide
 * anything: typing, picking a file and choosing a folder leave as eingabe signals, buttons leave
 * as klick, and the view redraws itself from the Bildschirm that the rules publish. aktualisieren
 * switches between the load and save layouts according to whether Save_End is visible, and refills
 * the file list only when its contents differ. The free functions build a session, run the loader,
 * and build the main screen only after a successful load. LadedialogZeigen runs a modal exec that
 * passes each signal to the rules and refreshes the view until a game is loaded, an end is asked
 * for, or the dialog's screen is gone.
 */
#include "ui/frmLaden.h"

#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTreeWidget>

#include "core/Bildschirm.h"
#include "persistence/SpielstandDialog.h"
#include "turn/Steuerung.h"
#include "ui/Bindung.h"
#include "ui/Dialogfenster.h"
#include "ui/Spielstart.h"
#include "ui/Stil.h"
#include "ui/frmValdor.h"

namespace valdor {

namespace {

constexpr int kBreite = 660;
constexpr int kHoehe = 440;
// The buttons' column on the right, the list and its folder line on the left.
constexpr int kKnopfX = kBreite - 24 - 120;
// kKnopfX is 660 − 144 = 516, and the list area is 516 − 40 = 476 wide.
constexpr int kKnopfB = 120;
constexpr int kListeB = kKnopfX - 16 - 24;

// A missing control gives an empty text.
std::string Text(const Bildschirm& b, const std::string& name) {
    auto it = b.ctl.find(name);
    return it == b.ctl.end() ? std::string() : it->second.text;
}

bool Sichtbar(const Bildschirm& b, const std::string& name) {
    auto it = b.ctl.find(name);
    return it != b.ctl.end() && it->second.sichtbar;
}

}  // namespace

frmLaden::frmLaden(const Bildschirm& b, QWidget* besitzer) : FensterAnsicht(besitzer) {
    (void)b;
    setObjectName(QStringLiteral("frmLaden"));
    setFixedSize(kBreite, kHoehe);

    QLabel* kopf = label("lblU", QRect(20, 14, kBreite - 40, 40), {}, Qt::AlignCenter);
    kopf->setFont(stil::Zierschrift(24));

    label("Label1(0)", QRect(24, 70, 110, 28))->setFont(stil::Schrift(14, true));
    name_ = new QLineEdit(this);
    name_->setObjectName(QStringLiteral("txtDatei"));
    // 316 px wide, which leaves room for lblE at the right end of the list area.
    name_->setGeometry(134, 70, kListeB - 110 - 50, 28);
    name_->setFont(stil::Schrift(14));
    name_->setMaxLength(60);
    label("lblE", QRect(24 + kListeB - 46, 70, 46, 28))->setFont(stil::Schrift(14));
    // Return in the name box reaches the dialog's default button.
    connect(name_, &QLineEdit::textEdited, this, [this](const QString& t) { emit eingabe(QStringLiteral("txtDatei"), t); });

    label("Label1(1)", QRect(24, 112, kListeB, 24))->setFont(stil::Schrift(14, true));
    // The folder in one line: a long path loses its middle, the whole path
    // is the tool tip.
    dir_ = label("Dir1", QRect(24, 140, kListeB - 100, 24));
    // The folder line is display only; the folder changes through the button beside it.
    dir_->setFont(stil::Schrift(11));
    dir_->setTextInteractionFlags(Qt::NoTextInteraction);
    ordner_ = new QPushButton(QStringLiteral("Ordner …"), this);
    ordner_->setObjectName(QStringLiteral("Dir1Wahl"));
    ordner_->setGeometry(24 + kListeB - 92, 138, 92, 28);
    ordner_->setFont(stil::Schrift(12));
    // With auto-default off, Return still reaches Command2 and never opens the folder picker.
    ordner_->setAutoDefault(false);
    connect(ordner_, &QPushButton::clicked, this, [this] {
        // The picker opens at the current folder. Cancelling returns an empty string, and then
        // nothing is sent.
        const QString o = QFileDialog::getExistingDirectory(this, QStringLiteral("Ordner wählen"), pfad_);
        if (!o.isEmpty()) emit eingabe(QStringLiteral("Dir1"), o);
    });

    liste_ = new QTreeWidget(this);
    liste_->setObjectName(QStringLiteral("File1"));
    liste_->setGeometry(24, 172, kListeB, 206);
    liste_->setFont(stil::Schrift(13));
    liste_->setColumnCount(2);
    // Column 0 holds the file name sent as the File1 entry; column 1 holds the time.
    liste_->setHeaderLabels({QStringLiteral("Spielstand"), QStringLiteral("Gespeichert am")});
    liste_->setRootIsDecorated(false);
    liste_->setUniformRowHeights(true);
    liste_->setAllColumnsShowFocus(true);
    liste_->header()->setStretchLastSection(false);
    liste_->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    liste_->header()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    liste_->header()->setSectionsClickable(false);
    // A file is picked by a click, or by Return on the current row (which
    // then goes on to the default button); a double click saves or loads at
    // once.
    for (auto signal : {&QTreeWidget::itemClicked, &QTreeWidget::itemActivated})
        connect(liste_, signal, this,
                [this](QTreeWidgetItem* i) { emit eingabe(QStringLiteral("File1"), i->text(0)); });
    // The entry goes first so that the rules know the file before Command2 acts on it.
    connect(liste_, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* i) {
        emit eingabe(QStringLiteral("File1"), i->text(0));
        emit klick(QStringLiteral("Command2"));
    });

    // Command2 is the only default button; the other buttons turn auto-default off so that Return
    // stays with it.
    QPushButton* ok = knopf("Command2", QRect(kKnopfX, 70, kKnopfB, 34));
    ok->setDefault(true);
    knopf("Command1", QRect(kKnopfX, 114, kKnopfB, 34))->setAutoDefault(false);
    QPushButton* wechsel = knopf("cmdAutosave", QRect(kKnopfX, 172, kKnopfB, 34));
    wechsel->setAutoDefault(false);
    wechsel->setFont(stil::Schrift(12));
    knopf("Save_End", QRect(24, 390, kListeB, 34))->setAutoDefault(false);
}

void frmLaden::aktualisieren(const Bildschirm& b) {
    FensterAnsicht::aktualisieren(b);
    setWindowTitle(QString::fromStdString(Text(b, "Caption")));
    // The mode is not passed in: a hidden Save_End means loading.
    const bool laden = !Sichtbar(b, "Save_End");
    // Load mode: the name comes from the list only; the load button sits
    // under the cancel button.
    name_->setReadOnly(laden);
    // The two buttons swap places: when loading, Command2 sits at y 114 and Command1 at 70.
    if (QWidget* k2 = control("Command2")) k2->move(kKnopfX, laden ? 114 : 70);
    if (QWidget* k1 = control("Command1")) k1->move(kKnopfX, laden ? 70 : 114);
    // Without "Speichern und Beenden" the list reaches down to the frame.
    liste_->resize(kListeB, laden ? kHoehe - 172 - 24 : 206);
    const QString name = QString::fromStdString(Text(b, "txtDatei"));
    // The text is only set when it differs, so the cursor is not moved while the player types the
    // same text.
    if (name_->text() != name) name_->setText(name);
    pfad_ = QString::fromStdString(Text(b, "Dir1"));
    // The path is shortened to the label's width, keeping its start and end.
    dir_->setText(dir_->fontMetrics().elidedText(pfad_, Qt::ElideMiddle, dir_->width()));
    dir_->setToolTip(pfad_);

    std::vector<std::pair<QString, QString>> dateien;
    // The files are read as File1(0), File1(1)… up to the first missing index. A missing Datum1(k)
    // gives an empty time.
    for (int k = 0;; ++k) {
        const std::string n = "(" + std::to_string(k) + ")";
        auto it = b.ctl.find("File1" + n);
        if (it == b.ctl.end()) break;
        dateien.emplace_back(QString::fromStdString(it->second.text), QString::fromStdString(Text(b, "Datum1" + n)));
    }
    std::vector<std::pair<QString, QString>> gezeigt;
    for (int k = 0; k < liste_->topLevelItemCount(); ++k)
        gezeigt.emplace_back(liste_->topLevelItem(k)->text(0), liste_->topLevelItem(k)->text(1));
    // Whole rows are compared, so a changed time alone also refills the list.
    if (gezeigt != dateien) {
        // Refilling picks no file: the player does.
        const QSignalBlocker still(liste_);
        // Clearing happens while the list's signals are blocked, so no File1 entry is sent.
        liste_->clear();
        for (const auto& [datei, zeit] : dateien) {
            auto* i = new QTreeWidgetItem(liste_, {datei, zeit});
            i->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
        }
    }
}

namespace {

// Every session here starts empty and takes its services from cfg before anything is loaded.
std::unique_ptr<Spielsitzung> LeereSitzung(Einstellungen& cfg) {
    auto sitzung = std::make_unique<Spielsitzung>();
    // A loaded game reaches the record lists at its end as a new one does.
    sitzung->dienste(cfg);
    return sitzung;
}

void Hauptschirm(Spielsitzung& sitzung) { sitzung.fensterBauen(); }

}  // namespace

// beenden is set from the loader's result whatever the outcome. The main screen is built only on
// Geladen; every other result returns nullptr.
std::unique_ptr<Spielsitzung> SpielstandSitzung(const std::string& pfad, Einstellungen& cfg, bool& beenden) {
    auto sitzung = LeereSitzung(cfg);
    const Ladeergebnis e = SpielstandLaden(sitzung->spiel, pfad, true);
    beenden = e.ausgang == Ladeausgang::Beenden;
    if (e.ausgang != Ladeausgang::Geladen) return nullptr;
    Hauptschirm(*sitzung);
    return sitzung;
}

// beenden starts false and becomes true only on an end request that comes without a load.
std::unique_ptr<Spielsitzung> LadedialogZeigen(Einstellungen& cfg, bool& beenden) {
    beenden = false;
    auto sitzung = LeereSitzung(cfg);
    Spiel& s = sitzung->spiel;
    LadedialogOeffnen(s);
    // This relies on LadedialogOeffnen having published the dialog's screen.
    frmLaden ansicht(*Spielstanddialog(s), nullptr);
    // When the rules withdraw the dialog's screen, the view closes itself.
    auto abgleichen = [&] {
        if (Bildschirm* b = Spielstanddialog(s)) ansicht.aktualisieren(*b);
        else ansicht.accept();
    };
    // A load or an end request closes the dialog at once, before any refresh.
    QObject::connect(&ansicht, &FensterAnsicht::klick, &ansicht, [&](const QString& name) {
        SteuerungVon(s).klick(s, name.toStdString());
        if (s.g.Geladen || (s.snap && s.snap->beenden)) {
            ansicht.accept();
            return;
        }
        abgleichen();
    });
    QObject::connect(&ansicht, &FensterAnsicht::eingabe, &ansicht, [&](const QString& name, const QString& text) {
        SpielstandEingabe(s, name.toStdString(), text.toStdString());
        abgleichen();
    });
    // The first fill happens before exec, so the dialog opens already showing the files.
    ansicht.aktualisieren(*Spielstanddialog(s));
    ansicht.exec();
    if (s.snap && s.snap->beenden && !s.g.Geladen) beenden = true;
    if (!s.g.Geladen) return nullptr;
    Hauptschirm(*sitzung);
    return sitzung;
}

// Builds a session, puts the dialog in the chosen mode and saves a grab of it to datei. Returns
// whether that save succeeded.
bool LadenBildschirmfoto(bool speichern, const QString& datei, Einstellungen& cfg) {
    auto sitzung = LeereSitzung(cfg);
    Spiel& s = sitzung->spiel;
    if (speichern) {
        Einrichtung e;
        e.namen[0] = "Karl";
        e.laender[0] = "Bayern";
        NeuesSpiel(s, e);
        // The save dialog needs a snapshot of the running game, so one is taken from the new game.
        s.snap = std::make_shared<Schnappschuss>(SchnappschussAus(s));
        SpeicherdialogOeffnen(s);
        NameEingeben(s, "Meine Regentschaft");
    } else {
        LadedialogOeffnen(s);
        // In load mode the first listed file, if there is one, is picked so that the picture shows
        // a selection.
        if (Bildschirm* b = Spielstanddialog(s); b && b->ctl.count("File1(0)")) DateiKlick(s, b->ctl["File1(0)"].text);
    }
    frmLaden ansicht(*Spielstanddialog(s), nullptr);
    ansicht.aktualisieren(*Spielstanddialog(s));
    ansicht.show();
    return ansicht.grab().save(datei);
}

}  // namespace valdor
