#include "ui/frmValdor.h"
#include "core/Einstellungen.h"
#include "ui/frmValdorLage.h"

#include <QApplication>
#include <QDialog>
#include <QCloseEvent>
#include <QIcon>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <exception>

#include "actions/Markt.h"
#include "core/Zahlen.h"
#include "events/Spielende.h"
#include "model/Netzdienst.h"
#include "net/Sitzung.h"
#include "model/Spiel.h"
#include "actions/Hilfeflaechen.h"
#include "turn/Schweben.h"
#include "turn/Steuerung.h"
#include "records/Statistik.h"
#include "ui/frmStatistik.h"
#include "turn/Zugablauf.h"
#include "ui/BildFeld.h"
#include "persistence/SpielstandDialog.h"
#include "ui/FensterAnsicht.h"
#include "ui/Hilfeflaeche.h"
#include "ui/Fensterlage.h"
#include "ui/Herrscheruhr.h"
#include "ui/Dialogfenster.h"
#include "ui/QtSpielerdialog.h"
#include "ui/Seite.h"
#include "ui/Stil.h"
#include "ui/WeiterKnopf.h"
#include "ui/Zierbilder.h"
#include "ui/diaEnde.h"
#include "ui/frmMB.h"

namespace valdor {

namespace {

using frmValdorLage::kBannerHoehe;
using frmValdorLage::kSeitenFlaeche;

// The layout of the window in pixels.
const QRect kKopf(18, 10, 72, 86);
constexpr int kNameX = 104;
constexpr int kNameRechts = 600;  // the year's column starts here
const QSize kWappen(50, 58);
const QRect kJahr(600, 40, 134, 52);
const QRect kGeld(200, 524, 260, 62);
const QRect kWeiter(528, 530, 252, 50);
// The help mode's "?" at the top right, where its message says it is:
// left of the music switch and the window buttons.
const QRect kHilfe(656, 5, 34, 34);
const QRect kSpeichern(20, 522, 166, 28);
const QRect kRang(20, 556, 166, 28);
// The help label fills the corner left of the money panel.
const QRect kInfo(12, 516, 182, 78);

QPixmap WeisseFahne() {
    QPixmap bild(16, 16);
    bild.fill(Qt::transparent);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(stil::Tinte, 1.5));
    p.drawLine(QPointF(3, 1), QPointF(3, 15));
    QPainterPath tuch;
    tuch.moveTo(3.5, 2);
    tuch.cubicTo(7, 0.5, 9, 4, 14, 2.5);
    tuch.lineTo(14, 8.5);
    tuch.cubicTo(9, 10, 7, 6.5, 3.5, 8);
    tuch.closeSubpath();
    p.setBrush(Qt::white);
    p.setPen(QPen(stil::TinteBlass, 1));
    p.drawPath(tuch);
    return bild;
}

}  // namespace

frmValdor::frmValdor(Spiel& s, QWidget* parent) : QWidget(parent), s_(s) {
    setObjectName(QStringLiteral("frmValdor"));
    // Tells the window system which window this is (tools, tests).
    setWindowRole(objectName());
    setWindowTitle(QStringLiteral("Valdor II"));
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    setFixedSize(Breite, Hoehe);
    setFocusPolicy(Qt::StrongFocus);
    bauen();
    // Presses anywhere in the window are seen here first, whichever widget
    // takes them (see eventFilter).
    qApp->installEventFilter(this);
}

void frmValdor::anbinden(QtSpielerdialog& port) {
    port.setBesitzer(this);
    schnell_ = port.schnell;
    port.vorJedemFenster = [fenster = QPointer<frmValdor>(this)] {
        if (!fenster) return;
        // The box takes the focus: the help surfaces go.
        FokusVerloren(fenster->s_);
        fenster->aktualisieren();
        // Painted now, not after the window has opened over the old picture.
        if (fenster->isVisible()) fenster->repaint();
    };
}

void frmValdor::herrscherAnbinden(herrscher::Herrscherlauf& lauf, herrscher::Herrscherdialog& dialog) {
    uhr_ = new Herrscheruhr(*this, s_, lauf, dialog);
}

void frmValdor::herrscherKlick(const std::string& name) {
    herrscherKlick_ = true;
    klick(name);
    herrscherKlick_ = false;
}

QWidget* frmValdor::offeneAnsicht() const { return ansicht_; }

