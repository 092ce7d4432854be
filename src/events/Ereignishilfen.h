#pragma once
// What the event rules share among their files: the current slot, the
// damper, exact money parts, the ruler line and the event window.

#include <string>
#include <vector>

#include "core/Bildschirm.h"
#include "core/Helfer.h"
#include "model/Spiel.h"

namespace valdor::ereignis {

inline std::size_t Slot(const Spiel& s) {
    if (s.z.i < 0 || s.z.i > 3) throw SlotFehler(s.z.i);
    return static_cast<std::size_t>(s.z.i);
}

inline Integer& Daempfer(Spiel& s) { return s.ereignisse.Ereignisse[Slot(s)]; }
inline Integer& Brande(Spiel& s) { return s.ereignisse.Brande[Slot(s)]; }

// Counters are 16-bit: they stop at the top instead of wrapping.
inline void Plus(Integer& x, int n) { x = CIntClamp(static_cast<double>(x) + n); }

inline bool Chance(Spiel& s, long long p) { return ChancePercent(*s.zufall, CLngClamp(static_cast<double>(p))); }

inline int E(const Spiel& s) { return s.g.Erleichterung; }

// Whole Taler of money / n, halves to even, computed exactly.
inline Currency GeldTeil(Currency geld, long long zaehler, long long nenner) {
    return Currency(RundeQuotient(static_cast<__int128>(geld.raw()) * zaehler,
                                  static_cast<__int128>(nenner) * Currency::Scale));
}

// Cuts money down to whole Taler.
inline Currency Ganz(Currency c) {
    std::int64_t q = c.raw() / Currency::Scale;
    if (c.raw() % Currency::Scale < 0) --q;
    return Currency(static_cast<long long>(q));
}

inline std::string Herrscherzeile(const Spiel& s) {
    return TitleName(s.w.Tit, s.w.Mann) + " " + s.w.Nam + " von " + s.w.Lan;
}

// Sets a window's open flag while it is shown.
class Offen {
public:
    explicit Offen(bool& flag) : flag_(flag) { flag_ = true; }
    ~Offen() { flag_ = false; }
    Offen(const Offen&) = delete;
    Offen& operator=(const Offen&) = delete;

private:
    bool& flag_;
};

// An event window: ruler caption, heading, picture, the text lines in
// lblText1.. and the button.
inline Bildschirm Ereignisfenster(const Spiel& s, const std::string& name, const std::string& ueberschrift,
                           const std::string& bild, const std::vector<std::string>& texte) {
    Bildschirm f;
    f.fenster = name;
    f.seite = SEITE_KEINE;
    f.setText("lblSchrift", Herrscherzeile(s));
    f.setText("lblUeberschrift", ueberschrift);
    for (std::size_t k = 0; k < texte.size(); ++k) f.setText("lblText" + std::to_string(k + 1), texte[k]);
    f["imgBild"].bild = bild;
    f.setText("cmdWeiter", "&Weiter !");
    f.knoepfe = {"cmdWeiter"};
    return f;
}

// News from home (step five of the pass) and the mishaps of the fleet and the
// colonies (step four).
void NachrichtenAusDerHeimat(Spiel& s);
void FlotteUndKolonien(Spiel& s);

}  // namespace valdor::ereignis
