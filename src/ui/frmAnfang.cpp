/*
 * Runs the start screen where up to four players are set up, each with a count, a name, a gender,
 * a portrait, a shield, a land, human or computer, and a strength, together with the difficulty,
 * three switches, the records and the help. bauen creates the widgets once, and verbinden wires
 * each one to a call on the Anfang object anfang_. After nearly every call, aktualisieren copies
 * text, enabled, visible and checked state from anfang_.screen().ctl and anfang_'s getters back
 * into the widgets, with signals blocked. A ticker timer drives anfang_'s title ticker. In a
 * network game a second timer polls the session, runs anfang_'s ready and copy ticks and reacts to
 * the start result. The dialog ends by accept on a started game, by reject when it is to end, or
 * by anfang_'s verbergen hook hiding it. SpielEinrichten runs it modally and turns the outcome
 * into an optional result.
 */
#include "ui/frmAnfang.h"
#include "ui/RekordForm.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QCoreApplication>
#include <QEnterEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHash>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QRandomGenerator>
#include <QPainterPath>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QStyle>
#include <QSvgRenderer>
#include <QTimer>
#include <QVBoxLayout>

#include "core/Einstellungen.h"
#include "core/Spielerdialog.h"
#include "net/Sitzung.h"
#include "persistence/Pfade.h"
#include "ui/frmMB.h"
#include "ui/Dialogfenster.h"
#include "ui/frmHilfe.h"
#include "ui/Stil.h"