bool frmValdor::herrscherAmZug() const { return uhr_ && uhr_->amZug(); }

frmValdor::~frmValdor() = default;

void frmValdor::bauen() {
    // The banner is the picture the player drags the window by; the caption
    // labels are its children, so a drag may start on them too.
    moveForm_ = new QWidget(this);
    moveForm_->setObjectName(QStringLiteral("MoveForm"));
    moveForm_->setGeometry(0, 0, Breite, kBannerHoehe);
    moveForm_->setCursor(Qt::SizeAllCursor);
    moveForm_->installEventFilter(this);

    imgKopf_ = new BildFeld(moveForm_);
    imgKopf_->setGeometry(kKopf);
    bindung_.binde("imgKopf", imgKopf_);

    lblName_ = new QLabel(moveForm_);
    lblName_->setTextFormat(Qt::PlainText);
    QPalette gold = lblName_->palette();
    gold.setColor(QPalette::WindowText, QColor(0xf6, 0xdd, 0x94));
    lblName_->setPalette(gold);
    lblName_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    bindung_.binde("lblName", lblName_);

    imgWappen_ = new BildFeld(moveForm_);
    imgWappen_->resize(kWappen);
    bindung_.binde("imgWappen", imgWappen_);

    lblJahr_ = new QLabel(moveForm_);
    lblJahr_->setTextFormat(Qt::PlainText);
    lblJahr_->setGeometry(kJahr);
    lblJahr_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lblJahr_->setFont(stil::Zierschrift(36));
    lblJahr_->setPalette(gold);
    bindung_.binde("lblJahr", lblJahr_);

    xm_ = new Fensterknopf(Fensterknopf::Art::Minimieren, this);
    xm_->setObjectName(QStringLiteral("X_M"));
    xm_->move(Breite - 58, 8);
    xn_ = new Fensterknopf(Fensterknopf::Art::Schliessen, this);
    xn_->setObjectName(QStringLiteral("X_N"));
    xn_->move(Breite - 32, 8);
    connect(xm_, &QAbstractButton::clicked, this, [this] {
        const bool hg = s_.cfg && s_.cfg->An(opt::HG_Spiel);
        if (hg && hintergrundMinimieren)
            hintergrundMinimieren();
        else
            showMinimized();
    });
    connect(xn_, &QAbstractButton::clicked, this, &QWidget::close);

    seitenFlaeche_ = new QWidget(this);
    seitenFlaeche_->setObjectName(QStringLiteral("Seitenflaeche"));
    seitenFlaeche_->setGeometry(kSeitenFlaeche);
    using Fabrik = Seite* (*)(Spiel&, QWidget*);
    const std::pair<int, Fabrik> fabriken[] = {
        {1, NeueSeite1}, {2, NeueSeite2}, {3, NeueSeite3}, {4, NeueSeite4}, {5, NeueSeite5},
        {6, NeueSeite6}, {SEITE_FLOTTE, NeueSeiteFlotte}, {7, NeueSeite7}, {8, NeueSeite8}};
    for (const auto& [n, neu] : fabriken) {
        Seite* seite = neu(s_, seitenFlaeche_);
        seite->move(0, 0);
        seite->hide();
        connect(seite, &Seite::klick, this, [this](const QString& name) { klick(name.toStdString()); });
        seiten_[n] = seite;
    }

    // The help label on the frame's wood, hidden until the rules show it; the
    // page-8 buttons that share its corner lie above it.
    lblInfo_ = new Hilfeflaeche(this, 13);
    lblInfo_->setGeometry(kInfo);
    bindung_.binde("lblINFO", lblInfo_);

    // The wait of a network game at the end of the year, over the page area.
    lblWarten_ = new QLabel(this);
    lblWarten_->setTextFormat(Qt::PlainText);
    lblWarten_->setGeometry(kSeitenFlaeche.x() + 120, kSeitenFlaeche.center().y() - 40, kSeitenFlaeche.width() - 240, 80);
    lblWarten_->setAlignment(Qt::AlignCenter);
    lblWarten_->setFont(stil::Zierschrift(26));
    lblWarten_->setStyleSheet(QStringLiteral(
        "QLabel { color: #3a2a1a; background: rgba(251, 241, 212, 235); border: 2px solid #9a742a; border-radius: 10px; }"));
    lblWarten_->hide();
    bindung_.binde("lblWarten", lblWarten_);

    lblGeld_ = new QLabel(this);
    lblGeld_->setTextFormat(Qt::PlainText);
    lblGeld_->setGeometry(kGeld);
    lblGeld_->setAlignment(Qt::AlignCenter);
    lblGeld_->setFont(stil::Schrift(15, true));
    lblGeld_->setStyleSheet(QStringLiteral(
        "QLabel { color: #3a2a1a; background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #fbf1d4, "
        "stop:1 #e8d3a0); border: 2px solid #9a742a; border-radius: 8px; padding-left: 30px; }"));
    bindung_.binde("lblGeld", lblGeld_);

    muenze_ = new Muenze(this);
    muenze_->setObjectName(QStringLiteral("Image1"));
    muenze_->move(kGeld.x() + 10, kGeld.center().y() - muenze_->height() / 2);
    muenze_->setToolTip(QString());
    connect(muenze_, &Muenze::doppelgeklickt, this, [this] { klick("Image1"); });

    weiter_ = new WeiterKnopf(this);
    weiter_->setGeometry(kWeiter);
    weiter_->setText(QStringLiteral("WEITER"));
    bindung_.binde("cmdWeiter", weiter_);
    connect(weiter_, &QAbstractButton::clicked, this, [this] { klick("cmdWeiter"); });

    auto knopf = [this](const char* name, const QRect& r) {
        auto* b = new QPushButton(this);
        b->setGeometry(r);
        b->setFocusPolicy(Qt::NoFocus);
        b->setCursor(Qt::PointingHandCursor);
        b->setFont(stil::Schrift(13, true));
        b->hide();
        bindung_.binde(name, b);
        return b;
    };
    QPushButton* speichern = knopf("cmdSpeichern8", kSpeichern);
    QPushButton* rang = knopf("cmdRang8", kRang);
    aufgeben_ = knopf("cmdAufgeben8", Seite::AufgebenFeld().translated(kSeitenFlaeche.topLeft()));
    // The caption's leading blanks leave room for a white flag.
    aufgeben_->setIcon(QIcon(WeisseFahne()));
    aufgeben_->setStyleSheet(QStringLiteral("QPushButton { text-align: left; padding-left: 10px; }"));
    for (QPushButton* b : {speichern, rang, aufgeben_}) {
        const std::string name = b->objectName().toStdString();
        connect(b, &QPushButton::clicked, this, [this, name] { klick(name); });
    }

    QPushButton* hilfe = knopf("cmdHilfe", kHilfe);
    hilfe->setText(QStringLiteral("?"));
    hilfe->setFont(stil::Zierschrift(18));
    hilfe->setStyleSheet(QStringLiteral("QPushButton { border-radius: 17px; padding: 0; }"));
    hilfe->setToolTip(QStringLiteral("Hilfe"));
    connect(hilfe, &QPushButton::clicked, this, [this] { hilfeOeffnen(); });
}

