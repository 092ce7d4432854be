/*
 * Builds the record-list candidates at the end of a game and hands them to the record window.
 * RekordKandidaten rates each human ruler: those still playing through RecordPunkte, and those who
 * left through Ausgeschieden, which rebuilds the point terms from history. RekordlisteEintragen
 * then shows the window and takes back its cheat flag.
 */
#include "turn/Rekordliste.h"

#include <algorithm>

#include "core/Einstellungen.h"
#include "core/Helfer.h"
#include "events/Spielende.h"
#include "model/Punkte.h"
#include "model/Spiel.h"

namespace valdor {

namespace {

std::string Namenszeile(const Person& p) { return TitleName(p.Tit, p.Mann) + " " + p.Nam + " von " + p.Lan; }

// A ruler who left the game is rated by the last year in which he still
// held land of his own.
Rekord Ausgeschieden(const Spiel& s, int slot, const std::string& heute) {
    const Person& p = s.rec(slot);
    const auto k = static_cast<std::size_t>(slot);
    int aus = p.AusJahre;
    // Scans years 2 up to the current year, capped at the last history slot, and keeps the last
    // one whose H_Bod entry differs from 5000.
    if (aus >= 1) {
        const int bis = std::min<int>(s.z.j, HISTORIE_SLOTS - 1);
        for (int t = 2; t <= bis; ++t)
            if (s.h.H_Bod[static_cast<std::size_t>(t)][k] != 5000) aus = t;
    }
    // The clamp keeps the history index valid even when AusJahre is negative or too large.
    const auto t = static_cast<std::size_t>(std::clamp(aus, 0, HISTORIE_SLOTS - 1));

    Punkteterme terme;
    terme.titel = static_cast<long long>(p.Tit) * 260;
    terme.letzte = static_cast<long long>(s.h.H_Pkt[t][k]) * 3;
    terme.gebaeude = CLng(Int(static_cast<double>(s.h.H_Bod[t][k]) / 75) + Int(p.GH / 8) + p.KM * 3 + p.MP * 2);
    terme.armee = CLng(p.SD * 7.5 + p.RT * 11.0 + p.Ausb * 15.0 + p.Ausr * 20.0);
    terme.anteile = static_cast<long long>(s.h.H_AWert[t][k]) * 2;
    // Mood is scored with an offset: Stim 4 gives 100 - 150 = -50.
    terme.stimmung = static_cast<long long>(p.Stim) * 25 - 150;
    terme.jahr = 0;
    terme.kolonien = static_cast<long long>(p.Kol_Am) + p.Kol_Af + p.Kol_As;

    Rekord r;
    r.punkte = ComputePoints(s, terme);
    r.name = Namenszeile(p);
    r.datum = heute;
    // The history year is offset by 1500 here, while a ruler still playing gets Jahr + 100.
    r.jahr = "Jahr " + std::to_string(aus + 1500);
    r.bild = std::to_string(p.KopfBild);
    return r;
}

}  // namespace

std::vector<Rekord> RekordKandidaten(const Spiel& s, const std::string& heute) {
    std::vector<Rekord> kandidaten;
    // At most four slots are read, and a negative count gives no candidates.
    const int anzahl = std::clamp<int>(s.z.Anzahl, 0, 4);
    for (int k = 0; k < anzahl; ++k) {
        // The lists are the persons' own: a computer ruler enters none.
        if (s.g.Computer[static_cast<std::size_t>(k)]) continue;
        const Person& p = s.rec(k);
        Rekord r;
        if (p.end_Sp) {
            r = Ausgeschieden(s, k, heute);
        } else {
            // Only a ruler holding the Valdor title gets the current year counted into the points.
            r.punkte = RecordPunkte(s, p, p.Valdor_Titel ? s.z.Jahr : 0);
            r.name = Namenszeile(p);
            r.datum = heute;
            r.jahr = "Jahr " + std::to_string(s.z.Jahr + 100);
            r.bild = std::to_string(p.KopfBild);
        }
        // In a network game every computer lists the final points the host
        // computed.
        if (s.g.Netz) r.punkte = s.ende.EndPunkte[static_cast<std::size_t>(k)];
        kandidaten.push_back(std::move(r));
    }
    return kandidaten;
}

void RekordlisteEintragen(Spiel& s) {
    // Without records, settings or ui, nothing is entered.
    if (!s.rekorde || !s.cfg || !s.ui) return;
    Rekordfenster fenster(*s.ui, *s.cfg, *s.rekorde);
    Rekordfenster::Eintrag e;
    e.liste = ListenNummer(s.g.Erleichterung, s.g.Profi);
    e.kandidaten = RekordKandidaten(s, s.rekorde->Heute());
    e.netz = s.g.Netz;
    e.cheatsAn = s.g.CheatsAn;
    e.soundAn = s.cfg->An(opt::Sound);
    Bildschirm f = fenster.Eintragen(e);
    s.g.CheatsAn = fenster.cheatsAn();
    // Geschlossen runs even when showing the window throws, and the exception is then passed on.
    try {
        s.FensterZeigen(std::move(f));
    } catch (...) {
        fenster.Geschlossen();
        throw;
    }
    fenster.Geschlossen();
}

}  // namespace valdor
