/*
 * Builds the modal windows the rules open as Qt dialogs from a Bildschirm control table.
 * NeueFensterAnsicht looks the window's name up in a table of factories, filled on first use, and
 * falls back to SchlichteAnsicht, which lays out its labels, pictures and buttons itself; in both
 * cases the controls are created through bindung_, which aktualisieren refreshes from the table.
 * FensterModalZeigen creates the view and wires its klick signal: a closing button ends exec() and
 * any other button goes to the caller's handler, followed by a refresh. It then returns the chosen
 * button's name. Hover reporting is opt-in: schwebenMelden installs an application-wide event
 * filter that turns mouse moves into schwebt signals.
 */
#include "ui/FensterAnsicht.h"

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <algorithm>
#include <map>

#include "core/Bildschirm.h"
#include "ui/BildFeld.h"
#include "ui/Dialogfenster.h"
#include "ui/Stil.h"

namespace valdor {

FensterAnsicht::FensterAnsicht(QWidget* besitzer) : QDialog(besitzer, DialogFlags()) {
    setWindowTitle(QStringLiteral("Valdor II"));
    setModal(true);
}

void FensterAnsicht::aktualisieren(const Bildschirm& b) {
    // The first closing button also answers a close by the title bar or Escape (see reject); an
    // empty button list leaves schliessen_ empty, so reject falls back to QDialog::reject.
    schliessen_ = b.knoepfe.empty() ? std::string() : b.knoepfe.front();
    bindung_.aktualisieren(b);
}

QLabel* FensterAnsicht::label(const std::string& name, const QRect& r, const QString& design, Qt::Alignment a) {
    return bindung_.label(this, name, r, design, a);
}

QPushButton* FensterAnsicht::knopf(const std::string& name, const QRect& r, const QString& design) {
    QPushButton* k = bindung_.knopf(this, name, r, design);
    const QString n = QString::fromStdString(name);
    // The name is captured as its own QString copy, so each button emits its own name when
    // clicked.
    connect(k, &QPushButton::clicked, this, [this, n] { emit klick(n); });
    return k;
}

BildFeld* FensterAnsicht::bild(const std::string& name, const QRect& r) { return bindung_.bild(this, name, r); }

void FensterAnsicht::paintEvent(QPaintEvent*) {
    QPainter p(this);
    stil::DialogGrund(p, rect());
}

void FensterAnsicht::schwebenMelden() {
    // Installs the filter only once, however often this is called.
    if (schwebenMelden_) return;
    schwebenMelden_ = true;
    // The filter sits on the application, not the dialog, so moves delivered to any child control
    // pass through it.
    qApp->installEventFilter(this);
}

bool FensterAnsicht::eventFilter(QObject* o, QEvent* e) {
    if (schwebenMelden_ && (e->type() == QEvent::MouseMove || e->type() == QEvent::Leave) && o->isWidgetType()) {
        auto* w = static_cast<QWidget*>(o);
        QString name;
        if (e->type() == QEvent::Leave && w == this) {
            // Leaving the window passes over its edge.
            name = objectName();
        } else if (e->type() == QEvent::MouseMove && w->window() == this) {
            // Seen where the move is first delivered: at the control under the mouse.
            QWidget* unter = childAt(w->mapTo(this, static_cast<QMouseEvent*>(e)->position().toPoint()));
            // Only the widget the move is first delivered to is handled: the control under the
            // mouse, or the dialog itself when no child is there. Moves propagated on to parent
            // widgets fail this test, so one mouse position is handled once.
            if (unter == w || (!unter && w == this)) {
                // Walks up from the hit widget to the first named ancestor below the dialog, so an
                // unnamed inner part of a control reports the named control; with none, the
                // window's own name stands for its ground.
                for (; unter && unter != this && name.isEmpty(); unter = unter->parentWidget())
                    name = unter->objectName();
                if (name.isEmpty()) name = objectName();
            }
        }
        // Only a change of name is emitted: many moves over the same control produce a single
        // schwebt.
        if (!name.isEmpty() && name != letzteSchwebe_) {
            letzteSchwebe_ = name;
            emit schwebt(name);
        }
    }
    // The event is never swallowed; it always continues to its target.
    return QDialog::eventFilter(o, e);
}

void FensterAnsicht::reject() {
    // Emitting klick with the closing button's name makes FensterModalZeigen treat the close
    // exactly like a press of that button.
    if (!schliessen_.empty()) emit klick(QString::fromStdString(schliessen_));
    else QDialog::reject();
}

namespace {

// A window without a view of its own: the texts of its controls top to
// bottom in the order of their names, its pictures in a row above them, and
// its closing buttons side by side below.
class SchlichteAnsicht : public FensterAnsicht {
public:
    // Pictures go in one row of 96×96 cells at x 24, 128, 232 …; if any exist, the texts start 108
    // pixels lower.
    SchlichteAnsicht(const Bildschirm& b, QWidget* besitzer) : FensterAnsicht(besitzer) {
        constexpr int breite = 460, rand = 24;
        int y = rand;
        int bx = rand;
        bool bilder = false;
        for (const auto& name : b.namen()) {
            const Steuerelement& c = b.ctl.at(name);
            if (c.bild.empty()) continue;
            bild(name, QRect(bx, y, 96, 96));
            bx += 104;
            bilder = true;
        }
        if (bilder) y += 108;
        for (const auto& name : b.namen()) {
            const Steuerelement& c = b.ctl.at(name);
            // Pictures and closing buttons are skipped here because they have rows of their own.
            if (!c.bild.empty() || std::find(b.knoepfe.begin(), b.knoepfe.end(), name) != b.knoepfe.end()) continue;
            QLabel* l = label(name, QRect(rand, y, breite - 2 * rand, 24));
            l->setWordWrap(true);
            l->setFont(stil::Schrift(14));
            // Measures the wrapped text at the fixed label width 412 (460 − 2 × 24), so a long
            // text gets a taller label; the height never drops below 24.
            const int h = l->fontMetrics()
                              .boundingRect(QRect(0, 0, breite - 2 * rand, 2000), Qt::TextWordWrap,
                                            AnzeigeText(c.text))
                              .height();
            l->setFixedHeight(std::max(24, h + 4));
            y += l->height() + 6;
        }
        y += 10;
        const int n = static_cast<int>(b.knoepfe.size());
        const int kb = 150;
        // Centres the button row: with two buttons the row is 2 × 150 + 12 = 312 wide, so kx =
        // (460 − 312) / 2 = 74.
        int kx = (breite - (n * kb + (n - 1) * 12)) / 2;
        for (const auto& name : b.knoepfe) {
            auto it = b.ctl.find(name);
            QPushButton* k = knopf(name, QRect(kx, y, kb, 32),
                                   QString::fromStdString(it == b.ctl.end() ? name : it->second.text));
            k->setFont(stil::Schrift(13, true));
            kx += kb + 12;
        }
        // Height is the button row's top plus the button height plus the bottom margin.
        setFixedSize(breite, y + 32 + rand);
    }
};

std::map<std::string, FensterFabrik>& Fabriken();

}  // namespace

// The windows with views of their own; filled in FensterAnsichten.cpp.
void FensterAnsichtenEintragen(std::map<std::string, FensterFabrik>& fabriken);

namespace {

std::map<std::string, FensterFabrik>& Fabriken() {
    // A function-local static, so FensterAnsichtenEintragen runs once, on the first lookup.
    static std::map<std::string, FensterFabrik> f = [] {
        std::map<std::string, FensterFabrik> m;
        FensterAnsichtenEintragen(m);
        return m;
    }();
    return f;
}

}  // namespace

FensterAnsicht* NeueFensterAnsicht(const Bildschirm& b, QWidget* besitzer) {
    auto it = Fabriken().find(b.fenster);
    // The name-specific factory wins; any unregistered name gets the plain view.
    FensterAnsicht* a = it != Fabriken().end() ? it->second(b, besitzer) : new SchlichteAnsicht(b, besitzer);
    // The object name is the window's name, which eventFilter reports for the window's ground.
    a->setObjectName(QString::fromStdString(b.fenster));
    return a;
}

void EigenesSchwebenVerbinden(FensterAnsicht& a, Bildschirm& b) {
    if (!b.eigenesSchweben) return;
    a.schwebenMelden();
    // The lambda holds a and b by reference; the connection's context is a, so it ends with the
    // view, but b must outlive a.
    QObject::connect(&a, &FensterAnsicht::schwebt, &a, [&a, &b](const QString& name) {
        b.eigenesSchweben(b, name.toStdString());
        a.aktualisieren(b);
    });
}

std::string FensterModalZeigen(Bildschirm& b, QWidget* besitzer,
                               const std::function<void(const std::string&)>& andereKnoepfe) {
    std::unique_ptr<FensterAnsicht> a(NeueFensterAnsicht(b, besitzer));
    // Stays the answer when the dialog ends without a closing-button klick; empty when the window
    // has no closing buttons.
    std::string antwort = b.knoepfe.empty() ? std::string() : b.knoepfe.front();
    EigenesSchwebenVerbinden(*a, b);
    // Captures antwort, b, a and andereKnoepfe by reference; they are only used during exec()
    // below, within this call.
    QObject::connect(a.get(), &FensterAnsicht::klick, a.get(), [&](const QString& name) {
        const std::string n = name.toStdString();
        if (std::find(b.knoepfe.begin(), b.knoepfe.end(), n) != b.knoepfe.end()) {
            antwort = n;
            a->accept();
        } else if (andereKnoepfe) {
            andereKnoepfe(n);
            // The handler may change the table, so the view is refreshed right after it.
            a->aktualisieren(b);
        }
    });
    // Filled before adjustSize so the size fits the content.
    a->aktualisieren(b);
    a->adjustSize();
    UeberBesitzerZentrieren(*a);
    a->exec();
    return antwort;
}

}  // namespace valdor
