// The end of a year in a network game: the wait for the others, then on the
// host the rival's year, the war report and the end check, each sent to the
// guests before the line that releases them; on a guest the same steps from
// what the host sent.

#include <algorithm>

#include "actions/Krieg.h"
#include "core/Helfer.h"
#include "core/Spielerdialog.h"
#include "events/Rivale.h"
#include "events/Spielende.h"
#include "model/Spiel.h"
#include "model/Spielerwechsel.h"
#include "net/Sitzung.h"
#include "records/Statistik.h"
#include "turn/Rekordliste.h"
#include "turn/Zugablauf.h"

namespace valdor::netz {

namespace {

const char* const kWarten = "lblWarten";

// The battle table's blocks: for slot p, the block of its war with its
// first, second and third other slot (ascending). Seven fields a block:
// money lost, money won, soldiers, riders, farmsteads, market places, mills.
constexpr int kBlock[4][3] = {{0, 2, 6}, {1, 4, 8}, {3, 5, 10}, {7, 9, 11}};

int Block(int p, int gegner) {
    const AndereSlots a = Andere(p);
    const int o = gegner == a.slot[0] ? 0 : gegner == a.slot[1] ? 1 : 2;
    return kBlock[p][o];
}

Schlachtfelder Felder(const Kriegsberichtwerte& k) {
    Schlachtfelder f{};
    for (int p = 0; p < 4; ++p)
        for (int e = 0; e < 4; ++e) {
            if (p == e) continue;
            const Kriegsverlust& v = k.zelle[static_cast<std::size_t>(p)][static_cast<std::size_t>(e)];
            if (!v.krieg) continue;
            const auto b = static_cast<std::size_t>(Block(p, e) * 7);
            f[b] = v.gewinn ? 0 : v.Geld;
            f[b + 1] = v.gewinn ? v.Geld : 0;
            f[b + 2] = v.SD;
            f[b + 3] = v.RT;
            f[b + 4] = v.GH;
            f[b + 5] = v.MP;
            f[b + 6] = v.KM;
        }
    return f;
}

// The report a guest shows: the host's figures, the strengths it knows.
Kriegsberichtwerte AusFeldern(const Spiel& s, const Schlachtfelder& f) {
    Kriegsberichtwerte k;
    k.jahr = s.z.Jahr + 100;
    const int letzter = LetzterKriegsslot(s);
    for (int p = 0; p <= letzter; ++p) {
        const Person& q = s.rec(p);
        Kriegszeile& z = k.zeile[static_cast<std::size_t>(p)];
        z.dabei = true;
        z.Staerke = s.g.MilStaerke[static_cast<std::size_t>(p)];
        z.Krieg = q.Krieg;
    }
    for (int p = 0; p <= letzter; ++p) {
        Kriegszeile& z = k.zeile[static_cast<std::size_t>(p)];
        for (int e = 0; e <= letzter; ++e) {
            if (e == p) continue;
            const auto b = static_cast<std::size_t>(Block(p, e) * 7);
            bool krieg = false;
            for (std::size_t n = 0; n < 7; ++n) krieg = krieg || f[b + n] != 0;
            // A war without a loss shows nothing either way.
            const Person& q = s.rec(p);
            const AndereSlots a = Andere(p);
            const bool flagge = e == a.slot[0] ? q.Krieg2 : e == a.slot[1] ? q.Krieg3 : q.Krieg4;
            if (!krieg && !flagge) continue;
            Kriegsverlust& v = k.zelle[static_cast<std::size_t>(p)][static_cast<std::size_t>(e)];
            v.krieg = true;
            v.gewinn = f[b] == 0 && f[b + 1] != 0;
            v.Geld = v.gewinn ? f[b + 1] : f[b];
            v.SD = f[b + 2];
            v.RT = f[b + 3];
            v.GH = f[b + 4];
            v.MP = f[b + 5];
            v.KM = f[b + 6];
            if (flagge) z.Feinde += k.zeile[static_cast<std::size_t>(e)].Staerke;
        }
    }
    return k;
}

}  // namespace

void Netzsitzung::Rundenende(Spiel& s) {
    s.screen.setText(kWarten, "Warte auf andere Spieler...");
    s.screen.zeige(kWarten, true);
    ++s.screen.version;
    if (anzeigen) anzeigen();
    const bool host = rolle_ == Rolle::Gastgeber;
    if (host) stand_.Bereit[0] = true;
    WartenBis([&] {
        if (host && AlleBereit()) stand_.AlleBereit = true;
        return stand_.AlleBereit;
    });
    if (host) stand_.Bereit = {};
    stand_.AlleBereit = false;
    s.screen.zeige(kWarten, false);
    ++s.screen.version;
    if (anzeigen) anzeigen();
    Jahresabschluss(s);
}

void Netzsitzung::Jahresabschluss(Spiel& s) {
    Zugwerte& z = s.z;
    const bool host = rolle_ == Rolle::Gastgeber;
    if (host) {
        s.Pause(3);
        freigabe_.reset();
        if (z.Anzahl >= 4) {
            // No rival: slot 0's line once more releases the guests.
            halten_ = true;
            Gespeichert(s, 0, nullptr);
            halten_ = false;
        } else if (s.g.OeSlot > 0) {
            // The rival's year runs here alone; its line is held back.
            const Integer i = z.i;
            z.i = s.g.OeSlot;
            halten_ = true;
            try {
                RivalYear(s, KriegsschritteDesRivalen());
            } catch (...) {
                halten_ = false;
                z.i = i;
                throw;
            }
            halten_ = false;
            z.i = i;
        }
    }

    // Every running war counts one more year; from the third on, the war
    // report opens.
    bool bericht = false;
    for (auto& reihe : stand_.KriegsZaehler)
        for (int& n : reihe)
            if (n > 0) {
                n = n + 1;
                if (n > 2) bericht = true;
            }
    if (host) {
        if (bericht && z.Chk_Krieg) Kriegsbericht(s);
    } else if (schlacht_) {
        KriegsberichtZeigen(s);
    }
    schlacht_.reset();

    z.Jahr = static_cast<Integer>(z.Jahr + 1);
    z.j = static_cast<Integer>(z.j + 1);
    z.RundenZaehler = static_cast<Integer>(z.RundenZaehler + 1);

    bool ende = false;
    if (host) {
        ende = z.Valdor_Ende || z.Jahr >= 1480;
        if (ende) {
            EndPunkteBerechnen(s);
            std::array<int, 4> e{};
            for (std::size_t k = 0; k < 4; ++k) e[k] = s.ende.EndPunkte[k];
            Senden(EndpunkteText(e), true);
        }
        if (freigabe_) Senden(*freigabe_, true);
        freigabe_.reset();
    } else {
        ende = endpunkteErhalten_;
    }
    if (ende) Spielende(s, host);
}

void Netzsitzung::Kriegsbericht(Spiel& s) {
    const Kriegsberichtwerte k = KriegsberichtRechnen(s);
    // Every computer books the table the same way, the host too, so every
    // computer holds the same figures for every land afterwards.
    const Schlachtfelder f = Felder(k);
    Senden(SchlachtText(f), true);
    UebernimmSchlacht(f);
    schlacht_.reset();
    s.FensterZeigen(KriegsberichtFenster(s, k));
}

void Netzsitzung::UebernimmSchlacht(const Schlachtfelder& f) {
    Spiel& s = *spiel_;
    schlacht_ = f;
    for (int p = 0; p < 4; ++p) {
        Person& q = s.rec(p);
        for (int o : kBlock[p]) {
            const auto b = static_cast<std::size_t>(o * 7);
            // The host's figures are at most what its copy of the land had;
            // a copy here that holds less stops at none.
            q.SD = CIntClamp(std::max(0.0, static_cast<double>(q.SD) - f[b + 2]));
            q.RT = CIntClamp(std::max(0.0, static_cast<double>(q.RT) - f[b + 3]));
            q.GH = std::max(0.0, q.GH - static_cast<double>(f[b + 4]));
            q.MP = std::max(0.0, q.MP - static_cast<double>(f[b + 5]));
            q.KM = std::max(0.0, q.KM - static_cast<double>(f[b + 6]));
            // The money lost when that field is shown, else the money won.
            if (f[b] != 0) q.Gel -= Currency(static_cast<long long>(f[b]));
            else q.Gel += Currency(static_cast<long long>(f[b + 1]));
            // Lost buildings lower the land's bond value, as in the report.
            q.AWert -= 0.326 * static_cast<double>(f[b + 6]) + 0.136 * static_cast<double>(f[b + 5]) +
                       0.012 * static_cast<double>(f[b + 4]);
        }
    }
}

void Netzsitzung::KriegsberichtZeigen(Spiel& s) {
    if (!schlacht_) return;
    s.FensterZeigen(KriegsberichtFenster(s, AusFeldern(s, *schlacht_)));
}

void Netzsitzung::Spielende(Spiel& s, bool punkteRechnen) {
    // From here the end runs to its close whatever the connections do.
    spielEndet_ = true;
    stand_.Rekorde_Show = true;
    Jahresendeschritte schritte;
    schritte.Rekordliste = RekordlisteEintragen;
    schritte.NetzspielBeenden = [this](Spiel& sp) { BeendeNetzspiel(sp); };
    NetzSpielende(s, schritte, punkteRechnen);
}

void Netzsitzung::EndeAbwickeln(Spiel& s) {
    if (abgewickelt_ || spielEndet_) return;
    abgewickelt_ = true;
    if (ende_ == Endeart::Gastgeber) {
        s.Box("Das Netzwerkspiel wurde leider beendet!\r\n" + endeText_, "Achtung!");
    } else if (ende_ == Endeart::Verloren) {
        s.Box(Zeilen({"Das Netzwerkspiel wurde beendet,", "da ein Spieler ausgestiegen ist!"}), "Achtung!");
        RunLog(rolle_ == Rolle::Gastgeber ? "- end client -" : "- end server -");
    }
    BeendeNetzspiel(s);
}

bool Netzsitzung::SchliessenFragen(Spiel& s) {
    if (rolle_ != Rolle::Gastgeber) {
        s.Box("Nur der Spieler, der das Netzwerkspiel begonnen hat, kann es auch beenden !", "Achtung!");
        return false;
    }
    if (s.Box("Möchten Sie das Netzwerkspiel wirklich beenden ?", "Achtung!", true) != MB_JA) return false;
    if (s.ui) s.ui->SpieleSound("valdor2.wav", 0);
    Schliessen();
    return true;
}

void Netzsitzung::BeendeNetzspiel(Spiel& s) {
    if (ende_ == Endeart::Keins) ende_ = Endeart::Selbst;
    spielEndet_ = true;
    if (tafelnVerbergen) tafelnVerbergen();
    if (dialogeSchliessen) dialogeSchliessen();
    // The windows the player had opened by a click go too.
    while (!s.fenster.empty()) s.fenster.pop_back();
    ++s.screen.version;
    if (s.z.Jahr > 1400) EndstandZeigen(s);
    if (ausklang) ausklang();
    s.ende.SpielVorbei = true;
    t_.Schliessen();
    if (!stand_.Rekorde_Show) Abschied(s);
}

}  // namespace valdor::netz