void frmValdor::oeffnen() {
    if (s_.cfg) {
        bool ok = false;
        hg_ = QString::fromStdString(s_.cfg->Lies(opt::HG)).toInt(&ok);
        if (!ok || hg_ < 1 || hg_ > 3) hg_ = 1;
    }
    QScreen* sc = screen() ? screen() : QGuiApplication::primaryScreen();
    const QRect g = sc ? sc->availableGeometry() : QRect(0, 0, Breite, Hoehe);
    QPoint ort = g.center() - QPoint(Breite / 2, Hoehe / 2);
    if (s_.cfg && s_.cfg->An(opt::Position)) {
        bool okX = false, okY = false;
        const int x = QString::fromStdString(s_.cfg->Lies(opt::Link)).toInt(&okX);
        const int y = QString::fromStdString(s_.cfg->Lies(opt::Oben)).toInt(&okY);
        if (okX && okY) ort = QPoint(x / stil::TwipsProPixel, y / stil::TwipsProPixel);
    }
    // A position stored on a larger screen must not put the window off this one.
    ort.setX(std::clamp(ort.x(), g.left(), std::max(g.left(), g.right() + 1 - Breite)));
    ort.setY(std::clamp(ort.y(), g.top(), std::max(g.top(), g.bottom() + 1 - Hoehe)));
    move(ort);
    aktualisieren();
    show();
    activateWindow();
    setFocus();
    regelnAusfuehren([this] { HauptschirmOeffnen(s_); });
    aktualisieren();
}

