#include "ui/frmHG.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QPaintEvent>
#include <QPainter>
#include <QPropertyAnimation>
#include <QScreen>
#include <QSvgRenderer>
#include <QWindow>
#include <charconv>
#include <future>
#include <mutex>

#include "core/Einstellungen.h"
#include "core/Spielerdialog.h"
#include "ui/BildFeld.h"
#include "ui/Stil.h"

namespace valdor {

namespace {
int Zahl(const std::string& s, int sonst) {
    int n = 0;
    const auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), n);
    return ec == std::errc() && p == s.data() + s.size() ? n : sonst;
}
// The picture stretched over a whole screen takes longer to draw than
// anything else at start. It is drawn once per picture and size, on a thread
// of its own that starts before the splash, so the first paint only copies it.
struct Vorbild {
    QString datei;
    QSize pixel;
    std::shared_future<QImage> bild;
};
std::mutex vorbildSperre;
Vorbild vorbild;

std::shared_future<QImage> Vorzeichnen(const QString& datei, QSize pixel) {
    std::lock_guard<std::mutex> l(vorbildSperre);
    if (vorbild.datei == datei && vorbild.pixel == pixel && vorbild.bild.valid()) return vorbild.bild;
    vorbild.datei = datei;
    vorbild.pixel = pixel;
    vorbild.bild = std::async(std::launch::async, [datei, pixel] {
                       QImage bild(pixel, QImage::Format_RGB32);
                       bild.fill(Qt::black);
                       // Made on this thread: a renderer belongs to the thread that made it.
                       QSvgRenderer r(datei);
                       if (r.isValid()) {
                           QPainter p(&bild);
                           r.render(&p, QRectF(QPointF(0, 0), QSizeF(pixel)));
                       }
                       return bild;
                   }).share();
    return vorbild.bild;
}

QSize Bildschirmpixel(const QScreen* s) {
    return s ? (QSizeF(s->geometry().size()) * s->devicePixelRatio()).toSize() : QSize();
}

}  // namespace

void HintergrundVorbereiten(const std::string& hgPlay) {
    const QString datei = BildDatei(HintergrundBild(hgPlay));
    const QSize pixel = Bildschirmpixel(QGuiApplication::primaryScreen());
    if (pixel.isEmpty() || !QFileInfo::exists(datei)) return;
    (void)Vorzeichnen(datei, pixel);
}

QString HintergrundBild(const std::string& hgPlay) {
    int n = Zahl(hgPlay, 2);
    if (n < 1 || n > 3) n = 2;
    return QStringLiteral("hintergrund%1").arg(n);
}

double HintergrundDeckkraft(const std::string& hgTrans) {
    int n = Zahl(hgTrans, 230);
    if (n < 0 || n > 255) n = 230;
    return n / 255.0;
}

frmHG::frmHG(Einstellungen& cfg, QWidget* parent)
    // Kept below every other window and never given the focus: a click on
    // it must not bring it over the game (window managers raise a window
    // they focus, and put a focused full-screen window above all others).
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnBottomHint |
                          Qt::WindowDoesNotAcceptFocus),
      cfg_(cfg) {
    setObjectName(QStringLiteral("frmHG"));
    // Tells the window system which window this is (tools, tests).
    setWindowRole(objectName());
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFocusPolicy(Qt::NoFocus);
    setWindowTitle(QStringLiteral(" Valdor II"));
    label1_ = new QLabel(QStringLiteral("Bye bye ..."), this);
    label1_->setObjectName(QStringLiteral("Label1"));
    label1_->setFont(stil::Zierschrift(40));
    QPalette pal = label1_->palette();
    pal.setColor(QPalette::WindowText, stil::Gold);
    label1_->setPalette(pal);
    label1_->setAlignment(Qt::AlignCenter);
    label1_->hide();
}

void frmHG::zeigen() {
    bild_ = BildDatei(HintergrundBild(cfg_.Lies(opt::HG_Play)));
    if (const QScreen* s = QGuiApplication::primaryScreen()) setGeometry(s->geometry());
    label1_->setGeometry(0, height() / 2 - 40, width(), 80);
    const double ziel = HintergrundDeckkraft(cfg_.Lies(opt::HG_Trans));
    const bool warSichtbar = isVisible();
    if (!warSichtbar) setWindowOpacity(0.0);
    // Covering the screen as a plain window, not in the full-screen state.
    show();
    lower();
    if (warSichtbar) {
        setWindowOpacity(ziel);
        return;
    }
    auto* ein = new QPropertyAnimation(this, "windowOpacity", this);
    ein->setDuration(500);
    ein->setStartValue(0.0);
    ein->setEndValue(ziel);
    ein->start(QAbstractAnimation::DeleteWhenStopped);
}

void frmHG::byeBye(bool an) {
    label1_->setGeometry(0, height() / 2 - 40, width(), 80);
    label1_->setVisible(an);
}

void frmHG::besitze(QWidget* w, bool an) {
    if (!w) return;
    w->winId();
    winId();
    if (QWindow* h = w->windowHandle()) h->setTransientParent(an ? windowHandle() : nullptr);
}

void frmHG::paintEvent(QPaintEvent* e) {
    QPainter p(this);
    const QSize pixel = (QSizeF(size()) * devicePixelRatioF()).toSize();
    if (pixel.isEmpty() || !QFileInfo::exists(bild_)) {
        p.fillRect(rect(), Qt::black);
        return;
    }
    // Stretched over the whole screen, whatever its shape.
    const QImage& bild = Vorzeichnen(bild_, pixel).get();
    p.drawImage(QRectF(e->rect()), bild, QRectF(QPointF(e->rect().topLeft()) * devicePixelRatioF(),
                                        QSizeF(e->rect().size()) * devicePixelRatioF()));
}

}  // namespace valdor
