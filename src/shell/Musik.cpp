/*
 * Connects the plain Musikplan to Qt. MusikSteuerung acts as the plan's Musikausgabe, starting and
 * stopping tracks through the sound back end, and turns the plan's seconds until the next tick
 * into the single-shot timer TSound. Every public call and every timeout first changes the plan,
 * then calls Stelle to re-arm or stop the timer. SpielBeginnt and Schalter also emit geschaltet,
 * which MusikSchalter uses to redraw its icon; clicking its button calls Schalter.
 */
#include "shell/Musik.h"

#include "persistence/Einstellungsspeicher.h"
#include "persistence/Pfade.h"
#include "shell/Medien.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QRandomGenerator>
#include <QTimer>
#include <QToolButton>
#include <QUrl>

namespace valdor {

namespace {

// Which track plays is a matter of taste, not of the rules: the screen's own
// generator, never the game's Rnd().
double UiZufall() { return QRandomGenerator::global()->generateDouble(); }

}  // namespace

// eigene_ is declared before plan_, so the owned settings store exists when plan_ takes a
// reference to it. The test constructor leaves eigene_ empty and uses the caller's store.
MusikSteuerung::MusikSteuerung(QObject* parent)
    : QObject(parent),
      eigene_(std::make_unique<Einstellungsspeicher>()),
      plan_(*eigene_, *this, UiZufall),
      timer_(new QTimer(this)) {
    timer_->setObjectName("TSound");
    timer_->setSingleShot(true);
    connect(timer_, &QTimer::timeout, this, &MusikSteuerung::Tick);
}

MusikSteuerung::MusikSteuerung(Einstellungen& cfg, std::function<double()> zufall, QObject* parent)
    : QObject(parent), plan_(cfg, *this, std::move(zufall)), timer_(new QTimer(this)) {
    timer_->setObjectName("TSound");
    timer_->setSingleShot(true);
    connect(timer_, &QTimer::timeout, this, &MusikSteuerung::Tick);
}

MusikSteuerung::~MusikSteuerung() = default;

void MusikSteuerung::SpielBeginnt() {
    plan_.SpielBeginnt();
    Stelle();
    emit geschaltet(plan_.an());
}

void MusikSteuerung::Schalter() {
    plan_.Schalter();
    Stelle();
    emit geschaltet(plan_.an());
}

// Emits no geschaltet, because the plan's on state stays as it was; only the track and the timer
// stop.
void MusikSteuerung::Stoppe() {
    plan_.Stoppe();
    Stelle();
}

void MusikSteuerung::Tick() {
    plan_.Tick();
    Stelle();
}

void MusikSteuerung::Stelle() {
    // The plan counts in seconds and the timer in milliseconds: a tick of 60 starts the timer for
    // 60000 ms, and an empty tick stops it.
    if (const auto s = plan_.naechsterTick()) timer_->start(*s * 1000);
    else timer_->stop();
}

void MusikSteuerung::Starte(const std::string& datei) {
    // Without an audio device the game stays silent; the schedule runs on.
    Medienausgabe* m = Medien();
    // gestartet_ is set only once a track has been handed to a device, so the stop below is
    // skipped when no player ever ran.
    if (!m || !m->GeraetVorhanden()) return;
    gestartet_ = true;
    m->MusikSpielen((ProgrammOrdner() + "/sounds/" + QString::fromStdString(datei)).toStdString());
}

void MusikSteuerung::Stoppe(const std::string&) {
    if (!gestartet_) return;
    // Medien(false) never loads the plugin just to stop music.
    if (Medienausgabe* m = Medien(false)) m->MusikHalten();
}

// ---------------------------------------------------------------------------

namespace {

QIcon NotenBild(bool an) {
    QPixmap bild(32, 32);
    bild.fill(Qt::transparent);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor tinte(92, 58, 22);
    p.setPen(QPen(tinte, 2.2));
    p.setBrush(tinte);
    // two beamed eighth notes
    p.drawEllipse(QRectF(5, 20, 8, 6));
    p.drawEllipse(QRectF(19, 17, 8, 6));
    p.drawLine(QPointF(12.5, 23), QPointF(12.5, 7));
    p.drawLine(QPointF(26.5, 20), QPointF(26.5, 4));
    p.setPen(QPen(tinte, 4));
    p.drawLine(QPointF(12.5, 8), QPointF(26.5, 5));
    // The red diagonal shows that the music is off.
    if (!an) {
        p.setPen(QPen(QColor(170, 25, 20), 3, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(4, 4), QPointF(28, 28));
    }
    return QIcon(bild);
}

}  // namespace

MusikSchalter::MusikSchalter(MusikSteuerung& musik, QWidget* parent) : QWidget(parent) {
    setObjectName("picMusic");
    knopf_ = new QToolButton(this);
    knopf_->setObjectName("cmdMusic");
    knopf_->setAutoRaise(true);
    knopf_->setIconSize(QSize(32, 32));
    knopf_->setCursor(Qt::PointingHandCursor);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(knopf_);
    connect(knopf_, &QToolButton::clicked, &musik, &MusikSteuerung::Schalter);
    connect(&musik, &MusikSteuerung::geschaltet, this, &MusikSchalter::Zeige);
    // Draws the icon for the current state at once; later changes arrive through geschaltet.
    Zeige(musik.an());
}

void MusikSchalter::Zeige(bool an) {
    knopf_->setIcon(NotenBild(an));
    knopf_->setToolTip(an ? QStringLiteral("Musik ausschalten") : QStringLiteral("Musik einschalten"));
}

}  // namespace valdor
