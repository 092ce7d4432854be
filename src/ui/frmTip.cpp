/*
 * The tip-of-the-day dialog shows what its model Tipfenster's screen table holds, forwards each
 * press to the model under a control name, and then redraws from the table. The buttons, the check
 * box, the box's label (through the event filter), the close box and Escape all become Klick
 * calls. The dialog closes once the model reports itself hidden. The file also supplies the
 * default shell services: opening file and web addresses, and checking and reading files in the
 * program folder. TippsZeigen fills in the missing services, adds a random source if none was
 * given, and runs the dialog modally only when the model agrees to open.
 */
#include "ui/frmTip.h"

#include <QCheckBox>
#include <QDesktopServices>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QShowEvent>
#include <QUrl>
#include <optional>

#include "core/Zufall.h"
#include "persistence/Dateien.h"
#include "persistence/Pfade.h"
#include "turn/Tipps.h"
#include "ui/Dialogfenster.h"
#include "ui/Stil.h"

namespace valdor {

namespace {

// Fixed layout in pixels; only the width may grow, to fit the title (see the constructor).
constexpr int kBreite = 440;
constexpr int kHoehe = 276;
constexpr int kRand = 20;
constexpr int kKnopfH = 32;

QString Q(const std::string& s) { return QString::fromStdString(s); }

// The window's own rules win over those of the window that opens it.
const char* const kStil = R"(
QLabel { font-family: "DejaVu Sans"; font-size: 13px; font-weight: normal; font-style: normal; color: #3a2a1a;
  background: transparent; border: none; padding: 0; }
QLabel#Label1 { font-family: "DejaVu Serif"; font-size: 20px; font-weight: bold; color: #86221c; }
QLabel#lblTipText { font-size: 15px; background: #fffbec; border: 1px solid #b8944a; border-radius: 8px;
  padding: 10px 12px; }
)";

}  // namespace

frmTip::frmTip(Tipfenster& modell, QWidget* eltern)
    : QDialog(eltern, DialogFlags() | Qt::WindowStaysOnTopHint), m_(modell) {
    setObjectName(QStringLiteral("frmTip"));
    setModal(true);
    setStyleSheet(QString::fromUtf8(kStil) + QString::fromUtf8(stil::DialogKnopfStil));
    setFont(stil::Schrift(13));
    // The width is the larger of 440 and the title's width, so the geometry below works from
    // width(), not kBreite.
    setFixedSize(qMax(kBreite, TitelBreite(QStringLiteral("Tips und Tricks"))), kHoehe);

    ueberschrift_ = new QLabel(this);
    ueberschrift_->setObjectName(QStringLiteral("Label1"));
    ueberschrift_->setFont(stil::Zierschrift(20));
    QPalette rot = ueberschrift_->palette();
    rot.setColor(QPalette::WindowText, stil::Siegelrot);
    ueberschrift_->setPalette(rot);
    ueberschrift_->setGeometry(kRand, 14, width() - 2 * kRand, 30);

    text_ = new QLabel(this);
    text_->setObjectName(QStringLiteral("lblTipText"));
    text_->setTextFormat(Qt::PlainText);
    text_->setWordWrap(true);
    text_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    text_->setFont(stil::Schrift(15));
    text_->setGeometry(kRand, 52, width() - 2 * kRand, 128);

    // The box with its label on a line of their own under the tip, the
    // buttons at the bottom right.
    const int hakenY = 52 + 128 + 10;
    // The buttons' top: 276 - 20 - 32 = 224, which leaves a margin of kRand under them.
    const int untenY = kHoehe - kRand - kKnopfH;
    haken_ = new QCheckBox(this);
    haken_->setObjectName(QStringLiteral("chkLoadTipsAtStartup"));
    haken_->setGeometry(kRand, hakenY + 1, 20, 20);
    haken_->setCursor(Qt::PointingHandCursor);
    hakenText_ = new QLabel(this);
    hakenText_->setObjectName(QStringLiteral("Label2"));
    hakenText_->setBuddy(haken_);
    hakenText_->setCursor(Qt::PointingHandCursor);
    hakenText_->setFont(stil::Schrift(13));
    hakenText_->setGeometry(kRand + 26, hakenY, width() - 2 * kRand - 26, 22);
    // Clicking a buddy label does not toggle the box by itself; the filter turns a left release on
    // it into a "Label2" click.
    hakenText_->installEventFilter(this);

    naechster_ = new QPushButton(this);
    naechster_->setObjectName(QStringLiteral("cmdNextTip"));
    ok_ = new QPushButton(this);
    ok_->setObjectName(QStringLiteral("cmdOK"));
    ok_->setDefault(true);
    ok_->setAutoDefault(true);
    ok_->setGeometry(width() - kRand - 90, untenY, 90, kKnopfH);
    // With a width of 440, OK starts at 330 and the next-tip button 10 pixels to its left, at 198.
    naechster_->setGeometry(ok_->x() - 10 - 122, untenY, 122, kKnopfH);
    for (QPushButton* b : {naechster_, ok_}) {
        b->setFont(stil::Schrift(13, true));
        b->setCursor(Qt::PointingHandCursor);
        const std::string name = b->objectName().toStdString();
        // The name is copied into each lambda, so each button forwards its own control name.
        connect(b, &QPushButton::clicked, this, [this, name] { klick(name); });
    }
    // The box takes its state from the table: a click is forwarded, not kept.
    connect(haken_, &QCheckBox::clicked, this, [this] { klick("chkLoadTipsAtStartup"); });

    // The dialog is not visible yet, so the accept() at the end of aktualisieren cannot fire here.
    aktualisieren();
    ok_->setFocus();
}