void frmValdor::regelnAusfuehren(const std::function<void()>& f) {
    beschaeftigt_ = true;
    try {
        f();
    } catch (const Netzspielende&) {
        // The network game ended under the rules; its end follows now that
        // they have unwound.
        QTimer::singleShot(0, this, [this] { netzEnde(); });
    } catch (const std::exception& e) {
        frmMB box(QStringLiteral("Ein interner Fehler ist aufgetreten:\n") + QString::fromUtf8(e.what()),
                  QStringLiteral("Fehler"), false, QStringLiteral("&OK"), this);
        box.zeigen();
    }
    beschaeftigt_ = false;
    // What arrived while the rules ran is handled now that they rest.
    if (netz_ && netz_->wartetEtwas()) QTimer::singleShot(0, this, [this] { netzAbarbeiten(); });
}

void frmValdor::klick(const std::string& name) {
    // A press while the rules still work on the previous one (a pause, a
    // dialog) is dropped, as the window would be blocked then; so is the
    // person's press while a computer ruler plays.
    if (beschaeftigt_) return;
    if (uhr_ && uhr_->amZug() && !herrscherKlick_) return;
    regelnAusfuehren([this, &name] { SteuerungVon(s_).klick(s_, name); });
    aktualisieren();
    netzAbarbeiten();
    spielendePruefen();
    // "Speichern und Beenden" saved the game: the program closes without asking.
    if (s_.snap && s_.snap->beenden && !beendet_) {
        beendet_ = true;
        for (auto& [n, q] : timer_) q->stop();
        hide();
        positionSpeichern();
        if (beimBeenden) beimBeenden();
        regelnAusfuehren([this] { Abschied(s_); });
        close();
    }
}

void frmValdor::netzAnbinden(netz::Netzsitzung& n) {
    netz_ = &n;
    n.angekommen = [this] {
        // Worked off once the socket's event is done, when the rules rest.
        if (netzAngestossen_) return;
        netzAngestossen_ = true;
        QTimer::singleShot(0, this, [this] {
            netzAngestossen_ = false;
            netzAbarbeiten();
        });
    };
    n.anzeigen = [this] {
        aktualisieren();
        if (isVisible()) repaint();
    };
    n.dialogeSchliessen = [this] {
        // The close-all step: every modal window over the game goes; the
        // rules under it unwind through the port.
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* d = qobject_cast<QDialog*>(w);
            if (d && d != static_cast<QWidget*>(this) && d->isVisible() && d->isModal()) d->reject();
        }
    };
    n.ausklang = [this] {
        for (auto& [name, q] : timer_) q->stop();
        if (wachhund_) wachhund_->stop();
        positionSpeichern();
        if (beimBeenden) beimBeenden();
        hide();
    };
    wachhund_ = new QTimer(this);
    wachhund_->setInterval(TIMER2_MS);
    connect(wachhund_, &QTimer::timeout, this, [this] {
        if (netz_ && !netz_->Wachhund()) netzEnde();
    });
    wachhund_->start();
}

void frmValdor::netzAbarbeiten() {
    if (!netz_ || beschaeftigt_) return;
    if (netz_->beendet()) {
        netzEnde();
        return;
    }
    if (!netz_->wartetEtwas()) return;
    regelnAusfuehren([this] { netz_->Abarbeiten(); });
    aktualisieren();
    if (netz_->beendet()) netzEnde();
    spielendePruefen();
}

void frmValdor::netzEnde() {
    if (!netz_ || beschaeftigt_ || netzEndeLaeuft_ || spielVorbei_) return;
    netzEndeLaeuft_ = true;
    if (wachhund_) wachhund_->stop();
    regelnAusfuehren([this] { netz_->EndeAbwickeln(s_); });
    aktualisieren();
    spielendePruefen();
}

void frmValdor::hilfeOeffnen() {
    // The shell may put its own help here; else the help page of the current
    // page, which the registry opens only while the help mode shows "?".
    if (hilfe) hilfe();
    else klick("cmdHilfe");
}

