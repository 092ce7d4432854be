/*
 * Adds the chat's own controls to the board view: an input box and send button in the bottom
 * strip, the arrival picture in the caption band, and a single-shot timer. Typing is copied into
 * the Chat model; Enter and the button hand the line to the model's Enter or Klick("Send").
 * anzeigen redraws from the model's screen table and starts the Qt timer while the model's Timer1
 * is on; its timeout goes back to the model as Zeitgeber("Timer1").
 */
#include "ui/frmChat.h"

#include <QLineEdit>
#include <QPushButton>

#include "net/Chat.h"
#include "ui/BildFeld.h"
#include "ui/Stil.h"

namespace valdor {

namespace {
// Height of the bottom strip passed to TafelAnsicht, where the box and the button sit.
constexpr int kUnten = 30;
constexpr int kKnopfB = 96;
}  // namespace

frmChat::frmChat(Chat& modell, QWidget* eltern) : TafelAnsicht(modell, kUnten, eltern), c_(modell) {
    const QRect u = untenRechteck();
    ein_ = new QLineEdit(this);
    ein_->setObjectName(QStringLiteral("Ein"));
    ein_->setPlaceholderText(QString::fromUtf8(Chat::PLATZHALTER));
    ein_->setMaxLength(Chat::LAENGSTENS);
    ein_->setFont(stil::Schrift(13));
    // The box takes the strip's width less the button and a 6-pixel gap.
    ein_->setGeometry(u.left(), u.top(), u.width() - kKnopfB - 6, u.height());
    ein_->setStyleSheet(QStringLiteral("QLineEdit { background: #fffbee; border: 1px solid #9a742a; border-radius: 4px;"
                                       " padding: 2px 6px; color: #3a2a1a; }"));
    // textEdited fires only for the user's edits, not for setText in anzeigen, so writing the
    // model's text back does not loop into setEin.
    connect(ein_, &QLineEdit::textEdited, this, [this](const QString& t) { c_.setEin(t.toStdString()); });
    connect(ein_, &QLineEdit::returnPressed, this, [this] { senden(false); });

    send_ = new QPushButton(this);
    send_->setObjectName(QStringLiteral("Send"));
    send_->setFont(stil::Schrift(12, true));
    // QRect::right() is inclusive, so right()+1 is the strip's outer edge and the button ends
    // flush with it.
    send_->setGeometry(u.right() + 1 - kKnopfB, u.top(), kKnopfB, u.height());
    send_->setCursor(Qt::PointingHandCursor);
    send_->setAutoDefault(false);
    connect(send_, &QPushButton::clicked, this, [this] { senden(true); });

    // The arrival picture sits at the right end of the caption band.
    info_ = new BildFeld(this);
    info_->setObjectName(QStringLiteral("ImageInfo"));
    info_->setGeometry(width() - kRand - 44, kRand + 1, 40, kBand - 2);
    setBandRechts(44);

    // Single-shot: each start gives one timeout, and the model decides through anzeigen whether to
    // run it again.
    timer1_.setSingleShot(true);
    connect(&timer1_, &QTimer::timeout, this, [this] { c_.Zeitgeber("Timer1"); });
    anzeigen();
}

void frmChat::senden(bool knopf) {
    // The whole text is copied once more so the model sends exactly what the box holds.
    c_.setEin(ein_->text().toStdString());
    if (knopf) c_.Klick("Send");
    else c_.Enter();
    ein_->setFocus();
}

void frmChat::anzeigen() {
    TafelAnsicht::anzeigen();
    const Bildschirm& b = c_.screen();
    const QString ein = QString::fromStdString(c_.ein());
    // Setting only on a difference keeps the cursor from jumping back on every redraw while
    // typing.
    if (ein_ && ein_->text() != ein) ein_->setText(ein);
    if (send_) send_->setText(QString::fromStdString(b.ctl.at("Send").text));
    if (info_) {
        const Steuerelement& bild = b.ctl.at("ImageInfo");
        info_->setBild(QString::fromStdString(bild.bild));
        info_->setVisible(bild.sichtbar);
    }
    // The picture goes again when the model's timer has run its time.
    const auto t = b.timer.find("Timer1");
    // The isActive check keeps a redraw during a running interval from restarting and lengthening
    // it.
    if (t != b.timer.end() && t->second.an && !timer1_.isActive()) timer1_.start(t->second.intervallMs);
}

}  // namespace valdor