void frmTip::aktualisieren() {
    const Bildschirm& b = m_.screen();
    setWindowTitle(Q(b.ctl.at("frmTip").text));
    ueberschrift_->setText(Q(b.ctl.at("Label1").text));
    QString tip = Q(b.ctl.at("lblTipText").text);
    // Tip texts may carry CRLF line breaks; the plain-text label gets single newlines instead.
    text_->setText(tip.replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    hakenText_->setText(Q(b.ctl.at("Label2").text));
    // The box is reset from the model after every click, so it shows the model's value and not
    // Qt's own toggle.
    haken_->setChecked(m_.angehakt());
    ok_->setText(Q(b.ctl.at("cmdOK").text));
    naechster_->setText(Q(b.ctl.at("cmdNextTip").text));
    // The dialog is accepted only while it is shown; updates before it opens leave it alone.
    if (!m_.sichtbar() && isVisible()) accept();
}

void frmTip::klick(const std::string& name) {
    m_.Klick(name);
    aktualisieren();
}

void frmTip::reject() {
    // The close box and Escape are the cancel button cmdOK.
    m_.Klick("cmdOK");
    QDialog::reject();
}

bool frmTip::eventFilter(QObject* o, QEvent* e) {
    if (o == hakenText_ && e->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton) {
        klick("Label2");
        // Consuming the release keeps the label from handling the click a second time.
        return true;
    }
    return QDialog::eventFilter(o, e);
}

void frmTip::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // A show from the window system, such as a restore, keeps the dialog's place; only the
    // program's own show centres it.
    if (!e->spontaneous()) UeberBesitzerZentrieren(*this);
}

void frmTip::paintEvent(QPaintEvent*) {
    QPainter p(this);
    stil::DialogGrund(p, rect());
}

// ------------------------------------------------------------------ services

bool HilfeAdresseOeffnen(const std::string& adresse) {
    const QUrl url(QString::fromStdString(adresse), QUrl::TolerantMode);
    if (!url.isValid()) return false;
    const QString schema = url.scheme();
    // A file address needs a local path and a web address needs a host; any other scheme is
    // refused.
    if (schema == QLatin1String("file")) {
        if (url.toLocalFile().isEmpty()) return false;
    } else if (schema == QLatin1String("http") || schema == QLatin1String("https")) {
        if (url.host().isEmpty()) return false;
    } else {
        return false;
    }
    return QDesktopServices::openUrl(url);
}

void SchalendiensteErgaenzen(Schalendienste& d) {
    // Only services the caller left empty are filled; a caller's own stay in place.
    if (!d.browser) d.browser = HilfeAdresseOeffnen;
    if (!d.vorhanden)
        d.vorhanden = [](const std::string& name) {
            return QFileInfo::exists(ProgrammOrdner() + QLatin1Char('/') + QString::fromStdString(name));
        };
    if (!d.textdatei)
        d.textdatei = [](const std::string& name, std::vector<std::string>& zeilen) {
            return TextdateiLesen(ProgrammOrdner() + QLatin1Char('/') + QString::fromStdString(name), zeilen);
        };
}

bool TippsZeigen(QWidget* eltern, Schalendienste& dienste, bool ausKurzhilfe) {
    // The services are filled on a copy, so the caller's dienste stay unchanged.
    Schalendienste d = dienste;
    SchalendiensteErgaenzen(d);
    // The local random source lives until the function returns, which covers the modal exec() that
    // uses it through d.
    std::optional<Zufall> eigene;
    if (!d.zufall) d.zufall = &eigene.emplace();
    Tipfenster modell(d);
    // When Oeffnen fails, no window is built and the caller gets false.
    if (!modell.Oeffnen(ausKurzhilfe)) return false;
    frmTip fenster(modell, eltern);
    fenster.exec();
    return true;
}

}  // namespace valdor
