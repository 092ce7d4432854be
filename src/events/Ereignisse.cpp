/*
 * Runs the yearly event pass for the ruler in the current slot. JahresEreignisse first checks
 * promotion. Unruhen then turns pending attempts, revolts and low army morale into attempts,
 * flight, revolution, mutiny or murder. If the ruler still plays, the pass goes on to gifts, the
 * hunger revolt, family events, fleet and colony mishaps and news from home. Each event shows its
 * window through FensterZeigen and changes the working copy s.w. Every event that fires raises the
 * slot's damper, each point of which takes two to four points off the percent of the later gated
 * chances, and the damper eases off when the pass runs to its end.
 */
#include "events/Ereignisse.h"

#include <algorithm>
#include <array>
#include <vector>

#include "core/Helfer.h"
#include "events/Ereignishilfen.h"
#include "events/Spielende.h"
#include "events/Titel.h"
#include "model/Spiel.h"

namespace valdor {

using namespace ereignis;

namespace {

// ---------------------------------------------------------------- unrest

// An attempt on the ruler: by the unrest, or by the starving.
void Anschlag(Spiel& s, bool hunger) {
    Arbeitskopie& w = s.w;
    Bildschirm f = Ereignisfenster(
        s, "frm9", "ACHTUNG!", hunger ? "hunger" : "anschlag",
        {hunger ? "In Ihrem Volk herrscht großer Hunger! " : "In Ihrem Volk herrschen Unruhen! ",
         "Man versuchte Sie und Ihre Herrschaft zu stürtzen!", "Glücklicherweise entkamen Sie noch einmal",
         hunger ? "den ausgehungerten Bürgern!" : "den Aufständischen Bürgern!"});
    // The people lose a rounded share that shrinks as E grows: with 2300 people and E 1 that is
    // 2300 / 23 = 100, leaving 2200.
    w.Vol = CLng(w.Vol - Round(static_cast<double>(w.Vol) / (E(s) + 22)));
    w.AWert1 -= hunger ? 0.89 : 0.82;
    s.FensterZeigen(std::move(f));
}

// The people flee after an attempt, or the army mutinies.
void Flucht(Spiel& s, bool mil) {
    Arbeitskopie& w = s.w;
    // The robbery by mercenaries needs both a mutiny and SD + RT below 7; a larger army loses part
    // of SD and RT instead.
    const bool mil2 = mil && w.SD + w.RT < 7;
    std::vector<std::string> texte{
        mil ? "In Ihrer Streitmacht herrschen Unruhen!" : "In Ihrem Volk herrschen gewaltige Unruhen!",
        "Man verübte auf Sie ein Attentat!", "Glücklicherweise entkamen Sie noch einmal",
        mil ? "dem rebellischen Militär!" : "den rebellischen Bürgern!",
        !mil   ? "Einige flüchteten aus Ihrem Land!"
        : mil2 ? "Einige Söldner berauben Sie um viel Geld!"
               : "Einige Söldner begeben sich ins Ausland!"};
    // Unlike Anschlag, the window is shown before the losses below are booked.
    s.FensterZeigen(Ereignisfenster(s, "frm91", "ACHTUNG!", "FEUER", texte));

    // Only positive money loses a share, with divisor Int(E / 2) + 5: E 1 takes a fifth, since
    // Int(0.5) is 0, and E 3 takes a sixth.
    if (w.Gel > Currency(0)) w.Gel -= GeldTeil(w.Gel, 1, static_cast<long long>(Int(E(s) / 2.0)) + 5);
    w.AWert1 -= 1.5;
    if (!mil) {
        const double weg = Int(s.Rnd() * 20);
        // Flight removes 0 to 19 people at random plus Vol / (E + 12), and never leaves fewer than
        // 1.
        w.Vol = std::max<Long>(1, CLng(w.Vol - weg - Round(static_cast<double>(w.Vol) / (E(s) + 12))));
    } else if (mil2) {
        // The robbery takes 2000 to 3800 Taler whatever the money is, so it can leave the money
        // below zero.
        w.Gel -= Currency(2000 + static_cast<long long>(Round(s.Rnd() * 1800)));
    } else {
        // SD and RT each lose about half and stop at 0: SD 10 loses Round(11 / 2.1) = 5, leaving
        // 5; RT 10 loses Round(11 / 2.5) = 4, leaving 6.
        if (w.SD > 0) w.SD = static_cast<Integer>(std::max(0.0, w.SD - Round((w.SD + 1) / 2.1)));
        if (w.RT > 0) w.RT = static_cast<Integer>(std::max(0.0, w.RT - Round((w.RT + 1) / 2.5)));
    }
}

void Revolution(Spiel& s) {
    Arbeitskopie& w = s.w;
    s.FensterZeigen(Ereignisfenster(s, "frm92", "ACHTUNG REVOLUTION !", "revolution",
                                    {"In Ihrem Volk herrscht CHAOS!", "Aufständische Bürger brannten Häuser und",
                                     "Einrichtungen nieder! Die Straßen wurden ",
                                     "teilweise verwüstet! Einige Menschen verloren",
                                     "dabei Ihr Leben! Sie verlieren an Ansehen!"}));
    // The grain is wiped out, and the people lose 0 to 29 plus Vol / (E + 10), never falling below
    // 1.
    w.Kor = Currency(0);
    const double weg = Int(s.Rnd() * 30);
    w.Vol = std::max<Long>(1, CLng(w.Vol - weg - Round(static_cast<double>(w.Vol) / (E(s) + 10))));
    // From title 4 up the ruler also drops one title and loses another 2.7 of AWert1, 5.4 in all;
    // lower titles lose only the 2.7 below.
    if (w.Tit >= 4) {
        w.Tit = static_cast<Integer>(w.Tit - 1);
        w.AWert1 -= 2.7;
    }
    // Positive money is halved exactly; then KM loses a fifth, MP a quarter, GH 1/3.1 and ST
    // 1/2.3, each rounded: KM 10 loses 2.
    if (w.Gel > Currency(0)) w.Gel -= GeldTeil(w.Gel, 1, 2);
    w.KM -= Round(w.KM / 5);
    w.MP -= Round(w.MP / 4);
    w.GH -= Round(w.GH / 3.1);
    w.ST -= Round(w.ST / 2.3);
    w.AWert1 -= 2.7;
}

// The ruler is murdered: by the people, or by his army in a coup.
void Mord(Spiel& s, bool mil) {
    const std::vector<std::string> texte =
        mil ? std::vector<std::string>{"Ihr Militär steht schon länger nicht", "mehr hinter Ihnen !",
                                       "Einige Söldner stürmen Ihren Wohnsitz, und",
                                       "man tötet Sie auf grausame Weise !"}
            : std::vector<std::string>{"Ihre Bürger stürtzen Sie von der Herrschaft !",
                                       "Rebellen stürmen Ihren Wohnsitz und nehmen Sie fest !",
                                       "So kommt es, dass ein Attentat auf Sie verübt wird !",
                                       "Letzten Endes erhängt man Sie !"};
    s.FensterZeigen(
        Ereignisfenster(s, "frm99", mil ? "MILITÄRPUTSCH" : "ACHTUNG ATTENTAT !", mil ? "putsch" : "attentat", texte));
    // The murder window is shown before the ruler is retired.
    RetireRuler(s);
}

// The consequences of unrest: attempts, flight, revolution, mutiny and the
// murder of the ruler. False when the ruler has left the game.
bool Unruhen(Spiel& s) {
    Arbeitskopie& w = s.w;
    // A ruler who died of old age meets no more unrest.
    if (AltersTod(s)) return false;
    // With z.Revo2 set, an attempt always comes, ahead of the chance-driven unrest below.
    if (s.z.Revo2) {
        Anschlag(s, false);
        Plus(Daempfer(s), 2);
    }
    if (s.z.Revo != 0) {
        // Each outcome makes its own draw, so the odds are 22 %, then 33 % of the remaining 78 %
        // (about 26 %), then 11 % of what is left (about 6 %); the rest bring nothing.
        if (Chance(s, 22)) {
            Anschlag(s, false);
            Plus(Daempfer(s), 3);
        } else if (Chance(s, 33)) {
            Flucht(s, false);
            Plus(Daempfer(s), 3);
        } else if (Chance(s, 11)) {
            Revolution(s);
            Plus(Daempfer(s), 4);
        }
    }
    // After each block the pass stops once w.end_Sp is set, so nothing later in the pass runs.
    if (w.end_Sp) return false;

    // The army's morale.
    if (w.Moral < 1.21) {
        // The single draw d of 0..6 decides. A 1 or 5 brings a mutiny if SD + RT is above 0. A 3
        // brings the coup, but only when Moral rounds to 0 and outside a network game. One draw
        // cannot bring both.
        const int d = static_cast<int>(Int(s.Rnd() * 7));
        if (w.SD + w.RT > 0 && (d == 1 || d == 5)) {
            Flucht(s, true);
            Plus(Daempfer(s), 3);
        }
        if (Round(w.Moral) == 0 && d == 3 && !s.g.Netz) {
            Mord(s, true);
            Plus(Daempfer(s), 4);
        }
    }
    if (w.end_Sp) return false;

    // The assassination attempt: riots of earlier years make the murder likelier.
    if (s.z.Attentat != 0) {
        // Each point of Brande pulls the draw down, and a negative result is redrawn as 0 to 2:
        // with Brande 2, a draw of 1 gives -1 and is redrawn.
        int d = static_cast<int>(Int(s.Rnd() * 8)) - Brande(s);
        if (d < 0) d = static_cast<int>(Int(s.Rnd() * 3));
        if (d == 0 || d == 1 || d == 3 || d == 5 || d == 6) {
            Revolution(s);
            Plus(Brande(s), 1);
            Plus(Daempfer(s), 2);
        } else if (d == 4) {
            Flucht(s, false);
            Plus(Brande(s), 1);
            Plus(Daempfer(s), 3);
        }
        // The test uses Brande after the increment above. With Brande 0 and d 6, the revolution
        // raises it to 1, and 7 - 1 = 6 matches, so the murder follows. Outside a network game, d
        // 2 always means murder.
        if ((d == 7 - Brande(s) || d == 2) && !s.g.Netz) {
            Mord(s, false);
            Plus(Daempfer(s), 4);
        }
    }
    if (w.end_Sp) return false;

    // Brande eases by one a year, but only while Stim is above 0.
    if (Brande(s) > 0 && w.Stim > 0) Brande(s) = static_cast<Integer>(Brande(s) - 1);
    return true;
}

// ---------------------------------------------------------------- gifts

void Geschenke(Spiel& s) {
    Arbeitskopie& w = s.w;
    // Gifts need Moral above 1.5 and the damper chance; after that, Stim sets the odds.
    if (!(Chance(s, 99 - 3LL * Daempfer(s)) && w.Moral > 1.5)) return;
    const int d = static_cast<int>(Int(s.Rnd() * 11));
    int cc = 0;  // 1 grain, 2 money
    // Stim 8 turns a draw of 0..10 into grain on 3 and money on 7 (2 in 11 each way). Stim 9
    // doubles those odds. Stim 10 uses its own draw of 0..3 for one chance in two. Any other Stim
    // gives nothing.
    if (w.Stim == 8) {
        if (d == 3) cc = 1;
        if (d == 7) cc = 2;
    } else if (w.Stim == 9) {
        if (d == 1 || d == 4) cc = 1;
        if (d == 5 || d == 10) cc = 2;
    } else if (w.Stim == 10) {
        const int t = static_cast<int>(Int(s.Rnd() * 4));
        if (t == 1) cc = 2;
        if (t == 2) cc = 1;
    }
    if (cc == 0) return;

    const bool geld = cc == 2;
    std::vector<std::string> texte{"Ihr Volk ist Ihnen sehr zu Dank verpflichtet !",
                                   "Sie bemühen sich, Ihr Volk zufrieden zu"};
    if (geld) {
        texte.insert(texte.end(), {"stellen, daher haben Ihnen einige Bürger ", "persönliche Geschenke gemacht!",
                                   "Sie bekommen einige Taler in Ihre Tasche !"});
    } else {
        texte.insert(texte.end(), {"stellen, daher haben Ihnen einige", "Bauern Geschenke gemacht!",
                                   "Sie bekommen einige Maß Korn !"});
    }
    s.FensterZeigen(Ereignisfenster(s, "frm93", "Glückwunsch!", geld ? "geschenk_geld" : "geschenk_korn", texte));

    // k is 23 + 3 × Round(0.77 to 3.77), so 26 to 35. Money with Vol 1000, k 29 and E 1 is 29 ×
    // 800 + 201 = 23401 Taler; grain uses 1.1 × Vol and 360 × E instead.
    const long long k = 23 + 3 * static_cast<long long>(Round(s.Rnd() * 3 + 0.77));
    if (geld)
        w.Gel += Currency(k * static_cast<long long>(Round(w.Vol * 0.8)) + 201LL * E(s));
    else
        w.Kor += Currency(k * static_cast<long long>(Round(w.Vol * 1.1)) + 360LL * E(s));
    Plus(Daempfer(s), 3);
}

}  // namespace


void FamilyEvents(Spiel& s) {
    Arbeitskopie& w = s.w;
    Ereigniswerte& ew = s.ereignisse;
    const int e = E(s);
    // PestRuhe counts down one a year; a value above 6 is reset to Int(Rnd + Rnd), that is 0 or 1.
    if (ew.PestRuhe > 0) ew.PestRuhe = static_cast<Integer>(ew.PestRuhe - 1);
    if (ew.PestRuhe > 6) ew.PestRuhe = static_cast<Integer>(Int(s.Rnd() + s.Rnd()));
    // One damper chance gates all three family events; each of them then has its own chance as
    // well.
    if (!Chance(s, 80 - 3LL * Daempfer(s))) return;

    // Marriage, in the years of a young ruler.
    const int a = static_cast<int>(Int(s.Rnd() * (17 - e)));
    if (s.z.Jahr > 1416 && s.z.Jahr < 1430 && w.Tit > 1 && !w.Heirat) {
        if (Chance(s, 99 - 2LL * Daempfer(s)) && a == 8) {
            // Dowry: Jahr 1420 gives Round(1.8 + 0.5) = 2, times 3500 to 4399, plus 360 × E; a
            // draw of 3800 with E 1 makes 7960 Taler.
            const double mitgift =
                Round((s.z.Jahr - 1402) / 10.0 + 0.5) * (Int(s.Rnd() * 900) + 3500) + 360.0 * e;
            w.Gel += Currency::FromDouble(mitgift);
            w.Heirat = true;
            // HeiratOffen is true only while the window is shown; Offen clears it when this block
            // ends.
            Offen offen(ew.HeiratOffen);
            s.FensterZeigen(Ereignisfenster(
                s, "frmHeirat", " HEIRAT ! ", "heirat",
                {w.Mann ? "Es ist soweit: Endlich haben Sie die richtige Frau an Ihrer Seite gefunden! Voll Freude "
                          "nehmen Sie auch die Mitgift an! Liebe sei mit beiden! "
                        : "Es ist soweit: Endlich haben Sie den richtigen Mann an Ihrer Seite gefunden! Voll Freude "
                          "nehmen Sie die zahlreichen Geschenke an! Liebe sei mit beiden!"}));
            Plus(Daempfer(s), 3);
        }
    }

    // Plague, in a populous land.
    const int c = static_cast<int>(Int(s.Rnd() * (e + 18)));
    // c runs 0..E + 17. An odd c needs Vol over 1230, c 2 always qualifies, and c 3, 14 or 16 need
    // Vol over 900. PestRuhe below 2 keeps plagues apart.
    if (Chance(s, 99 - 3LL * Daempfer(s)) && s.z.Jahr > 1410 && w.Tit > 1 && w.Vol > 580 &&
        ((c % 2 == 1 && w.Vol > 1230) || c == 2 || ((c == 3 || c == 14 || c == 16) && w.Vol > 900)) &&
        ew.PestRuhe < 2) {
        // The divisor is at least 1.15, so the plague takes at least about 13 % of the people.
        w.Vol = CLng(Int(w.Vol / (Int(s.Rnd() * 7 + 2) / 100 + 1.15)));
        {
            Offen offen(ew.PestOffen);
            s.FensterZeigen(Ereignisfenster(
                s, "frmPest", " PEST AUSGEBROCHEN ! ", "pest",
                {"Die grausame Seuche hat auch Ihr Land befallen.",
                 "Alle Bürger helfen mit, um die Ausmaße in Grenzen zu halten ! Doch bereits ca. 20 % Ihrer Bürger "
                 "sind schon an den Folgen verstorben !"}));
        }
        // From 0, PestRuhe becomes 2, and next year's countdown leaves 1, which still allows a
        // plague; from 1 it becomes 3 and blocks one more year.
        Plus(ew.PestRuhe, 2);
        Plus(Daempfer(s), 3);
    }

    // Birthday.
    const int g = static_cast<int>(Int(s.Rnd() * (15 - static_cast<int>(Int(e / 2.0)))));
    if (Chance(s, 100 - 2LL * Daempfer(s)) && (g == 4 || g == 9) && s.z.Jahr >= 1403 && s.z.Jahr <= 1473) {
        // A third of birthdays cost money.
        const bool verlust = static_cast<int>(Int(s.Rnd() * 3)) == 1;
        // The factor grows with year and title: Jahr 1407 and Tit 3 give 357 / 119 + 3 = 6. That
        // means a gain of 5100 to 5418 Taler plus 99 × E, or a loss of 3006 to 3300, less 9 × E.
        const double faktor = (s.z.Jahr - 1050) / 119.0 + w.Tit;
        const std::string feier =
            "Sie geben eine grosse Feier zu Ihrem Geburtstag, zu der Sie so einige angesehene Bürger einladen.";
        if (verlust)
            w.Gel = w.Gel - Currency::FromDouble(Round((550 - Int(s.Rnd() * 50)) * faktor)) + Currency(9 * e);
        else
            w.Gel = w.Gel + Currency::FromDouble(Round((Int(s.Rnd() * 54) + 850) * faktor)) + Currency(99 * e);
        {
            Offen offen(ew.GeburtstagOffen);
            s.FensterZeigen(Ereignisfenster(
                s, "frmGeburtstag", " GEBURTSTAG ! ", "geburtstag",
                {feier + (verlust ? " Leider decken sich die Ausgaben nicht mit den Geschenken!"
                                  : " Die erhaltenen Geschenke übersteigen sogar die Kosten für die Feier!")}));
        }
        Plus(Daempfer(s), 2);
    }
}

void JahresEreignisse(Spiel& s) {
    // The promotion check: not while an assassination attempt, a revolution
    // or a military revolt is pending.
    s.titel.Bild = false;
    if (s.z.Attentat == 0 && s.z.Revo == 0 && !s.z.Revo2) {
        if (s.w.Tit < 10) PromotionRequirements(s, s.w.Tit, Anforderungsmodus::Pruefung);
        // Title 10 sets the slot's Valdor_Titel, which ends the unrest below unless the game is
        // endless.
        if (s.w.Tit == 10) s.aktuell().Valdor_Titel = true;
    }

    if (s.g.Aufgegeben) return;

    // Unrest, while the top title is not held (or the game is endless).
    if (!s.aktuell().Valdor_Titel || s.g.Endlos) {
        // A false return means the ruler has left the game; the rest of the pass, the easing of
        // the damper included, is skipped.
        if (!Unruhen(s)) return;
    }

    if (!s.w.end_Sp && !s.titel.Bild && !s.z.Valdor_Ende) {
        Geschenke(s);
        // The starving rise.
        Integer& hunger = s.volk.HungerZaehler[Slot(s)];
        // A HungerZaehler above 8 is reset to 0 and brings the attempt of the starving.
        if (hunger > 8) {
            hunger = 0;
            Anschlag(s, true);
            Plus(Daempfer(s), 3);
        }
        FamilyEvents(s);
        FlotteUndKolonien(s);
        NachrichtenAusDerHeimat(s);
    }

    // The damper eases off.
    Integer& d = Daempfer(s);
    // The damper drops by 1, and on half the passes by 2, but never below 0: damper 3 becomes 2 or
    // 1.
    d = static_cast<Integer>(d - 1);
    if (Chance(s, 50)) d = static_cast<Integer>(d - 1);
    if (d < 0) d = 0;
}

void EreignisseNachLaden(Spiel& s) {
    // Jahr 1420 gives 1, 1449 gives 2 and 1450 gives 3; every slot gets the same value.
    const Integer wert = s.z.Jahr <= 1420 ? 1 : s.z.Jahr <= 1449 ? 2 : 3;
    s.ereignisse.Ereignisse.fill(wert);
}

}  // namespace valdor
