/*
 * Lays out the record table window: a title and a rank line, a publish button, a large first
 * place, four rows for ranks 2 to 5, and a bottom button row. All controls are created through
 * FensterAnsicht, so their content comes from the table by name. aktualisieren adds focus handling
 * for Command1, the window title from the Caption entry, and a single-shot Timer1 that reports its
 * expiry as a klick. paintEvent draws the backgrounds of the rectangles the constructor stores in
 * erster_ and reihen_. reject ignores closing while Command1 is disabled.
 */
#include "ui/RekordForm.h"

#include <QDesktopServices>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTimer>
#include <QUrl>

#include "core/Bildschirm.h"
#include "ui/BildFeld.h"
#include "ui/Stil.h"

namespace valdor {

namespace {

constexpr int kBreite = 660;
constexpr int kHoehe = 560;
constexpr int kRand = 22;
constexpr int kReiheY = 262;
constexpr int kReiheH = 52;

// Builds indexed control names: Name("lblRek", 3) gives "lblRek(3)".
std::string Name(const char* feld, int k) { return std::string(feld) + "(" + std::to_string(k) + ")"; }

void Faerbe(QWidget* w, const QColor& c) {
    QPalette pal = w->palette();
    pal.setColor(QPalette::WindowText, c);
    w->setPalette(pal);
}

}  // namespace

RekordForm::RekordForm(const Bildschirm& b, QWidget* besitzer) : FensterAnsicht(besitzer) {
    (void)b;
    setFixedSize(kBreite, kHoehe);

    QLabel* titel = label("lblTitel", QRect(kRand, 16, kBreite - 2 * kRand, 40), {}, Qt::AlignCenter);
    titel->setFont(stil::Zierschrift(28));
    Faerbe(titel, stil::Siegelrot);
    QLabel* grad = label("lblGRAD", QRect(kRand, 56, kBreite - 2 * kRand, 26), {}, Qt::AlignCenter);
    grad->setFont(stil::Schrift(16, true));
    Faerbe(grad, stil::TinteBlass);

    QPushButton* online = knopf("cmdOnline", QRect((kBreite - 280) / 2, 86, 280, 30), {});
    online->setFont(stil::Schrift(13, true));
    // Return never publishes, clears or turns the page: it belongs to the
    // close button, which takes the focus as soon as it can be pressed.
    online->setAutoDefault(false);

    // The first place.
    erster_ = QRect(kRand, 124, kBreite - 2 * kRand, 124);
    bild("K(0)", QRect(erster_.left() + 14, erster_.top() + 12, 84, 100));
    // The name is 366 wide from x 134 (616 − 250), ending just left of the points, which start at
    // x 505.
    QLabel* name = label("lblRek(0)", QRect(erster_.left() + 112, erster_.top() + 12, erster_.width() - 250, 60), {},
                         Qt::AlignLeft | Qt::AlignVCenter);
    name->setFont(stil::Zierschrift(22));
    name->setWordWrap(true);
    QLabel* punkte = label("lblPunkte(0)", QRect(erster_.right() - 132, erster_.top() + 12, 118, 60), {},
                           Qt::AlignRight | Qt::AlignVCenter);
    punkte->setFont(stil::Zierschrift(26));
    Faerbe(punkte, stil::Siegelrot);
    QLabel* datum = label("lblDate(0)", QRect(erster_.left() + 112, erster_.top() + 80, 160, 26));
    datum->setFont(stil::Schrift(15));
    QLabel* jahr = label("lblJahr(0)", QRect(erster_.left() + 290, erster_.top() + 80, 160, 26));
    jahr->setFont(stil::Schrift(15));

    // Ranks 2 to 5.
    reihen_ = QRect(kRand, kReiheY - 6, kBreite - 2 * kRand, 4 * kReiheH + 8);
    // k runs 1 to 4, so the rows start at y 262, 314, 366 and 418.
    for (int k = 1; k < 5; ++k) {
        const int y = kReiheY + (k - 1) * kReiheH;
        QLabel* rang = label(Name("lblRang", k), QRect(reihen_.left() + 10, y, 34, kReiheH - 6), {}, Qt::AlignCenter);
        rang->setFont(stil::Zierschrift(20));
        Faerbe(rang, stil::GoldDunkel);
        bild(Name("K", k), QRect(reihen_.left() + 50, y + 2, 38, kReiheH - 10));
        QLabel* n = label(Name("lblRek", k), QRect(reihen_.left() + 98, y, 270, kReiheH - 6));
        n->setFont(stil::Schrift(15, true));
        QLabel* d = label(Name("lblDate", k), QRect(reihen_.left() + 372, y, 84, kReiheH - 6));
        d->setFont(stil::Schrift(13));
        QLabel* j = label(Name("lblJahr", k), QRect(reihen_.left() + 456, y, 84, kReiheH - 6));
        j->setFont(stil::Schrift(13));
        QLabel* p = label(Name("lblPunkte", k), QRect(reihen_.right() - 82, y, 72, kReiheH - 6), {},
                          Qt::AlignRight | Qt::AlignVCenter);
        p->setFont(stil::Schrift(15, true));
    }

    // The buttons sit at y 502, 22 pixels above the bottom after their height of 36.
    const int knopfY = kHoehe - 58;
    QPushButton* loeschen = knopf("cmdLoschen", QRect(kRand, knopfY, 180, 36), {});
    loeschen->setFont(stil::Schrift(13, true));
    loeschen->setAutoDefault(false);
    QPushButton* zu = knopf("Command1", QRect((kBreite - 230) / 2, knopfY, 230, 36), {});
    zu->setFont(stil::Schrift(13, true));
    // Command1 is the default button, so Return presses it.
    zu->setDefault(true);
    QPushButton* weiter = knopf("cmdWeiter", QRect(kBreite - kRand - 90, knopfY, 90, 36), {});
    weiter->setFont(stil::Schrift(15, true));
    weiter->setAutoDefault(false);

    timer1_ = new QTimer(this);
    timer1_->setSingleShot(true);
    // The expiry goes out as a klick named Timer1, just like a button press, so the window's rules
    // handle it.
    connect(timer1_, &QTimer::timeout, this, [this] { emit klick(QStringLiteral("Timer1")); });
}

void RekordForm::aktualisieren(const Bildschirm& b) {
    FensterAnsicht::aktualisieren(b);
    QWidget* zu = control("Command1");
    const bool bereit = zu && zu->isEnabled();
    // Focus is set only when Command1 turns from disabled to enabled, so later refreshes do not
    // pull focus back from another control.
    if (bereit && !zuBereit_) zu->setFocus();
    zuBereit_ = bereit;
    auto caption = b.ctl.find("Caption");
    if (caption != b.ctl.end()) setWindowTitle(QString::fromStdString(caption->second.text));
    auto t = b.timer.find("Timer1");
    if (t != b.timer.end() && t->second.an) {
        // timerGestartet_ is never reset, so Timer1 is started at most once per window; while the
        // table has it off, it is stopped.
        if (!timerGestartet_) {
            timerGestartet_ = true;
            timer1_->start(t->second.intervallMs);
        }
    } else {
        timer1_->stop();
    }
}

void RekordForm::paintEvent(QPaintEvent* e) {
    FensterAnsicht::paintEvent(e);
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // The first place on a lighter sheet with a gilt frame, the others on
    // faintly ruled parchment.
    QColor hell = stil::Pergament.lighter(104);
    p.setBrush(hell);
    p.setPen(Qt::NoPen);
    p.drawRoundedRect(erster_, 8, 8);
    stil::Goldrand(p, erster_, 8);
    QColor linie = stil::GoldDunkel;
    linie.setAlpha(90);
    p.setPen(QPen(linie, 1));
    // Three rule lines separate the four rows, at y 310, 362 and 414 (row top + 52 − 4).
    for (int k = 1; k < 4; ++k) {
        const int y = kReiheY + k * kReiheH - 4;
        p.drawLine(reihen_.left() + 8, y, reihen_.right() - 8, y);
    }
    stil::Goldrand(p, reihen_, 6);
}

void RekordForm::reject() {
    QWidget* zu = control("Command1");
    // While Command1 is disabled, Escape and the title bar's close box do nothing.
    if (zu && !zu->isEnabled()) return;
    FensterAnsicht::reject();
}

bool RekordAdresseOeffnen(const std::string& adresse) {
    // Parsed in strict mode; only a valid http or https address with a host is opened. Otherwise
    // it returns false, and else it returns the result of openUrl.
    const QUrl url(QString::fromStdString(adresse), QUrl::StrictMode);
    if (!url.isValid() || (url.scheme() != QLatin1String("http") && url.scheme() != QLatin1String("https")) ||
        url.host().isEmpty())
        return false;
    return QDesktopServices::openUrl(url);
}

}  // namespace valdor
