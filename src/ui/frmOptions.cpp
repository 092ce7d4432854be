/*
 * Builds the options dialog by hand: bauen places each control at fixed coordinates and registers
 * it in controls_ under the name the Optionen model uses. Every click, slider move or combo choice
 * goes to the model through klick as a name and value. After each event, timerAbgleichen matches
 * one single-shot QTimer to each timer the model lists, and aktualisieren copies back texts,
 * checked states, pictures, enabled and visible flags, tooltips, slider and combo values, and the
 * preview window's place. When the model is no longer open, the timers stop and the dialog
 * accepts. OptionenBild draws the previews, and OptionenZeigen reports whether the background
 * callback was called.
 */
#include "ui/frmOptions.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QEvent>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QSvgRenderer>
#include <QTimer>

#include "ui/BildFeld.h"
#include "ui/Bindung.h"
#include "ui/Dialogfenster.h"
#include "ui/Stil.h"

namespace valdor {

// A preview picture of the dialog, drawn by name: "hauptschirm1".."3" the
// main screen in its frame colours, "hintergrund1".."3" a full-screen
// background from its picture file (nothing when the file is missing),
// "feld_alt" an old-style money field with its text, "fenster" the small
// window of the position preview, "schirm" the screen it sits on.
class OptionenBild : public QWidget {
public:
    // A translucent background lets only the painted shapes show, for example around the rounded
    // corners.
    explicit OptionenBild(QWidget* eltern) : QWidget(eltern) { setAttribute(Qt::WA_TranslucentBackground); }

    // An unchanged name returns at once, so repeated refreshes do not reload the file. Only
    // hintergrund names load an SVG, and an invalid file leaves svg_ empty, which draws nothing.
    void setBild(const QString& name) {
        if (name == name_) return;
        name_ = name;
        svg_.reset();
        if (name_.startsWith(QLatin1String("hintergrund")) && QFileInfo::exists(BildDatei(name_))) {
            svg_ = std::make_unique<QSvgRenderer>(BildDatei(name_));
            if (!svg_->isValid()) svg_.reset();
        }
        update();
    }
    void setText(const QString& t) {
        if (t == text_) return;
        text_ = t;
        update();
    }
    const QString& bild() const { return name_; }
    // True only while a hintergrund picture is loaded.
    bool geladen() const { return svg_ != nullptr; }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        // Everything is drawn 1 px inside the widget. Names not matched below leave it empty.
        const QRectF r = QRectF(rect()).adjusted(1, 1, -1, -1);
        // The last character selects the frame colours, so hauptschirm2 draws with
        // RahmenFarben(2).
        if (name_.startsWith(QLatin1String("hauptschirm"))) Hauptschirm(p, r, name_.right(1).toInt());
        else if (name_.startsWith(QLatin1String("hintergrund"))) Hintergrund(p, r);
        else if (name_ == QLatin1String("feld_alt")) AltesFeld(p, r);
        else if (name_ == QLatin1String("fenster")) Fenster(p, r);
        else if (name_ == QLatin1String("schirm")) Schirm(p, r);
    }

private:
    // The main screen small: wood in the frame colours, the banner, the page.
    static void Hauptschirm(QPainter& p, const QRectF& r, int hg) {
        const stil::Rahmen f = stil::RahmenFarben(hg);
        QLinearGradient holz(r.topLeft(), r.bottomLeft());
        holz.setColorAt(0, f.hell);
        holz.setColorAt(1, f.dunkel);
        p.setPen(Qt::NoPen);
        p.setBrush(holz);
        p.drawRoundedRect(r, 3, 3);
        // The banner takes the top 16 % of the height and is closed by a gold line.
        const QRectF band(r.left(), r.top(), r.width(), r.height() * 0.16);
        p.setBrush(f.band.darker(120));
        p.drawRect(band);
        p.setPen(QPen(stil::Gold, 1));
        p.drawLine(band.bottomLeft(), band.bottomRight());
        // The page is inset 8 % at left and right, 26 % at the top and 10 % at the bottom.
        const QRectF blatt = r.adjusted(r.width() * 0.08, r.height() * 0.26, -r.width() * 0.08, -r.height() * 0.1);
        p.setPen(Qt::NoPen);
        p.setBrush(stil::Pergament);
        p.drawRoundedRect(blatt, 2, 2);
        p.setPen(QPen(stil::TinteBlass, 1));
        for (int k = 1; k <= 4; ++k) {
            const qreal y = blatt.top() + blatt.height() * k / 5.5;
            p.drawLine(QPointF(blatt.left() + 6, y), QPointF(blatt.right() - 6 - (k % 2) * 14, y));
        }
        // The gilt edge is drawn last so it lies over the wood and the banner.
        stil::Goldrand(p, r, 3);
    }