void frmValdor::schwebe(const std::string& name) {
    if (beschaeftigt_) return;
    const Bildschirm& b = s_.aktuellerSchirm();
    const unsigned long vorher = b.version + s_.screen.version;
    const std::size_t fenster = s_.fenster.size();
    regelnAusfuehren([this, &name] { Schweben(s_, name); });
    // Moving the mouse mostly changes nothing; only then is the screen redrawn.
    if (s_.fenster.size() != fenster || s_.aktuellerSchirm().version + s_.screen.version != vorher) aktualisieren();
}

void frmValdor::hauptSchweben(const std::string& name) {
    // The same control again changes nothing until the game itself has
    // changed (every change redraws and forgets the last one).
    if (beschaeftigt_ || name == letzteSchwebe_ || ansicht_) return;
    schwebe(name);
    letzteSchwebe_ = name;
}

std::string frmValdor::schwebeziel(QWidget* w) const {
    // Decorations without a name belong to the ground they lie on.
    for (; w && w != this; w = w->parentWidget()) {
        if (w == seitenFlaeche_ || qobject_cast<Seite*>(w)) break;
        if (!w->objectName().isEmpty()) return w->objectName().toStdString();
    }
    return "frmValdor";
}

void frmValdor::fokusVerloren() {
    if (beschaeftigt_) return;
    regelnAusfuehren([this] { FokusVerloren(s_); });
    aktualisieren();
}

void frmValdor::fensterTimerAbgleichen(const Bildschirm* oben) {
    if (oben) {
        for (const auto& [name, t] : oben->timer) {
            QTimer*& q = fensterTimer_[name];
            if (!q) {
                q = new QTimer(this);
                const std::string n = name;
                connect(q, &QTimer::timeout, this, [this, n] { fensterTimerTick(n); });
            }
            if (q->interval() != t.intervallMs) q->setInterval(t.intervallMs);
            if (t.an && !q->isActive()) q->start();
            if (!t.an && q->isActive()) q->stop();
        }
    }
    for (auto& [name, q] : fensterTimer_)
        if ((!oben || !oben->timer.count(name)) && q->isActive()) q->stop();
}

void frmValdor::fensterTimerTick(const std::string& name) {
    if (beschaeftigt_ || ansichtName_.empty()) return;
    Bildschirm* oben = nullptr;
    for (Bildschirm& b : s_.fenster)
        if (!b.imFluss && b.fenster == ansichtName_) oben = &b;
    if (!oben) {
        fensterTimerAbgleichen(nullptr);
        return;
    }
    auto it = oben->timer.find(name);
    if (it == oben->timer.end() || !it->second.an || !it->second.tick) {
        fensterTimerAbgleichen(oben);
        return;
    }
    const auto tick = it->second.tick;
    regelnAusfuehren([this, &tick] { tick(s_); });
    aktualisieren();
}

void frmValdor::spielendePruefen() {
    // The end screens and the farewell have been shown: the main screen
    // closes without asking, and with it the program.
    if (!s_.ende.SpielVorbei || spielVorbei_) return;
    spielVorbei_ = true;
    for (auto& [name, q] : timer_) q->stop();
    if (beimBeenden) beimBeenden();
    hide();
    close();
}

void frmValdor::timerTick(const std::string& name) {
    if (beschaeftigt_) return;
    auto it = s_.screen.timer.find(name);
    if (it == s_.screen.timer.end() || !it->second.an || !it->second.tick) {
        timerAbgleichen();
        return;
    }
    regelnAusfuehren([this, &it] { it->second.tick(s_); });
    ++s_.screen.version;
    aktualisieren();
    if (anzeigeAbkuerzen_) anzeigeAbkuerzen();
}

void frmValdor::anzeigeAbkuerzen() {
    if (!AnzeigeLaeuft(s_)) {
        anzeigeAbkuerzen_ = false;
        return;
    }
    // In the middle of a tick (its pause) the reveal ends once the tick is done.
    if (beschaeftigt_) {
        anzeigeAbkuerzen_ = true;
        return;
    }
    anzeigeAbkuerzen_ = false;
    regelnAusfuehren([this] { AnzeigeBeenden(s_); });
    aktualisieren();
}

