#include "ui/frmHG.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QPropertyAnimation>
#include <QScreen>
#include <QSvgRenderer>
#include <QWindow>
#include <charconv>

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
}  // namespace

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
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint), cfg_(cfg) {
    setObjectName(QStringLiteral("frmHG"));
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
    const QString bild = HintergrundBild(cfg_.ReadSetting("HG_Play", "2"));
    if (bild != bild_) {
        bild_ = bild;
        delete svg_;
        svg_ = nullptr;
        const QString datei = BildDatei(bild);
        if (QFileInfo::exists(datei)) {
            auto* r = new QSvgRenderer(datei, this);
            if (r->isValid()) svg_ = r;
            else delete r;
        }
    }
    if (const QScreen* s = QGuiApplication::primaryScreen()) setGeometry(s->geometry());
    label1_->setGeometry(0, height() / 2 - 40, width(), 80);
    const double ziel = HintergrundDeckkraft(cfg_.ReadSetting("HG_Trans", "230"));
    const bool warSichtbar = isVisible();
    if (!warSichtbar) setWindowOpacity(0.0);
    showFullScreen();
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

void frmHG::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), Qt::black);
    // Stretched over the whole screen, whatever its shape.
    if (svg_) svg_->render(&p, QRectF(rect()));
}

}  // namespace valdor
