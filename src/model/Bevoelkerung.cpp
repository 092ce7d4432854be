/*
 * Fuettern takes the people's grain from the stock, Landmangel cuts buildings to what the land
 * carries, and Bevoelkerung computes births, deaths and migration. Bevoelkerung reads the
 * Korn_Ueber and Hunger_Tote that Fuettern left in the turn values. All three work on the working
 * copy of player s.z.i.
 */
#include "model/Bevoelkerung.h"

#include <algorithm>
#include <string>

#include "core/Helfer.h"
#include "model/Spiel.h"

namespace valdor {

namespace {

// The hunger message by the share of the need that was covered.
void Hungermeldung(Spiel& s, double deckung) {
    // The bands run downward, so 75 percent covered takes the second; only 20 percent or less also
    // raises the hunger counter.
    if (deckung > 80) {
        s.Box(Zeilen({"Sie haben etwas zu wenig Korn für Ihr ", "untergebenes Volk verteilt !"}), "Ihr Volk hungert!");
    } else if (deckung > 60) {
        s.Box(Zeilen({"Sie haben zu wenig Korn für Ihr ", "Volk verteilt !"}), "Ihr Volk hungert!");
    } else if (deckung > 40) {
        s.Box(Zeilen({"Sie haben viel zu wenig Korn für Ihr ", "Volk verteilt !"}), "Achtung! Ihr Volk hungert!");
    } else if (deckung > 20) {
        s.Box(Zeilen({"Sie haben viel zu wenig Korn für Ihr ", "Volk verteilt !", "Einige Bürger sind entsetzt!"}),
              "Achtung! Ihr Volk verhungert!");
    } else {
        s.Box(Zeilen({"Sie haben viel zu wenig Korn für Ihr ", "Volk verteilt !",
                      "Ihre Bürger sind zu tiefst von Ihnen enttäuscht!"}),
              "Achtung! Ihre Bürger verhungern!");
        auto& zaehler = s.volk.HungerZaehler[static_cast<std::size_t>(s.z.i)];
        zaehler = CIntClamp(zaehler + 1.0);
    }
}

// Cuts a rate in percent down to two decimals.
double Zweistellig(double x) { return Int(x * 100) / 100; }

}  // namespace

void Fuettern(Spiel& s) {
    Arbeitskopie& w = s.w;
    Zugwerte& z = s.z;
    const int E = s.g.Erleichterung;
    const double bedarf = s.markt.KornBedarf;
    const double kor = w.Kor.toDouble();
    auto& zaehler = s.volk.HungerZaehler[static_cast<std::size_t>(z.i)];

    // A shortage eats the whole stock, and one person dies per 46 missing units, plus one: a need
    // of 10000 with 5400 in stock kills 101 and, at 54 percent, picks the third message.
    if (kor < bedarf) {
        // A large land without grain starves more than a 16-bit count holds;
        // the count is kept at its largest value instead of failing.
        z.Hunger_Tote = CIntClamp(1 + Round((bedarf - kor) / 46));
        Hungermeldung(s, bedarf > 0 ? Int(kor / bedarf * 100) : 0);
        w.Kor = Currency(0);
        z.Korn_Ueber = 0;
        // At least one person survives: 50 people and 101 dead leave the toll at 49.
        if (w.Vol - z.Hunger_Tote < 0) z.Hunger_Tote = CIntClamp(w.Vol - 1.0);
    } else {
        w.Kor = w.Kor - Currency::FromDouble(bedarf);
        z.Hunger_Tote = static_cast<Integer>(Int(s.Rnd() * 6));
        if (z.Hunger_Tote > w.Vol) z.Hunger_Tote = 0;
        // Half the remaining stock is the surplus that raises births in Bevoelkerung.
        z.Korn_Ueber = Round(w.Kor.toDouble() / 2);
    }
    // E spares E deaths above three; every 49 deaths raise the counter by one, so 99 add 2.
    if (z.Hunger_Tote > 3) z.Hunger_Tote = I16(z.Hunger_Tote - E);
    zaehler = CIntClamp(Int(z.Hunger_Tote / 49.0) + zaehler);
}

void Landmangel(Spiel& s) {
    Arbeitskopie& w = s.w;
    if (!(w.Bod < s.markt.LandBedarf)) return;
    // With 2499 hectares, 2 mills, 2 markets and 25 farmsteads may stand; the losses are counted
    // before the caps, so the message shows what was removed.
    const double m = Int((w.Bod + 1) / 1000);
    const double g = Int((w.Bod + 1) / 100);
    auto verlust = [](double vorher, double rest) { return std::max<Integer>(CIntClamp(vorher - rest), 0); };
    const Integer km = verlust(w.KM, m), mp = verlust(w.MP, m), gh = verlust(w.GH, g);
    if (w.KM > m) w.KM = m;
    if (w.MP > m) w.MP = m;
    if (w.GH > g) w.GH = g;
    const double strassen = 2 * w.MP + w.GH + 3 * w.KM;
    if (w.ST > strassen) w.ST = strassen;
    s.Box(Zeilen({"Aufgrund von zu wenig Hektar Land ", "verlieren Sie : ", std::to_string(km) + " Kornmühlen",
                  std::to_string(mp) + " Marktplätze", std::to_string(gh) + " Gehöfte"}),
          "Landmangel !");
}

void Bevoelkerung(Spiel& s) {
    Arbeitskopie& w = s.w;
    Zugwerte& z = s.z;
    Volkswerte& v = s.volk;
    const int E = s.g.Erleichterung;
    // The rates are shares of the people: a land is never empty, and a
    // population set to 0 from outside counts as one head.
    const double vol = std::max<Long>(w.Vol, 1);
    const double soz = z.Soz;

    const double d = Int(z.Korn_Ueber / 175000 * vol / 4);

    const double r1 = s.Rnd();
    const double r2 = s.Rnd();
    // With 2000 people, E and d at 0 and draws of 0.5, births are 179 + 45 + 2 - 43 = 183, and the
    // deaths below are 161 + 43 + 1 - 45 = 160.
    double neue = E + d + Round(vol / 11.2) + Int(Round(vol / 22) * r1) + 2 - Int(Round(vol / 23) * r2);

    const double r3 = s.Rnd();
    const double r4 = s.Rnd();
    Integer tote = CIntClamp(Round(vol / 12.4) + Int(Round(vol / 23) * r3) + 1 - Int(Round(vol / 22) * r4) -
                             Int(d / 9) - Int(E / 2.0) - Int(soz / 6000));

    // The older the realm, the fewer births survive.
    double sAbzug;
    int q;
    // Each band adds sAbzug deaths and kills one birth in q; before 1402, births are instead cut
    // to 80 percent. In 1450 with E 0, 183 births add 5 deaths, giving 165.
    if (z.Jahr < 1402) {
        sAbzug = E; q = 65;
    } else if (z.Jahr <= 1420) {
        sAbzug = E; q = 60;
    } else if (z.Jahr <= 1440) {
        sAbzug = 2 * E; q = 50;
    } else if (z.Jahr <= 1460) {
        sAbzug = 3 * E; q = 40;
    } else if (z.Jahr <= 1480) {
        sAbzug = 4 * E; q = 30;
    } else {
        sAbzug = 5 * E; q = 20;
    }
    if (z.Jahr < 1402) {
        neue = Round((neue - E) / 1.25);
    } else {
        neue = neue - sAbzug;
    }
    tote = CIntClamp(Round(neue / q) + tote + sAbzug);

    // Births stay under the population, at most half of it plus one; above 999 they become a
    // random 810 to 999.
    if (neue >= vol) neue = vol - 1;
    if (neue >= vol / 2) neue = Int(vol / 2) + 1;
    if (neue > 999) neue = 999 - Int(s.Rnd() * 190);
    if (tote < 0) tote = 0;

    const double jt = std::max<Integer>(w.JT, 1);  // justice is 1..5; never divide by zero
    const double r5 = s.Rnd();
    const double r6 = s.Rnd();
    // The toll term falls as the toll rises: 80 at toll 0, 23 at toll 20. Justice 1 adds 4, and
    // justice 5 adds none.
    double einw = (Int(r6 * 3 + 1) - Int(r5 * 3 + 0.5)) + Int(I16(2 * w.Zol + 600) / (w.Zol + 7.5)) +
                  Int(soz / vol / 5 + 0.62) + Round(5 / jt - 0.65) + Round(11.0 / (std::max<Integer>(w.Seu, 0) + 1) + 0.6) +
                  z.Gebaude_Neu + E;

    const double r7 = s.Rnd();
    const double r8 = s.Rnd();
    double ausw = Round(Int(w.Seu / 1.5) / 500 * vol) + (Int(r8 * 3 + 1) - Int(r7 * 3 + 0.7)) -
                  Int(soz / vol / 7.5 + 0.62) + Round((1.8 * w.JT - 1) * vol / 105 - 6) - Int(E / 2.0) -
                  Int(soz / 5000);

    if (z.Jahr < 1401) einw -= 5;
    if (einw < 0) einw = Int(s.Rnd() * 13 + 9 + E);
    if (ausw < 0) ausw = Int(s.Rnd() * 13 + 9);
    if (w.JT == 5) ausw += Round(vol / 41);
    // If migration would empty the land, both counts become small draws, with immigrants ahead, so
    // the population cannot go below zero.
    if (vol + einw - ausw < 0) {
        ausw = Int(s.Rnd() * 5 + 1);
        einw = Int(s.Rnd() * 5 + 1) + ausw;
    }
    if (neue + vol - tote < 0) {
        neue = tote;
        tote = static_cast<Integer>(std::max(0.0, neue - 3));
    }

    z.Neue = neue;
    z.Tote = tote;
    z.Einw = einw;
    z.Ausw = ausw;

    const double hunger = z.Hunger_Tote;
    v.Geburtenrate = Zweistellig(neue / vol * 100);
    v.Sterberate = Zweistellig(tote / vol * 100);
    v.Auswanderungsrate = Zweistellig(ausw / vol * 100);
    v.Einwanderungsrate = Zweistellig(einw / vol * 100);
    v.Hungerrate = Zweistellig(hunger / vol * 100);

    // Growth compares new with old in percent: 2100 from 2000 gives 105.
    const double neu = vol - hunger + einw + neue - tote - ausw;
    w.Vol = std::max<Long>(CLngClamp(neu), 1);
    v.Wachstum = Zweistellig(w.Vol / vol * 100);
}

}  // namespace valdor