void frmValdor::timerAbgleichen() {
    for (auto& [name, t] : s_.screen.timer) {
        QTimer*& q = timer_[name];
        if (!q) {
            q = new QTimer(this);
            q->setObjectName(QString::fromStdString(name));
            const std::string n = name;
            connect(q, &QTimer::timeout, this, [this, n] { timerTick(n); });
        }
        // Fast: the page-1 reveal and the money ticker step every few milliseconds.
        const int ms = schnell_ ? std::min(t.intervallMs, SCHNELL_TAKT_MS) : t.intervallMs;
        if (q->interval() != ms) q->setInterval(ms);
        if (t.an && !q->isActive()) q->start();
        if (!t.an && q->isActive()) q->stop();
    }
    for (auto& [name, q] : timer_)
        if (!s_.screen.timer.count(name) && q->isActive()) q->stop();
}

void frmValdor::aktualisieren() {
    letzteSchwebe_.clear();
    bindung_.aktualisieren(s_.screen);
    if (leertaste_) {
        QFont f = weiter_->font();
        f.setBold(true);
        weiter_->setFont(f);
    }
    kopfzeileSetzen();
    geldSetzen();
    seitenUmschalten();
    timerAbgleichen();
    fensterAbgleichen();
    update();
    if (uhr_) uhr_->anstossen();
}

void frmValdor::fensterAbgleichen() {
    // A window the player opened by a click (the rank overview) stays over
    // the main screen until its own rules close it; its buttons are clicks of
    // the game like any other. Windows the rules show in their flow are the
    // port's.
    const Bildschirm* oben = nullptr;
    for (const Bildschirm& b : s_.fenster)
        if (!b.imFluss) oben = &b;
    fensterTimerAbgleichen(oben);
    if (ansicht_ && (!oben || oben->fenster != ansichtName_)) {
        ansicht_->hide();
        ansicht_->deleteLater();
        ansicht_ = nullptr;
        ansichtName_.clear();
    }
    if (!oben) return;
    if (!ansicht_) {
        ansicht_ = NeueFensterAnsicht(*oben, this);
        ansichtName_ = oben->fenster;
        ansicht_->setWindowModality(Qt::ApplicationModal);
        connect(ansicht_, &FensterAnsicht::klick, this, [this](const QString& name) { klick(name.toStdString()); });
        connect(ansicht_, &FensterAnsicht::schwebt, this,
                [this](const QString& name) { schwebe(name.toStdString()); });
        connect(ansicht_, &FensterAnsicht::eingabe, this, [this](const QString& name, const QString& text) {
            if (beschaeftigt_) return;
            regelnAusfuehren([&] { SpielstandEingabe(s_, name.toStdString(), text.toStdString()); });
            aktualisieren();
        });
        ansicht_->aktualisieren(*oben);
        ansicht_->adjustSize();
        UeberBesitzerZentrieren(*ansicht_);
        ansicht_->show();
    } else {
        ansicht_->aktualisieren(*oben);
    }
}

void frmValdor::kopfzeileSetzen() {
    // The caption shrinks, then takes a second line, until it and the arms
    // fit beside the year; only a caption too long even then is cut short.
    auto it = s_.screen.ctl.find("lblName");
    const QString text = it == s_.screen.ctl.end() ? lblName_->text() : AnzeigeText(it->second.text);
    const int platz = kNameRechts - kNameX - kWappen.width() - 24;
    QFont f = stil::Zierschrift(26);
    QString gezeigt = text;
    bool umbruch = false;
    int breite = 0;
    for (int groesse = 26; groesse >= 14; --groesse) {
        f.setPixelSize(groesse);
        const QFontMetrics fm(f);
        if (groesse >= 20 && fm.horizontalAdvance(text) <= platz) {
            breite = fm.horizontalAdvance(text);
            break;
        }
        const QRect zwei = fm.boundingRect(QRect(0, 0, platz, 1000), Qt::TextWordWrap, text);
        if (groesse <= 22 && zwei.width() <= platz && zwei.height() <= 2 * fm.lineSpacing()) {
            umbruch = true;
            breite = zwei.width();
            break;
        }
        if (groesse == 14) {
            gezeigt = fm.elidedText(text, Qt::ElideRight, platz);
            breite = fm.horizontalAdvance(gezeigt);
        }
    }
    lblName_->setFont(f);
    lblName_->setWordWrap(umbruch);
    lblName_->setText(gezeigt);
    if (gezeigt != text) lblName_->setToolTip(text);
    lblName_->setGeometry(kNameX, 10, breite + 4, 84);
    imgWappen_->move(kNameX + breite + 18, 20);
}

