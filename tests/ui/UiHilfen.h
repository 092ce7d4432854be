#pragma once
// Helpers for widget tests: waiting with the event loop running, and
// answering the modal dialog that a click is about to open.

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>
#include <functional>

namespace valdor::test {

// Processes events until pred holds or ms have passed.
inline bool WarteBis(const std::function<bool()>& pred, int ms = 5000) {
    QElapsedTimer t;
    t.start();
    while (!pred()) {
        if (t.elapsed() > ms) return false;
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
}

// Once a modal dialog is up, hands it to f (which clicks one of its buttons).
inline void BeimNaechstenDialog(std::function<void(QWidget&)> f) {
    auto* pruefer = new QTimer;
    pruefer->setInterval(10);
    QObject::connect(pruefer, &QTimer::timeout, [pruefer, f] {
        if (QWidget* d = QApplication::activeModalWidget(); d && d->isVisible()) {
            pruefer->stop();
            pruefer->deleteLater();
            f(*d);
        }
    });
    pruefer->start();
}

}  // namespace valdor::test
