#include "ui/frmLaden.h"

#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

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

constexpr int kBreite = 500;
constexpr int kHoehe = 414;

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
    name_->setGeometry(134, 70, 220, 28);
    name_->setFont(stil::Schrift(14));
    name_->setMaxLength(60);
    label("lblE", QRect(358, 70, 50, 28))->setFont(stil::Schrift(14));
    connect(name_, &QLineEdit::textEdited, this, [this](const QString& t) { emit eingabe(QStringLiteral("txtDatei"), t); });
    connect(name_, &QLineEdit::returnPressed, this, [this] { emit klick(QStringLiteral("Command2")); });

    label("Label1(1)", QRect(24, 110, 300, 24))->setFont(stil::Schrift(14, true));
    QLabel* dir = label("Dir1", QRect(24, 134, 260, 22));
    dir->setFont(stil::Schrift(11));
    dir->setTextInteractionFlags(Qt::NoTextInteraction);
    ordner_ = new QPushButton(QStringLiteral("Ordner …"), this);
    ordner_->setObjectName(QStringLiteral("Dir1Wahl"));
    ordner_->setGeometry(288, 132, 90, 26);
    ordner_->setFont(stil::Schrift(12));
    connect(ordner_, &QPushButton::clicked, this, [this] {
        const QString o = QFileDialog::getExistingDirectory(this, QStringLiteral("Ordner wählen"), dir_);
        if (!o.isEmpty()) emit eingabe(QStringLiteral("Dir1"), o);
    });

    liste_ = new QListWidget(this);
    liste_->setObjectName(QStringLiteral("File1"));
    liste_->setGeometry(24, 162, 354, 196);
    liste_->setFont(stil::Schrift(14));
    connect(liste_, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* i) { emit eingabe(QStringLiteral("File1"), i->text()); });
    connect(liste_, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* i) {
        emit eingabe(QStringLiteral("File1"), i->text());
        emit klick(QStringLiteral("Command2"));
    });

    knopf("Command2", QRect(390, 70, 94, 34));
    knopf("Command1", QRect(390, 114, 94, 34));
    knopf("Save_End", QRect(24, 368, 354, 34));
}

void frmLaden::aktualisieren(const Bildschirm& b) {
    FensterAnsicht::aktualisieren(b);
    setWindowTitle(QString::fromStdString(Text(b, "Caption")));
    const bool laden = !Sichtbar(b, "Save_End");
    // Load mode: the name comes from the list only; the load button sits
    // under the cancel button.
    name_->setReadOnly(laden);
    if (QWidget* k2 = control("Command2")) k2->move(390, laden ? 114 : 70);
    if (QWidget* k1 = control("Command1")) k1->move(390, laden ? 70 : 114);
    const QString name = QString::fromStdString(Text(b, "txtDatei"));
    if (name_->text() != name) name_->setText(name);
    dir_ = QString::fromStdString(Text(b, "Dir1"));

    QStringList dateien;
    for (int k = 0;; ++k) {
        auto it = b.ctl.find("File1(" + std::to_string(k) + ")");
        if (it == b.ctl.end()) break;
        dateien << QString::fromStdString(it->second.text);
    }
    QStringList gezeigt;
    for (int k = 0; k < liste_->count(); ++k) gezeigt << liste_->item(k)->text();
    if (gezeigt != dateien) {
        liste_->clear();
        liste_->addItems(dateien);
    }
}

namespace {

std::unique_ptr<Spielsitzung> LeereSitzung(Einstellungen& cfg) {
    auto sitzung = std::make_unique<Spielsitzung>();
    // A loaded game reaches the record lists at its end as a new one does.
    sitzung->dienste(cfg);
    return sitzung;
}

void Hauptschirm(Spielsitzung& sitzung) {
    sitzung.fenster = std::make_unique<frmValdor>(sitzung.spiel);
    sitzung.fenster->anbinden(sitzung.dialog);
}

}  // namespace

std::unique_ptr<Spielsitzung> SpielstandSitzung(const std::string& pfad, Einstellungen& cfg, bool& beenden) {
    auto sitzung = LeereSitzung(cfg);
    const Ladeergebnis e = SpielstandLaden(sitzung->spiel, pfad, true);
    beenden = e.ausgang == Ladeausgang::Beenden;
    if (e.ausgang != Ladeausgang::Geladen) return nullptr;
    Hauptschirm(*sitzung);
    return sitzung;
}

std::unique_ptr<Spielsitzung> LadedialogZeigen(Einstellungen& cfg, bool& beenden) {
    beenden = false;
    auto sitzung = LeereSitzung(cfg);
    Spiel& s = sitzung->spiel;
    LadedialogOeffnen(s);
    frmLaden ansicht(*Spielstanddialog(s), nullptr);
    auto abgleichen = [&] {
        if (Bildschirm* b = Spielstanddialog(s)) ansicht.aktualisieren(*b);
        else ansicht.accept();
    };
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
    ansicht.aktualisieren(*Spielstanddialog(s));
    ansicht.exec();
    if (s.snap && s.snap->beenden && !s.g.Geladen) beenden = true;
    if (!s.g.Geladen) return nullptr;
    Hauptschirm(*sitzung);
    return sitzung;
}

bool LadenBildschirmfoto(bool speichern, const QString& datei, Einstellungen& cfg) {
    auto sitzung = LeereSitzung(cfg);
    Spiel& s = sitzung->spiel;
    if (speichern) {
        Einrichtung e;
        e.namen[0] = "Karl";
        e.laender[0] = "Bayern";
        NeuesSpiel(s, e);
        s.snap = std::make_shared<Schnappschuss>(SchnappschussAus(s));
        SpeicherdialogOeffnen(s);
        NameEingeben(s, "Meine Regentschaft");
    } else {
        LadedialogOeffnen(s);
        if (Bildschirm* b = Spielstanddialog(s); b && b->ctl.count("File1(0)")) DateiKlick(s, b->ctl["File1(0)"].text);
    }
    frmLaden ansicht(*Spielstanddialog(s), nullptr);
    ansicht.aktualisieren(*Spielstanddialog(s));
    ansicht.show();
    return ansicht.grab().save(datei);
}

}  // namespace valdor
