#pragma once
// The windows of the year's random events as the rules open them, for the
// tests that look at them on screen.

#include <string>
#include <vector>

#include "core/Bildschirm.h"
#include "events/Ereignisse.h"
#include "support/FakeDialog.h"

namespace valdor::test {

inline constexpr double kNein = 0.999;

using V = std::vector<double>;

inline V operator+(V a, const V& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// A long-named Baroness of 1420 in slot 0.
struct Regeln {
    test::TestSpiel t;
    Spiel& s = t.s;
    Regeln() {
        s.z.Jahr = 1420;
        s.g.Erleichterung = 2;
        Arbeitskopie& w = s.w;
        w.Nam = "Adelheid Mechthild";
        w.Lan = "Hohenlohe-Waldenburg-Schillingsfürst";
        w.Mann = false;
        w.Tit = 2;
        w.Gel = Currency(100);
        w.Kor = Currency(5000);
        w.Vol = 1000;
        w.KM = 10;
        w.SD = 10;
        w.Stim = 5;
        w.Moral = 5;
    }
    std::vector<Bildschirm> pass(V draws) {
        t.zufall.script(std::move(draws));
        JahresEreignisse(s);
        return t.ui.fenster;
    }
};

// The event windows as the rules open them.
inline std::vector<Bildschirm> Ereignisfenster() {
    std::vector<Bildschirm> alle;
    auto dazu = [&](const std::vector<Bildschirm>& f) { alle.insert(alle.end(), f.begin(), f.end()); };
    {  // attempt, mutiny, murder
        Regeln r;
        r.s.z.Revo = 1;
        r.s.z.Attentat = 1;
        r.s.w.Moral = 0.3;
        dazu(r.pass({0.10, 0.72, 0.30}));
    }
    {  // revolution, then grain gifts
        Regeln r;
        r.s.z.Attentat = 1;
        r.s.w.Stim = 8;
        dazu(r.pass(V{0.05, 0.5, 0.1, 0.2828, 0.0} + V(5, kNein)));
    }
    {  // marriage and birthday
        Regeln r;
        r.t.zufall.script({0.1, 0.54, 0.1, 0.5, kNein, kNein, 0.2957, 0.1, 0.5, 0.5});
        FamilyEvents(r.s);
        dazu(r.t.ui.fenster);
    }
    {  // the cathedral news, one of the longest
        Regeln r;
        r.s.w.Tit = 4;
        r.s.w.Gel = Currency(99999);
        dazu(r.pass(V(3, kNein) + V{0.1, 0.5, 0.5, 0.5, 0.7957, 0.5, kNein}));
    }
    {  // plague
        Regeln r;
        r.s.w.Vol = 12300;
        r.t.zufall.script({0.1, kNein, kNein, 0.05, 0.1, 0.5, kNein, kNein});
        FamilyEvents(r.s);
        dazu(r.t.ui.fenster);
    }
    {  // a storm at sea
        Regeln r;
        r.s.w.Tit = 5;
        r.s.w.HS2_Af = 4;
        dazu(r.pass(V(2, kNein) + V{0.1, 0.2, 0.1, kNein, 0.5} + V(3, kNein)));
    }
    return alle;
}

}  // namespace valdor::test
