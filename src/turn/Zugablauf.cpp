#include "turn/Zugablauf.h"

#include <algorithm>

#include "actions/Krieg.h"
#include "actions/Seiten.h"
#include "core/Einstellungen.h"
#include "core/Helfer.h"
#include "events/Ereignisse.h"
#include "events/Rivale.h"
#include "events/Spielende.h"
#include "events/Titel.h"
#include "model/Historie.h"
#include "model/Netzdienst.h"
#include "model/Spiel.h"
#include "model/Spielerwechsel.h"
#include "records/Historisch.h"
#include "records/Statistik.h"
#include "turn/Sicherung.h"
#include "turn/Rekordliste.h"

namespace valdor {

namespace {

const char* const kWeiter = "WEITER";

std::string Herrscherzeile(const Spiel& s) {
    return TitleName(s.w.Tit, s.w.Mann) + " " + s.w.Nam + " von " + s.w.Lan;
}

void SeiteZeigen(Spiel& s, int seite) {
    s.screen.seite = seite;
    SeiteOeffnen(s, seite);
}

void SeiteVerbergen(Spiel& s, int seite) {
    SeiteVerlassen(s, seite);
    s.screen.seite = SEITE_KEINE;
}

// Hint shown once per installation, remembered under its settings key. A
// computer ruler reads no hints: they stay for the person at the screen.
void EinmalHinweis(Spiel& s, const opt::Option& key, const std::string& text) {
    if (!s.cfg || !s.cfg->Lies(key).empty() || ComputerAmZug(s)) return;
    s.Box(text, "Info!");
    s.cfg->Schreibe(key, "1");
}

// The current slot is the last one still in the game in slot order.
bool LetzterDerRunde(const Spiel& s) {
    for (int k = s.z.i + 1; k < s.z.Anzahl; ++k)
        if (!s.rec(k).end_Sp) return false;
    return true;
}

// No slot before the current one is still in the game: a round begins.
bool ErsterDerRunde(const Spiel& s) {
    for (int k = 0; k < s.z.i && k < 4; ++k)
        if (!s.rec(k).end_Sp) return false;
    return true;
}

void Seite8Knoepfe(Spiel& s) {
    // The button names what comes next: a computer ruler after the last person
    // is a next player, though that person saves the round.
    const bool letzter = LetzterDerRunde(s) || s.g.Netz;
    s.screen["cmdWeiter"].text = letzter ? "NÄCHSTE RUNDE" : "NÄCHSTER SPIELER";
    s.screen.zeige("cmdRang8", true);
    const bool aufgeben = s.z.Jahr >= 1400 && s.z.sicherMoeglich && !s.g.Endlos && s.z.Jahr - s.z.LadeJahr >= 1 &&
                          !s.g.Netz;
    s.screen.zeige("cmdAufgeben8", aufgeben);
    const bool speichern = s.z.sicherMoeglich && s.z.Revo == 0 && s.z.Attentat == 0 && !s.g.Netz;
    s.screen.zeige("cmdSpeichern8", speichern);

    if (speichern && s.z.j > 2)
        EinmalHinweis(s, opt::Sicher, Zeilen({"Am Ende jeder kompletten Spielrunde", "kann das Spiel abgespeichert werden!",
                                           "(Button links unten)"}));
    EinmalHinweis(s, opt::Rang, Zeilen({"Am Ende einer Spielrunde gibt es", "die Möglichkeit, Ihren aktuellen",
                                     "Status/Rang einzusehen!", "(Button links unten)"}));
    if (aufgeben)
        EinmalHinweis(s, opt::Auf, Zeilen({"Hier kann das Spiel auch", "vorzeitig beendet werden!", "(Button links oben)"}));
}

// The warnings when page 6 is left; true when a message stopped the click.
bool Seite6Warnung(Spiel& s) {
    if (s.z.Warnstufe == 2 || s.z.Change) return false;
    Arbeitskopie& w = s.w;
    const bool soldaten = w.SD + w.RT != 0;
    const int staerke = MilitaerStaerke(w.Kraft, w.Verl);
    if (!soldaten && s.z.Warnstufe == 1) {
        s.Box(Zeilen({"Hallo?! ", "So kann man keinen Krieg führen! "}), "Kriegsmeldung!");
        s.z.Warnstufe = 0;
    } else if (w.Krieg && soldaten && w.Moral >= 1.45 && staerke == 0 && s.z.Warnstufe != 1) {
        s.Box(Zeilen({"Sie besitzen keine Power mehr! ", "Das Beste wäre jetzt, Sie beschaffen sich schnell neue Söldner",
                      "oder Sie schließen Frieden mit Ihren Gegnern!"}),
              "Kriegsmeldung!");
        s.z.Warnstufe = 2;
    } else if (soldaten && w.Moral < 1.45) {
        s.Box(Zeilen({"Die Moral Ihrer Söldner ist ziemlich mieß !",
                      "Sie sollten vorsichtshalber den Sold erhöhen oder Unterstützungs-Hilfe schicken!"}),
              "Achtung!");
        s.z.Warnstufe = 2;
    } else if (w.Krieg && !soldaten) {
        s.Box(Zeilen({"Sie haben keine Söldner mehr! ", "Entweder Sie beschaffen sich schnell welche ",
                      "oder Sie schließen Frieden mit Ihren Gegnern!"}),
              "Kriegsmeldung!");
        s.z.Warnstufe = 1;
    } else if (!w.Krieg && !soldaten) {
        s.Box(Zeilen({"Sie haben keine Söldner mehr! ", "Beschaffen Sie sich schnell Welche, bevor es zu spät ist!"}),
              "Achtung!");
        s.z.Warnstufe = 2;
    } else {
        return false;
    }
    return true;
}

bool Netzspiel(const Spiel& s) { return s.g.Netz && s.netz; }

void ZugBeenden(Spiel& s) {
    Person& p = s.aktuell();
    if (p.Turm || p.end_Sp || s.z.Aussetzen) {
        s.z.Aussetzen = false;
        if (!p.end_Sp) SpeichereSpieler(s, s.z.i);
        // A ruler who left a network game still tells the others his year
        // is done, or they would wait for him for ever.
        else if (Netzspiel(s)) s.netz->Gespeichert(s, s.z.i, nullptr);
    } else {
        SeiteVerbergen(s, 8);
        if (!p.end_Sp) JahresEreignisse(s);
        if (auto t = s.screen.timer.find("timGeld"); t != s.screen.timer.end()) t->second.an = false;
        if (s.g.Netz) s.ende.JahrFertig = false;
        CheckGameEnd(s, false);
    }
    s.screen["cmdWeiter"].text = kWeiter;
    s.screen.zeige("cmdSpeichern8", false);
    s.screen.zeige("cmdAufgeben8", false);
    s.screen.zeige("cmdRang8", false);
    s.z.Form = 0;
    s.z.Verschoben = false;
    s.z.ZugLaeuft = false;
    // A network game waits for the others; the year closes on every
    // computer alike.
    if (Netzspiel(s)) s.netz->Rundenende(s);
    else NaechsterSpieler(s);
}

// One pass of the WEITER handler; true when the handler must run again at once.
bool WeiterSchritt(Spiel& s) {
    HilfeflaechenVerbergen(s);
    s.Pause(1);

    if (s.z.Jahr - 1398 > 80 && !s.z.Verschoben) {
        HistorieVerschieben(s, s.z.i);
        s.z.Verschoben = true;
    }

    if (s.z.Form == 6 && Netzspiel(s)) s.netz->ArmeeMelden(s);
    if (s.z.Form == 6 && Seite6Warnung(s)) return false;

    if (s.w.Tit > 4 && s.z.Form == 6) {
        if (!s.z.Flottenseite) {
            SeiteVerbergen(s, 6);
            s.Pause(2);
            SeiteZeigen(s, SEITE_FLOTTE);
            s.z.Flottenseite = true;
            s.z.Warnstufe = 2;
            return false;
        }
        SeiteVerbergen(s, SEITE_FLOTTE);
    }

    // A ruler who left the game during the turn cannot go on: the turn is
    // closed without storing him.
    if (s.aktuell().end_Sp && s.z.Form == 8) {
        s.z.Form = 9;
        ZugBeenden(s);
        return true;
    }

    if (s.z.Form == 0) {
        ZugBeginn(s);
        s.z.Schon = false;
    }

    s.z.Form = I16(s.z.Form + 1);
    s.Pause(2);
    s.z.Flottenseite = false;
    bool nochmal = false;
    switch (s.z.Form) {
        case 1:
            s.screen.seite = SEITE_KEINE;
            SeiteZeigen(s, 1);
            break;
        case 2:
            SeiteVerbergen(s, 1);
            if (s.aktuell().Turm) {
                nochmal = true;
            } else {
                SeiteZeigen(s, 2);
            }
            break;
        case 9:
            break;
        default:
            if (s.screen.seite != SEITE_KEINE) SeiteVerbergen(s, s.screen.seite);
            SeiteZeigen(s, s.z.Form);
            if (s.z.Form == 8) Seite8Knoepfe(s);
            break;
    }
    s.z.Warnstufe = 0;
    if (s.z.Form != 9) return nochmal;

    ZugBeenden(s);
    return true;
}

}  // namespace

void KopfzeileSchreiben(Spiel& s) {
    s.screen.setText("lblName", Herrscherzeile(s));
    s.screen.setText("lblJahr", std::to_string(s.z.Jahr + 100));
    s.screen["imgWappen"].bild = "wappen" + std::to_string(s.aktuell().Wappen);
    s.screen["imgKopf"].bild = "kopf" + std::to_string(s.aktuell().KopfBild);
}

void NeuesSpiel(Spiel& s, const Einrichtung& e) {
    s.z = Zugwerte{};
    s.g = Globale{};
    s.h = Historie{};
    s.chronik = {};
    s.w = Arbeitskopie{};
    s.v = Vergleich{};
    // Every record of page values, so a value added later is reset too.
    s.seitenwerte([](auto& werte) { werte = std::decay_t<decltype(werte)>{}; });
    s.fenster.clear();
    s.z.Anzahl = static_cast<Integer>(e.anzahl);
    s.z.Jahr = 1399;
    s.g.Erleichterung = static_cast<Integer>(e.erleichterung);
    s.g.Profi = static_cast<Integer>(e.profi);
    s.g.Endlos = e.endlos;
    s.g.HilfeAn = e.hilfe;
    s.g.Aktive = static_cast<Integer>(e.anzahl);
    for (int k = 0; k < 4; ++k) {
        Person& p = s.rec(k);
        const auto n = static_cast<std::size_t>(k);
        p.Nam = e.namen[n];
        p.Lan = e.laender[n];
        p.Mann = e.mann[n];
        p.Wappen = static_cast<Integer>(e.wappen[n]);
        p.KopfBild = static_cast<Integer>(e.kopf[n]);
        p.Startwerte(s.g.Erleichterung);
        if (k < e.anzahl && e.computer[n]) {
            s.g.Computer[n] = true;
            s.g.Staerke[n] = static_cast<Integer>(std::clamp(e.staerke[n], 0, 3));
        }
    }
    if (e.anzahl < 4) SetUpRival(s, e.anzahl, e.gegnerAktiv);
    s.screen = Bildschirm{};
    s.screen.fenster = "frmValdor";
    s.screen["cmdWeiter"].text = kWeiter;
    s.screen.zeige("cmdSpeichern8", false);
    s.screen.zeige("cmdAufgeben8", false);
    s.screen.zeige("cmdRang8", false);
    s.screen.setText("cmdSpeichern8", "&Spiel speichern");
    s.screen.setText("cmdAufgeben8", "      &aufgeben");
    s.screen.setText("cmdRang8", "&Rangübersicht");
    s.screen.setText("cmdStatistik", "&Statistik       ");
    s.screen.zeige("cmdHilfe", s.g.HilfeAn);
    s.screen.setText("cmdHilfe", "?");
    HilfeflaechenVerbergen(s);
    FensterBeruehrt(s);
}

void HauptschirmOeffnen(Spiel& s) {
    s.z.Sicher = false;
    s.z.i = 0;
    Weiter(s);
}

void Weiter(Spiel& s) {
    if (s.ende.SpielVorbei || !s.screen["cmdWeiter"].aktiv) return;
    // The handler re-enters itself to skip pages and to open the next turn;
    // the guard bounds that, so a state that never settles cannot hang the game.
    for (int runde = 0; runde < 64; ++runde) {
        if (!WeiterSchritt(s)) break;
        if (s.z.Ende_Spiel || s.ende.SpielVorbei) break;
    }
    ++s.screen.version;
}

void ZugBeginn(Spiel& s) {
    Zugwerte& z = s.z;
    z.ZugLaeuft = true;
    if (s.g.Netz) {
        z.sicherMoeglich = false;
        if (s.netz) z.i = static_cast<Integer>(s.netz->EigeneNr());
    } else {
        // The last human of the round saves and may give up: the computer
        // rulers after him still play their turns of the year. A computer
        // ruler does neither.
        bool letzter = !ComputerAmZug(s);
        for (int k = z.i + 1; k < z.Anzahl; ++k)
            if (!s.rec(k).end_Sp && !s.g.Computer[static_cast<std::size_t>(k)]) letzter = false;
        z.sicherMoeglich = letzter || (z.Anzahl == 1 && !ComputerAmZug(s));
    }
    // A save asked for on page 8 is taken when the next round begins, so the
    // snapshot holds a whole year of every ruler.
    if (z.Sicher && ErsterDerRunde(s)) {
        SchnappschussSichern(s);
        z.Sicher = false;
    }
    if (s.g.Geladen) {
        const std::string zufall = s.snap ? s.snap->zufall : std::string();
        SchnappschussZurueck(s);
        // The save was taken at this very point of a turn: from here the
        // loaded game draws what it would have drawn.
        if (!zufall.empty() && s.zufall) s.zufall->zustandSetzen(zufall);
    }

    Person& p = s.aktuell();
    if (p.end_Sp) {
        z.Aussetzen = true;
    } else {
        LadeSpieler(s, z.i);
        KopfzeileSchreiben(s);
        if (p.Turm) {
            s.Box(Zeilen({"Sie sitzen gerade Ihre Schulden ab ! ", "Nächstes Jahr sind sie wieder in Freiheit !"}),
                  TitleName(s.w.Tit, s.w.Mann) + " " + s.w.Nam);
            p.Turm = false;
            s.w.Turm = false;
            z.Aussetzen = true;
            s.w.Kre = Currency(0);
            s.w.Gel = Currency(1500);
            s.w.Schulden_Zeit = DebtGraceYears(s.w.Tit);
        }
    }
    if (z.Aussetzen) z.Form = 8;
}

Rivalenkrieg KriegsschritteDesRivalen() {
    Rivalenkrieg k;
    k.Kriegsbeginn = Kriegsbeginn;
    k.Friedensschluss = Friedensschluss;
    return k;
}

void NaechsterSpieler(Spiel& s) {
    Zugwerte& z = s.z;
    z.i = I16(z.i + 1);
    for (int n = 0; n < 4; ++n) {
        if (z.i == z.Anzahl) {
            if (s.g.OeSlot > 0) RivalYear(s, KriegsschritteDesRivalen());
            // The war report, the final standings and the record list join
            // the year end through Jahresendeschritte.
            Jahresendeschritte schritte;
            schritte.Kriegsbericht = Kriegsbericht;
            schritte.Endstand = EndstandZeigen;
            schritte.Rekordliste = RekordlisteEintragen;
            CheckGameEnd(s, true, schritte);
            // The game ended with this year: nothing follows.
            if (s.ende.SpielVorbei) return;
            z.i = 0;
            z.Jahr = I16(z.Jahr + 1);
            z.j = I16(z.j + 1);
            z.RundenZaehler = I16(z.RundenZaehler + 1);
            HistorischeNotiz(s);
            if (s.spielstand.rundenbeginn) s.spielstand.rundenbeginn(s);
        }
        if (z.i < 4 && s.rec(z.i).end_Sp) z.i = I16(z.i + 1);
    }
    if (z.i == z.Anzahl) HistorischeNotiz(s);
}

void SpeichernKlick(Spiel& s) {
    s.z.Sicher = true;
    Weiter(s);
}

void RangKlick(Spiel& s) { RangUebersichtOeffnen(s); }

void AufgebenKlick(Spiel& s) {
    if (s.FrageMitNein(Zeilen({"Wollen Sie wirklich das Spiel", "vorzeitig beenden!?",
                               "[dadurch haben Sie die Möglichkeit,", "in die Rekordliste zu kommen]"}),
                       "Achtung!") != MB_JA)
        return;
    s.g.Aufgegeben = true;
    s.z.Norm_Ende = true;
    Weiter(s);
}

void GeldCheat(Spiel& s) {
    if (s.g.Netz) {
        s.Box("Im Netzwerkspiel leider nicht möglich :-)", "Info");
        return;
    }
    if (s.z.Cheat >= 6) {
        s.Box("Das reicht doch erst einmal :-)", "Hallo !");
        return;
    }
    // The blank lines stay when the warning is dropped after the first cheat.
    std::string text = "1000 Taler gefällig ?\r\n\r\n";
    if (!s.g.CheatsAn) text += "(Aber Achtung: es erfolgt eine Abwertung Ihre Valdor II Punkte)";
    if (s.Box(text, ":-)", true) != MB_JA) return;
    s.w.Gel += Currency(1000);
    s.z.Cheat = I16(s.z.Cheat + 1);
    s.g.CheatsAn = true;
}

}  // namespace valdor
