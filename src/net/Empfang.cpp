// Handling a received message: VerArbeiteS on the host (then the relay to
// every guest), VerArbeiteC on a guest.

#include <algorithm>
#include <cmath>

#include "actions/Anleihen.h"
#include "core/Helfer.h"
#include "core/Spielerdialog.h"
#include "core/Zahlen.h"
#include "model/Spiel.h"
#include "model/Spielerwechsel.h"
#include "net/Sitzung.h"

namespace valdor::netz {

namespace {

// The shown year is the game year plus 100; for example, z.Jahr 1405 gives "1505".
std::string Jahrestext(const Spiel& s) { return std::to_string(s.z.Jahr + 100); }

// The pairwise war flag of slot p that stands for slot q.
bool& Paarflagge(Person& p, int von, int gegen) {
    // The position of gegen among von's three other slots picks Krieg2, Krieg3 or Krieg4. For
    // example, if the others of slot 1 are 0, 2 and 3, then gegen 3 is third and gives Krieg4. Any
    // slot that matches neither of the first two others also falls to Krieg4.
    const AndereSlots a = Andere(von);
    const int o = gegen == a.slot[0] ? 0 : gegen == a.slot[1] ? 1 : 2;
    return o == 0 ? p.Krieg2 : o == 1 ? p.Krieg3 : p.Krieg4;
}
// The same choice of flag as above, applied to the working copy instead of a record.
bool& Paarflagge(Arbeitskopie& w, int von, int gegen) {
    const AndereSlots a = Andere(von);
    const int o = gegen == a.slot[0] ? 0 : gegen == a.slot[1] ? 1 : 2;
    return o == 0 ? w.Krieg2 : o == 1 ? w.Krieg3 : w.Krieg4;
}

// Krieg follows the pairwise flags; a land at peace is no attacker.
void KriegNachFlaggen(Person& p) {
    p.Krieg = p.Krieg2 || p.Krieg3 || p.Krieg4;
    if (!p.Krieg) p.AGr = false;
}

// Turns a game year into a history row between 0 and 80; for example, Jahr 1420 with versatz 1399
// gives row 21. Years below versatz go to row 0.
int HistorienIndex(int jahr, int versatz) { return std::clamp(jahr - versatz, 0, 80); }

}  // namespace

// The check applies only on the host. A message from the host itself (von 0) or from the slot it
// is about passes. A guest accepts everything, because its messages come relayed by the host.
bool Netzsitzung::Darf(int von, int slot, const char* art) {
    if (rolle_ != Rolle::Gastgeber || von == 0 || von == slot) return true;
    RunLog(std::string("- net S foreign slot - ") + art + " " + std::to_string(slot) + " from " +
           std::to_string(von));
    return false;
}

// The empfangen callback receives the decoded text, or the raw message when its kind is unknown.
// It is called before the host drops its own messages.
void Netzsitzung::Handle(int von, const std::string& nachricht) {
    const Erkannt e = Erkennen(nachricht);
    if (empfangen) empfangen(e.art == Art::Unbekannt ? nachricht : e.text, von);
    if (debug) RunLog(nachricht);
    const bool host = rolle_ == Rolle::Gastgeber;
    if (host && von == 0) return;  // the host hears only its guests

    // On a guest, Ende ends the session with Endeart::Gastgeber and the text the host sent.
    if (e.art == Art::Ende) {
        if (!host) {
            statusText_ = e.text;
            Ende(Endeart::Gastgeber, EndeLesen(e.text));
        } else {
            // Only the host ends the game; a guest's "Ende" is shown, not relayed.
            statusText_ = e.text;
            t_.LauschenBeenden();
        }
        return;
    }
    // Setup kinds are handled first; HandleEinrichtung returns false for every other kind, and
    // those go on to HandleSpiel.
    if (HandleEinrichtung(von, e)) return;
    HandleSpiel(von, e, nachricht);
}

// The messages of the connection and the setup; false for any other kind.
bool Netzsitzung::HandleEinrichtung(int von, const Erkannt& e) {
    const bool host = rolle_ == Rolle::Gastgeber;
    switch (e.art) {
        // A guest takes its slot number only once. A second Verbunden message, one arriving on the
        // host, or unreadable text ends in the log line below.
        case Art::Verbunden: {
            const auto n = VerbundenLesen(e.text);
            if (host || verbunden_ || !n) break;
            stand_.EigeneNr = *n;
            verbunden_ = true;
            return true;
        }
        // The number of guests is accepted only after Verbunden and only once.
        case Art::Start: {
            const auto n = StartLesen(e.text);
            if (host || !verbunden_ || !n || startErhalten_) break;
            stand_.Gaeste = *n;
            startErhalten_ = true;
            RunLog("- client start -");
            // What follows belongs to the setup screen, which opens now.
            anhalten_ = true;
            return true;
        }
        // The setup's NetzStart runs only once. Its result is kept, so a repeated SpielStart
        // message is logged instead.
        case Art::SpielStart: {
            const auto d = SpielStartLesen(e.text);
            if (host || !d || !anfang_ || startErgebnis_) break;
            startErgebnis_ = anfang_->NetzStart(*d);
            // What follows belongs to the game, which begins now.
            anhalten_ = true;
            return true;
        }
        // Land is not checked through Darf: any sender's land is removed from the setup, and the
        // host relays it.
        case Art::Land: {
            const auto k = LandLesen(e.text);
            if (!k) break;
            if (anfang_) anfang_->DEL_LAND(*k);
            if (host) Senden(e.text);
            return true;
        }
        case Art::Fertig: {
            const auto f = FertigLesen(e.text);
            if (!f) break;
            // A refused slot still counts as handled, so no "no data" line is logged.
            if (!Darf(von, f->slot, "Fertig")) return true;
            // Only the host chooses the difficulty.
            const int regler = f->slot == 0 && f->regler ? *f->regler : -1;
            const auto k = static_cast<std::size_t>(f->slot);
            stand_.NetzName[k] = f->name;
            stand_.NetzLand[k] = f->land;
            stand_.NetzGeschlecht[k] = f->mann ? 1 : 0;
            stand_.NetzKopf[k] = f->kopf;
            if (anfang_) anfang_->NetzFertig(f->slot, f->mann, f->kopf, regler);
            // The host marks the slot as ready and relays the message to every guest.
            if (host) {
                stand_.Bereit[k] = true;
                Senden(e.text);
            }
            return true;
        }
        case Art::Version: {
            const auto v = VersionLesen(e.text);
            if (!v) break;
            if (!Darf(von, v->slot, "Version")) return true;
            if (host) stand_.VersionErhalten = true;
            // The warning uses the game's dialog when a game with one exists, and otherwise the
            // session's ui. With neither, nothing is shown.
            if (v->version != version_ && (ui || spiel_)) {
                Spielerdialog* port = spiel_ && spiel_->ui ? spiel_->ui : ui;
                port->ShowMessageBox(Zeilen({"Sie spielen mit unterschiedlichen Versionen von Valdor II!",
                                             "Bitte aktualisieren Sie Ihre Versionen!",
                                             "Sonst kann es zu Problemen kommen!"}),
                                     "Achtung!", false);
            }
            return true;
        }
        default: return false;
    }
    // A setup kind that does not fit this side or this moment.
    RunLog(host ? "- net S no data -" : "- net C no data -");
    return true;
}

void Netzsitzung::HandleSpiel(int von, const Erkannt& e, const std::string& roh) {
    const bool host = rolle_ == Rolle::Gastgeber;
    const char* keineDaten = host ? "- net S no data -" : "- net C no data -";
    // Logs the side's "no data" line and, in debug mode, the raw message too.
    auto unbekannt = [&] {
        RunLog(keineDaten);
        if (debug) RunLog(roh);
    };
    // Chat lines need no game; everything else does.
    if (e.art == Art::Chat) {
        // Chat.Empfange strips the leading "!" itself; the host relays the line unchanged to its
        // guests.
        chat_.Empfange(e.text);
        if (host) Senden(e.text);
        return;
    }
    // Every kind below needs a running game; before the game starts, such messages are only
    // logged.
    if (!spiel_) {
        unbekannt();
        return;
    }
    Spiel& s = *spiel_;
    switch (e.art) {
        case Art::Anteile: {
            const auto a = AnteileLesen(e.text);
            if (!a) return unbekannt();
            if (!Darf(von, a->slot, ":A:")) return;
            UebernimmAnteile(*a);
            if (host) Senden(e.text);
            return;
        }
        case Art::Titel: {
            const auto t = TitelLesen(e.text);
            if (!t) return unbekannt();
            if (!Darf(von, t->slot, ":TIT:")) return;
            const Person& p = s.rec(t->slot);
            // Only an info line is written here; the record's title is changed by Status messages.
            InfoZeile(p.Nam + " von " + p.Lan + " ist nun " + TitleName(t->titel, p.Mann));
            if (host) Senden(e.text);
            return;
        }
        case Art::Schulden: {
            const auto k = SchuldenLesen(e.text);
            if (!k) return unbekannt();
            if (!Darf(von, *k, ":SCHULD:")) return;
            const Person& p = s.rec(*k);
            InfoZeile(TitleName(p.Tit, p.Mann) + " " + p.Nam + " von " + p.Lan + " ist pleite");
            if (host) Senden(e.text);
            return;
        }
        case Art::Armee: {
            const auto a = ArmeeLesen(e.text);
            if (!a) return unbekannt();
            if (!Darf(von, a->slot, ":!SD!RT:")) return;
            UebernimmArmee(*a);
            if (host) Senden(e.text);
            return;
        }
        case Art::Krieg: {
            const auto k = KriegLesen(e.text);
            if (!k) return unbekannt();
            // A guest changes only its own wars.
            if (!Darf(von, k->p, "!KRIEG;")) return;
            VerarbeiteKrieg(*k);
            if (host) Senden(e.text);
            return;
        }
        case Art::Status: {
            auto st = StatusLesen(e.text);
            if (!st) return unbekannt();
            if (!Darf(von, st->slot, "Status")) return;
            if (host) {
                // The host knows the rival's slot itself: a guest's block for
                // it is dropped; the line goes on re-built for the sender.
                st->rivale.reset();
                UebernimmStatus(*st, von);
                Senden(StatusText(*st), true);
            } else {
                UebernimmStatus(*st, von);
            }
            return;
        }
        case Art::Schlacht: {
            // Battle tables and end points come only from the host, so the host logs them as
            // unknown.
            if (host) return unbekannt();
            const auto f = SchlachtLesen(e.text);
            if (!f) return unbekannt();
            UebernimmSchlacht(*f);
            return;
        }
        case Art::Endpunkte: {
            if (host) return unbekannt();
            const auto p = EndpunkteLesen(e.text);
            if (!p) return unbekannt();
            for (std::size_t k = 0; k < 4; ++k) s.ende.EndPunkte[k] = static_cast<Integer>((*p)[k]);
            // Jahresabschluss reads this flag on a guest to decide whether the game ends.
            endpunkteErhalten_ = true;
            return;
        }
        default: return unbekannt();
    }
}

void Netzsitzung::UebernimmAnteile(const Anteile& a) {
    Spiel& s = *spiel_;
    Person& p = s.rec(a.slot);
    // Land 1 to 3 pick AL1 to AL3; any other number writes AL4. The value is clamped, so 1200
    // becomes 1000.
    Integer& feld = a.land == 1 ? p.AL1 : a.land == 2 ? p.AL2 : a.land == 3 ? p.AL3 : p.AL4;
    feld = static_cast<Integer>(std::clamp(a.wert, 0, 1000));
    // Update_ALZ: on page 4 or before it the own holdings go to the record and
    // the free shares are counted anew; the rest of the working copy stays
    // (this turn's money and wars are not undone).
    if (s.z.Form <= 4 && s.z.i == stand_.EigeneNr && !s.g.OeZug) {
        AnteileNeuZaehlen(s, s.z.i);
        // Page 4 is redrawn only while it is on screen.
        if (s.screen.seite == 4) SeiteVierZeichnen(s);
    }
}

// The record is overwritten with the sender's army. The strength table then feeds this computer's
// own comparison values through UpdateMPower.
void Netzsitzung::UebernimmArmee(const Armee& a) {
    Spiel& s = *spiel_;
    Person& p = s.rec(a.slot);
    p.SD = static_cast<Integer>(a.SD);
    p.RT = static_cast<Integer>(a.RT);
    p.Ausb = static_cast<Integer>(a.Ausb);
    p.Ausr = static_cast<Integer>(a.Ausr);
    s.g.MilStaerke[static_cast<std::size_t>(a.slot)] = static_cast<Integer>(a.kraft);
    UpdateMPower(s, stand_.EigeneNr);
}

void Netzsitzung::UebernimmStatus(const Status& st, int von) {
    Spiel& s = *spiel_;
    const int k = st.slot;
    Person& p = s.rec(k);
    const auto K = static_cast<std::size_t>(k);
    // The title is clamped to the range 1 to 10; for example, 0 becomes 1.
    p.Tit = static_cast<Integer>(std::clamp(st.Tit, 1, 10));
    if (st.Tit == 10) {
        // The top title: that ruler ends the game at the year's end.
        p.Valdor_Titel = true;
        s.titel.SiegerName = p.Nam;
        s.titel.SiegerPunkte = static_cast<Integer>(st.Punkte);
        s.z.Valdor_Ende = true;
    }
    p.RT = static_cast<Integer>(st.RT);
    p.SD = static_cast<Integer>(st.SD);
    p.Kraft = static_cast<Integer>(st.Kraft);
    p.AWert = st.AWert;
    p.end_Sp = st.end_Sp;
    p.Punkte = static_cast<Integer>(st.Punkte);
    // Points go to the row of offset 1399, while the other history rows use 1398, one row later.
    // For example, Jahr 1420 gives row 21 for points and row 22 for the rest.
    s.h.H_Pkt[static_cast<std::size_t>(HistorienIndex(s.z.Jahr, 1399))][K] = static_cast<Integer>(st.Punkte);
    p.MP = st.MP;
    p.KM = st.KM;
    p.GH = st.GH;
    p.Bod = st.Bod;
    p.Vol = static_cast<Long>(st.Vol);
    p.AL1 = static_cast<Integer>(st.AL1);
    p.Verl = st.Verl;
    // This computer's own history rows are left as they are; only other slots are filled from the
    // line.
    if (k != stand_.EigeneNr) {
        const auto y = static_cast<std::size_t>(HistorienIndex(s.z.Jahr, 1398));
        s.h.H_AL[y][K] = static_cast<Integer>(st.AL1);
        s.h.H_Vol[y][K] = CIntClamp(static_cast<double>(st.Vol));
        s.h.H_Bod[y][K] = CLngClamp(st.Bod);
        s.h.H_Geb[y][K] = CIntClamp(Round(st.MP + st.KM));
        s.h.H_Mil[y][K] = CIntClamp(static_cast<double>(st.RT) + st.SD);
        s.h.H_AWert[y][K] = CLngClamp(st.AWert);
        s.h.H_Pkt[y][K] = static_cast<Integer>(st.Punkte);
    }
    // For example, Kraft 500 with Verl 120.7 gives a strength of 380, clamped to 16 bits.
    s.g.MilStaerke[K] = CIntClamp(st.Kraft - Int(st.Verl));
    UpdateMPower(s, stand_.EigeneNr);

    // On the host, the line only marks the sender as ready for the wait in Rundenende. The rival
    // block and the release below apply to guests only.
    if (rolle_ == Rolle::Gastgeber) {
        stand_.Bereit[static_cast<std::size_t>(von)] = true;
        return;
    }
    if (st.rivale && s.g.OeSlot > 0) {
        Person& r = s.rec(s.g.OeSlot);
        r.Tit = static_cast<Integer>(std::clamp(st.rivale->Tit, 1, 10));
        r.RT = static_cast<Integer>(st.rivale->RT);
        r.SD = static_cast<Integer>(st.rivale->SD);
        r.Kraft = static_cast<Integer>(st.rivale->Kraft);
        r.AWert = st.rivale->AWert;
        r.end_Sp = st.rivale->end_Sp;
        r.Punkte = static_cast<Integer>(st.rivale->Punkte);
        r.Verl = st.rivale->Verl;
    }
    // The release of the year's wait: the rival's line, or with four
    // players the second line of slot 0.
    bool frei = false;
    // With a rival slot, only that slot's line releases the guests. With four players and no
    // rival, the release needs two slot-0 lines, and the counter starts again at each release.
    if (s.g.OeSlot > 0) {
        frei = k == s.g.OeSlot;
    } else if (k == 0) {
        frei = ++slot0Zeilen_ >= 2;
    }
    if (frei) {
        slot0Zeilen_ = 0;
        stand_.AlleBereit = true;
        // The next year's messages wait until this year is closed.
        anhalten_ = true;
    }
}

void Netzsitzung::VerarbeiteKrieg(const Krieg& k) {
    Spiel& s = *spiel_;
    Person& p = s.rec(k.p);
    Person& q = s.rec(k.q);
    const int eigene = stand_.EigeneNr;
    // Both records get the flag that stands for the other land, so each side sees the same war.
    Paarflagge(p, k.p, k.q) = k.krieg;
    Paarflagge(q, k.q, k.p) = k.krieg;
    // The receiver in the middle of his turn keeps the war in his working
    // copy too, or his store would undo it.
    const bool beteiligt = s.z.i == eigene && (eigene == k.p || eigene == k.q) && !s.g.OeZug;
    if (beteiligt) Paarflagge(s.w, eigene, eigene == k.p ? k.q : k.p) = k.krieg;
    // The counter starts at 1 for a war and 0 for peace, in both directions. Jahresabschluss
    // raises each running count yearly and opens the report once a count passes 2.
    auto& zaehler = stand_.KriegsZaehler;
    zaehler[static_cast<std::size_t>(k.p)][static_cast<std::size_t>(k.q)] = k.krieg ? 1 : 0;
    zaehler[static_cast<std::size_t>(k.q)][static_cast<std::size_t>(k.p)] = k.krieg ? 1 : 0;

    // The sender p is the attacker and q the defender. In the working copy, AGr is set only when
    // this computer's slot is p.
    if (k.krieg) {
        p.Krieg = true;
        p.AGr = true;
        q.Krieg = true;
        q.AGr = false;
        if (beteiligt) {
            s.w.Krieg = true;
            s.w.AGr = eigene == k.p;
        }
        // On the host, Chk_Krieg is one of the conditions for Jahresabschluss to run the war
        // report.
        s.z.Chk_Krieg = true;
        if (dialogeSchliessen) dialogeSchliessen();
        s.Box(p.Lan + "s Truppen sind unterwegs\r\nnach " + q.Lan + " !", "Achtung! Kriegsausbruch!");
        InfoZeile(Jahrestext(s) + ": " + p.Lan + " greift " + q.Lan + " an!");
    } else {
        // At peace, Krieg stays set while a flag toward a third land remains; AGr is cleared only
        // when no war is left.
        KriegNachFlaggen(p);
        KriegNachFlaggen(q);
        if (beteiligt) {
            s.w.Krieg = s.w.Krieg2 || s.w.Krieg3 || s.w.Krieg4;
            if (!s.w.Krieg) s.w.AGr = false;
        }
        s.Box(p.Lan + "s Truppen ziehen sich\r\naus " + q.Lan + " zurück!", "Achtung! Friedenserklärung!");
        InfoZeile(Jahrestext(s) + ": " + p.Lan + " schließt Frieden mit " + q.Lan + " !");
    }
}

}  // namespace valdor::netz
