/*
 * Draws the land view: the roads, market places, mills, farmsteads and castle as SVG pictures on a
 * rounded map, and below it a row with the population groups and the army. The places of the
 * numbered place controls are computed once by a seeded pseudo-random layout and kept in a
 * function-local static. aktualisieren turns each visible control that has a picture into a Figur,
 * which pairs a file with a target rectangle. paintEvent renders the background and roads clipped
 * to the map, then the figures in list order. Renderers are loaded on demand and cached by file
 * name, failures included, and the castle's tool tip is answered in event.
 */
#include "ui/frmLand.h"

#include <QFileInfo>
#include <QHelpEvent>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QSvgRenderer>
#include <QToolTip>
#include <algorithm>
#include <cmath>
#include <map>

#include "core/Bildschirm.h"
#include "ui/BildFeld.h"
#include "ui/Stil.h"

namespace valdor {

namespace {

constexpr int kBreite = 840;
constexpr int kHoehe = 640;
constexpr int kLandX = 20;
constexpr int kLandY = 52;
// The map's centre is the crossing of the two roads, in map coordinates.
constexpr double kMX = frmLand::LandB / 2.0;
constexpr double kMY = frmLand::LandH / 2.0;
// Half the width of a road, and where the pieces begin around the castle.
constexpr double kStrasseHalb = 7;
// The roads begin 46 px from the centre sideways and 40 px up or down, just outside the castle's
// 76 × 76 square.
constexpr double kStartH = 46;
constexpr double kStartV = 40;
// Each arm is cut into this many pieces, so one road piece appears per visible PIC8 control.
constexpr int kSchritte = 9;

// The bottom row: people from the left, the army on the right.
constexpr int kVolkX = 24;
constexpr int kVolkSchritt = 44;
// The bottom row starts 6 px below the map.
constexpr int kReiheY = kLandY + frmLand::LandH + 6;

// The castle stands on the crossing, the roads leave it on all four sides.
QRectF Burgfeld() { return {kMX - 38, kMY - 40, 76, 76}; }

// Builds a control name with one index, e.g. Name("PIC8", 4) gives "PIC8(4)".
std::string Name(const char* feld, int k) { return std::string(feld) + "(" + std::to_string(k) + ")"; }

// Size of a picture standing on a place of the land.
QSizeF Groesse(const std::string& bild) {
    // rfind(…, 0) == 0 is a prefix test, so "Baum3" takes the tree size and "MP2" takes the market
    // size.
    if (bild.rfind("Baum", 0) == 0) return {30, 36};
    if (bild.rfind("MP", 0) == 0) return {36, 36};
    return {40, 40};
}

// Whether a picture of size g with its foot at p stays clear of the roads,
// the castle, the water and the hills.
bool Frei(const QPointF& p, const QSizeF& g, double burgAbstand) {
    // p is the picture's foot, at its bottom centre, in map coordinates.
    const double dx = p.x() - kMX, dy = p.y() - kMY;
    // The picture keeps 4 px from the map's sides and bottom, and its top stays at least 30 px
    // below the map's top.
    if (p.x() - g.width() / 2 < 4 || p.x() + g.width() / 2 > frmLand::LandB - 4) return false;
    if (p.y() - g.height() < 30 || p.y() > frmLand::LandH - 4) return false;
    // Above the east-west road the whole picture, below it even its top.
    if (dy > -kStrasseHalb - 2 && dy - g.height() < kStrasseHalb + 2) return false;
    // The north-south road: the picture's half width plus the road's half width plus 2.
    if (std::abs(dx) < g.width() / 2 + kStrasseHalb + 2) return false;
    // The distance to the castle is elliptical, with vertical offsets weighted 1.3.
    if (std::hypot(dx, dy * 1.3) < burgAbstand) return false;
    // The river in the south-west and the pond in the north-east.
    static const QPointF fluss[] = {{0, 343}, {60, 352}, {100, 383}, {150, 408}, {200, 428}, {243, 480}};
    // Each river segment is checked: p is projected onto the segment, clamped to its ends, and p
    // is rejected when it lies within 24 px of it.
    for (std::size_t k = 0; k + 1 < std::size(fluss); ++k) {
        const QPointF a = fluss[k], b = fluss[k + 1];
        const QPointF ab = b - a;
        const double t = std::clamp(QPointF::dotProduct(p - a, ab) / QPointF::dotProduct(ab, ab), 0.0, 1.0);
        const QPointF n = a + t * ab;
        if (std::hypot(p.x() - n.x(), p.y() - n.y()) < 24) return false;
    }
    // The pond is an ellipse centred at (690, 74) with half axes 60 and 30.
    if (std::hypot((p.x() - 690) / 60, (p.y() - 4 - 70) / 30) < 1) return false;
    return true;
}

// The places of all three arrays, laid out once: the market places close
// along the roads, mills and farmsteads over the rest of the land, each
// kept apart from the others. A fixed seed keeps them where they are.
std::map<std::string, std::vector<QPointF>> Auslegen() {
    std::map<std::string, std::vector<QPointF>> plaetze;
    std::vector<QPointF> alle;
    // A fixed linear congruential seed gives the same sequence, and so the same layout, on every
    // run. zufall returns bits 8–23 divided by 65536, which lies in [0, 1).
    unsigned zustand = 1499u;
    auto zufall = [&zustand] {
        zustand = zustand * 1103515245u + 12345u;
        return ((zustand >> 8) & 0xffffu) / 65536.0;
    };
    // Places anzahl places for one array. alle is shared, so each array keeps its distance from
    // the places of the arrays laid before it.
    auto lege = [&](const char* feld, int anzahl, bool amWeg, const QSizeF& g) {
        // The minimum spacing between any two places: 32 px near the roads, 38 px elsewhere.
        double abstand = amWeg ? 32 : 38;
        int versuche = 0;
        auto& liste = plaetze[feld];
        while (static_cast<int>(liste.size()) < anzahl) {
            QPointF p;
            if (amWeg) {
                // Beside one of the four arms, a little off the road.
                const int arm = static_cast<int>(zufall() * 4);
                const double weg = 70 + zufall() * (arm < 2 ? 300 : 160);
                const double seite = (zufall() < 0.5 ? -1 : 1) * (12 + zufall() * 50);
                if (arm < 2) p = {kMX + (arm == 0 ? weg : -weg), kMY + seite + (seite > 0 ? g.height() : 0)};
                else p = {kMX + seite, kMY + (arm == 2 ? weg : -weg)};
            } else {
                p = {zufall() * frmLand::LandB, zufall() * frmLand::LandH};
            }
            // Places beside the roads may come closer to the castle (62) than places elsewhere
            // (90).
            bool passt = Frei(p, g, amWeg ? 62 : 90);
            for (const QPointF& q : alle) {
                if (!passt) break;
                // Vertical gaps are weighted 1.15 in the spacing test.
                passt = std::hypot(p.x() - q.x(), (p.y() - q.y()) * 1.15) >= abstand;
            }
            if (passt) {
                liste.push_back(p);
                alle.push_back(p);
            } else if (++versuche % 3000 == 0) {
                abstand -= 2;  // a crowded land packs its places closer
            }
        }
    };
    // The order counts: the market places are laid first, and the mills and farmsteads avoid them.
    // The counts set how many controls of each array can be shown.
    lege("PIC1", 56, true, {36, 36});
    lege("PIC2", 58, false, {40, 40});
    lege("PIC7", 58, false, {40, 40});
    return plaetze;
}

}  // namespace

// The layout is computed on the first call and reused. An unknown array gives an empty list.
const std::vector<QPointF>& frmLand::Plaetze(const std::string& feld) {
    static const std::map<std::string, std::vector<QPointF>> plaetze = Auslegen();
    static const std::vector<QPointF> keine;
    auto it = plaetze.find(feld);
    return it == plaetze.end() ? keine : it->second;
}

// k % 4 picks the arm and k / 4 the step outward. A west or north piece extends back from its
// distance, so step 0 still starts at the gap around the castle. Each piece is 0.5 px longer so
// that neighbouring pieces overlap.
QRectF frmLand::Strassenstueck(int k) {
    const int arm = k % 4;
    const int schritt = k / 4;
    if (arm < 2) {
        const double l = (LandB / 2.0 - kStartH) / kSchritte;
        const double x = kStartH + schritt * l;
        const double links = arm == 0 ? kMX + x : kMX - x - l;
        return {links, kMY - kStrasseHalb, l + 0.5, 2 * kStrasseHalb};
    }
    const double l = (LandH / 2.0 - kStartV) / kSchritte;
    const double y = kStartV + schritt * l;
    const double oben = arm == 2 ? kMY + y : kMY - y - l;
    return {kMX - kStrasseHalb, oben, 2 * kStrasseHalb, l + 0.5};
}

// Maps a picture name from the screen state to its file name. An unknown name is passed through
// unchanged.
QString frmLand::Datei(const std::string& bild) {
    static const std::map<std::string, const char*> namen{
        {"KM", "land_km1"},      {"KM2", "land_km2"},      {"MP", "land_mp1"},       {"MP2", "land_mp2"},
        {"GH", "land_gh1"},      {"GH2", "land_gh2"},      {"GH3", "land_gh3"},      {"Baum", "land_baum1"},
        {"Baum2", "land_baum2"}, {"Baum3", "land_baum3"},  {"Baum4", "land_baum4"},  {"picVolk", "land_volk"},
        {"picM", "land_mann"},   {"picF", "land_frau"},    {"Burg1", "land_burg1"},  {"Burg2", "land_burg2"},
        {"Burg3", "land_burg3"}, {"Burg4", "land_burg4"},  {"Burg5", "land_burg5"},
    };
    auto it = namen.find(bild);
    return it == namen.end() ? QString::fromStdString(bild) : QString::fromLatin1(it->second);
}

frmLand::frmLand(const Bildschirm& b, QWidget* besitzer) : FensterAnsicht(besitzer) {
    (void)b;
    setFixedSize(kBreite, kHoehe);
    land_ = QRect(kLandX, kLandY, LandB, LandH);

    QLabel* titel = label("lblLand", QRect(20, 5, kBreite - 40, 44), {}, Qt::AlignCenter);
    titel->setFont(stil::Zierschrift(28));
    QPalette pal = titel->palette();
    pal.setColor(QPalette::WindowText, stil::Siegelrot);
    titel->setPalette(pal);

    volk_ = label("Label1", QRect(0, kReiheY, 90, 22), QStringLiteral("Volk"));
    volk_->setFont(stil::Zierschrift(17));
    volkZahl_ = label("lblVol", QRect(0, kReiheY + 22, 90, 22));
    volkZahl_->setFont(stil::Schrift(15, true));
    // The initial position assumes five groups until the first refresh.
    volkAnordnen(false);

    QLabel* mil = label("Label2", QRect(kBreite - 250, kReiheY, 230, 22), QStringLiteral("Militär"),
                        Qt::AlignRight | Qt::AlignVCenter);
    mil->setFont(stil::Zierschrift(17));
    // The soldier and rider numbers sit to the right of their pictures, which are placed at
    // kBreite − 232 and kBreite − 128.
    for (const auto& [name, x] : {std::pair{"lblSD", kBreite - 196}, {"lblRT", kBreite - 92}}) {
        QLabel* l = label(name, QRect(x, kReiheY + 22, 72, 24));
        l->setFont(stil::Schrift(15, true));
    }

    QPushButton* zu = knopf("Command1", QRect((kBreite - 320) / 2, kHoehe - 42, 320, 32),
                            QStringLiteral("&Genug Grün gesehen !"));
    zu->setFont(stil::Schrift(14, true));
    zu->setDefault(true);
    // Return closes the window through this button.
    zu->setAutoDefault(true);
}

void frmLand::volkAnordnen(bool sechs) {
    // A full row of six groups pushes the population's labels to the right.
    const int x = kVolkX + (sechs ? 6 : 5) * kVolkSchritt + 10;
    volk_->move(x, kReiheY);
    volkZahl_->move(x, kReiheY + 22);
}

// Also caches nullptr for a missing or invalid file, so the file is not tried again. The renderers
// are children of the window.
QSvgRenderer* frmLand::renderer(const QString& datei) {
    auto it = renderer_.find(datei);
    if (it != renderer_.end()) return it.value();
    const QString pfad = BildDatei(datei);
    auto* r = QFileInfo::exists(pfad) ? new QSvgRenderer(pfad, this) : nullptr;
    if (r && !r->isValid()) {
        delete r;
        r = nullptr;
    }
    renderer_.insert(datei, r);
    return r;
}

// All drawing state is rebuilt from scratch on each refresh.
void frmLand::aktualisieren(const Bildschirm& b) {
    FensterAnsicht::aktualisieren(b);
    strassen_.clear();
    figuren_.clear();
    burg_ = {};
    burgTip_.clear();
    const QPointF ursprung = land_.topLeft();
    // A control only counts when it exists, is visible and names a picture.
    auto sichtbar = [&b](const std::string& name) -> const Steuerelement* {
        auto it = b.ctl.find(name);
        if (it == b.ctl.end() || !it->second.sichtbar || it->second.bild.empty()) return nullptr;
        return &it->second;
    };

    // Each visible PIC8(k) is road piece k; arms 0 and 1 use the horizontal picture.
    for (int k = 0; k < 35; ++k) {
        if (!sichtbar(Name("PIC8", k))) continue;
        strassen_.push_back({k % 4 < 2 ? QStringLiteral("land_strasse_h") : QStringLiteral("land_strasse_v"),
                             Strassenstueck(k).translated(ursprung)});
    }
    for (const char* feld : {"PIC1", "PIC2", "PIC7"}) {
        const auto& plaetze = Plaetze(feld);
        // PIC1(k), PIC2(k) and PIC7(k) stand on place k of their array. Indices beyond the layout
        // are never looked at.
        for (std::size_t k = 0; k < plaetze.size(); ++k) {
            const Steuerelement* c = sichtbar(Name(feld, static_cast<int>(k)));
            if (!c) continue;
            const QSizeF g = Groesse(c->bild);
            // The rectangle is placed so that its bottom centre is the foot.
            const QPointF fuss = plaetze[k] + ursprung;
            figuren_.push_back({Datei(c->bild), QRectF(fuss.x() - g.width() / 2, fuss.y() - g.height(), g.width(),
                                                        g.height())});
        }
    }
    // Every visible castle picture is drawn on the same square; the last visible one supplies the
    // tool tip.
    for (int k = 0; k < 5; ++k) {
        const Steuerelement* c = sichtbar(Name("PIC5", k));
        if (!c) continue;
        burg_ = Burgfeld().translated(ursprung);
        burgTip_ = AnzeigeText(c->tooltip);
        figuren_.push_back({Datei(c->bild), burg_});
    }
    // Farther back first, so that nearer pictures stand in front.
    std::stable_sort(figuren_.begin(), figuren_.end(),
                     [](const Figur& a, const Figur& z) { return a.ziel.bottom() < z.ziel.bottom(); });

    // The bottom row.
    for (int k = 0; k < 6; ++k) {
        // These figures are added after the sort, so they keep their order and are drawn after the
        // map figures.
        if (const Steuerelement* c = sichtbar(Name("Vo", k)))
            figuren_.push_back({Datei(c->bild), QRectF(kVolkX + k * kVolkSchritt, kReiheY, 40, 48)});
    }
    // picMensch uses the same rectangle as group 0.
    if (const Steuerelement* c = sichtbar("picMensch"))
        figuren_.push_back({Datei(c->bild), QRectF(kVolkX, kReiheY, 40, 48)});
    // The sixth group's visibility moves the population labels.
    volkAnordnen(sichtbar(Name("Vo", 5)) != nullptr);
    if (const Steuerelement* c = sichtbar("PicSD"))
        figuren_.push_back({Datei(c->bild), QRectF(kBreite - 232, kReiheY + 20, 30, 30)});
    if (const Steuerelement* c = sichtbar("PicRT"))
        figuren_.push_back({Datei(c->bild), QRectF(kBreite - 128, kReiheY + 20, 30, 30)});
    update();
}

// The background and roads are clipped to the rounded map. Without a background picture, a plain
// green fills the map.
void frmLand::paintEvent(QPaintEvent* e) {
    FensterAnsicht::paintEvent(e);
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.save();
    QPainterPath rahmen;
    rahmen.addRoundedRect(QRectF(land_), 8, 8);
    p.setClipPath(rahmen);
    if (QSvgRenderer* r = renderer(QStringLiteral("land_hintergrund"))) r->render(&p, QRectF(land_));
    else p.fillRect(land_, QColor(0x7f, 0xa8, 0x4a));
    for (const Figur& f : strassen_)
        if (QSvgRenderer* r = renderer(f.datei)) r->render(&p, f.ziel);
    // Restoring drops the clip, so the figures are drawn unclipped.
    p.restore();
    for (const Figur& f : figuren_)
        if (QSvgRenderer* r = renderer(f.datei)) r->render(&p, f.ziel);
    // The gilt edge sits 1 px outside the map's rectangle.
    stil::Goldrand(p, QRectF(land_).adjusted(-1, -1, 1, 1), 8);
}

// Tool tips are handled here alone: the castle's text is shown over the castle and any other tip
// is hidden. Returning true keeps the base class from showing its own.
bool frmLand::event(QEvent* e) {
    if (e->type() == QEvent::ToolTip) {
        auto* h = static_cast<QHelpEvent*>(e);
        if (!burgTip_.isEmpty() && burg_.contains(h->pos())) QToolTip::showText(h->globalPos(), burgTip_, this);
        else QToolTip::hideText();
        return true;
    }
    return FensterAnsicht::event(e);
}

}  // namespace valdor
