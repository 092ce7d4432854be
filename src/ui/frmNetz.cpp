/*
 * Puts a netz::Netzdialog model on screen. The constructor builds named labels, line edits and
 * buttons into three maps, and aktualisieren copies the model's control table (text, visibility,
 * enabled state, picture, focus, Timer1) onto them. Every input reaches the model first: clicks,
 * typing, Enter, the network signal and the timer. After that, folgen repaints and closes the
 * dialog once the model's result is no longer Offen. beschaeftigt_ keeps a second call out of the
 * model while one is running, so an event arriving during a box the model opens is dropped.
 * NetzDialogZeigen runs the dialog modally and hands out the session on acceptance.
 */
#include "ui/frmNetz.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QSvgRenderer>
#include <QShowEvent>
#include <QTimer>

#include "ui/BildFeld.h"
#include "ui/Dialogfenster.h"
#include "ui/Stil.h"

namespace valdor {

namespace {

constexpr int kBreite = 520;
constexpr int kRand = 22;

// Converts through QString::fromStdString, so the model's strings are read as UTF-8.
QString q(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

frmNetz::frmNetz(Schalendienste& d, netz::TcpTransport& t, const std::string& version, int port, QWidget* eltern)
    : QDialog(eltern, DialogFlags()), modell_(d, t, version, port) {
    setObjectName(QStringLiteral("frmNetz"));
    setModal(true);
    setFont(stil::Schrift(13));

    // Each label is registered under its object name, which must match the key the model uses in
    // its control table. aktualisieren skips labels the table lacks.
    auto label = [this](const char* name, const QRect& r, const QFont& f, Qt::Alignment a = Qt::AlignLeft | Qt::AlignVCenter) {
        auto* l = new QLabel(this);
        l->setObjectName(QLatin1String(name));
        l->setTextFormat(Qt::PlainText);
        l->setFont(f);
        l->setAlignment(a);
        l->setWordWrap(true);
        l->setGeometry(r);
        labels_[name] = l;
        return l;
    };
    auto text = [this](const char* name, const QRect& r) {
        auto* e = new QLineEdit(this);
        e->setObjectName(QLatin1String(name));
        e->setGeometry(r);
        texte_[name] = e;
        return e;
    };
    // Buttons are looked up with at() in aktualisieren and reject, so each name made here must
    // exist in the model's table.
    auto knopf = [this](const char* name, const QRect& r) {
        auto* b = new QPushButton(this);
        b->setObjectName(QLatin1String(name));
        b->setFont(stil::Schrift(13, true));
        b->setGeometry(r);
        b->setCursor(Qt::PointingHandCursor);
        // With autoDefault off no button becomes the dialog's default, so Return presses nothing
        // unless the event filter handles it in Text2.
        b->setAutoDefault(false);
        // klick receives the literal name, which is the key the model knows the button by.
        connect(b, &QPushButton::clicked, this, [this, name] { klick(name); });
        knoepfe_[name] = b;
        return b;
    };

    QLabel* kopf = label("lblU", QRect(kRand, 16, kBreite - 2 * kRand, 44), stil::Zierschrift(28), Qt::AlignCenter);
    QPalette rot = kopf->palette();
    rot.setColor(QPalette::WindowText, stil::Siegelrot);
    kopf->setPalette(rot);

    // Field column: a row's label runs from the margin to 8 px before x 230, and its field fills
    // the rest. For example feldB = 520 − 230 − 22 = 268.
    const int feldX = 230, feldB = kBreite - feldX - kRand;
    int y = 74;
    label("Label1", QRect(kRand, y, feldX - kRand - 8, 28), stil::Schrift(13, true));
    text("Text1", QRect(feldX, y, feldB, 28))->setReadOnly(true);
    y += 38;
    label("Label3", QRect(kRand, y, feldX - kRand - 8, 28), stil::Schrift(13, true));
    text("Text3", QRect(feldX, y, feldB, 28));
    y += 38;
    label("Label2", QRect(kRand, y, feldX - kRand - 8, 40), stil::Schrift(13, true));
    // Kept apart from texte_ because the event filter has to recognise this one edit.
    text2_ = text("Text2", QRect(feldX, y + 6, feldB, 28));
    // Installed once the box exists: the filter sees its clicks and Enter.
    text2_->installEventFilter(this);
    y += 54;
    label("Label4", QRect(kRand, y, kBreite - 2 * kRand, 22), stil::Schrift(12), Qt::AlignCenter);
    y += 34;

    imgV_ = new BildFeld(this);
    imgV_->setObjectName(QStringLiteral("imgV"));
    imgV_->setGeometry(kRand, y, 72, 72);
    label("lblV", QRect(kRand + 86, y, kBreite - 2 * kRand - 86, 46), stil::Schrift(14, true));
    label("lblV1", QRect(kRand + 86, y + 46, kBreite - 2 * kRand - 86, 40), stil::Schrift(12));
    y += 98;

    // Three 148-px buttons across 476 px of inner width leave two gaps of (476 − 444) / 2 = 16 px.
    // Command1 sits at the right edge and is also what reject presses.
    const int knopfB = 148, abstand = (kBreite - 2 * kRand - 3 * knopfB) / 2;
    knopf("Command2", QRect(kRand, y, knopfB, 34));
    knopf("Command3", QRect(kRand + knopfB + abstand, y, knopfB, 34));
    knopf("Command1", QRect(kBreite - kRand - knopfB, y, knopfB, 34));
    // The height follows the last row: the buttons' top y, their 34 px, and the bottom margin.
    setFixedSize(kBreite, y + 34 + kRand);
    // Parented to the dialog. When the picture file fails to load, paintEvent falls back to the
    // plain dialog ground.
    grund_ = new QSvgRenderer(BildDatei(QStringLiteral("netz_grund")), this);

    // textEdited fires only on user edits, not on setText. aktualisieren can therefore write the
    // model's text back without echoing it into Eingabe.
    for (auto& [name, e] : texte_) {
        const std::string n = name;
        connect(e, &QLineEdit::textEdited, this, [this, n](const QString& t) {
            modell_.Eingabe(n, t.toStdString());
            aktualisieren();
        });
    }
    // Each signal of the transport lets the model read the network through nachsehen.
    connect(&t, &netz::TcpTransport::regung, this, [this] { nachsehen(); });
    // Single-shot: after each timeout the model decides through its timer table whether
    // aktualisieren starts Timer1 again.
    timer1_ = new QTimer(this);
    timer1_->setSingleShot(true);
    connect(timer1_, &QTimer::timeout, this, [this] {
        modell_.Zeitgeber("Timer1");
        folgen();
    });
    aktualisieren();
}

frmNetz::~frmNetz() = default;

// Returns null for any name not shown here, so an empty or unknown focus request changes nothing.
QWidget* frmNetz::control(const std::string& name) const {
    if (auto it = labels_.find(name); it != labels_.end()) return it->second;
    if (auto it = texte_.find(name); it != texte_.end()) return it->second;
    if (auto it = knoepfe_.find(name); it != knoepfe_.end()) return it->second;
    if (name == "imgV") return imgV_;
    return nullptr;
}

void frmNetz::aktualisieren() {
    const Bildschirm& b = modell_.screen();
    // at() requires the table to hold an entry named frmNetz for the window title.
    setWindowTitle(q(b.ctl.at("frmNetz").text));
    for (auto& [name, l] : labels_) {
        const auto it = b.ctl.find(name);
        if (it == b.ctl.end()) continue;
        l->setText(q(it->second.text));
        l->setVisible(it->second.sichtbar);
    }
    for (auto& [name, e] : texte_) {
        const Steuerelement& c = b.ctl.at(name);
        // The text is replaced only when it differs. This keeps the cursor where the user is
        // typing when the model returns the same text.
        if (e->text() != q(c.text)) e->setText(q(c.text));
        e->setEnabled(c.aktiv);
    }
    for (auto& [name, k] : knoepfe_) {
        const Steuerelement& c = b.ctl.at(name);
        k->setText(q(c.text));
        k->setVisible(c.sichtbar);
        k->setEnabled(c.aktiv);
    }
    imgV_->setBild(q(b.ctl.at("imgV").bild));
    const auto t = b.timer.find("Timer1");
    const bool an = t != b.timer.end() && t->second.an;
    // A running Timer1 is not restarted on each refresh, so its interval keeps counting from its
    // first start.
    if (an && !timer1_->isActive()) timer1_->start(t->second.intervallMs);
    if (!an) timer1_->stop();
    // The control to focus comes from the model after every refresh; a name control() does not
    // know leaves focus where it is.
    const std::string fokus = modell_.FokusNehmen();
    if (QWidget* w = control(fokus)) w->setFocus();
}

// A Start result accepts, and NetzDialogZeigen then takes the session. Any other closing result
// calls QDialog::reject directly, bypassing this class's reject, which would press Command1 again.
void frmNetz::folgen() {
    aktualisieren();
    if (modell_.ergebnis() != netz::Netzdialog::Ergebnis::Offen) {
        if (modell_.ergebnis() == netz::Netzdialog::Ergebnis::Start) accept();
        else QDialog::reject();
    }
}

void frmNetz::klick(const char* name) {
    // A click that arrives while the model is busy is dropped, not queued.
    if (beschaeftigt_) return;
    beschaeftigt_ = true;
    modell_.Klick(name);
    // The flag is cleared before folgen, because closing or refreshing may itself lead to further
    // input.
    beschaeftigt_ = false;
    folgen();
}

void frmNetz::nachsehen() {
    // A box of the dialog is open: its rules run on after it.
    if (beschaeftigt_) return;
    beschaeftigt_ = true;
    modell_.Nachsehen();
    beschaeftigt_ = false;
    folgen();
}

// Escape and the close box only act as a click on Command1 while it is visible and enabled;
// otherwise the dialog stays open.
void frmNetz::reject() {
    // Escape and the window's close: "&Abbruch", while it may be pressed.
    const QPushButton* abbruch = knoepfe_.at("Command1");
    if (abbruch->isVisible() && abbruch->isEnabled()) klick("Command1");
}

bool frmNetz::eventFilter(QObject* o, QEvent* e) {
    QLineEdit* text2 = text2_;
    // The press is not consumed, so the edit still takes focus and places its cursor after the
    // model has been told.
    if (o == text2 && e->type() == QEvent::MouseButtonPress && text2->isEnabled()) {
        modell_.TextKlick("Text2");
        aktualisieren();
    }
    if (o == text2 && e->type() == QEvent::KeyPress) {
        const auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            if (!beschaeftigt_) {
                beschaeftigt_ = true;
                modell_.Enter("Text2");
                beschaeftigt_ = false;
                folgen();
            }
            // Return and Enter in Text2 are consumed even while busy, so they never reach
            // QDialog's key handling.
            return true;
        }
    }
    return QDialog::eventFilter(o, e);
}

void frmNetz::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // Spontaneous shows, such as restoring a minimised window, neither re-centre nor repeat the
    // first-show step.
    if (e->spontaneous()) return;
    UeberBesitzerZentrieren(*this);
    if (gezeigt_) return;
    gezeigt_ = true;
    // Once it is on the screen: the message of a computer without network.
    QTimer::singleShot(0, this, [this] {
        modell_.Aktiviert();
        aktualisieren();
    });
}

void frmNetz::paintEvent(QPaintEvent*) {
    QPainter p(this);
    if (grund_ && grund_->isValid()) {
        p.setRenderHint(QPainter::Antialiasing);
        grund_->render(&p, QRectF(rect()));
    } else {
        stil::DialogGrund(p, rect());
    }
}

// The dialog lives on this stack frame. log and debug are set before exec so the model has them
// from its first event.
std::unique_ptr<netz::Netzsitzung> NetzDialogZeigen(QWidget* eltern, Schalendienste& d, netz::TcpTransport& t,
                                                    const std::string& version, int port, Logbuch* log,
                                                    bool debug) {
    frmNetz f(d, t, version, port, eltern);
    f.modell().log = log;
    f.modell().debug = debug;
    // Only an accepted dialog yields a session; Escape, Abbruch and any other ending return null.
    if (f.exec() != QDialog::Accepted) return nullptr;
    return f.modell().sitzungNehmen();
}

}  // namespace valdor