namespace valdor {

namespace {

// Fixed pixel sizes of a row's portrait, its shield and a picture in the portrait chooser.
constexpr QSize kKopfGroesse{62, 74};
constexpr QSize kShieldGroesse{46, 55};
constexpr QSize kWahlGroesse{70, 84};

// Converts through QString::fromStdString, so the std::string is read as UTF-8.
QString Q(const std::string& s) { return QString::fromStdString(s); }

// Pictures are drawn often (hover, chooser); each file is parsed once. The
// renderers belong to the application and leave the cache with it.
QSvgRenderer* Renderer(const std::string& name) {
    // Keyed by picture name. A file that fails to load is stored as nullptr, so it is not opened
    // again on every paint.
    static QHash<QString, QSvgRenderer*> cache;
    const QString key = Q(name);
    auto it = cache.find(key);
    if (it != cache.end()) return it.value();
    // Parented to the application object, so the renderer is deleted when the application is.
    auto* r = new QSvgRenderer(ProgrammOrdner() + QStringLiteral("/pictures/") + key + QStringLiteral(".svg"),
                               QCoreApplication::instance());
    if (!r->isValid()) {
        delete r;
        r = nullptr;
    } else {
        // Drops the entry when the renderer is destroyed, so the cache never hands out a deleted
        // pointer.
        QObject::connect(r, &QObject::destroyed, [key] { cache.remove(key); });
    }
    cache.insert(key, r);
    return r;
}

// The round gilt "?" that the help button's caption leaves room for.
QIcon Fragezeichen() {
    // A 40x40 transparent pixmap. The gradient's light centre sits up and left of the middle to
    // give a raised gold look.
    QPixmap pm(40, 40);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    QRadialGradient g(QPointF(15, 13), 22);
    g.setColorAt(0, QColor(0xff, 0xf4, 0xb0));
    g.setColorAt(0.6, stil::Gold);
    g.setColorAt(1, stil::GoldDunkel);
    p.setBrush(g);
    p.setPen(QPen(QColor(0x5a, 0x3c, 0x08), 2));
    p.drawEllipse(QRectF(2, 2, 36, 36));
    QFont f(QStringLiteral("DejaVu Serif"));
    f.setPixelSize(26);
    f.setBold(true);
    p.setFont(f);
    p.setPen(stil::Siegelrot);
    p.drawText(QRectF(2, 1, 36, 36), Qt::AlignCenter, QStringLiteral("?"));
    return QIcon(pm);
}

// Most rules select by object name: Tafel panels, Ueberschrift headings, Label3, lblW, Anzahl and
// cmdWeiter. The rule for the combo box's gesperrt property only takes effect after the repolish
// done in aktualisieren.
const char* const kStil = R"(
QDialog#frmAnfang { font-family: "DejaVu Sans"; font-size: 13px; color: #3a2a1a; }
QFrame#Tafel { background: rgba(255, 251, 236, 175); border: 1px solid #b8944a; border-radius: 10px; }
QLabel#Ueberschrift { font-family: "DejaVu Serif"; font-size: 14px; font-weight: bold; color: #5a3a1a; }
QLabel#Label3 { font-family: "DejaVu Serif"; font-size: 17px; font-weight: bold; color: #86221c; }
QLabel#lblW { font-family: "DejaVu Serif"; font-size: 14px; font-style: italic; color: #86221c; }
QLineEdit, QComboBox {
  background: #fffdf4; border: 1px solid #8a6a3a; border-radius: 4px; padding: 4px 7px; color: #3a2a1a;
  selection-background-color: #d6b056; selection-color: #2a1a0a; font-size: 14px; min-height: 20px; }
QLineEdit:focus, QComboBox:focus { border: 2px solid #9a742a; padding: 3px 6px; }
QLineEdit:disabled, QComboBox:disabled { background: #efe4c8; color: #a08e70; border-color: #c8b48a; }
QComboBox[gesperrt="true"]:disabled { background: #f3e2b0; color: #3a2a1a; border: 1px solid #9a742a;
  font-weight: bold; }
QComboBox QAbstractItemView { background: #fffdf4; color: #3a2a1a; selection-background-color: #d6b056;
  selection-color: #2a1a0a; border: 1px solid #8a6a3a; }
QRadioButton { color: #3a2a1a; spacing: 5px; font-size: 14px; }
QRadioButton:disabled { color: #b0a080; }
QRadioButton#Anzahl { font-family: "DejaVu Serif"; font-size: 14px; padding: 4px 6px; }
QPushButton {
  background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #fffbea, stop:1 #efdcae);
  border: 1px solid #8a6a3a; border-radius: 5px; padding: 6px 12px; color: #3a2a1a; font-size: 13px; }
QPushButton:hover { border-color: #86221c; }
QPushButton:pressed { background: #e6d29e; }
QPushButton:disabled { color: #b0a080; border-color: #c8b48a; background: #efe4c8; }
QPushButton:checked {
  background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #f6e3a0, stop:1 #d6b056);
  border: 1px solid #6a4a1a; font-weight: bold; }
QPushButton#cmdWeiter {
  background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #b24632, stop:1 #7a1c16);
  color: #fff6dc; border: 2px solid #d6b056; border-radius: 8px; padding: 9px 34px;
  font-family: "DejaVu Serif"; font-size: 17px; font-weight: bold; }
QPushButton#cmdWeiter:hover { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #c45440, stop:1 #86221c); }
QPushButton#cmdWeiter:pressed { background: #6a1812; }
QSlider::groove:horizontal { height: 6px; border-radius: 3px; border: 1px solid #8a6a3a;
  background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 #8ab060, stop:0.5 #e6c060, stop:1 #b03a2a); }
QSlider::handle:horizontal { width: 16px; height: 20px; margin: -8px 0; border-radius: 4px;
  border: 1px solid #5a3c08; background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #fff4b0, stop:1 #c08a20); }
QToolTip { background: #fff6d8; color: #3a2a1a; border: 1px solid #9a742a; padding: 3px; }
)";

// A frame named Tafel, so the stylesheet gives it the translucent rounded panel look.
QFrame* Brett(QWidget* parent) {
    auto* f = new QFrame(parent);
    f->setObjectName(QStringLiteral("Tafel"));
    return f;
}

QLabel* Ueberschrift(const QString& text, QWidget* parent) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(QStringLiteral("Ueberschrift"));
    return l;
}

}  // namespace

// ------------------------------------------------------------------ pictures

AnfangBild::AnfangBild(QWidget* parent) : QWidget(parent) {
    setCursor(Qt::PointingHandCursor);
    setAttribute(Qt::WA_Hover);
}

void AnfangBild::setBild(const std::string& name) {
    // Skips the repaint when the picture does not change, since aktualisieren sets every picture
    // on each refresh.
    if (name == name_) return;
    name_ = name;
    update();
}

void AnfangBild::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r = rect();
    // The glow shows only while the pointer is over the picture and the picture is enabled.
    if (hover_ && isEnabled()) {
        QRadialGradient g(r.center(), r.width() * 0.7);
        g.setColorAt(0, QColor(255, 240, 170, 200));
        g.setColorAt(1, QColor(255, 240, 170, 0));
        p.setBrush(g);
        p.setPen(Qt::NoPen);
        p.drawRoundedRect(r, 8, 8);
    }
    // The pictures are drawn 5:6; keep that inside any widget size.
    QSizeF s(r.width(), r.width() * 1.2);
    if (s.height() > r.height()) s = QSizeF(r.height() / 1.2, r.height());
    const QRectF ziel(r.center().x() - s.width() / 2, r.center().y() - s.height() / 2, s.width(), s.height());
    // With no loadable picture, a dark parchment rounded box with a gold edge is drawn in its
    // place.
    if (QSvgRenderer* svg = Renderer(name_)) {
        svg->render(&p, ziel.adjusted(2, 2, -2, -2));
    } else {
        p.setPen(QPen(stil::GoldDunkel, 2));
        p.setBrush(stil::PergamentDunkel);
        p.drawRoundedRect(ziel.adjusted(3, 3, -3, -3), 6, 6);
    }
}

void AnfangBild::mouseReleaseEvent(QMouseEvent* e) {
    // A release outside the widget does not count, so dragging off the picture cancels the click.
    if (rect().contains(e->position().toPoint())) emit geklickt();
}

void AnfangBild::enterEvent(QEnterEvent*) {
    hover_ = true;
    update();
}

void AnfangBild::leaveEvent(QEvent*) {
    hover_ = false;
    update();
}

// As a popup frame it closes when the user clicks elsewhere, and WA_DeleteOnClose deletes it once
// closed.
KopfWahl::KopfWahl(bool weiblich, QWidget* parent) : QFrame(parent, Qt::Popup) {
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("KopfWahl"));
    setStyleSheet(QStringLiteral("QFrame#KopfWahl { background: #f4e8c8; border: 2px solid #9a742a; "
                                 "border-radius: 6px; }"));
    auto* lay = new QHBoxLayout(this);
    lay->setContentsMargins(8, 8, 8, 8);
    lay->setSpacing(6);
    // Female portraits are kopf4 to kopf7, male ones kopf0 to kopf3.
    const int erstes = weiblich ? 4 : 0;
    for (int k = 0; k < 4; ++k) {
        auto* b = new AnfangBild(this);
        b->setFixedSize(kWahlGroesse);
        b->setBild("kopf" + std::to_string(erstes + k));
        // The callback gets the absolute portrait number, for example 4 + 2 = 6 for the third
        // female picture, and the chooser then closes.
        connect(b, &AnfangBild::geklickt, this, [this, erstes, k] {
            if (gewaehlt) gewaehlt(erstes + k);
            close();
        });
        lay->addWidget(b);
        bilder_[static_cast<std::size_t>(k)] = b;
    }
}

// ------------------------------------------------------------------ the screen

frmAnfang::frmAnfang(Spielerdialog& ui, Einstellungen* cfg, QWidget* parent, netz::Netzsitzung* netz)
    : QDialog(parent), anfang_(ui, cfg, netz), netz_(netz) {
    setObjectName(QStringLiteral("frmAnfang"));
    setWindowFlags(DialogFlags());
    setStyleSheet(QString::fromUtf8(kStil));
    bauen();
    verbinden();
    // Hiding a QDialog that runs in exec also returns from exec, without accept or reject.
    // SpielEinrichten tells this case apart from the others afterwards.
    anfang_.verbergen = [this] { hide(); };
    // The computer rulers' names start at another place of the list each time.
    anfang_.namensVersatz = static_cast<int>(QRandomGenerator::global()->bounded(12));
    rekordListen_.browser = RekordAdresseOeffnen;
    anfang_.rekorde = &rekordListen_;
    // "&Hilfe nötig?": the short help over this screen.
    anfang_.hilfeZeigen = [this, &ui, cfg] {
        Schalendienste d;
        d.ui = &ui;
        d.cfg = cfg;
        KurzhilfeZeigen(this, d);
    };
    // The widgets are filled in before the size is taken, so sizeHint measures the real texts;
    // after that the window size is fixed.
    aktualisieren();
    setFixedSize(sizeHint());

    ticker_ = new QTimer(this);
    // The first tick waits TICKER_START_MS, and each timeout switches to TICKER_MS. The timer
    // stops once TickerSchritt returns false, and every tick copies the ticker's text into the
    // window title.
    ticker_->setInterval(Anfang::TICKER_START_MS);
    connect(ticker_, &QTimer::timeout, this, [this] {
        ticker_->setInterval(Anfang::TICKER_MS);
        if (!anfang_.TickerSchritt()) ticker_->stop();
        setWindowTitle(Q(anfang_.screen().ctl.at("frmAnfang").text));
    });
    ticker_->start();

    if (netz_) {
        // The session gets a pointer to anfang_. The destructor takes it back, so the session does
        // not keep it past this dialog.
        netz_->setAnfang(&anfang_);
        netzTakt_ = new QTimer(this);
        netzTakt_->setInterval(Anfang::BEREIT_MS);
        connect(netzTakt_, &QTimer::timeout, this, [this] { netzTakt(); });
        netzTakt_->start();
    }
}

frmAnfang::~frmAnfang() {
    if (netz_) netz_->setAnfang(nullptr);
}

void frmAnfang::netzTakt() {
    // A box of this screen is open: its rules go on after it.
    if (netzBeschaeftigt_ || !isVisible()) return;
    netzBeschaeftigt_ = true;
    netz_->Nachsehen();
    if (netz_->beendet()) {
        netzTakt_->stop();
        // The game cannot begin without every player: the program ends.
        const std::string text = netz_->endeart() == netz::Endeart::Gastgeber
                                     ? "Das Netzwerkspiel wurde leider beendet!\r\n" + netz_->endeText()
                                     : "Das Netzwerkspiel wurde beendet,\r\nda ein Spieler ausgestiegen ist!";
        // A modal box; the flag stays set until it is answered.
        frmMB box(Q(text), QStringLiteral("Achtung!"), false, QStringLiteral("&OK"), this);
        box.zeigen();
        netzBeschaeftigt_ = false;
        beendenOhneFrage();
        return;
    }
    // anfang_ makes a copy tick every KOPIE_MS / BEREIT_MS ticks; for example, with a ratio of 4,
    // on ticks 4, 8, 12 and so on.
    if (++takte_ % (Anfang::KOPIE_MS / Anfang::BEREIT_MS) == 0) anfang_.KopieTick();
    Anfang::Ergebnis r = Anfang::Ergebnis::Warten;
    if (anfang_.bereitLaeuft()) r = anfang_.BereitTick();
    // A start result from the session overrides the result of the ready tick.
    if (netz_->startErgebnis()) r = *netz_->startErgebnis();
    // Cleared before the refresh and ergebnis, because ergebnis can close the dialog.
    netzBeschaeftigt_ = false;
    aktualisieren();
    ergebnis(r);
}

// Begonnen stops the network timer and accepts; Beenden ends without asking; any other result
// leaves the screen open.
void frmAnfang::ergebnis(Anfang::Ergebnis r) {
    if (r == Anfang::Ergebnis::Begonnen) {
        if (netzTakt_) netzTakt_->stop();
        schliessenErlaubt_ = true;
        accept();
    } else if (r == Anfang::Ergebnis::Beenden) {
        beendenOhneFrage();
    }
}

// The window has three bands: the player panel (count buttons, a rule, then a 4x7 grid of rows),
// the settings panel and the bottom row with lblW and cmdWeiter.
void frmAnfang::bauen() {
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(22, 18, 22, 16);
    root->setSpacing(12);

    // Players: count, then one row each.
    auto* spieler = Brett(this);
    auto* sl = new QVBoxLayout(spieler);
    sl->setContentsMargins(14, 12, 14, 12);
    sl->setSpacing(8);
    auto* anzahl = new QHBoxLayout;
    anzahl->setSpacing(10);
    auto* anzahlGruppe = new QButtonGroup(this);
    for (int n = 0; n < 4; ++n) {
        auto* o = new QRadioButton(this);
        o->setObjectName(QStringLiteral("Anzahl"));
        // Button ids 1 to 4 equal the player counts.
        anzahlGruppe->addButton(o, n + 1);
        anzahl->addWidget(o);
        option_[static_cast<std::size_t>(n)] = o;
    }
    anzahl->addStretch();
    sl->addLayout(anzahl);

    auto* linie = new QFrame(this);
    linie->setFrameShape(QFrame::HLine);
    linie->setStyleSheet(QStringLiteral("color: #c8a860;"));
    sl->addWidget(linie);

    auto* zeilen = new QGridLayout;
    zeilen->setHorizontalSpacing(10);
    zeilen->setVerticalSpacing(6);
    for (int n = 0; n < 4; ++n) {
        const auto i = static_cast<std::size_t>(n);
        kopf_[i] = new AnfangBild(this);
        kopf_[i]->setFixedSize(kKopfGroesse);
        kopf_[i]->setToolTip(QStringLiteral("Bildnis wählen"));
        shield_[i] = new AnfangBild(this);
        shield_[i]->setFixedSize(kShieldGroesse);
        text_[i] = new QLineEdit(this);
        text_[i]->setMinimumWidth(160);
        // The event filter lets anfang_ see focus, clicks and keys of the name fields before the
        // field does.
        text_[i]->installEventFilter(this);
        mwGruppe_[i] = new QButtonGroup(this);
        auto* mw = new QHBoxLayout;
        mw->setSpacing(8);
        for (int k = 0; k < 2; ++k) {
            auto* r = new QRadioButton(this);
            // Id 0 is the male choice (see Geschlecht(row, id == 0)). mw_ holds row n's pair at 2n
            // and 2n + 1, for example 4 and 5 for the third row.
            mwGruppe_[i]->addButton(r, k);
            mw->addWidget(r);
            mw_[static_cast<std::size_t>(2 * n + k)] = r;
        }
        combo_[i] = new QComboBox(this);
        combo_[i]->setMinimumWidth(140);
        // The placeholder shows whenever the current index is -1.
        combo_[i]->setPlaceholderText(Q(Anfang::LAND_WAEHLEN));
        art_[i] = new QPushButton(this);
        art_[i]->setObjectName(QStringLiteral("Art"));
        art_[i]->setCheckable(true);
        // Not auto-default, so pressing Enter does not trigger these buttons; the same applies to
        // all buttons here, cmdWeiter included.
        art_[i]->setAutoDefault(false);
        art_[i]->setFixedWidth(96);
        staerke_[i] = new QComboBox(this);
        staerke_[i]->setObjectName(QStringLiteral("Staerke"));
        for (const std::string& st : Anfang::STAERKEN) staerke_[i]->addItem(Q(st));
        staerke_[i]->setFixedWidth(92);
        // The row keeps its height whether the strength shows or not.
        QSizePolicy halten = staerke_[i]->sizePolicy();
        halten.setRetainSizeWhenHidden(true);
        staerke_[i]->setSizePolicy(halten);
        zeilen->addWidget(kopf_[i], n, 0);
        zeilen->addWidget(shield_[i], n, 1);
        zeilen->addWidget(text_[i], n, 2);
        zeilen->addLayout(mw, n, 3);
        zeilen->addWidget(combo_[i], n, 4);
        zeilen->addWidget(art_[i], n, 5);
        zeilen->addWidget(staerke_[i], n, 6);
    }
    sl->addLayout(zeilen);
    root->addWidget(spieler);

    // Settings of the game, in a band under the players: the difficulty,
    // the three switches, the records and the help.
    auto* einst = Brett(this);
    auto* el = new QHBoxLayout(einst);
    el->setContentsMargins(16, 10, 16, 12);
    el->setSpacing(18);
    auto* grad = new QVBoxLayout;
    grad->setSpacing(6);
    grad->addWidget(Ueberschrift(QStringLiteral("Schwierigkeitsgrad"), this), 0, Qt::AlignHCenter);
    slider_ = new QSlider(Qt::Horizontal, this);
    // Six steps, 0 to 5, each one page step.
    slider_->setRange(0, 5);
    slider_->setPageStep(1);
    slider_->setTickPosition(QSlider::TicksBelow);
    slider_->setTickInterval(1);
    slider_->setFixedWidth(190);
    grad->addWidget(slider_, 0, Qt::AlignHCenter);
    label3_ = new QLabel(this);
    label3_->setObjectName(QStringLiteral("Label3"));
    label3_->setAlignment(Qt::AlignCenter);
    grad->addWidget(label3_);
    grad->addStretch();
    el->addLayout(grad);
    auto* schalter = new QVBoxLayout;
    schalter->setSpacing(6);
    endlos_ = new QPushButton(this);
    gegner_ = new QPushButton(this);
    hilfe_ = new QPushButton(this);
    for (QPushButton* b : {endlos_, gegner_, hilfe_}) {
        b->setCheckable(true);
        b->setAutoDefault(false);
        b->setMinimumWidth(200);
        schalter->addWidget(b);
    }
    el->addLayout(schalter);
    el->addStretch();
    auto* weitere = new QVBoxLayout;
    weitere->setSpacing(6);
    rekorde_ = new QPushButton(this);
    hilfeNoetig_ = new QPushButton(this);
    hilfeNoetig_->setIcon(Fragezeichen());
    hilfeNoetig_->setIconSize(QSize(20, 20));
    for (QPushButton* b : {rekorde_, hilfeNoetig_}) {
        b->setAutoDefault(false);
        b->setMinimumWidth(180);
        weitere->addWidget(b);
    }
    weitere->addStretch();
    el->addLayout(weitere);
    root->addWidget(einst);

    auto* unten = new QHBoxLayout;
    lblW_ = new QLabel(this);
    lblW_->setObjectName(QStringLiteral("lblW"));
    unten->addWidget(lblW_);
    unten->addStretch();
    weiter_ = new QPushButton(this);
    weiter_->setObjectName(QStringLiteral("cmdWeiter"));
    weiter_->setAutoDefault(false);
    weiter_->setCursor(Qt::PointingHandCursor);
    unten->addWidget(weiter_);
    root->addLayout(unten);
}

void frmAnfang::verbinden() {
    for (int n = 0; n < 4; ++n) {
        const auto i = static_cast<std::size_t>(n);
        // row counts from 1 like the control names Option1 to Option4. The shield handler below
        // passes the 0-based n instead.
        const int row = n + 1;
        connect(option_[i], &QRadioButton::clicked, this, [this, row] {
            anfang_.SpielerZahl(row);
            aktualisieren();
        });
        connect(text_[i], &QLineEdit::textEdited, this, [this, row](const QString& t) {
            anfang_.NameGesetzt(row, t.toStdString());
        });
        connect(mwGruppe_[i], &QButtonGroup::idClicked, this, [this, row](int id) {
            anfang_.Geschlecht(row, id == 0);
            aktualisieren();
        });
        connect(kopf_[i], &AnfangBild::geklickt, this, [this, row] {
            // In a network game only the own portrait.
            if (anfang_.netz() && (row != anfang_.eigeneZeile() || anfang_.wartet())) return;
            kopfWahlOeffnen(row);
        });
        connect(shield_[i], &AnfangBild::geklickt, this, [this, n] {
            anfang_.ShieldKlick(n);
            aktualisieren();
        });
        connect(combo_[i], &QComboBox::activated, this, [this, row](int index) {
            anfang_.LandWaehlen(row, index);
            aktualisieren();
            // After a land is chosen, focus moves to the control that anfang_ names next.
            fokusSetzen();
        });
        connect(art_[i], &QPushButton::clicked, this, [this, row] {
            // Toggles: it passes the opposite of the row's current computer state.
            anfang_.ArtWaehlen(row, !anfang_.computer(row));
            aktualisieren();
        });
        connect(staerke_[i], &QComboBox::activated, this, [this, row](int index) {
            // The list index counts from 0 and the strength from 1; aktualisieren subtracts 1
            // again.
            anfang_.StaerkeWaehlen(row, index + 1);
            aktualisieren();
        });
    }
    // valueChanged also fires on setValue, which is why aktualisieren blocks the slider while
    // setting it.
    connect(slider_, &QSlider::valueChanged, this, [this](int v) {
        anfang_.SchiebeRegler(v);
        aktualisieren();
    });
    connect(endlos_, &QPushButton::clicked, this, [this] {
        anfang_.EndlosKlick();
        aktualisieren();
    });
    connect(gegner_, &QPushButton::clicked, this, [this] {
        anfang_.GegnerKlick();
        aktualisieren();
    });
    connect(hilfe_, &QPushButton::clicked, this, [this] {
        anfang_.HilfeKlick();
        aktualisieren();
    });
    connect(rekorde_, &QPushButton::clicked, this, [this] { anfang_.RekordeKlick(); });
    connect(hilfeNoetig_, &QPushButton::clicked, this, [this] { anfang_.HilfeNoetigKlick(); });
    connect(weiter_, &QPushButton::clicked, this, [this] { starten(); });
}

// Maps the model's control names to widgets and returns nullptr for any other name. The portraits
// and shields use a 0-based index such as Kopf(0), the gender buttons MW1(0) to MW1(7), and
// Option5 is the help switch.
QWidget* frmAnfang::control(const std::string& name) const {
    for (int n = 0; n < 4; ++n) {
        const auto i = static_cast<std::size_t>(n);
        const std::string nr = std::to_string(n + 1);
        const std::string idx = "(" + std::to_string(n) + ")";
        if (name == "Option" + nr) return option_[i];
        if (name == "Text" + nr) return text_[i];
        if (name == "Combo" + nr) return combo_[i];
        if (name == "Kopf" + idx) return kopf_[i];
        if (name == "Shield" + idx) return shield_[i];
        if (name == "Art" + nr) return art_[i];
        if (name == "Staerke" + nr) return staerke_[i];
    }
    for (int k = 0; k < 8; ++k)
        if (name == "MW1(" + std::to_string(k) + ")") return mw_[static_cast<std::size_t>(k)];
    if (name == "Slider1") return slider_;
    if (name == "Label3") return label3_;
    if (name == "chkENDLOS") return endlos_;
    if (name == "chkGegner") return gegner_;
    if (name == "Option5") return hilfe_;
    if (name == "Command3") return rekorde_;
    if (name == "Command2") return hilfeNoetig_;
    if (name == "cmdWeiter") return weiter_;
    if (name == "lblW") return lblW_;
    return nullptr;
}

void frmAnfang::aktualisieren() {
    const auto& ctl = anfang_.screen().ctl;
    const auto el = [&](const std::string& n) -> const Steuerelement& { return ctl.at(n); };
    for (int n = 0; n < 4; ++n) {
        const auto i = static_cast<std::size_t>(n);
        const int row = n + 1;
        const std::string nr = std::to_string(row);
        const std::string idx = "(" + std::to_string(n) + ")";

        option_[i]->setText(Q(el("Option" + nr).text));
        {
            // Blocked so that mirroring the model's state does not feed back into anfang_ through
            // the connected signals.
            const QSignalBlocker b(option_[i]);
            option_[i]->setChecked(anfang_.anzahl() == row);
        }

        const Steuerelement& t = el("Text" + nr);
        // Set only when the text differs, because setText would otherwise move the cursor while
        // the user types.
        if (text_[i]->text() != Q(t.text)) {
            const QSignalBlocker b(text_[i]);
            text_[i]->setText(Q(t.text));
        }
        text_[i]->setEnabled(t.aktiv);

        for (int k = 0; k < 2; ++k) {
            const Steuerelement& m = el("MW1(" + std::to_string(2 * n + k) + ")");
            QRadioButton* r = mw_[static_cast<std::size_t>(2 * n + k)];
            r->setText(Q(m.text));
            r->setToolTip(Q(m.tooltip));
            r->setEnabled(m.aktiv);
            const QSignalBlocker b(r);
            r->setChecked(anfang_.mann(row) == (k == 0));
        }

        kopf_[i]->setBild(el("Kopf" + idx).bild);
        shield_[i]->setBild(el("Shield" + idx).bild);

        QComboBox* c = combo_[i];
        const QSignalBlocker b(c);
        const Steuerelement& ce = el("Combo" + nr);
        QStringList soll;
        // The others' rows of a network game show the land they announced.
        const bool fremd = anfang_.netz() && row != anfang_.eigeneZeile();
        // Three cases. A locked row, or another player's row with an announced land, gets that
        // land as the only item; another player's row without one gets an empty list; the own row
        // gets the row's full list.
        if (anfang_.gesperrt(row) || (fremd && ce.text != Anfang::LAND_WAEHLEN)) {
            soll << Q(ce.text);
        } else if (fremd) {
        } else {
            for (const std::string& l : anfang_.liste(row)) soll << Q(l);
        }
        QStringList ist;
        for (int k = 0; k < c->count(); ++k) ist << c->itemText(k);
        // The list is rebuilt only when its item texts change, so unchanged lists keep their
        // state.
        if (ist != soll) {
            c->clear();
            c->addItems(soll);
        }
        // A computer row shows the land kept free for it; another computer's
        // row in a network game the land it announced.
        c->setCurrentIndex(anfang_.gesperrt(row) || (fremd && !soll.isEmpty()) ? 0 : c->findText(Q(ce.text)));
        c->setEnabled(ce.aktiv && !anfang_.gesperrt(row));
        // A locked list shows its land as taken, not as unavailable.
        if (c->property("gesperrt").toBool() != anfang_.gesperrt(row)) {
            c->setProperty("gesperrt", anfang_.gesperrt(row));
            c->style()->unpolish(c);
            c->style()->polish(c);
        }

        const Steuerelement& a = el("Art" + nr);
        art_[i]->setText(Q(a.text));
        art_[i]->setToolTip(Q(a.tooltip));
        art_[i]->setEnabled(a.aktiv);
        art_[i]->setChecked(anfang_.computer(row));
        const Steuerelement& st = el("Staerke" + nr);
        {
            const QSignalBlocker sb(staerke_[i]);
            // The strength counts from 1 and the list index from 0.
            staerke_[i]->setCurrentIndex(anfang_.staerke(row) - 1);
        }
        staerke_[i]->setToolTip(Q(st.tooltip));
        staerke_[i]->setEnabled(st.aktiv);
        // Hidden lists keep their space because of retainSizeWhenHidden set in bauen.
        staerke_[i]->setVisible(st.sichtbar);
    }

    {
        const QSignalBlocker b(slider_);
        slider_->setValue(anfang_.regler());
    }
    slider_->setVisible(el("Slider1").sichtbar);
    slider_->setEnabled(el("Slider1").aktiv);
    for (int n = 0; n < 4; ++n) option_[static_cast<std::size_t>(n)]->setEnabled(el("Option" + std::to_string(n + 1)).aktiv);
    label3_->setText(Q(el("Label3").text));

    // The checked state of the three switches comes from anfang_'s getters, while their text and
    // enabled state come from the named controls.
    const std::pair<QPushButton*, bool> knoepfe[] = {
        {endlos_, anfang_.endlos()}, {gegner_, anfang_.gegner()}, {hilfe_, anfang_.hilfe()}};
    const char* namen[] = {"chkENDLOS", "chkGegner", "Option5"};
    for (int k = 0; k < 3; ++k) {
        const Steuerelement& e = el(namen[k]);
        knoepfe[k].first->setText(Q(e.text));
        knoepfe[k].first->setEnabled(e.aktiv);
        knoepfe[k].first->setChecked(knoepfe[k].second);
    }
    rekorde_->setText(Q(el("Command3").text));
    rekorde_->setEnabled(el("Command3").aktiv);
    hilfeNoetig_->setText(Q(el("Command2").text));
    hilfeNoetig_->setEnabled(el("Command2").aktiv);
    weiter_->setText(Q(el("cmdWeiter").text));
    weiter_->setEnabled(el("cmdWeiter").aktiv);
    lblW_->setText(Q(el("lblW").text));
    lblW_->setVisible(el("lblW").sichtbar);
}

void frmAnfang::fokusSetzen() {
    // FokusNehmen returns a control name; a name that control does not know leaves the focus where
    // it is.
    const std::string f = anfang_.FokusNehmen();
    if (QWidget* w = control(f)) w->setFocus(Qt::OtherFocusReason);
    aktualisieren();
}

void frmAnfang::starten() {
    // Keeps netzTakt out while StartKlick runs, since it can open boxes.
    netzBeschaeftigt_ = true;
    const Anfang::Ergebnis r = anfang_.StartKlick();
    netzBeschaeftigt_ = false;
    aktualisieren();
    if (r == Anfang::Ergebnis::Begonnen || r == Anfang::Ergebnis::Beenden) {
        ergebnis(r);
        return;
    }
    // A start that neither began nor ended moves the focus to the control anfang_ names.
    fokusSetzen();
}

void frmAnfang::kopfWahlOeffnen(int row) {
    // Only one chooser is open at a time.
    if (kopfWahl_) kopfWahl_->close();
    kopfWahl_ = new KopfWahl(anfang_.KopfWahlWeiblich(row), this);
    kopfWahl_->gewaehlt = [this, row](int bild) {
        anfang_.KopfGewaehlt(row, bild);
        aktualisieren();
    };
    QWidget* k = kopf_[static_cast<std::size_t>(row - 1)];
    kopfWahl_->adjustSize();
    // Placed 4 px right of the portrait and centred on it vertically. The chooser is taller than
    // the 74 px portrait, so the offset is negative; for example, about (74 - 100) / 2 = -13.
    kopfWahl_->move(k->mapToGlobal(QPoint(k->width() + 4, (k->height() - kopfWahl_->height()) / 2)));
    kopfWahl_->show();
}

// Escape or the close button asks through SchliessenFrage, unless closing is already allowed.
// Closing after a yes marks beenden_.
void frmAnfang::reject() {
    if (schliessenErlaubt_) {
        QDialog::reject();
        return;
    }
    if (!anfang_.SchliessenFrage()) return;
    beenden_ = true;
    schliessenErlaubt_ = true;
    QDialog::reject();
}

// Ends without asking; beenden_ tells SpielEinrichten to return nothing.
void frmAnfang::beendenOhneFrage() {
    beenden_ = true;
    schliessenErlaubt_ = true;
    QDialog::reject();
}

// Only the four name fields are handled. FocusIn and MouseButtonPress are reported to anfang_ and
// then refreshed. Backspace or a printable character goes to NameTaste first; when it returns
// false the key is consumed and the field never sees it. Other keys pass through unchanged.
bool frmAnfang::eventFilter(QObject* o, QEvent* e) {
    for (int n = 0; n < 4; ++n) {
        QLineEdit* t = text_[static_cast<std::size_t>(n)];
        if (o != t) continue;
        const int row = n + 1;
        switch (e->type()) {
            case QEvent::FocusIn:
                anfang_.NameFokus(row);
                aktualisieren();
                break;
            case QEvent::MouseButtonPress:
                anfang_.NameKlick(row);
                aktualisieren();
                break;
            case QEvent::KeyPress: {
                auto* k = static_cast<QKeyEvent*>(e);
                const bool ruecktaste = k->key() == Qt::Key_Backspace;
                // Only the first character of the key's text is checked for printability.
                const bool zeichen = !k->text().isEmpty() && k->text().at(0).isPrint();
                if ((ruecktaste || zeichen) && !anfang_.NameTaste(row, ruecktaste)) {
                    aktualisieren();
                    return true;
                }
                break;
            }
            default:
                break;
        }
        return false;
    }
    return QDialog::eventFilter(o, e);
}

void frmAnfang::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r = rect();
    QLinearGradient g(r.topLeft(), r.bottomRight());
    g.setColorAt(0, QColor(0xf8, 0xee, 0xd2));
    g.setColorAt(0.55, stil::Pergament);
    g.setColorAt(1, stil::PergamentDunkel);
    p.fillRect(r, g);
    // A darker edge, as on old paper.
    QRadialGradient rand(r.center(), r.width() * 0.75);
    rand.setColorAt(0.7, QColor(120, 80, 30, 0));
    rand.setColorAt(1, QColor(120, 80, 30, 60));
    p.fillRect(r, rand);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(stil::GoldDunkel, 2));
    // Two inset frames: a 2 px dark gold one 6 px in and a 1 px gold one 10 px in.
    p.drawRoundedRect(r.adjusted(6, 6, -6, -6), 8, 8);
    p.setPen(QPen(stil::Gold, 1));
    p.drawRoundedRect(r.adjusted(10, 10, -10, -10), 6, 6);
}

std::optional<AnfangErgebnis> SpielEinrichten(Spielerdialog& ui, Einstellungen* cfg, QWidget* parent,
                                              const std::function<void(frmAnfang&)>& vorbereiten,
                                              netz::Netzsitzung* netz) {
    frmAnfang f(ui, cfg, parent, netz);
    // The hook can adjust the built dialog before it is shown modally.
    if (vorbereiten) vorbereiten(f);
    f.exec();
    // Beginne hides the screen once it has fixed the entries.
    if (f.beenden() || f.regeln().sichtbar()) return std::nullopt;
    return AnfangErgebnis{f.regeln().einrichtung(), f.regeln().mitHintergrund()};
}

}  // namespace valdor
