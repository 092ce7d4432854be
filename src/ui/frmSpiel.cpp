/*
 * Puts the main menu model on screen. MenueKnopf paints its picture, or without one a parchment
 * plate labelled with its tool tip, and overlays a gold glow while the mouse is over it. frmSpiel
 * builds its ornament pictures, six buttons and two labels once. aktualisieren then copies
 * pictures, tool tips, visibility, enabled state and texts from the model's table and mirrors the
 * model's timers as single-shot Qt timers. Each click, timer expiry and close request goes to the
 * model first and is followed by aktualisieren, so the window shows the table as the model left
 * it.
 */
#include "ui/frmSpiel.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QTimer>

#include "turn/Hauptmenue.h"
#include "ui/Stil.h"

namespace valdor {

namespace {

struct Lage {
    const char* name;
    int x, y, w, h;
};
// Three pairs of buttons between ornament lines below the ground's crown, the
// version at the foot under the ground's own rule.
constexpr Lage ZIERDEN[] = {{"Image1", 30, 79, 300, 6},  {"Image6", 30, 187, 300, 6}, {"Image8", 30, 297, 300, 6},
                            {"Image9", 30, 403, 300, 6}, {"Image12", 30, 428, 300, 6}, {"Image4", 30, 0, 300, 6}};
// The buttons come in pairs 48 px apart (89/137, 199/247, 309/357), each pair just below an
// ornament line.
constexpr Lage KNOEPFE[] = {{"Image5", 50, 89, 260, 44},   {"Image3", 50, 137, 260, 44},
                            {"Image7", 50, 199, 260, 44},  {"Image2", 50, 247, 260, 44},
                            {"Image11", 50, 309, 260, 44}, {"Image10", 50, 357, 260, 44}};

}  // namespace

MenueKnopf::MenueKnopf(QWidget* parent) : BildFeld(parent) {
    setCursor(Qt::PointingHandCursor);
    setAttribute(Qt::WA_Hover);
}

void MenueKnopf::paintEvent(QPaintEvent* e) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    if (geladen()) {
        // A widget takes one active painter at a time, so this one is ended while BildFeld paints
        // the picture and then resumed for the glow.
        p.end();
        BildFeld::paintEvent(e);
        p.begin(this);
        p.setRenderHint(QPainter::Antialiasing);
    } else {
        // Without its picture the button still says what it does.
        p.setPen(QPen(stil::GoldDunkel, 1.5));
        p.setBrush(stil::Pergament);
        p.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 6, 6);
        p.setFont(stil::Zierschrift(20));
        p.setPen(isEnabled() ? stil::Tinte : stil::TinteBlass);
        // The label is the tool tip that aktualisieren set from the model's table.
        p.drawText(rect(), Qt::AlignCenter, toolTip());
    }
    // The glow is drawn over both the picture and the fallback plate.
    if (!hover_) return;
    QColor licht = stil::Gold;
    licht.setAlpha(70);
    p.setPen(QPen(stil::Gold, 2));
    p.setBrush(licht);
    p.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 6, 6);
}

void MenueKnopf::enterEvent(QEnterEvent*) {
    hover_ = true;
    update();
}

void MenueKnopf::leaveEvent(QEvent*) {
    hover_ = false;
    update();
}

frmSpiel::frmSpiel(Hauptmenue& menue, QWidget* parent)
    : QWidget(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), m_(menue) {
    setObjectName(QStringLiteral("frmSpiel"));
    // Tells the window system which window this is (tools, tests).
    setWindowRole(objectName());
    setWindowTitle(QStringLiteral("Valdor II"));
    setFixedSize(Breite, Hoehe);

    grund_ = new BildFeld(this);
    grund_->setObjectName(QStringLiteral("Grund"));
    // The ground covers the whole window and lets mouse events pass through to the window beneath
    // it.
    grund_->setGeometry(rect());
    grund_->setAttribute(Qt::WA_TransparentForMouseEvents);

    for (const Lage& l : ZIERDEN) {
        auto* b = new BildFeld(this);
        b->setObjectName(QString::fromLatin1(l.name));
        b->setGeometry(l.x, l.y, l.w, l.h);
        bilder_[l.name] = b;
    }
    // The frames' source picture is not shown itself.
    bilder_["Image4"]->hide();
    for (const Lage& l : KNOEPFE) {
        auto* b = new MenueKnopf(this);
        b->setObjectName(QString::fromLatin1(l.name));
        b->setGeometry(l.x, l.y, l.w, l.h);
        const std::string name = l.name;
        // The name is captured by value as a std::string, so the handler keeps its own copy after
        // the loop.
        connect(b, &BildFeld::geklickt, this, [this, name] { klick(name); });
        bilder_[l.name] = b;
    }

    auto* version = new QLabel(this);
    version->setObjectName(QStringLiteral("lblVersion"));
    version->setGeometry(30, 409, 300, 19);
    version->setAlignment(Qt::AlignCenter);
    version->setFont(stil::Schrift(13));
    auto* laden = new QLabel(this);
    laden->setObjectName(QStringLiteral("Label1"));
    laden->setGeometry(20, 190, 320, 50);
    laden->setAlignment(Qt::AlignCenter);
    laden->setFont(stil::Zierschrift(24));
    for (QLabel* l : {version, laden}) {
        QPalette pal = l->palette();
        pal.setColor(QPalette::WindowText, stil::TinteBlass);
        l->setPalette(pal);
        // Plain text, so the model's texts are never read as markup.
        l->setTextFormat(Qt::PlainText);
        labels_[l->objectName().toStdString()] = l;
    }
    // Fills every control from the model at construction.
    aktualisieren();
}

