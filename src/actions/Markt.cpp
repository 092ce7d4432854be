/*
 * Runs page 1 of a turn, the market. SeiteEinsRechnen computes the year's figures once per turn
 * (guarded by s.z.Schon), writes the labels and the credit reminder, then starts the timer
 * timAnzeige1. Each tick of that timer calls AnzeigeSchritt, which reveals the weather, interest,
 * harvest and rotten grain one per step. AnzeigeBeenden runs the remaining steps at once, without
 * pauses. MarktAnzeige recolours the indicators from the working copy s.w and the figures in
 * s.markt. Fuetterung runs on leaving the page and clears Schon, so that the next turn computes a
 * new year.
 */
#include "actions/Markt.h"

#include "core/Helfer.h"
#include "events/Schulden.h"
#include "model/Bevoelkerung.h"
#include "model/Jahresrechnung.h"
#include "model/Spiel.h"

namespace valdor {

// Shared with the other pages through Markt.h; dark red marks a shortfall or a debt in
// MarktAnzeige.
const char* const FARBE_SCHWARZ = "#000000";
const char* const FARBE_DUNKELROT = "#c00000";
const char* const FARBE_DUNKELGELB = "#808000";

namespace {

// The key of the reveal timer in s.screen.timer; SeiteEinsRechnen, AnzeigeZeigen and AnzeigeLaeuft
// must all use this same name.
const char* const kTimer = "timAnzeige1";
// The four reveal labels, blanked when a new year is computed so that only figures already
// revealed are visible.
const char* const kFiguren[] = {"lblWetter1", "lblZinsen1", "lblErnte1", "lblFaul1"};

void Beschriftungen(Spiel& s) {
    Bildschirm& b = s.screen;
    b.setText("fraBesitz1", "Sie besitzen :");
    b.setText("cmdKkauf1", "&Korn kaufen");
    b.setText("cmdKverk1", "K&orn verkaufen");
    b.setText("cmdBkauf1", "&Land kaufen");
    b.setText("cmdBverk1", "Land &verkaufen");
    b.setText("cmdKredit1", "Kredit &aufnehmen");
    b.setText("cmdKreditZ1", "Kredit &zurückzahlen");
}

// Sale prices are fixed offsets below the buying prices: a grain price of 50 shows "Verkauf : 40",
// and a land price of 30 shows 28.
void Seitenlabels(Spiel& s) {
    const Marktwerte& m = s.markt;
    GeldLabel(s);
    KreditLabel(s);
    BodenLabel(s);
    KornLabel(s);
    s.screen.setText("lblKpreis1", " Kornpreis :   " + std::to_string(m.Kornpreis) +
                                       "       Verkauf : " + std::to_string(m.Kornpreis - 10));
    s.screen.setText("lblBpreis1", " Landpreis :   " + std::to_string(m.Landpreis) +
                                       "       Verkauf : " + std::to_string(m.Landpreis - 2));
    s.screen.setText("lblNkorn1", " Nötiges Korn für´s Volk :  " + std::to_string(m.KornBedarf));
}

// Silent without credit. While years remain, it names how many are left; at 0 or fewer it
// announces that the time has run out.
void Kreditmahnung(Spiel& s) {
    const Arbeitskopie& w = s.w;
    if (!(w.Kre > Currency(0))) return;
    const std::string titel = TitleName(w.Tit, w.Mann);
    if (w.Schulden_Zeit > 0) {
        s.Box("Sie haben noch Kredit bei einigen Gläubigern zurück zu zahlen!\r\nMan gewährt ihnen noch " +
                  std::to_string(w.Schulden_Zeit) + " Jahr(e) Zeit, um die Schulden zu begleichen!",
              "Erinnerung für " + titel + " " + w.Nam);
    } else {
        s.Box(" Ihre Zeit ist abgelaufen !\r\nDie Gläubiger wollen Ihr Geld zurück !",
              "Achtung " + titel + " " + w.Nam + " !");
    }
}

}  // namespace

void GeldLabel(Spiel& s) { s.screen.setText("lblGeld1", " Taler   :  " + s.w.Gel.toString()); }
void KreditLabel(Spiel& s) { s.screen.setText("lblKredit1", " Kredit  :  " + s.w.Kre.toString()); }
void BodenLabel(Spiel& s) { s.screen.setText("lblBoden1", " Hektar :  " + NumText(s.w.Bod)); }
void KornLabel(Spiel& s) { s.screen.setText("lblKorn1", " Korn    :  " + s.w.Kor.toString()); }

// WEITER is disabled first; only the reveal's last step enables it again.
void SeiteEinsRechnen(Spiel& s) {
    s.screen["cmdWeiter"].aktiv = false;
    KaufRestSetzen(s);
    Beschriftungen(s);
    // Reopening page 1 in the same turn skips this block, so the year is not computed twice; the
    // indicators and the reveal still run again.
    if (!s.z.Schon) {
        for (const char* name : kFiguren) s.screen.setText(name, "");
        JahrRechnen(s);
        Seitenlabels(s);
        Kreditmahnung(s);
        s.z.Schon = true;
    }
    MarktAnzeige(s);

    // Resetting the step to 0 makes the first tick advance to step 1; the wait between figures
    // comes from the Pause inside each tick, not only from the 10 ms interval.
    ModellTimer& t = s.screen.timer[kTimer];
    t.intervallMs = 10;
    t.tick = AnzeigeSchritt;
    t.an = true;
    s.markt.Anzeigeschritt = 0;
}

namespace {

// Writes what the reveal shows at its current step; the last step stops the
// timer and lets the player go on.
void AnzeigeZeigen(Spiel& s) {
    Marktwerte& m = s.markt;
    // Steps 1 to 4 each write one figure. Any later value stops the timer, enables WEITER and
    // resets the counter, so a later start begins at step 1 again.
    switch (m.Anzeigeschritt) {
        case 1:
            s.screen.setText("lblWetter1", " " + m.WetterText);
            s.screen["imgWetter1"].bild = "wetter" + std::to_string(m.Wetter);
            break;
        case 2: s.screen.setText("lblZinsen1", " Zinsen  : " + std::to_string(m.Zinsen) + " Taler"); break;
        case 3: s.screen.setText("lblErnte1", " Ernte  : " + std::to_string(m.Ernte)); break;
        case 4: s.screen.setText("lblFaul1", " Verfaultes Korn :  " + std::to_string(m.Faul)); break;
        default:
            s.screen.timer[kTimer].an = false;
            s.screen["cmdWeiter"].aktiv = true;
            m.Anzeigeschritt = 0;
            break;
    }
    ++s.screen.version;
}

}  // namespace

// Advances before showing, so the counter names the figure just revealed.
void AnzeigeSchritt(Spiel& s) {
    Marktwerte& m = s.markt;
    m.Anzeigeschritt = I16(m.Anzeigeschritt + 1);
    s.Pause(6);
    AnzeigeZeigen(s);
}

// A timer that was never created counts as not running.
bool AnzeigeLaeuft(const Spiel& s) {
    auto it = s.screen.timer.find(kTimer);
    return it != s.screen.timer.end() && it->second.an;
}

void AnzeigeBeenden(Spiel& s) {
    // The figures were computed when the page opened; only the pauses between
    // them are skipped. The step counter never passes the last step.
    while (AnzeigeLaeuft(s)) {
        Marktwerte& m = s.markt;
        m.Anzeigeschritt = I16(m.Anzeigeschritt + 1);
        AnzeigeZeigen(s);
    }
}

void MarktAnzeige(Spiel& s) {
    const Arbeitskopie& w = s.w;
    const Marktwerte& m = s.markt;
    Bildschirm& b = s.screen;
    // The repay button and the red years label both depend on an outstanding credit.
    const bool kredit = w.Kre > Currency(0);
    b["lblSJahre"].farbe = kredit ? FARBE_DUNKELROT : FARBE_SCHWARZ;
    b["cmdKreditZ1"].aktiv = kredit;
    b["lblGeld1"].farbe = w.Gel < Currency(0) ? FARBE_DUNKELROT : FARBE_SCHWARZ;
    const bool kornFehlt = w.Kor.toDouble() < m.KornBedarf;
    b["lblKornProzent1"].farbe = kornFehlt ? FARBE_DUNKELROT : FARBE_SCHWARZ;
    b["lblNkorn1"].farbe = kornFehlt ? FARBE_DUNKELROT : FARBE_SCHWARZ;
    b["lblBoden1"].farbe = w.Bod >= m.LandBedarf ? FARBE_SCHWARZ : FARBE_DUNKELROT;

    // Without people nothing is needed: the stock counts as a full cover.
    const double deckung = m.KornBedarf > 0 ? Round(w.Kor.toDouble() / m.KornBedarf * 100) : 100;
    b.setText("lblKornProzent1", NumText(deckung) + " %");
    const int bild = deckung >= 100 ? 10 : deckung <= 0 ? 0 : static_cast<int>(Int(deckung / 10));
    b["imgKorn"].bild = "korn" + std::to_string(bild);

    // Singular only for exactly one year.
    b.setText("lblSJahre", w.Schulden_Zeit == 1 ? std::string("1 Jahr") : std::to_string(w.Schulden_Zeit) + " Jahre");
    ++b.version;
}

// Feeding comes before the land-shortage and debt checks; clearing Schon lets the next opening of
// page 1 compute a fresh year.
void Fuetterung(Spiel& s) {
    Fuettern(s);
    Landmangel(s);
    CheckDebts(s);
    s.z.Schon = false;
    s.Pause(1);
}

Schwebefelder Seite1Schweben() {
    // The two prices explain themselves above the grain price; the others at
    // their own value.
    constexpr int kUeberPreis = -150;
    // One remark shared by the grain label and the grain picture.
    const Hilfetext korn = [](const Spiel& s) {
        return s.w.Kor.toDouble() < s.markt.KornBedarf ? Zeilen({"Ihnen fehlt ", "es an Korn!"})
                                                        : Zeilen({"Überschuss ", "an Korn vorhanden"});
    };
    return {
        BemerkungsFeld(
            "lblKpreis1", [](const Spiel&) { return Zeilen({"Preis pro Maß ", "(entspricht 1000 Korn)"}); },
            "lblKpreis1", kUeberPreis),
        BemerkungsFeld(
            "lblBpreis1", [](const Spiel&) { return Zeilen({"Preis pro ", "10 Hektar Land"}); }, "lblKpreis1",
            kUeberPreis),
        BemerkungsFeld("lblKorn1", korn, "lblKornProzent1"),
        BemerkungsFeld("imgKorn", korn, "lblKornProzent1"),
        BemerkungsFeld(
            "lblKornProzent1",
            [](const Spiel& s) {
                // The need is truncated to a whole Currency, so both sides compare and subtract
                // exactly: a need of 5000 against 3200 grain reads "1800 Korn zu wenig!".
                const Currency bedarf(static_cast<long long>(s.markt.KornBedarf));
                const Currency kor = s.w.Kor;
                return kor < bedarf ? Zeilen({"Sie besitzen ", (bedarf - kor).toString() + " Korn", "zu wenig!"})
                                    : Zeilen({"Sie besitzen ", (kor - bedarf).toString() + " Korn", "mehr als nötig"});
            },
            "lblKornProzent1"),
        BemerkungsFeld(
            "lblNkorn1", [](const Spiel& s) { return std::to_string(s.w.Vol) + " Bürger in Ihrem Land"; },
            "lblNkorn1"),
        BemerkungsFeld(
            "lblBoden1",
            [](const Spiel& s) {
                const double bedarf = s.markt.LandBedarf, bod = s.w.Bod;
                // For example, a need of 120 hectares on 100 owned reads "um 20 Hektar zu klein";
                // a need of 60 on 100 reads "zu 60% bebaut".
                if (bedarf > bod)
                    return Zeilen({"Achtung: Ihr", "Land ist um ", NumText(Round(bedarf - bod)) + " Hektar", "zu klein!"});
                // A land of no hectares needs none here either.
                const double anteil = bod > 0 ? Round(bedarf / bod * 100) : 0;
                return Zeilen({"Ihr Land ist ", " zu " + NumText(anteil) + "% bebaut!"});
            },
            "lblBoden1"),
        BemerkungsFeld(
            "lblSJahre",
            [](const Spiel& s) {
                // Only the sign of the credit chooses the text; the years themselves are shown by
                // the label.
                return std::string(s.w.Kre <= Currency(0) ? "Zeit zum Begleichen eventueller Kredite"
                                                          : "Zeit zum Begleichen Ihrer Schulden!");
            },
            "lblSJahre"),
    };
}

}  // namespace valdor