void frmValdor::geldSetzen() {
    // The rules write the panel and keep its amount up with the money.
    auto it = s_.screen.ctl.find("lblGeld");
    lblGeld_->setText(AnzeigeText(it == s_.screen.ctl.end() ? std::string() : it->second.text));
    // The coin belongs to the panel: alone on an empty screen it looks lost.
    const bool zeigen = s_.z.Form != 0 || s_.screen.seite != SEITE_KEINE;
    lblGeld_->setVisible(zeigen);
    muenze_->setVisible(zeigen);
}

void frmValdor::seitenUmschalten() {
    for (auto& [n, seite] : seiten_) {
        const bool zeigen = n == s_.screen.seite;
        if (zeigen) seite->aktualisieren();
        if (seite->isVisibleTo(seitenFlaeche_) != zeigen) seite->setVisible(zeigen);
    }
}

Seite* frmValdor::seite(int nummer) const {
    auto it = seiten_.find(nummer);
    return it == seiten_.end() ? nullptr : it->second;
}

Seite* frmValdor::sichtbareSeite() const {
    for (const auto& [n, seite] : seiten_)
        if (seite->isVisibleTo(seitenFlaeche_)) return seite;
    return nullptr;
}

QWidget* frmValdor::control(const std::string& name) const {
    if (QWidget* w = bindung_.finde(name)) return w;
    if (name == "Image1") return muenze_;
    if (name == "X_M") return xm_;
    if (name == "X_N") return xn_;
    if (name == "MoveForm") return moveForm_;
    for (const auto& [n, seite] : seiten_)
        if (QWidget* w = seite->control(name)) return w;
    return nullptr;
}

void frmValdor::keyPressEvent(QKeyEvent* e) {
    switch (e->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            // The hidden default button: Enter is WEITER, except on the market page.
            if (s_.screen.seite != 1) klick("cmdWeiter");
            return;
        case Qt::Key_Space:
            if (!e->isAutoRepeat()) {
                leertaste_ = true;
                aktualisieren();
            }
            return;
        case Qt::Key_F1:
            hilfeOeffnen();
            return;
        default:
            QWidget::keyPressEvent(e);
    }
}

void frmValdor::keyReleaseEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Space && !e->isAutoRepeat()) {
        leertaste_ = false;
        QFont f = weiter_->font();
        f.setBold(s_.screen.ctl.count("cmdWeiter") && s_.screen.ctl.at("cmdWeiter").fett);
        weiter_->setFont(f);
        return;
    }
    QWidget::keyReleaseEvent(e);
}

void frmValdor::positionSpeichern() {
    if (!s_.cfg) return;
    s_.cfg->Schreibe(opt::Link, std::to_string(pos().x() * stil::TwipsProPixel));
    s_.cfg->Schreibe(opt::Oben, std::to_string(pos().y() * stil::TwipsProPixel));
}

void frmValdor::closeEvent(QCloseEvent* e) {
    const auto zu = [this] {
        if (!geschlossenGemeldet_ && geschlossen) {
            geschlossenGemeldet_ = true;
            geschlossen();
        }
    };
    if (beendet_ || spielVorbei_) {
        e->accept();
        zu();
        return;
    }
    if (netz_) {
        // Only the host ends a network game; the end runs once the rules rest.
        e->ignore();
        if (netz_->beendet() || netzEndeLaeuft_) return;
        bool ja = false;
        try {
            ja = netz_->SchliessenFragen(s_);
        } catch (const Netzspielende&) {
            ja = true;
        }
        if (!ja) return;
        positionSpeichern();
        if (!beschaeftigt_) netzEnde();
        // The end ran inside this close, where the window's own close() does
        // nothing: the window closes with this event.
        if (spielVorbei_) {
            e->accept();
            zu();
        }
        return;
    }
    diaEnde frage(this);
    if (!frage.bestaetigt()) {
        e->ignore();
        return;
    }
    beendet_ = true;
    for (auto& [name, q] : timer_) q->stop();
    hide();
    positionSpeichern();
    if (beimBeenden) beimBeenden();
    // The final standings of a game played some years, then the farewell.
    regelnAusfuehren([this] {
        EndstandBeimBeenden(s_);
        Abschied(s_);
    });
    e->accept();
    zu();
}

}  // namespace valdor