BildFeld* frmSpiel::bild(const std::string& name) const {
    const auto it = bilder_.find(name);
    return it == bilder_.end() ? nullptr : it->second;
}

QLabel* frmSpiel::label(const std::string& name) const {
    const auto it = labels_.find(name);
    return it == labels_.end() ? nullptr : it->second;
}

const QTimer* frmSpiel::timer(const std::string& name) const {
    const auto it = timer_.find(name);
    return it == timer_.end() ? nullptr : it->second;
}

void frmSpiel::zentrieren() {
    if (const QScreen* s = QGuiApplication::primaryScreen()) {
        // The frame's size includes the window decorations, so the whole window is centred on the
        // primary screen's free area. Without a primary screen the window stays where it is.
        QRect r(QPoint(0, 0), frameGeometry().size());
        r.moveCenter(s->availableGeometry().center());
        move(r.topLeft());
    }
}

void frmSpiel::aktualisieren() {
    const Bildschirm& t = m_.screen();
    // The ground changes only when the table has an entry named frmSpiel; otherwise it keeps its
    // previous picture.
    if (const auto it = t.ctl.find(std::string_view("frmSpiel")); it != t.ctl.end())
        grund_->setBild(QString::fromStdString(it->second.bild));
    // Without the picture the window's own dark ground shows.
    grund_->setVisible(grund_->geladen());
    for (auto& [name, w] : bilder_) {
        const auto it = t.ctl.find(name);
        // A control that the table does not list keeps whatever it showed before.
        if (it == t.ctl.end()) continue;
        const Steuerelement& c = it->second;
        w->setBild(QString::fromStdString(c.bild));
        w->setToolTip(QString::fromStdString(c.tooltip));
        // Image4 stays hidden whatever the table says.
        if (name != "Image4") w->setVisible(c.sichtbar);
        w->setEnabled(c.aktiv);
    }
    for (auto& [name, l] : labels_) {
        const auto it = t.ctl.find(name);
        if (it == t.ctl.end()) continue;
        l->setText(QString::fromStdString(it->second.text));
        l->setVisible(it->second.sichtbar);
    }
    for (const auto& [name, mt] : t.timer) {
        // operator[] inserts a null entry for a new name; the reference lets that entry be filled
        // with a timer that is created once and then reused.
        QTimer*& q = timer_[name];
        if (!q) {
            q = new QTimer(this);
            q->setObjectName(QString::fromStdString(name));
            // After each expiry the model's Zeitgeber runs and aktualisieren restarts the timer if
            // the model still has it on, so a running model timer becomes a chain of single shots.
            q->setSingleShot(true);
            const std::string n = name;
            connect(q, &QTimer::timeout, this, [this, n] {
                m_.Zeitgeber(n);
                aktualisieren();
            });
        }
        // A timer that is already running is not restarted, so a refresh does not push its expiry
        // back; a changed interval takes effect only at the next start.
        if (!mt.an) q->stop();
        else if (!q->isActive()) q->start(mt.intervallMs);
    }
}

void frmSpiel::klick(const std::string& name) {
    m_.Klick(name);
    aktualisieren();
}

void frmSpiel::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), stil::Tinte);
    p.setRenderHint(QPainter::Antialiasing);
    stil::Goldrand(p, QRectF(rect()).adjusted(3, 3, -3, -3), 4);
    // Only the first paint schedules gezeigt, and the zero-delay shot emits it after this paint
    // has returned.
    if (!gezeichnet_) {
        gezeichnet_ = true;
        QTimer::singleShot(0, this, &frmSpiel::gezeigt);
    }
}

void frmSpiel::closeEvent(QCloseEvent* e) {
    // When the model is no longer open, the close goes through.
    if (!m_.offen()) {
        e->accept();
        return;
    }
    // Closing the window is leaving the menu: the model's exit decides.
    e->ignore();
    // The window stays open, and aktualisieren shows whatever Beenden left in the table.
    m_.Beenden();
    aktualisieren();
}

}  // namespace valdor