    // Draws nothing when no picture was loaded. Otherwise a dark gold frame goes over the picture.
    void Hintergrund(QPainter& p, const QRectF& r) const {
        if (!svg_) return;
        svg_->render(&p, r);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(stil::GoldDunkel, 2));
        p.drawRect(r);
    }

    void AltesFeld(QPainter& p, const QRectF& r) const {
        QLinearGradient g(r.topLeft(), r.bottomLeft());
        g.setColorAt(0, QColor(0xfb, 0xf0, 0xcc));
        g.setColorAt(1, QColor(0xe0, 0xc4, 0x86));
        p.setBrush(g);
        p.setPen(QPen(QColor(0x6a, 0x48, 0x1a), 2));
        p.drawRect(r.adjusted(1, 1, -1, -1));
        p.setPen(QPen(stil::Gold, 1));
        p.drawRect(r.adjusted(3.5, 3.5, -3.5, -3.5));
        p.setFont(stil::Zierschrift(10, true));
        p.setPen(QColor(0x5a, 0x2a, 0x10));
        // The caption is the model's text for this control, passed in through setText by
        // aktualisieren.
        p.drawText(r, Qt::AlignCenter, text_);
    }

    static void Fenster(QPainter& p, const QRectF& r) {
        // Always uses frame colour set 1, whatever background is chosen.
        const stil::Rahmen f = stil::RahmenFarben(1);
        p.setPen(QPen(QColor(0, 0, 0, 90), 1));
        p.setBrush(f.hell);
        p.drawRoundedRect(r, 2, 2);
        p.setPen(Qt::NoPen);
        p.setBrush(f.band.darker(130));
        p.drawRect(QRectF(r.left(), r.top(), r.width(), 6));
        p.setBrush(stil::Pergament);
        p.drawRect(r.adjusted(4, 9, -4, -4));
    }

    static void Schirm(QPainter& p, const QRectF& r) {
        // The monitor: a dark bezel, the screen, and its foot.
        const QRectF bild = r.adjusted(0, 0, 0, -10);
        p.setPen(QPen(QColor(0x2a, 0x22, 0x1a), 1));
        p.setBrush(QColor(0x3a, 0x32, 0x2a));
        p.drawRoundedRect(bild, 4, 4);
        QLinearGradient g(bild.topLeft(), bild.bottomRight());
        g.setColorAt(0, QColor(0x6c, 0x86, 0xa4));
        g.setColorAt(1, QColor(0x2c, 0x40, 0x5c));
        p.setBrush(g);
        p.setPen(Qt::NoPen);
        p.drawRect(bild.adjusted(4, 4, -4, -4));
        p.setBrush(QColor(0x3a, 0x32, 0x2a));
        // The neck is 16 × 6 px, centred under the screen; the base is 48 px wide on the bottom
        // edge.
        p.drawRect(QRectF(r.center().x() - 8, bild.bottom(), 16, 6));
        p.drawRoundedRect(QRectF(r.center().x() - 24, r.bottom() - 4, 48, 4), 2, 2);
    }

    // Selects what paintEvent draws.
    QString name_;
    QString text_;
    // Set only for hintergrund names and only when the file parsed.
    std::unique_ptr<QSvgRenderer> svg_;
};

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }
// Builds the indexed names of the model's table, for example Feld("lblGeld1", 3) gives
// "lblGeld1(3)".
std::string Feld(const char* name, int k) { return std::string(name) + "(" + std::to_string(k) + ")"; }

