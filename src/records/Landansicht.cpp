#include "records/Landansicht.h"

#include <array>

#include "core/Helfer.h"
#include "model/Spiel.h"

namespace valdor {

namespace {

constexpr std::array<const char*, 5> kBurgen{
    "Ihr kleines Anwesen", "Ihr bescheidenes Domizil", "Ihr großes Schloss", "Ihre fürstliche Burg",
    "Ihre prächtige Festung",
};
constexpr std::array<const char*, 4> kBaeume{"Baum", "Baum2", "Baum3", "Baum4"};

// A count of icons: 0 for nothing built, else one more than whole steps.
int Anzahl(double wert, double schritt) {
    if (wert <= 0) return 0;
    const double n = Int(wert / schritt) + 1;
    // Far beyond every array: all places are full anyway.
    return n > 10000 ? 10000 : static_cast<int>(n);
}

int Ziehe(Spiel& s, int plaetze) { return static_cast<int>(Int(s.Rnd() * plaetze)); }

void Verstecke(Bildschirm& f, const char* feld, int plaetze) {
    for (int k = 0; k < plaetze; ++k) {
        Steuerelement& c = f[Feldname(feld, k)];
        c.sichtbar = false;
        c.bild.clear();
    }
}

void Zeige(Bildschirm& f, const std::string& name, const std::string& bild) {
    Steuerelement& c = f[name];
    c.bild = bild;
    c.sichtbar = true;
}

bool Frei(const Bildschirm& f, const std::string& name) {
    auto it = f.ctl.find(name);
    return it == f.ctl.end() || !it->second.sichtbar;
}

// n buildings on distinct random places of an array, or on all of its places
// once n passes the limit; each takes the look `aussehen` chooses.
template <typename Aussehen>
void Bauten(Spiel& s, Bildschirm& f, const char* feld, int plaetze, int limit, int n, Aussehen aussehen) {
    if (n > limit) {
        for (int k = 0; k < plaetze; ++k) Zeige(f, Feldname(feld, k), aussehen());
        return;
    }
    for (int m = 0; m < n; ++m) {
        int ort = Ziehe(s, plaetze);
        while (!Frei(f, Feldname(feld, ort))) ort = Ziehe(s, plaetze);
        Zeige(f, Feldname(feld, ort), aussehen());
    }
}

// A tree on a place of the array unless something stands there already.
void Baum(Spiel& s, Bildschirm& f, const char* feld, const char* baum) {
    const std::string name = Feldname(feld, Ziehe(s, 55));
    if (Frei(f, name)) Zeige(f, name, baum);
}

// The controls every composition starts from: all places empty, the
// templates with their pictures, the captions.
Bildschirm Leer() {
    Bildschirm f;
    f.fenster = "frmLand";
    f.knoepfe = {"Command1"};
    Verstecke(f, "PIC2", LAND_MUEHLEN);
    Verstecke(f, "PIC1", LAND_MAERKTE);
    Verstecke(f, "PIC7", LAND_GEHOEFTE);
    Verstecke(f, "PIC8", LAND_STRASSEN);
    Verstecke(f, "PIC5", LAND_BURGEN);
    for (int k = 0; k < LAND_BURGEN; ++k) f[Feldname("PIC5", k)].tooltip = kBurgen[static_cast<std::size_t>(k)];
    Verstecke(f, "Vo", LAND_VOLK);
    for (const char* n : {"picMensch", "PicSD", "PicRT"}) {
        f[n].sichtbar = false;
        f[n].bild.clear();
    }
    // The templates the places copy their pictures from (never shown).
    const std::array<std::pair<const char*, const char*>, 14> vorlagen{{
        {"P_KM", "KM"}, {"P_KM2", "KM2"}, {"P_MP", "MP"}, {"P_MP2", "MP2"}, {"P_GH(0)", "GH"},
        {"P_GH(1)", "GH2"}, {"P_GH(2)", "GH3"}, {"P_Baum", "Baum"}, {"P_Baum2", "Baum2"},
        {"P_Baum3", "Baum3"}, {"P_Baum4", "Baum4"}, {"picVolk", "picVolk"}, {"picM", "picM"}, {"picF", "picF"},
    }};
    for (const auto& [name, bild] : vorlagen) {
        f[name].bild = bild;
        f[name].sichtbar = false;
    }
    f.setText("Label1", "Volk");
    f.setText("Label2", "Militär");
    f.setText("Command1", "&Genug Grün gesehen !");
    return f;
}

void Komponieren(Spiel& s, Bildschirm& f) {
    const Arbeitskopie& w = s.w;
    auto& zufall = *s.zufall;

    Bauten(s, f, "PIC2", LAND_MUEHLEN, 56, LandMuehlen(w.KM),
           [&] { return ChancePercent(zufall, 50) ? "KM" : "KM2"; });
    Bauten(s, f, "PIC1", LAND_MAERKTE, 54, LandMaerkte(w.MP),
           [&] { return ChancePercent(zufall, 50) ? "MP" : "MP2"; });
    Bauten(s, f, "PIC7", LAND_GEHOEFTE, 56, LandGehoefte(w.GH), [&] {
        static constexpr std::array<const char*, 3> kHoefe{"GH", "GH2", "GH3"};
        return kHoefe[static_cast<std::size_t>(Ziehe(s, 3))];
    });

    // The roads grow from the crossing outwards.
    const int strassen = LandStrassen(w.ST);
    const int bis = strassen > 33 ? 34 : strassen;
    for (int k = 0; k < bis; ++k) Zeige(f, Feldname("PIC8", k), "Strasse");

    // A low title leaves a wooded land, a high one a cleared land.
    for (const char* baum : kBaeume) {
        int t = static_cast<int>(Int(2 * s.Rnd())) + 9 - w.Tit;
        if (t < 1) t = 1;
        for (int r = 0; r < t; ++r) {
            Baum(s, f, "PIC7", baum);
            Baum(s, f, "PIC2", baum);
            Baum(s, f, "PIC1", baum);
        }
    }

    // The people: a group for every 200, a man or a woman for every 50 more.
    const long long g = static_cast<long long>(Int(w.Vol / 200.0));
    if (g > 5) {
        for (int k = 0; k < LAND_VOLK; ++k) Zeige(f, Feldname("Vo", k), "picVolk");
    } else {
        for (long long k = 0; k < g; ++k) Zeige(f, Feldname("Vo", static_cast<int>(k)), "picVolk");
    }
    long long m = static_cast<long long>(Int((w.Vol - 200.0 * static_cast<double>(g)) / 50));
    if (g + m > 5) m = 5 - g;
    for (long long k = g; k < g + m; ++k) {
        if (k < 0 || k >= LAND_VOLK) continue;
        Zeige(f, Feldname("Vo", static_cast<int>(k)), k % 2 == 0 ? "picM" : "picF");
    }
    if (g == 0 && m == 0) Zeige(f, "picMensch", "picM");

    Zeige(f, "PicRT", "armee_reiter");
    Zeige(f, "PicSD", "armee_soldat");

    if (w.Castle >= 1 && w.Castle <= LAND_BURGEN) {
        Zeige(f, Feldname("PIC5", w.Castle - 1), "Burg" + std::to_string(w.Castle));
    }
}

}  // namespace

std::string Feldname(const char* name, int k) { return std::string(name) + "(" + std::to_string(k) + ")"; }

int LandMuehlen(double km) { return Anzahl(km, 2.25); }
int LandMaerkte(double mp) { return Anzahl(mp, 2.5); }
int LandGehoefte(double gh) { return Anzahl(gh, 22); }
int LandStrassen(double st) { return Anzahl(st, 29); }

void LandOeffnen(Spiel& s) {
    Landwerte& l = s.land;
    if (!l.showLand || l.Bild.fenster != "frmLand") {
        l.Bild = Leer();
        Komponieren(s, l.Bild);
    }
    const Arbeitskopie& w = s.w;
    l.Bild.setText("lblLand", "Ihr Land " + w.Lan + " !");
    l.Bild.setText("lblVol", std::to_string(w.Vol));
    l.Bild.setText("lblSD", std::to_string(w.SD));
    l.Bild.setText("lblRT", std::to_string(w.RT));
    l.LandOffen = true;
    s.FensterOeffnen(l.Bild);
}

void LandSchliessen(Spiel& s) {
    s.FensterSchliessen("frmLand");
    s.land.LandOffen = false;
    s.land.showLand = true;
}

}  // namespace valdor
