#include "ui/Tafellage.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <algorithm>


namespace valdor {

namespace {
// Between the column and the main window, and between the two panels.
constexpr int kAbstand = 8;
}  // namespace

Tafelorte TafelnAnordnen(const QRect& g, const QRect& haupt, const QSize& chat, const QSize& info) {
    Tafelorte o{haupt.topLeft(), {}, {}};
    const int spalte = std::max(chat.width(), info.width());
    const int platzLinks = haupt.left() - g.left();
    const int platzRechts = g.right() + 1 - (haupt.right() + 1);

    int x = 0;
    if (platzLinks >= spalte + kAbstand) {
        x = haupt.left() - kAbstand - spalte;
    } else if (platzRechts >= spalte + kAbstand) {
        x = haupt.right() + 1 + kAbstand;
    } else if (g.width() >= spalte + kAbstand + haupt.width()) {
        // The column and the main window side by side, centred as a group.
        x = g.left() + (g.width() - spalte - kAbstand - haupt.width()) / 2;
        o.haupt.setX(x + spalte + kAbstand);
    } else {
        o.chat = g.topLeft();
        o.info = QPoint(g.left(), std::max(g.top(), g.bottom() + 1 - info.height()));
        return o;
    }
    // The chat level with the main window's top, the information panel with
    // its bottom, both on the screen and the information panel below the chat.
    const int unten = g.bottom() + 1;
    const int chatY = std::clamp(o.haupt.y(), g.top(), std::max(g.top(), unten - chat.height() - kAbstand - info.height()));
    const int infoY = std::clamp(o.haupt.y() + haupt.height() - info.height(), chatY + chat.height() + kAbstand,
                                 std::max(chatY + chat.height() + kAbstand, unten - info.height()));
    o.chat = QPoint(x, chatY);
    o.info = QPoint(x, infoY);
    return o;
}

void NetzTafelnZeigen(QWidget& chat, QWidget& info, QWidget& haupt) {
    const QScreen* sc = haupt.screen() ? haupt.screen() : QGuiApplication::primaryScreen();
    if (sc) {
        const Tafelorte o = TafelnAnordnen(sc->availableGeometry(), haupt.frameGeometry(), chat.size(), info.size());
        if (o.haupt != haupt.frameGeometry().topLeft()) haupt.move(o.haupt);
        chat.move(o.chat);
        info.move(o.info);
    }
    // They belong to the main window, so that they stay above it: where they
    // lie over it, activating the main window must not bury them.
    haupt.winId();
    for (QWidget* w : {&chat, &info}) {
        w->winId();
        if (QWindow* h = w->windowHandle()) h->setTransientParent(haupt.windowHandle());
    }
    chat.show();
    info.show();
}

}  // namespace valdor