// The speaker of the sound box: with its waves while the sound plays, struck
// through in red when it is off.
QIcon Lautsprecher(bool aus) {
    // A 56 × 56 transparent pixmap: the speaker body is a six-point outline, filled pale when off
    // and gold when on.
    QPixmap pm(56, 56);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath kasten;
    kasten.moveTo(8, 21);
    kasten.lineTo(17, 21);
    kasten.lineTo(29, 10);
    kasten.lineTo(29, 46);
    kasten.lineTo(17, 35);
    kasten.lineTo(8, 35);
    kasten.closeSubpath();
    p.setPen(QPen(stil::Tinte, 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(aus ? stil::TinteBlass : stil::GoldDunkel);
    p.drawPath(kasten);
    p.setBrush(Qt::NoBrush);
    if (aus) {
        p.setPen(QPen(stil::Siegelrot, 4, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(35, 19, 50, 37);
        p.drawLine(50, 19, 35, 37);
    } else {
        p.setPen(QPen(stil::Tinte, 3, Qt::SolidLine, Qt::RoundCap));
        // Qt arc angles count in sixteenths of a degree, so the arc starts at −50° and spans 100°.
        // That is a wave centred on the right-hand side.
        p.drawArc(QRectF(22, 18, 16, 20), -50 * 16, 100 * 16);
        p.drawArc(QRectF(20, 11, 28, 34), -50 * 16, 100 * 16);
    }
    return QIcon(pm);
}

// The [zeile], [vorschau] and [schalter] selectors match the dynamic properties bauen sets on the
// row labels, the modern preview fields and the toggle buttons.
const char* const kStil = R"(
QDialog#frmOptions { color: #3a2a1a; }
QLabel { color: #3a2a1a; }
QLabel#Label1 { color: #86221c; }
QLabel[zeile="true"] { font-family: "DejaVu Serif"; font-size: 15px; color: #4a321a; }
QLabel[vorschau="neu"] { background: #ffffff; border: 1px solid #9aa4b0; border-radius: 3px;
  font-family: "DejaVu Sans"; font-size: 10px; color: #1a2a3a; }
QCheckBox, QRadioButton { color: #3a2a1a; font-size: 14px; spacing: 7px; }
QCheckBox:disabled, QRadioButton:disabled { color: #b0a080; }
QFrame#Picture1 { background: rgba(255, 251, 236, 150); border: 1px solid #b8944a; border-radius: 6px; }
QFrame#Picture1:disabled { background: rgba(226, 205, 154, 90); border-color: #d0bc90; }
QPushButton {
  background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #fffbea, stop:1 #efdcae);
  border: 1px solid #8a6a3a; border-radius: 5px; padding: 5px 12px; color: #3a2a1a; }
QPushButton:hover { border-color: #86221c; }
QPushButton:pressed { background: #e6d29e; }
QPushButton:default { border: 2px solid #86221c; }
QPushButton[schalter="true"] { font-size: 14px; padding: 3px 10px; }
QPushButton[schalter="true"]:checked {
  background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #f6e3a0, stop:1 #d6b056);
  border: 1px solid #6a4a1a; font-weight: bold; }
QComboBox { background: #fffdf4; border: 1px solid #8a6a3a; border-radius: 4px; padding: 3px 8px; color: #3a2a1a;
  font-size: 14px; min-height: 20px; }
QComboBox QAbstractItemView { background: #fffdf4; color: #3a2a1a; selection-background-color: #d6b056;
  selection-color: #2a1a0a; border: 1px solid #8a6a3a; }
QSlider::groove:horizontal { height: 6px; border-radius: 3px; border: 1px solid #8a6a3a;
  background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 #f4e8c8, stop:1 #6a3e26); }
QSlider::groove:horizontal:disabled { background: #e6d8b4; border-color: #c8b48a; }
QSlider::handle:horizontal { width: 14px; height: 20px; margin: -8px 0; border-radius: 4px;
  border: 1px solid #5a3c08; background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #fff4b0, stop:1 #c08a20); }
QPushButton#OKButton { font-weight: bold; }
)";

// Layout: row labels on the left, controls in the middle, previews right.
constexpr int kLinks = 28;
// Label8 and Label9 are shifted right by this much and narrowed by the same, so their right edge
// stays with the others.
constexpr int kEinzug = 20;  // the two rows under "Vollbildmodus"
constexpr int kLabelB = 192;
constexpr int kCtlX = 232;
constexpr int kBildX = 440;
// Right edge of the controls and previews, 28 px in from the dialog's width.
constexpr int kRechts = frmOptions::Breite - 28;

// One row of the dialog: its top y and height. Controls are centred vertically within it.
struct Zeile {
    int y, h;
};
constexpr Zeile kSound{64, 32};
constexpr Zeile kHistorie{100, 40};
constexpr Zeile kDesign{144, 52};
constexpr Zeile kHg{200, 64};
constexpr Zeile kPosition{268, 64};
constexpr Zeile kVollbild{336, 28};
constexpr Zeile kTrans{366, 44};
constexpr Zeile kPlay{414, 64};
constexpr Zeile kGroesse{484, 32};
constexpr Zeile kTempo{520, 32};

// The small window's place on the sketched screen: the dialog's own offset
// between the two positions, halved.
constexpr int kSchirmB = 110, kSchirmH = 64;
// The window sketch is 40 × 26 px on a 110 × 64 px screen.
constexpr int kFensterB = 40, kFensterH = 26;
QPoint FensterOrt(Optionen::Lage l) {
    // For the centred position the offset is zero, giving x = (110 − 40) / 2 = 35. Other positions
    // move it by their offset divided by 2 × TwipsProPixel.
    const int x = (kSchirmB - kFensterB) / 2 + (l.x - Optionen::IMAGE3_MITTIG.x) / (2 * stil::TwipsProPixel);
    // The 10 px Schirm reserves for the foot are left out, so the centred y is (64 − 10 − 26) / 2
    // = 14.
    const int y = (kSchirmH - 10 - kFensterH) / 2 + (l.y - Optionen::IMAGE3_MITTIG.y) / (2 * stil::TwipsProPixel);
    return {x, y};
}

}  // namespace

// Title hint with CustomizeWindowHint gives a title bar without a close button; Escape still
// arrives through reject.
frmOptions::frmOptions(Schalendienste& d, const OptionenAufrufe& aufrufe, QWidget* eltern)
    : QDialog(eltern, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint),
      optionen_(d) {
    setObjectName(QStringLiteral("frmOptions"));
    setModal(true);
    setStyleSheet(QString::fromUtf8(kStil));
    // The callbacks are handed to the model before bauen and the first refresh, so they are in
    // place for its first event.
    optionen_.hintergrundWechsel = aufrufe.hintergrundWechsel;
    optionen_.transparenz = aufrufe.transparenz;
    optionen_.hintergrundBild = aufrufe.hintergrundBild;
    bauen();
    setFixedSize(Breite, Hoehe);
    // The first refresh shows the model's starting state, and the first timer sync starts any
    // timer it already lists.
    aktualisieren();
    timerAbgleichen();
}

frmOptions::~frmOptions() = default;

void frmOptions::bauen() {
    // The object name and the controls_ key are both the model's name, which aktualisieren uses to
    // find each control's entry.
    auto merke = [this](const std::string& name, QWidget* w) {
        w->setObjectName(Q(name));
        controls_[name] = w;
        return w;
    };
    auto label = [&](const std::string& name, const QRect& r) {
        auto* l = new QLabel(this);
        l->setTextFormat(Qt::PlainText);
        l->setGeometry(r);
        merke(name, l);
        return l;
    };

    QLabel* kopf = label("Label1", QRect(20, 12, Breite - 40, 40));
    kopf->setAlignment(Qt::AlignCenter);
    kopf->setFont(stil::Zierschrift(22, true));

    // Each entry holds a label name, its row, and its indent.
    const std::pair<const char*, std::pair<Zeile, int>> zeilen[] = {
        {"Label2", {kSound, 0}},    {"Label3", {kHistorie, 0}}, {"Label4", {kDesign, 0}},
        {"Label5", {kHg, 0}},       {"Label6", {kPosition, 0}}, {"Label7", {kVollbild, 0}},
        {"Label8", {kTrans, kEinzug}}, {"Label9", {kPlay, kEinzug}}, {"Label10", {kGroesse, 0}},
        {"Label13", {kTempo, 0}}};
    for (const auto& [name, lage] : zeilen) {
        const auto [z, einzug] = lage;
        // The indent shifts and narrows the label together, so all row labels end at kLinks +
        // kLabelB.
        QLabel* l = label(name, QRect(kLinks + einzug, z.y, kLabelB - einzug, z.h));
        l->setProperty("zeile", true);
        l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        // "Historisches … Geschehen" is written to break over two lines.
        l->setWordWrap(std::string(name) == "Label3");
    }

    // The switches are toggle buttons whose caption is their state, as the
    // setup screen's "Endlosspiel aus"; the sound's also shows its speaker.
    auto check = [&](const char* name, const Zeile& z) {
        auto* c = new QPushButton(this);
        merke(name, c);
        c->setProperty("schalter", true);
        c->setCheckable(true);
        c->setAutoDefault(false);
        // The 30-px button is centred in its row; in the 32-px sound row it starts 1 px below the
        // row's top.
        c->setGeometry(kCtlX, z.y + (z.h - 30) / 2, 124, 30);
        c->setCursor(Qt::PointingHandCursor);
        // klick takes a std::string, so the name is copied into the lambda.
        connect(c, &QPushButton::clicked, this, [this, n = std::string(name)] { klick(n); });
        return c;
    };
    // Only the icon size is set here; aktualisieren sets the speaker icon itself on every refresh.
    check("chkSound", kSound)->setIconSize(QSize(24, 24));
    check("Check2", kHistorie);
    check("Check3", kDesign);
    check("Check1", kPosition);
    check("Check4", kVollbild);
    check("chkTempo", kTempo);

    // The design preview: three by two money fields, modern and old-style
    // on the same places.
    constexpr int feldB = 68, feldH = 24, luecke = 4;
    // The grid is right-aligned: three 68-px columns with 4-px gaps end at kRechts, and two rows
    // are centred in the design row.
    const int feldX = kRechts - 3 * feldB - 2 * luecke;
    const int feldY = kDesign.y + (kDesign.h - 2 * feldH - luecke) / 2;
    for (int k = 0; k < Optionen::VORSCHAU_FELDER; ++k) {
        // Index k goes to column k % 3 and row k / 3, so k = 4 lands in the middle column of the
        // second row.
        const QRect r(feldX + (k % 3) * (feldB + luecke), feldY + (k / 3) * (feldH + luecke), feldB, feldH);
        QLabel* neu = label(Feld("lblGeld1", k), r);
        neu->setAlignment(Qt::AlignCenter);
        neu->setProperty("vorschau", "neu");
        // The old-style field occupies the same rectangle as the modern label; the model's
        // visibility flags decide which one shows.
        auto* alt = new OptionenBild(this);
        alt->setGeometry(r);
        alt->setBild(QStringLiteral("feld_alt"));
        merke(Feld("imgAlt", k), alt);
    }

    auto option = [&](const std::string& name, QWidget* eltern, const QRect& r) {
        auto* o = new QRadioButton(eltern);
        merke(name, o);
        o->setGeometry(r);
        // Auto-exclusion is off, so Qt never unchecks a sibling; checked states come only from the
        // model through markiert in aktualisieren.
        o->setAutoExclusive(false);
        o->setCursor(Qt::PointingHandCursor);
        connect(o, &QRadioButton::clicked, this, [this, name] { klick(name); });
    };
    for (int k = 0; k < 3; ++k)
        option("Option" + std::to_string(k + 1), this, QRect(kCtlX, kHg.y + 2 + k * 20, 100, 20));
    auto* bild1 = new OptionenBild(this);
    bild1->setGeometry(kRechts - 100, kHg.y + 2, 100, kHg.h - 4);
    merke("Image1", bild1);

    // The screen sketch is not in controls_, so the model cannot hide it. Image3 is its child and
    // is moved in the sketch's own coordinates.
    schirm_ = new OptionenBild(this);
    static_cast<OptionenBild*>(schirm_)->setBild(QStringLiteral("schirm"));
    schirm_->setGeometry(kRechts - kSchirmB, kPosition.y, kSchirmB, kSchirmH);
    auto* fenster = new OptionenBild(schirm_);
    fenster->setBild(QStringLiteral("fenster"));
    fenster->resize(kFensterB, kFensterH);
    merke("Image3", fenster);

    auto* slider = new QSlider(Qt::Horizontal, this);
    merke("Slider1", slider);
    slider->setRange(0, Optionen::SLIDER_MAX);
    slider->setPageStep(5);
    slider->setTickPosition(QSlider::TicksBelow);
    slider->setTickInterval(5);
    slider->setGeometry(kCtlX, kTrans.y + 2, kRechts - kCtlX, 26);
    // valueChanged also fires on keyboard and page steps. aktualisieren blocks the slider's
    // signals when it writes the model's value, so that write is not sent back.
    connect(slider, &QSlider::valueChanged, this, [this](int v) { klick("Slider1", v); });
    QLabel* links = label("Label11", QRect(kCtlX, kTrans.y + 30, 120, 18));
    QLabel* rechts = label("Label12", QRect(kRechts - 120, kTrans.y + 30, 120, 18));
    rechts->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    for (QLabel* l : {links, rechts}) {
        l->setFont(stil::Schrift(11));
        l->setStyleSheet(QStringLiteral("color: #7a664c;"));
    }

    // Option4 to Option6 are children of this frame, so disabling Picture1 disables them as well,
    // and its :disabled style applies.
    auto* rahmen = new QFrame(this);
    merke("Picture1", rahmen);
    rahmen->setGeometry(kCtlX - 8, kPlay.y, 120, kPlay.h);
    for (int k = 0; k < 3; ++k)
        option("Option" + std::to_string(k + 4), rahmen, QRect(8, 2 + k * 20, 100, 20));
    auto* bild2 = new OptionenBild(this);
    bild2->setGeometry(kRechts - 107, kPlay.y + 2, 107, 60);
    merke("Image2", bild2);

    auto* combo = new QComboBox(this);
    merke("Combo1", combo);
    // A combo's index is the position in the model's table; activated fires only on a user's
    // choice, not on setCurrentIndex.
    for (const auto& g : Optionen::GROESSEN) combo->addItem(QString::fromUtf8(g.text));
    combo->setGeometry(kCtlX, kGroesse.y + 3, 150, kGroesse.h - 6);
    combo->setCursor(Qt::PointingHandCursor);
    connect(combo, &QComboBox::activated, this, [this](int i) { klick("Combo1", i); });

    // The computer rulers' pace shares the game pace's row.
    constexpr int zuegeB = 94;
    // Label14 runs from 130 px right of the control column to 6 px before Combo2, with its text
    // aligned right against the combo.
    QLabel* zuege = label("Label14", QRect(kCtlX + 130, kTempo.y, kRechts - zuegeB - 6 - kCtlX - 130, kTempo.h));
    zuege->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    auto* tempo = new QComboBox(this);
    merke("Combo2", tempo);
    for (const char* t : Optionen::ZUEGE) tempo->addItem(QString::fromUtf8(t));
    tempo->setGeometry(kRechts - zuegeB, kTempo.y + 3, zuegeB, kTempo.h - 6);
    tempo->setCursor(Qt::PointingHandCursor);
    connect(tempo, &QComboBox::activated, this, [this](int i) { klick("Combo2", i); });

    auto knopf = [&](const char* name, const QRect& r) {
        auto* b = new QPushButton(this);
        merke(name, b);
        b->setGeometry(r);
        b->setCursor(Qt::PointingHandCursor);
        b->setFont(stil::Schrift(14));
        connect(b, &QPushButton::clicked, this, [this, n = std::string(name)] { klick(n); });
        return b;
    };
    QPushButton* update = knopf("cmdUpdate", QRect(kLinks, Hoehe - 48, 190, 34));
    update->setAutoDefault(false);
    update->setAttribute(Qt::WA_Hover);
    // The filter only underlines the caption on hover; it never consumes the event.
    update->installEventFilter(this);
    QPushButton* ok = knopf("OKButton", QRect(kRechts - 130, Hoehe - 48, 130, 34));
    ok->setDefault(true);
}

bool frmOptions::eventFilter(QObject* o, QEvent* e) {
    // The update button underlines its caption while the mouse is over it.
    if (o == control("cmdUpdate") && (e->type() == QEvent::Enter || e->type() == QEvent::Leave)) {
        auto* w = static_cast<QWidget*>(o);
        QFont f = w->font();
        f.setUnderline(e->type() == QEvent::Enter);
        w->setFont(f);
    }
    return QDialog::eventFilter(o, e);
}

QWidget* frmOptions::control(const std::string& name) const {
    const auto it = controls_.find(name);
    return it == controls_.end() ? nullptr : it->second;
}

// The model acts first. When it has closed, every timer is stopped before accept, so no late
// timeout reaches it.
void frmOptions::klick(const std::string& name, int wert) {
    optionen_.Klick(name, wert);
    if (!optionen_.offen()) {
        // Only this path stops the timers; when the model stays open they are synced again below.
        for (auto& [n, t] : timer_) t->stop();
        accept();
        return;
    }
    timerAbgleichen();
    aktualisieren();
}

void frmOptions::timerAbgleichen() {
    for (const auto& [name, t] : optionen_.screen().timer) {
        // The map entry is created on first sight. Each model timer gets one QTimer, made once and
        // kept; timers the model drops from its list are left as they are.
        QTimer*& q = timer_[name];
        if (!q) {
            q = new QTimer(this);
            q->setSingleShot(true);
            // On timeout the model advances first. The sync then lets it re-arm the timer, and the
            // refresh shows the result.
            connect(q, &QTimer::timeout, this, [this, n = name] {
                optionen_.Zeitgeber(n);
                timerAbgleichen();
                aktualisieren();
            });
        }
        // A running timer is not restarted, so its interval counts from when it was started.
        if (t.an && !q->isActive()) q->start(t.intervallMs);
        else if (!t.an && q->isActive()) q->stop();
    }
}

void frmOptions::aktualisieren() {
    const Bildschirm& b = optionen_.screen();
    setWindowTitle(Q(b.ctl.at("frmOptions").text));
    for (const auto& [name, w] : controls_) {
        const auto it = b.ctl.find(name);
        // Controls without an entry in the model's table keep their current state.
        if (it == b.ctl.end()) continue;
        const Steuerelement& c = it->second;
        // Labels show the model's text through AnzeigeText, and only a changed text is written.
        if (auto* l = qobject_cast<QLabel*>(w); l && l->text() != AnzeigeText(c.text)) l->setText(AnzeigeText(c.text));
        if (auto* k = qobject_cast<QAbstractButton*>(w); k && k->text() != Q(c.text)) k->setText(Q(c.text));
        if (auto* k = qobject_cast<QAbstractButton*>(w); k && k->isCheckable()) {
            // The checked state is always the model's markiert, overriding whatever the click
            // toggled. Signals are blocked while it is written.
            const QSignalBlocker sperre(k);
            k->setChecked(optionen_.markiert(name));
        }
        if (auto* bild = dynamic_cast<OptionenBild*>(w)) {
            // Image2 also takes an empty name so its picture can be cleared. Other pictures keep
            // theirs while the table gives none.
            if (!c.bild.empty() || name == "Image2") bild->setBild(Q(c.bild));
            bild->setText(Q(c.text));
        }
        if (w->isEnabled() != c.aktiv) w->setEnabled(c.aktiv);
        if (w->toolTip() != Q(c.tooltip)) w->setToolTip(Q(c.tooltip));
        // isVisibleTo the parent compares the widget's own flag, so the check also holds before
        // the dialog is shown.
        if (w->isVisibleTo(w->parentWidget()) != c.sichtbar) w->setVisible(c.sichtbar);
    }
    auto* sound = static_cast<QPushButton*>(control("chkSound"));
    // The icon is redrawn on every refresh from the model's sound state.
    sound->setIcon(Lautsprecher(optionen_.markiert("chkSound")));
    if (auto* s = static_cast<QSlider*>(control("Slider1")); s->value() != optionen_.regler()) {
        // Blocked so writing the model's value does not emit valueChanged and call klick again.
        const QSignalBlocker sperre(s);
        s->setValue(optionen_.regler());
    }
    if (auto* c = static_cast<QComboBox*>(control("Combo1")); c->currentIndex() != optionen_.groesse()) {
        const QSignalBlocker sperre(c);
        c->setCurrentIndex(optionen_.groesse());
    }
    if (auto* c = static_cast<QComboBox*>(control("Combo2")); c->currentIndex() != optionen_.zuege()) {
        const QSignalBlocker sperre(c);
        c->setCurrentIndex(optionen_.zuege());
    }
    // Moves the window sketch to the model's current position, as computed by FensterOrt.
    control("Image3")->move(FensterOrt(optionen_.position()));
}

void frmOptions::paintEvent(QPaintEvent*) {
    QPainter p(this);
    stil::DialogGrund(p, rect());
    // A gilt line under the heading and quiet lines between the rows.
    p.setPen(QPen(stil::GoldDunkel, 1.5));
    p.drawLine(QPointF(40, 56), QPointF(Breite - 40, 56));
    QColor linie = stil::Gold;
    linie.setAlpha(110);
    p.setPen(QPen(linie, 1));
    // No line is drawn under Vollbild and Trans, so the full-screen group stays together up to the
    // line under Play; Tempo has none before the footer.
    for (const Zeile& z : {kSound, kHistorie, kDesign, kHg, kPosition, kPlay, kGroesse}) {
        const qreal y = z.y + z.h + 1.5;
        p.drawLine(QPointF(kLinks, y), QPointF(kRechts, y));
    }
    // The footer line lies 8.5 px above the buttons, which start 48 px from the bottom.
    const qreal fuss = Hoehe - 56.5;
    p.setPen(QPen(stil::GoldDunkel, 1));
    p.drawLine(QPointF(kLinks, fuss), QPointF(kRechts, fuss));
}

// Escape is treated as the OK button, so the model alone decides whether the dialog closes.
void frmOptions::reject() { klick("OKButton"); }

bool OptionenZeigen(QWidget* eltern, Schalendienste& d, const OptionenAufrufe& aufrufe) {
    bool gewechselt = false;
    OptionenAufrufe a = aufrufe;
    // The wrapper records any call, whatever its argument, then forwards it to the caller's
    // callback when one is set. The caller's struct is left unchanged.
    a.hintergrundWechsel = [&gewechselt, weiter = aufrufe.hintergrundWechsel](bool an) {
        gewechselt = true;
        if (weiter) weiter(an);
    };
    frmOptions f(d, a, eltern);
    // Centred before exec, so the first show already appears over its owner.
    UeberBesitzerZentrieren(f);
    f.exec();
    // True when the background callback was called at least once while the dialog ran.
    return gewechselt;
}

}  // namespace valdor
