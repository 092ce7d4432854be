/*
 * Runs page 6 of a turn, war and peace toward up to three opponents, and builds the yearly war
 * report. KriegsteilOeffnen resets the turn's war choices, and KriegsteilZeichnen draws the
 * opponent rows, each with an "Info" button. The declaration and treaty buttons check
 * preconditions and then relabel the opponent buttons; Gegnerknopf acts on that label, so
 * KriegErklaeren or FriedenSchliessen only runs on a second click. The report goes from
 * KriegsberichtRechnen (strengths, balances, losses) through KriegsberichtBuchen (into the
 * records) to KriegsberichtFenster (the window). All of these read or change s.w, s.krieg and s.z.
 */
#include "actions/Krieg.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "actions/Armee.h"
#include "core/Helfer.h"
#include "model/Spiel.h"
#include "model/Spielerwechsel.h"

namespace valdor {

namespace {

const std::string kNl = "\r\n";
// The opponent labels: light orange while at war with that land, else light yellow.
const char* const kFarbeKrieg = "#ffe0c0";
const char* const kFarbeFrieden = "#ffffdd";
// Lands at war in the report.
const char* const kFarbeKriegsland = "#e00080";

// Index o of these two tables belongs to opponent o+1, whose record is Andere(s.z.i).slot[o].
const char* const kGegner[] = {"Label26", "Label36", "Label46"};
const char* const kGegnerKnopf[] = {"Command86", "Command96", "Command106"};
// Both page buttons disable these before any check, so they stay off after a refusal as well.
const char* const kArmeeKnoepfe[] = {"Command46", "Command56", "Command116", "Command126", "Command66", "Command76"};

// E scales the random part of a peace price, Int(Rnd * E * 1111) Taler, so E 0 removes it.
int Leichtigkeit(const Spiel& s) { return std::clamp<int>(s.g.Erleichterung, 0, 4); }

// Opponent 1 maps to Krieg2 and 2 to Krieg3; any other value maps to Krieg4. The reference lets
// callers set the flag.
bool& Kriegsflagge(Arbeitskopie& w, int gegner) { return gegner == 1 ? w.Krieg2 : gegner == 2 ? w.Krieg3 : w.Krieg4; }

bool& Knopfflagge(Zugwerte& z, int gegner) {
    return gegner == 1 ? z.Knopf_Krieg1 : gegner == 2 ? z.Knopf_Krieg2 : z.Knopf_Krieg3;
}

bool ImKrieg(const Arbeitskopie& w) { return w.Krieg2 || w.Krieg3 || w.Krieg4; }

// Rows of the opponent list in use: the human rulers and the rival.
int Reihen(const Spiel& s) { return std::min(s.z.Anzahl + 1, 4); }

// Opponent 1..3 is a ruler still in the game.
bool EchterGegner(const Spiel& s, int gegner) {
    // Reihen is min(Anzahl + 1, 4): with Anzahl 2 there are three rows, so opponents 1 and 2 can
    // exist but opponent 3 cannot.
    if (gegner + 1 > Reihen(s)) return false;
    // A ruler whose record has end_Sp set is out of the game.
    return !s.rec(Andere(s.z.i).slot[gegner - 1]).end_Sp;
}

void Armeeknoepfe(Spiel& s) {
    for (const char* n : kArmeeKnoepfe) s.screen[n].aktiv = false;
}

// The opponent buttons of real opponents offer `was` ("Krieg!", "Friede!").
void Gegnerwahl(Spiel& s, const char* was) {
    // Buttons of absent or eliminated opponents are left untouched and keep what
    // KriegsteilZeichnen last set.
    for (int k = 1; k <= 3; ++k) {
        Steuerelement& knopf = s.screen[kGegnerKnopf[k - 1]];
        if (!EchterGegner(s, k)) continue;
        knopf.text = was;
        knopf.aktiv = true;
    }
    ++s.screen.version;
}

// A refusal: the message, then the buttons read "Info" again.
void Absage(Spiel& s, const std::string& text, const std::string& titel) {
    s.Box(text, titel);
    // Redrawing sets every opponent button back to "Info", which undoes an earlier Gegnerwahl.
    KriegsteilZeichnen(s);
    ++s.screen.version;
}

std::string Zahl(double x) { return NumText(x); }

Currency Taler(double x) { return Currency::FromDouble(x); }

// The first failing check gives its message, in this order: title below 3, troops still returning
// from a peace made this turn, a war already running, a war begun this turn, fewer than two
// soldiers and riders together, no strength left after losses.
void KriegserklaerungKlick(Spiel& s) {
    const Arbeitskopie& w = s.w;
    const Kriegswerte& k = s.krieg;
    Armeeknoepfe(s);
    if (w.Tit < 3) {
        Absage(s,
               Zeilen({"Sie können noch keinen Krieg führen! ", "Dies ist ihnen erst ab dem Status",
                       w.Mann ? "'Freiherr' möglich !" : "'Freiherrin' möglich !"}),
               "INFO!");
    } else if (k.FriedenGeschlossen) {
        Absage(s, Zeilen({"Ihre Truppen sind noch unterwegs nach Hause, ", "daher ist im Moment kein Krieg möglich !"}),
               "INFO!");
    } else if (w.Krieg) {
        Absage(s,
               Zeilen({w.AGr ? "Ihre Truppen befinden sich bereits mitten in einem Angriff,  "
                             : "Sie befinden sich bereits in einem Verteidigungs-Krieg,  ",
                       "reicht das denn nicht !?"}),
               "INFO!");
    } else if (k.KriegBegonnen) {
        Absage(s, "Diese Runde sind Sie bereits in den Krieg getreten!", "SORRY!");
    } else if (static_cast<int>(w.SD) + w.RT < 2) {
        Absage(s,
               std::string("Wie möchten Sie denn mit ") +
                   (static_cast<int>(w.SD) + w.RT == 1 ? "nur einem" : "keinem einzigen") +
                   " Söldner einen Krieg führen, geschweige denn gewinnen?!",
               "Leichter Irrtum!?");
    } else if (w.Kraft - w.Verl == 0) {
        Absage(s, "Ihr Heer hat keine Power, um einen Krieg zu führen, geschweige denn zu gewinnen?!",
               "Leichter Irrtum!?");
    } else {
        // The declaration itself happens only on the next click of one of the relabeled buttons.
        Gegnerwahl(s, "Krieg!");
    }
}

void FriedensvertragKlick(Spiel& s) {
    const Kriegswerte& k = s.krieg;
    Armeeknoepfe(s);
    // A war begun this turn is refused before the war check, so one turn cannot both start and end
    // a war.
    if (k.KriegBegonnen) {
        Absage(s, Zeilen({"Sie haben doch eben erst einen Krieg begonnen,  ", "die Truppen sind bereits unterwegs! "}),
               "INFO!");
    } else if (!ImKrieg(s.w)) {
        Absage(s, "Sie befinden sich nicht im Krieg !", "INFO!");
    } else if (k.FriedenGeschlossen) {
        Absage(s, "Diese Runde haben Sie bereits Frieden geschlossen!", "SORRY!");
    } else {
        Gegnerwahl(s, "Friede!");
    }
}

void Info(Spiel& s, int gegner) {
    const Gegnerbild g = GegnerInfo(s, gegner);
    std::string text = "Heer besteht aus : " + std::to_string(g.heer) + " Mann" + kNl;
    // The strength line is shown only when GegnerInfo counts it as known.
    if (g.staerkeBekannt) text += "Stärke : " + std::to_string(g.staerke) + kNl;
    text += kNl + (g.krieg ? "Sie befinden sich im Krieg!" : "Sie befinden sich nicht im Krieg!");
    s.Box(text, "Info über " + g.land);
}

void KriegKlick(Spiel& s, int gegner) {
    if (Kriegsflagge(s.w, gegner)) {
        s.Box("Sie befinden Sich bereits im Krieg!", "INFO!");
    } else if (s.w.Kraft == 0) {
        s.Box("Ihr Militär besitzt überhaupt keine Stärke um einen Krieg zu führen!", "INFO!");
    } else {
        KriegErklaeren(s, gegner);
    }
    ArmeeZeichnen(s);
}

void FriedeKlick(Spiel& s, int gegner) {
    if (!Kriegsflagge(s.w, gegner)) {
        s.Box("Sie befinden Sich bereits im Frieden!", "INFO!");
    } else {
        FriedenSchliessen(s, gegner);
    }
    ArmeeZeichnen(s);
}

// A button of the opponent list acts by what it reads.
template <int gegner>
void Gegnerknopf(Spiel& s) {
    // The text is copied before the handlers run and redraw the page. Any text other than the two
    // offers, such as "Info", opens the info box.
    const std::string was = s.screen[kGegnerKnopf[gegner - 1]].text;
    if (was == "Krieg!")
        KriegKlick(s, gegner);
    else if (was == "Friede!")
        FriedeKlick(s, gegner);
    else
        Info(s, gegner);
}

}  // namespace

// --- Page 6 ---------------------------------------------------------------

Gegnerbild GegnerInfo(const Spiel& s, int gegner) {
    Gegnerbild g;
    const std::size_t o = static_cast<std::size_t>(gegner + 1);
    g.slot = Andere(s.z.i).slot[gegner - 1];
    g.vorhanden = EchterGegner(s, gegner);
    // The land name is read at index gegner + 1, SP_Werte at gegner itself, and the strength by
    // the record slot.
    g.land = s.v.La[o];
    g.heer = s.v.SP_Werte[static_cast<std::size_t>(gegner)][4];
    g.staerke = s.g.MilStaerke[static_cast<std::size_t>(g.slot)];
    // A strength of 0 counts as known only after round 1, so in round 1 the info box leaves out
    // its line.
    g.staerkeBekannt = g.staerke != 0 || s.z.RundenZaehler > 1;
    g.krieg = gegner == 1 ? s.w.Krieg2 : gegner == 2 ? s.w.Krieg3 : s.w.Krieg4;
    return g;
}

void KriegsteilOeffnen(Spiel& s) {
    Kriegswerte& k = s.krieg;
    // Clearing these lifts this turn's one-war and one-peace limits and drops the K/F choices and
    // button flags.
    k.KriegBegonnen = k.FriedenGeschlossen = false;
    k.Kriegswahl2.clear();
    k.Kriegswahl3.clear();
    k.Kriegswahl4.clear();
    s.z.Knopf_Krieg1 = s.z.Knopf_Krieg2 = s.z.Knopf_Krieg3 = false;
    for (const char* n : kGegner) s.screen.setText(n, "");
}

void KriegsteilZeichnen(Spiel& s) {
    Bildschirm& b = s.screen;
    b.setText("Command26", "&Kriegserklärung     ");
    b.setText("Command36", "&Friedensvertrag     ");
    for (const char* n : {"Command26", "Command36"}) {
        b.zeige(n, true);
        b[n].aktiv = true;
    }
    const Arbeitskopie& w = s.w;
    const bool krieg[3] = {w.Krieg2, w.Krieg3, w.Krieg4};
    const int zeilen = Reihen(s);
    const AndereSlots andere = Andere(s.z.i);
    for (int o = 0; o < 3; ++o) {
        // This turn's choice is what this computer now knows of the
        // opponent's own war state.
        const std::string& wahl = s.krieg.Kriegswahl(o + 1);
        // i_K_sp index o + 2 is opponent o + 1; an empty choice leaves the stored state as it was.
        if (wahl == "K") s.v.i_K_sp[static_cast<std::size_t>(o + 2)] = true;
        if (wahl == "F") s.v.i_K_sp[static_cast<std::size_t>(o + 2)] = false;

        Steuerelement& label = b[kGegner[o]];
        Steuerelement& knopf = b[kGegnerKnopf[o]];
        const int slot = andere.slot[o];
        // Row o exists when o + 2 <= Reihen. E.g. Anzahl 1 gives two rows, so only the first
        // opponent has a row and the other two read "kein Gegner vorhanden".
        const bool vorhanden = o + 2 <= zeilen;
        const bool aus = vorhanden && s.rec(slot).end_Sp;
        if (!vorhanden) {
            label.text = "kein Gegner vorhanden";
        } else if (aus) {
            label.text = "Gegner bereits ausgeschieden";
        } else {
            const Person& p = s.rec(slot);
            label.text = TitleName(p.Tit, p.Mann) + " " + p.Nam + " von " + p.Lan + " ";
        }
        label.sichtbar = true;
        label.aktiv = vorhanden;
        // The background follows the war flag even in rows without an opponent.
        label.hintergrund = krieg[o] ? kFarbeKrieg : kFarbeFrieden;
        knopf.text = "Info";
        knopf.sichtbar = true;
        knopf.aktiv = vorhanden && !aus;
    }
}

// Sets the attacker flag AGr and KriegBegonnen, which blocks a second declaration and a treaty
// this turn, and restarts OeKriegsJahre at 0. On an OeZug turn no message is shown.
void Kriegsbeginn(Spiel& s) {
    s.z.Chk_Krieg = true;
    s.w.Krieg = true;
    s.krieg.KriegBegonnen = true;
    s.w.AGr = true;
    s.z.Change = true;
    s.krieg.OeKriegsJahre = 0;
    if (!s.g.OeZug) s.Box(Zeilen({"Die Kriegserklärung wurde ausgerufen!  ", "Ihre Truppen schwärmen aus!"}), "INFO!");
}

void KriegErklaeren(Spiel& s, int gegner) {
    // The flag against this opponent is set before the shared war start. The "K" choice reaches
    // i_K_sp on the next KriegsteilZeichnen.
    Kriegsflagge(s.w, gegner) = true;
    s.krieg.Kriegswahl(gegner) = "K";
    Knopfflagge(s.z, gegner) = true;
    Kriegsbeginn(s);
}

void FriedenSchliessen(Spiel& s, int gegner) {
    // The opponent's flag is cleared here, and Friedensschluss then clears the general Krieg flag
    // and charges the price.
    Kriegsflagge(s.w, gegner) = false;
    s.krieg.Kriegswahl(gegner) = "F";
    Knopfflagge(s.z, gegner) = true;
    Friedensschluss(s, gegner);
}

// The price depends on AGr. An attacker retreats, paying cash/1.32 plus the random part, with SD
// divided by 1.4, RT by 1.3 and Verl + 1.2. A defender pays cash divided by 8 + Int(Rnd*3) plus
// the random part, loses SD/2.2 and RT/1.8 as prisoners and up to Bod/9 + Round(Rnd*131) land, and
// adds 2.5 to Verl.
void Friedensschluss(Spiel& s, int gegner) {
    Arbeitskopie& w = s.w;
    const double E = Leichtigkeit(s);
    const double gel = w.Gel.toDouble();
    w.Krieg = false;
    if (w.AGr) {
        // E.g. 13200 Taler with E 0 cost Round(13200/1.32) = 10000. fabs keeps the cost positive
        // when the cash is negative.
        const double kosten = std::fabs(Round(gel / 1.32) + Int(s.Rnd() * E * 1111));
        if (!s.g.OeZug)
            s.Box(Zeilen({"Rückzug! ", "Ihre Truppen ziehen sich mit leichten Verlusten aus dem feindlichen Gebiet zurück! ",
                          "Dies kann allerdings noch ein Jahr dauern...", "(Kosten: " + Zahl(kosten) + " Taler)"}),
                  "INFO!");
        w.SD = CIntClamp(w.SD / 1.4);
        w.RT = CIntClamp(w.RT / 1.3);
        w.Gel -= Taler(kosten);
        w.Verl += 1.2;
        // Losses stop at Kraft - 1; e.g. Kraft 3 and Verl 3.7 become Verl 2.
        if (w.Kraft - w.Verl <= 0) w.Verl = w.Kraft - 1;
        w.AGr = false;
    } else {
        const double teiler = Int(s.Rnd() * 3) + 8;
        const double kosten = std::fabs(Round(gel / teiler) + Int(s.Rnd() * E * 1111));
        // Prisoners are counted from the army before the division below; e.g. SD 22 gives 10
        // prisoners and leaves 10 soldiers.
        const double gefangeneSD = Round(w.SD / 2.2), gefangeneRT = Round(w.RT / 1.8);
        const double gefangene = gefangeneSD + gefangeneRT;
        double land = Round(w.Bod / 9) + Round(s.Rnd() * 131);
        // A small land cannot lose more than it has.
        land = std::min(land, std::max(0.0, Int(w.Bod)));
        // On an OeZug turn the opposing record receives the payment, prisoners and land. Otherwise
        // they are only deducted from this ruler.
        if (s.g.OeZug) {
            Person& gegen = s.rec(Andere(s.z.i).slot[gegner - 1]);
            gegen.Gel += Taler(kosten);
            gegen.SD = CIntClamp(gegen.SD + gefangeneSD);
            gegen.RT = CIntClamp(gegen.RT + gefangeneRT);
            gegen.Bod += land;
            s.Box(Zeilen({"Österreich erleidet dabei", "große militärische Verluste! ",
                          "Kriegsgefangene: " + Zahl(gefangene), "Reparations-Zahlungen: " + Zahl(kosten) + " Taler",
                          "Landverluste: " + Zahl(land)}),
                  "INFO!");
            // AL1 drops only while it exceeds 60 per title level, by Round((Rnd+1)*(Tit-2)*10) and
            // never below 0; e.g. Tit 4 with Rnd 0.5 takes 30.
            if (60.0 * w.Tit < w.AL1)
                w.AL1 = std::max(0.0, w.AL1 - Round((s.Rnd() + 1) * (w.Tit - 2) * 10));
        } else {
            s.Box(Zeilen({"Rückzug! Sie flüchten mit vielen", "militärischen Verlusten!",
                          "Kriegsgefangene: " + Zahl(gefangene), "Reparations-Zahlungen: " + Zahl(kosten) + " Taler",
                          "Landverluste: " + Zahl(land) + " Hektar"}),
                  "INFO!");
        }
        w.SD = CIntClamp(w.SD / 2.2);
        w.RT = CIntClamp(w.RT / 1.8);
        w.Gel -= Taler(kosten);
        w.Verl += 2.5;
        w.Bod -= land;
        if (w.Kraft - w.Verl <= 0) w.Verl = w.Kraft - 1;
    }
    // With Kraft 0 the caps above set Verl to -1, and this raises it back to 0.
    if (w.Verl < 0) w.Verl = 0;
    s.krieg.FriedenGeschlossen = true;
    s.z.Change = true;
    if (s.z.Anzahl == 1) s.z.Chk_Krieg = false;
}

// Every button belongs to page 6; the three opponent buttons share one handler template, one
// instance per opponent number.
Seitenknoepfe KriegKnoepfe() {
    return {
        {"Command26", 6, KriegserklaerungKlick},
        {"Command36", 6, FriedensvertragKlick},
        {"Command86", 6, Gegnerknopf<1>},
        {"Command96", 6, Gegnerknopf<2>},
        {"Command106", 6, Gegnerknopf<3>},
    };
}

// --- The war report -------------------------------------------------------

namespace {

// Whole Taler of an amount as a 32-bit table value (a fortune or a debt
// beyond its range stays at the range's end).
Long GanzeTaler(double x) { return CLngClamp(Int(x)); }

// The larger the combined strength, the more a difference weighs: a total of 19 or more multiplies
// it by 2.5, a total below 7 by 1.1.
double Faktor(Long summe) {
    if (summe >= 19) return 2.5;
    if (summe >= 16) return 2.2;
    if (summe >= 13) return 1.9;
    if (summe >= 10) return 1.6;
    if (summe >= 7) return 1.3;
    return 1.1;
}

// A loss at most what the land has, and a big one cut to about `grenze`.
Long Begrenzt(Spiel& s, double verlust, Long bestand, Long grenze, int streuung) {
    // E.g. a loss of 40 mills with 50 in stock and grenze 26 becomes 26 - Int(Rnd*6).
    double v = std::min(verlust, static_cast<double>(bestand));
    if (v > grenze) v = grenze - Int(s.Rnd() * streuung);
    return CLngClamp(v);
}

std::string Zelle(const char* feld, int p, int k) {
    return std::string(feld) + "(" + std::to_string(p) + ")(" + std::to_string(k) + ")";
}

std::string Feld(const char* feld, int k) { return std::string(feld) + "(" + std::to_string(k) + ")"; }


}  // namespace

// E.g. strength 10 against 6: the total 16 gives factor 2.2 and a balance of Round(4 * 2.2) = 9.
// Below a total of 4 the plain difference is returned.
Long Kraeftebilanz(Long staerke, Long feinde) {
    const double summe = static_cast<double>(staerke) + feinde;
    const double d = static_cast<double>(staerke) - feinde;
    if (summe < 4) return CLngClamp(d);
    return CLngClamp(Round(d * Faktor(CLngClamp(summe))));
}

// a is the stock, S the strength, b the balance and n the number of wars. E.g. a 100, S 10, b 0, n
// 1: divisor Round(12.56) = 13, r = 65/13 = 5, and the loss is Int(100/21) + Int(Rnd*5) = 4 to 8.
double Kriegsverlustzahl(Spiel& s, double a, double S, double b, int n) {
    if (a == 0) return 0;
    // The strength is never negative, so the divisor is at least 1.
    const double teiler = std::max(1.0, Round(1.2 * std::max(0.0, S) + 0.56));
    double r = 0.65 * a / teiler;
    r = r - Int(r / 10);
    if (r < 2) r = Round(s.Rnd() * 3) + 2;
    const double R = Int(s.Rnd() * r);
    // With two wars losses grow by 1.2, with three or more by 1.33.
    const double g = n <= 1 ? 1 : n == 2 ? 1.2 : 1.33;
    // A negative balance raises the loss by the factor 1 - b/10, so b = -10 doubles it; a positive
    // one divides by b/10 + 1.
    if (b < 0) return Round(((Int(a / 20) + R) * (1 - b / 10) / 1.2 + 0.3) * g);
    if (b == 0) {
        if (n <= 1) return Int(a / 21) + R;
        return Int(Int(a / 21) * g + s.Rnd() * r);
    }
    return Round(((Int(a / 22) + R) / (b / 10 + 1) / 1.1 + 0.3) * g);
}

int LetzterKriegsslot(const Spiel& s) {
    // With OeSlot set, the last slot is OeSlot capped at 3; otherwise it is Anzahl - 1, kept
    // within 0..3.
    return s.g.OeSlot > 0 ? std::min<int>(s.g.OeSlot, 3) : std::clamp<int>(s.z.Anzahl, 1, 4) - 1;
}

Kriegsberichtwerte KriegsberichtRechnen(Spiel& s) {
    Kriegsberichtwerte k;
    k.jahr = s.z.Jahr + 100;
    const int letzter = LetzterKriegsslot(s);

    for (int p = 0; p <= letzter; ++p) {
        const Person& q = s.rec(p);
        Kriegszeile& z = k.zeile[static_cast<std::size_t>(p)];
        z.dabei = true;
        z.SD = q.SD;
        z.RT = q.RT;
        // With g.Netz set the strength comes from MilStaerke; otherwise it is Kraft minus whole
        // losses, never below 0.
        z.Staerke = s.g.Netz ? s.g.MilStaerke[static_cast<std::size_t>(p)]
                             : std::max<Long>(0, CLngClamp(q.Kraft - Int(q.Verl)));
        z.Krieg = BoolValue(q.Krieg);
        z.Krieg2 = BoolValue(q.Krieg2);
        z.Krieg3 = BoolValue(q.Krieg3);
        z.Krieg4 = BoolValue(q.Krieg4);
        z.KM = CLngClamp(q.KM);
        z.MP = CLngClamp(q.MP);
        z.GH = CLngClamp(q.GH);
        z.Geld = GanzeTaler(q.Gel.toDouble());
    }

    // The enemies of a slot: its flags against the other slots that take part.
    auto feinde = [&](int p) {
        std::vector<int> f;
        const Kriegszeile& z = k.zeile[static_cast<std::size_t>(p)];
        // A slot without its general Krieg flag has no enemies, whatever its three flags say.
        if (!z.Krieg) return f;
        const Long flaggen[3] = {z.Krieg2, z.Krieg3, z.Krieg4};
        const AndereSlots andere = Andere(p);
        for (int o = 0; o < 3; ++o)
            if (flaggen[o] && k.zeile[static_cast<std::size_t>(andere.slot[o])].dabei) f.push_back(andere.slot[o]);
        return f;
    };

    // Enemy sums need every row's Staerke, so they run in a second pass after all rows are filled.
    for (int p = 0; p <= letzter; ++p) {
        Kriegszeile& z = k.zeile[static_cast<std::size_t>(p)];
        const std::vector<int> f = feinde(p);
        z.Kriege = static_cast<int>(f.size());
        long long summe = 0;
        for (int e : f) summe += k.zeile[static_cast<std::size_t>(e)].Staerke;
        z.Feinde = CLngClamp(static_cast<double>(summe));
        z.Bilanz = Kraeftebilanz(z.Staerke, z.Feinde);
    }

    for (int p = 0; p <= letzter; ++p) {
        Kriegszeile& z = k.zeile[static_cast<std::size_t>(p)];
        // Kriege drops by one after each fight, so a second enemy is fought with a smaller n. Each
        // money loss also comes from the cash the previous fight left.
        for (int e : feinde(p)) {
            const double S = z.Staerke, b = z.Bilanz;
            const int n = z.Kriege;
            Kriegsverlust& v = k.zelle[static_cast<std::size_t>(p)][static_cast<std::size_t>(e)];
            v.krieg = true;
            v.KM = Begrenzt(s, Kriegsverlustzahl(s, z.KM, S, b, n), z.KM, 26, 6);
            v.MP = Begrenzt(s, Kriegsverlustzahl(s, z.MP, S, b, n), z.MP, 29, 6);
            v.GH = Begrenzt(s, Kriegsverlustzahl(s, z.GH, S, b, n), z.GH, 99, 7);
            v.SD = Begrenzt(s, Kriegsverlustzahl(s, z.SD, S, b, n), z.SD, 24, 5);
            v.RT = Begrenzt(s, Kriegsverlustzahl(s, z.RT, S, b, n), z.RT, 30, 5);

            const double kasse = z.Geld;
            // A balance of exactly 1 uses 1.1 times the cash; otherwise the factor grows with the
            // slot, e.g. slot 2 uses 1.35.
            const double basis = z.Bilanz == 1 ? Int(1.1 * kasse) : Int((p / 8.0 + 1.1) * kasse);
            double m = Kriegsverlustzahl(s, basis, S, b, n);
            // A debt gives a negative base; the loss is counted positive.
            if (kasse < 0) m = -m;
            // Money figures above 15999 are cut to 15999 - Int(Rnd*1900).
            if (m > 15999) m = 15999 - Int(s.Rnd() * 1900);
            v.Geld = CLngClamp(m);
            // Only a balance above 1 counts as a gain.
            v.gewinn = z.Bilanz > 1;
            // A clear winner in debt has the figure added to his cash.
            if (v.gewinn && kasse < 0) m = -m;
            z.Geld = CLngClamp(kasse - m);
            z.Kriege -= 1;
            // The fights are kept in order for KriegsberichtBuchen.
            k.kaempfe.push_back({p, e});
        }
    }
    return k;
}

// Buildings and troops are set to the first pass's stock minus each fight's losses, and cash to
// the row's final cash. AWert drops by the weighted building losses once for every fight.
void KriegsberichtBuchen(Spiel& s, const Kriegsberichtwerte& k) {
    for (const auto& [p, e] : k.kaempfe) {
        const Kriegszeile& z = k.zeile[static_cast<std::size_t>(p)];
        const Kriegsverlust& v = k.zelle[static_cast<std::size_t>(p)][static_cast<std::size_t>(e)];
        Person& q = s.rec(p);
        q.KM = static_cast<double>(z.KM) - v.KM;
        q.MP = static_cast<double>(z.MP) - v.MP;
        q.GH = static_cast<double>(z.GH) - v.GH;
        q.SD = CIntClamp(static_cast<double>(z.SD) - v.SD);
        q.RT = CIntClamp(static_cast<double>(z.RT) - v.RT);
        q.Gel = Currency(static_cast<long long>(z.Geld));
        q.AWert -= 0.326 * v.KM + 0.136 * v.MP + 0.012 * v.GH;
    }
}

namespace {

// The sides of the grid's twelve blocks of pictures: the land and its enemy.
constexpr std::array<std::array<int, 2>, 12> kSeiten{{{0, 1}, {1, 0}, {0, 2}, {2, 0}, {1, 2}, {2, 1},
                                                       {0, 3}, {3, 0}, {1, 3}, {3, 1}, {2, 3}, {3, 2}}};

// Blocks of seven pictures, except 70..77; the last one starts at 78.
int Block(int index) { return index < 70 ? index / 7 : index <= 77 ? 10 : 11; }
// Block 10 covers 70..77, eight pictures; block 11 starts at 78.
int Anfang(int block) { return block <= 10 ? block * 7 : 78; }
// Block 11 ends at 84, seven pictures like the others.
int Ende(int block) { return block < 10 ? block * 7 + 6 : block == 10 ? 77 : 84; }

// The figure number is the picture index modulo 7.
const char* Bildname(Kriegsfigur f) {
    switch (f) {
        case Kriegsfigur::Verlust: return "krieg_verlust";
        case Kriegsfigur::Gewinn: return "krieg_gewinn";
        case Kriegsfigur::Reiter: return "armee_reiter";
        case Kriegsfigur::Muehlen: return "gebaeude_muehle";
        case Kriegsfigur::Maerkte: return "gebaeude_markt";
        case Kriegsfigur::Gehoefte: return "gebaeude_gehoeft";
        case Kriegsfigur::Soldaten: return "armee_soldat";
    }
    return "";
}

// The report's help label over the window of the report `k`.
void BerichtSchweben(Bildschirm& f, const std::string& name, const Kriegsberichtwerte& k,
                     const std::array<std::string, 4>& laender) {
    // A strength label or a picture shows its text in lblINFO, and the window itself or any txt
    // field hides it. Any other name leaves it unchanged.
    Steuerelement& info = f["lblINFO"];
    const auto zeigen = [&info](std::string text) {
        info.text = std::move(text);
        info.sichtbar = true;
    };
    for (int p = 0; p < 4; ++p)
        if (name == Feld("Label1", p)) {
            zeigen("Stärke von " + laender[static_cast<std::size_t>(p)] + ": " +
                   std::to_string(k.zeile[static_cast<std::size_t>(p)].Staerke));
            ++f.version;
            return;
        }
    for (int i = 0; i < KRIEGSBILDER; ++i)
        if (name == Feld("Picture3", i)) {
            const Kriegsbild b = KriegsbildBei(i);
            zeigen(KriegsbildText(laender[static_cast<std::size_t>(b.land)],
                                  k.zelle[static_cast<std::size_t>(b.land)][static_cast<std::size_t>(b.gegner)],
                                  b.figur));
            ++f.version;
            return;
        }
    if (name == f.fenster || name.rfind("txt", 0) == 0) {
        info.sichtbar = false;
        ++f.version;
    }
}

}  // namespace

// E.g. index 15 lies in block 2, sides (0, 2), with figure number 15 % 7 = 1.
Kriegsbild KriegsbildBei(int index) {
    const int block = Block(index);
    const auto& seite = kSeiten[static_cast<std::size_t>(block)];
    return {seite[0], seite[1], static_cast<Kriegsfigur>(index % 7)};
}

// Returns the first matching index in the pair's block, so in block 10 figure 0 gives 70, not 77.
// No matching pair gives -1.
int KriegsbildIndex(int land, int gegner, Kriegsfigur figur) {
    for (int block = 0; block < 12; ++block) {
        const auto& seite = kSeiten[static_cast<std::size_t>(block)];
        if (seite[0] != land || seite[1] != gegner) continue;
        for (int i = Anfang(block); i <= Ende(block); ++i)
            if (i % 7 == static_cast<int>(figur)) return i;
    }
    return -1;
}

std::string KriegsbildText(const std::string& land, const Kriegsverlust& v, Kriegsfigur figur) {
    const std::string verluste = "Verluste von " + land + ": ";
    // Only a count of exactly 1 takes the singular.
    const auto zahl = [](Long n, const char* eins, const char* mehr) { return std::to_string(n) + (n == 1 ? eins : mehr); };
    switch (figur) {
        case Kriegsfigur::Verlust: return verluste + std::to_string(v.Geld) + " Taler";
        case Kriegsfigur::Gewinn: return "Gewinne von " + std::to_string(v.Geld) + " Talern";
        case Kriegsfigur::Reiter: return verluste + std::to_string(v.RT) + " Reiter";
        case Kriegsfigur::Muehlen: return verluste + zahl(v.KM, " Kornmühle", " Kornmühlen");
        case Kriegsfigur::Maerkte: return verluste + zahl(v.MP, " Marktplatz", " Marktplätze");
        case Kriegsfigur::Gehoefte: return verluste + zahl(v.GH, " Gehöft", " Gehöfte");
        case Kriegsfigur::Soldaten: return verluste + zahl(v.SD, " Soldat", " Soldaten");
    }
    return "";
}

// All four land columns are filled; their labels are visible only for slots taking part, and they
// are coloured only while that slot is at war.
Bildschirm KriegsberichtFenster(const Spiel& s, const Kriegsberichtwerte& k) {
    Bildschirm f;
    f.fenster = "frmKrieg";
    f.knoepfe = {"cmdWeiter"};
    f.setText("Caption", "Kriegsberichte für das Jahr");
    f.setText("lblUeberschrift", "Kriegsberichte für das Jahr");
    f.setText("lblJahr", std::to_string(k.jahr));
    f["imgSchlacht"].bild = "krieg_schlacht";
    f.setText("cmdWeiter", "&Weiter !");
    f.zeige("lblINFO", false);
    std::array<std::string, 4> laender;
    for (int p = 0; p < 4; ++p) {
        const Kriegszeile& z = k.zeile[static_cast<std::size_t>(p)];
        const std::string& land = laender[static_cast<std::size_t>(p)] = s.rec(p).Lan;
        Steuerelement& oben = f[Feld("Label2", p)];
        Steuerelement& links = f[Feld("Label1", p)];
        oben.text = land;
        links.text = Zeilen({land, "Stärke: ", std::to_string(z.Staerke) + " : " + std::to_string(z.Feinde)});
        oben.sichtbar = links.sichtbar = z.dabei;
        if (z.Krieg) oben.farbe = links.farbe = kFarbeKriegsland;
        for (int e = 0; e < 4; ++e) {
            const Kriegsverlust& v = k.zelle[static_cast<std::size_t>(p)][static_cast<std::size_t>(e)];
            const std::pair<const char*, Long> werte[] = {
                {"txtSD", v.SD}, {"txtRT", v.RT}, {"txtGH", v.GH}, {"txtMP", v.MP}, {"txtKM", v.KM}, {"txtGeld", v.Geld}};
            for (const auto& [feld, n] : werte) {
                Steuerelement& c = f[Zelle(feld, p, e)];
                c.sichtbar = v.krieg;
                // Cells of pairs that had no fight are hidden and blank.
                c.text = v.krieg ? std::to_string(n) : "";
            }
        }
    }
    for (int i = 0; i < KRIEGSBILDER; ++i) {
        const Kriegsbild b = KriegsbildBei(i);
        const Kriegsverlust& v = k.zelle[static_cast<std::size_t>(b.land)][static_cast<std::size_t>(b.gegner)];
        Steuerelement& c = f[Feld("Picture3", i)];
        c.bild = Bildname(b.figur);
        // The money shows under one picture, gain or loss; the grid's one
        // extra picture (77) repeats a loss picture of its block and stays hidden.
        const bool geld = b.figur == Kriegsfigur::Verlust || b.figur == Kriegsfigur::Gewinn;
        // E.g. a gain shows the Gewinn picture and hides the Verlust one of the same pair.
        c.sichtbar = v.krieg && i == KriegsbildIndex(b.land, b.gegner, b.figur) &&
                     (!geld || v.gewinn == (b.figur == Kriegsfigur::Gewinn));
    }
    // The lambda holds copies of the report and the land names, so the help texts still work after
    // k and this function are gone.
    f.eigenesSchweben = [k, laender](Bildschirm& fenster, const std::string& name) {
        BerichtSchweben(fenster, name, k, laender);
    };
    return f;
}

void Kriegsbericht(Spiel& s) {
    const Kriegsberichtwerte k = KriegsberichtRechnen(s);
    // The losses are booked into the records before the window is built, and the window shows the
    // computed report values.
    KriegsberichtBuchen(s, k);
    s.FensterZeigen(KriegsberichtFenster(s, k));
}

}  // namespace valdor
