// The yardstick of the start-time measurement: the smallest Qt Widgets
// program that shows a window. It shows one empty widget and quits as soon as
// the window is exposed on the screen, so its run time is what any Qt
// Widgets program pays to start, show a window and end.

#include <QApplication>
#include <QEvent>
#include <QWidget>
#include <QWindow>

namespace {

class ErstesZeigen : public QObject {
public:
    bool eventFilter(QObject* obj, QEvent* ev) override {
        if (ev->type() == QEvent::Expose && static_cast<QWindow*>(obj)->isExposed()) QCoreApplication::quit();
        return false;
    }
};

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget fenster;
    fenster.setWindowTitle(QStringLiteral("Qt"));
    fenster.resize(360, 440);
    // The native window exists only once the widget asks for it.
    fenster.winId();
    ErstesZeigen zeigen;
    fenster.windowHandle()->installEventFilter(&zeigen);
    fenster.show();
    return app.exec();
}
