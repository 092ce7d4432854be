/*
 * Keeps the five best results for each difficulty as line-based texts, guarded by a check value
 * kept in the settings, and drives the window that shows them. Free functions parse, write, check
 * and merge lists; Rekordfenster uses them against a Rekordablage for the files and Einstellungen
 * for the check values. A window is built by Ansehen or Eintragen, each calling Grundtafel, then
 * Waehlen, then Zeigen; later button and timer events arrive through Klick. Rekordspeicher is an
 * in-memory Rekordablage whose files live in a map.
 */
#include "records/Rekorde.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

#include "core/Einstellungen.h"
#include "core/Helfer.h"

namespace valdor {

namespace {

// Played by Eintragen with SOUND_SCHLEIFE and ended by Geschlossen.
const char* const kSound = "valdor2b.wav";
// The sound repeats until it is stopped.
constexpr int SOUND_SCHLEIFE = 2;

// A list file is a few hundred bytes; a name line holds a title, a name of
// at most 13 characters and a land.
constexpr std::size_t kMaxZeilen = 25;
constexpr std::size_t kMaxZeilenLaenge = 200;

std::string Feld(const char* name, int k) { return std::string(name) + "(" + std::to_string(k) + ")"; }

// Checks only the UTF-8 lead-byte ranges and the count and form of continuation bytes; ASCII text
// always passes.
bool GueltigesUtf8(const std::string& t) {
    std::size_t k = 0;
    while (k < t.size()) {
        const auto c = static_cast<unsigned char>(t[k]);
        int folge = 0;
        if (c < 0x80) folge = 0;
        else if (c >= 0xC2 && c <= 0xDF) folge = 1;
        else if (c >= 0xE0 && c <= 0xEF) folge = 2;
        else if (c >= 0xF0 && c <= 0xF4) folge = 3;
        else return false;
        // A lead byte whose continuation bytes would run past the end is rejected before the loop
        // below reads them.
        if (k + static_cast<std::size_t>(folge) >= t.size() && folge > 0) return false;
        for (int n = 1; n <= folge; ++n)
            if ((static_cast<unsigned char>(t[k + static_cast<std::size_t>(n)]) & 0xC0) != 0x80) return false;
        k += static_cast<std::size_t>(folge) + 1;
    }
    return true;
}

// The leading number of a line, blanks ignored; nothing when the line does
// not start with one.
std::optional<long long> FuehrendeZahl(const std::string& zeile) {
    // Sign and digits must follow the blanks directly, so "  42 Pt." gives 42, while "-" alone or
    // "Pt. 42" give nothing.
    std::size_t k = 0;
    while (k < zeile.size() && (zeile[k] == ' ' || zeile[k] == '\t')) ++k;
    bool minus = false;
    if (k < zeile.size() && (zeile[k] == '-' || zeile[k] == '+')) {
        minus = zeile[k] == '-';
        ++k;
    }
    long long wert = 0;
    bool ziffern = false;
    while (k < zeile.size() && std::isdigit(static_cast<unsigned char>(zeile[k]))) {
        // Once the value reaches 10^12, further digits are skipped, so a long digit run stays
        // bounded instead of overflowing.
        if (wert < 1'000'000'000'000LL) wert = wert * 10 + (zeile[k] - '0');
        ziffern = true;
        ++k;
    }
    if (!ziffern) return std::nullopt;
    return minus ? -wert : wert;
}

// Splits on LF and drops one trailing CR per line. A final LF adds no empty line, so "a\r\nb\r\n"
// gives two lines, and empty text gives none.
std::vector<std::string> Zeilenliste(const std::string& text) {
    std::vector<std::string> z;
    std::size_t anfang = 0;
    while (anfang < text.size()) {
        std::size_t ende = text.find('\n', anfang);
        if (ende == std::string::npos) ende = text.size();
        std::string zeile = text.substr(anfang, ende - anfang);
        if (!zeile.empty() && zeile.back() == '\r') zeile.pop_back();
        z.push_back(std::move(zeile));
        anfang = ende + 1;
    }
    return z;
}

// 7 becomes " 7 " and -3 becomes "-3 "; FuehrendeZahl reads both back.
std::string PunkteZeile(Integer p) {
    const long long wert = p;
    return (wert < 0 ? "-" : " ") + std::to_string(wert < 0 ? -wert : wert) + " ";
}

std::string Bildname(const std::string& bild) {
    const auto n = FuehrendeZahl(bild);
    // Only a stored index 0..7 names a portrait: "3" gives "kopf3", while "", "9" or "x" give
    // "Frage".
    if (bild.empty() || !n || *n < 0 || *n > 7) return "Frage";
    return "kopf" + std::to_string(*n);
}

bool Ziffern(const std::string& t, std::size_t von, std::size_t n) {
    if (von + n > t.size()) return false;
    for (std::size_t k = von; k < von + n; ++k)
        if (!std::isdigit(static_cast<unsigned char>(t[k]))) return false;
    return true;
}

}  // namespace

int ListenNummer(int erleichterung, int profi) {
    // Profi wins over any Erleichterung; otherwise the value is clamped, so 7 gives list 4 and -1
    // list 0.
    if (profi != 0) return PROFI_LISTE;
    return std::clamp(erleichterung, 0, 4);
}

std::string RekordDatei(int liste) {
    switch (liste) {
        case 0: return "records0.v2r";
        case 1: return "records1.v2r";
        case 2: return "records.v2r";
        case 3: return "records3.v2r";
        case 4: return "records4.v2r";
        // List 2 is the file without a digit; 5 and any other number fall to "records5.v2r".
        default: return "records5.v2r";
    }
}

std::string RekordGrad(int liste) {
    // List n holds the games of Erleichterung n; the file numbers count the
    // other way round.
    switch (liste) {
        case 0: return " Schwierigkeit: Schwer ";
        case 1: return " Schwierigkeit: Knifflig ";
        case 2: return " Schwierigkeit: Mittel ";
        case 3: return " Schwierigkeit: Einfach ";
        case 4: return " Schwierigkeit: Leicht ";
        // Any list number outside 0..4 is named "Profi !".
        default: return " Schwierigkeit: Profi ! ";
    }
}

std::vector<Rekord> StandardListe() {
    std::vector<Rekord> l;
    for (int p = 5; p >= 1; --p)
        l.push_back({static_cast<Integer>(p), "Programmer Edrik von Bayern", "noch nix", "Jahr 1499", ""});
    return l;
}

GeleseneListe ListeLesen(const std::string& text) {
    GeleseneListe g;
    // Five entries exist from the start, so a short file still yields five, the missing ones empty
    // with 0 points.
    g.eintraege.resize(REKORD_PLAETZE);
    // On any damage the partly filled entries are thrown away and the default list is returned
    // with the flag set.
    const auto beschaedigt = [&] {
        g.beschaedigt = true;
        g.eintraege = StandardListe();
        return g;
    };
    if (text.find('\0') != std::string::npos || !GueltigesUtf8(text)) return beschaedigt();
    const std::vector<std::string> z = Zeilenliste(text);
    g.zeilen = static_cast<int>(z.size());
    // Fewer than 10 or more than 25 lines cannot be a list of two to five lines per entry.
    if (z.size() < 2 * REKORD_PLAETZE || z.size() > kMaxZeilen) return beschaedigt();
    for (const auto& zeile : z)
        if (zeile.size() > kMaxZeilenLaenge) return beschaedigt();

    // Lines 3-4 of an entry exist from 11 lines on, line 5 from 24 on; a
    // file cut short leaves the last fields empty.
    const bool datum = z.size() > 10;
    const bool bild = z.size() > 23;
    // n is shared by every field; once it passes the last line, naechste gives empty strings
    // instead of reading on.
    std::size_t n = 0;
    const auto naechste = [&]() -> std::string { return n < z.size() ? z[n++] : std::string(); };
    // Each entry takes 2, 4 or 5 lines depending on the file's length. With 11 lines entries 0 and
    // 1 are full, entry 2 gets points, name and date, and entries 3 and 4 stay empty with 0
    // points.
    for (auto& r : g.eintraege) {
        const bool vorhanden = n < z.size();
        const std::string punkte = naechste();
        if (vorhanden) {
            const auto p = FuehrendeZahl(punkte);
            // A points line without a number, or one outside -32768..32767, marks the whole file
            // damaged rather than just that entry.
            if (!p || *p < -32768 || *p > 32767) return beschaedigt();
            r.punkte = static_cast<Integer>(*p);
        }
        r.name = naechste();
        if (datum) {
            r.datum = naechste();
            r.jahr = naechste();
        }
        if (bild) r.bild = naechste();
    }
    return g;
}

std::string ListeSchreiben(const std::vector<Rekord>& liste) {
    std::string t;
    for (const Rekord& r : liste) {
        // Always five lines per entry, so a five-entry list gives 25 lines and ListeLesen reads
        // the portrait line back.
        for (const std::string& zeile : {PunkteZeile(r.punkte), r.name, r.datum, r.jahr, r.bild}) {
            t += zeile;
            t += "\r\n";
        }
    }
    return t;
}

long long CheckWert(const std::vector<Rekord>& liste) {
    // Only the first five entries count; each gets its own weight.
    static constexpr std::array<long long, REKORD_PLAETZE> gewicht{97, 89, 83, 79, 73};
    long long v = 1499;
    for (std::size_t k = 0; k < liste.size() && k < gewicht.size(); ++k)
        v += gewicht[k] * (static_cast<long long>(liste[k].punkte) + 32768);
    return v;
}

Einsortiert Einsortieren(const std::vector<Rekord>& gespeichert, const std::vector<Rekord>& kandidaten) {
    std::vector<std::pair<Rekord, int>> alle;
    // Stored entries are numbered 0.. and candidates from REKORD_PLAETZE on, whatever the stored
    // count, so erster >= 5 always means a candidate.
    int herkunft = 0;
    for (const Rekord& r : gespeichert) alle.emplace_back(r, herkunft++);
    herkunft = REKORD_PLAETZE;
    for (const Rekord& r : kandidaten) alle.emplace_back(r, herkunft++);
    // The stable sort keeps input order on ties. A stored 30 stays ahead of a new 30, giving
    // erster 0; a new 31 takes the top, giving erster 5.
    std::stable_sort(alle.begin(), alle.end(),
                     [](const auto& a, const auto& b) { return a.first.punkte > b.first.punkte; });
    Einsortiert e;
    // With both inputs empty erster stays 0 and the list is empty.
    if (!alle.empty()) e.erster = alle.front().second;
    for (std::size_t k = 0; k < alle.size() && k < static_cast<std::size_t>(REKORD_PLAETZE); ++k)
        e.liste.push_back(alle[k].first);
    return e;
}

std::string DatumAnzeige(const std::string& datum) {
    if (datum.empty()) return "noch nix";
    // dd.mm.yyyy
    if (datum.size() == 10 && Ziffern(datum, 0, 2) && datum[2] == '.' && Ziffern(datum, 3, 2) && datum[5] == '.' &&
        Ziffern(datum, 6, 4))
        return datum.substr(0, 6) + datum.substr(8, 2);
    // yyyy-mm-dd
    if (datum.size() == 10 && Ziffern(datum, 0, 4) && datum[4] == '-' && Ziffern(datum, 5, 2) && datum[7] == '-' &&
        Ziffern(datum, 8, 2))
        return datum.substr(8, 2) + "." + datum.substr(5, 2) + "." + datum.substr(2, 2);
    // Any other form, including already short dates, is shown unchanged.
    return datum;
}

std::string UrlKodiert(const std::string& text) {
    static const char* const hex = "0123456789ABCDEF";
    std::string t;
    for (const char zeichen : text) {
        const auto c = static_cast<unsigned char>(zeichen);
        // The c < 0x80 test keeps locale-dependent isalnum from passing bytes of multi-byte
        // characters unencoded. A blank becomes "%20".
        if (std::isalnum(c) && c < 0x80) {
            t += zeichen;
        } else if (c == '-' || c == '.' || c == '_' || c == '~') {
            t += zeichen;
        } else {
            t += '%';
            t += hex[c >> 4];
            t += hex[c & 0x0F];
        }
    }
    return t;
}

std::string VeroeffentlichungsAdresse(const std::string& server, const Rekord& erster, const std::string& version,
                                      int liste) {
    const auto bild = FuehrendeZahl(erster.bild);
    // The portrait goes out shifted by one, "3" giving 4, so that 0 can mean no portrait.
    const std::string bildNr = bild && *bild >= 0 && *bild <= 7 ? std::to_string(*bild + 1) : "0";
    const std::vector<std::pair<std::string, std::string>> felder{
        {"name", erster.name},  {"punkte", std::to_string(erster.punkte)},
        {"jahr", erster.jahr},  {"bild", bildNr},
        {"version", version},   {"liste", std::to_string(liste)},
    };
    std::string adresse = server;
    // When the server address already carries a query, the fields are appended with '&' instead of
    // opening a new one.
    char trenner = server.find('?') == std::string::npos ? '?' : '&';
    for (const auto& [name, wert] : felder) {
        adresse += trenner;
        // Only the values are encoded; the field names are plain ASCII.
        adresse += name + "=" + UrlKodiert(wert);
        trenner = '&';
    }
    return adresse;
}

// ---------------------------------------------------------------------------

Rekordfenster::Rekordfenster(Spielerdialog& ui, Einstellungen& cfg, Rekordablage& ablage)
    : ui_(ui), cfg_(cfg), ablage_(ablage) {}

// Builds the controls common to both modes; the filled-in values come from Waehlen and Zeigen.
Bildschirm Rekordfenster::Grundtafel() {
    Bildschirm f;
    f.fenster = "RekordForm";
    f.seite = SEITE_KEINE;
    f.setText("Caption", "Valdor II");
    f.setText("lblTitel", " Ewige Rekorde fuer Valdor II ");
    // Starts at rank 1 because rank 0 has no number label.
    for (int k = 1; k < REKORD_PLAETZE; ++k) f.setText(Feld("lblRang", k), std::to_string(k + 1) + ".");
    f.setText("cmdWeiter", ">>");
    f.setText("cmdLoschen", "Rekordliste &löschen");
    f.setText("cmdOnline", "--> &Rekord veröffentlichen");
    // Hidden here; only Eintragen can show it.
    f.zeige("cmdOnline", false);
    f.setText("Command1", "&Rekorde schließen");
    f.knoepfe = {"Command1"};
    // The table keeps a pointer to this window, so the Rekordfenster must outlive the table it
    // returns.
    f.eigeneKlicks = [this](Bildschirm& b, const std::string& name) { Klick(b, name); };
    return f;
}

bool Rekordfenster::Schreiben(int liste, const std::vector<Rekord>& eintraege) {
    // The stored check value must never fall below the list on disk, or the
    // list would look edited at its next entry. So a higher value is stored
    // before the list and a lower one after it; a store that cannot keep the
    // value (a full disk, a read-only folder) then leaves a value above the
    // list, which is no fault, or the list is not written at all.
    const opt::Option& schluessel = opt::RekordPruefwert(liste);
    const long long neu = CheckWert(eintraege);
    const std::optional<long long> alt = FuehrendeZahl(cfg_.Lies(schluessel));
    const std::string wert = std::to_string(neu);
    bool ok = false;
    if (!alt || neu >= *alt) {
        // The && stops at a failed settings write, so the list is then left as it was.
        ok = cfg_.Schreibe(schluessel, wert) && ablage_.Schreiben(liste, ListeSchreiben(eintraege));
    } else {
        ok = ablage_.Schreiben(liste, ListeSchreiben(eintraege));
        // Whether the lowered value could be stored is ignored; a higher value left behind is
        // harmless.
        if (ok) cfg_.Schreibe(schluessel, wert);
    }
    if (ok) return true;
    ui_.ShowMessageBox(Zeilen({"Die Rekord-Liste konnte nicht gespeichert werden!", RekordGrad(liste)}), "Achtung!",
                       false);
    return false;
}

void Rekordfenster::StandardSchreiben(int liste) {
    Schreiben(liste, StandardListe());
}

// Must run before Zeigen or Pruefen, which work on liste_ and the flags set here.
void Rekordfenster::Waehlen(Bildschirm& f, int liste) {
    liste_ = std::clamp(liste, 0, REKORD_LISTEN - 1);
    f.setText("lblGRAD", RekordGrad(liste_));
    neu_ = false;
    checkFehlt_ = false;
    const std::optional<std::string> text = ablage_.Lesen(liste_);
    if (!text) {
        StandardSchreiben(liste_);
        neu_ = true;
    } else if (ListeLesen(*text).beschaedigt) {
        ui_.ShowMessageBox(Zeilen({"Die Rekord-Liste war beschädigt", "und wurde durch eine neue ersetzt!",
                                   RekordGrad(liste_)}),
                           "Achtung!", false);
        StandardSchreiben(liste_);
        neu_ = true;
    } else {
        // A readable list without a stored check value is accepted by Pruefen and given one.
        checkFehlt_ = cfg_.Lies(opt::RekordPruefwert(liste_)).empty();
    }
    // Clears the last list's texts so nothing of it shows if Zeigen is not called.
    for (int k = 0; k < REKORD_PLAETZE; ++k) {
        f.setText(Feld("lblDate", k), "");
        f.setText(Feld("lblJahr", k), "");
        f.setText(Feld("lblRek", k), "");
        f.setText(Feld("lblPunkte", k), "");
        f[Feld("K", k)].bild = "Frage";
    }
}

void Rekordfenster::Zeigen(Bildschirm& f, const std::vector<Rekord>* ungespeichert) {
    const std::optional<std::string> text = ablage_.Lesen(liste_);
    // A missing file reads as damaged, so the default entries are shown.
    GeleseneListe g = ListeLesen(text.value_or(std::string()));
    if (ungespeichert) {
        g.eintraege = *ungespeichert;
        // Pads with empty entries when fewer than five were given.
        g.eintraege.resize(REKORD_PLAETZE);
    } else if (!g.beschaedigt && g.zeilen == 2 * REKORD_PLAETZE) {
        // A list of an older version: written again with dates and years.
        for (Rekord& r : g.eintraege) {
            if (r.datum.empty()) r.datum = "noch nix";
            if (r.jahr.empty()) r.jahr = "Jahr 1499";
        }
        Schreiben(liste_, g.eintraege);
    }
    for (int k = 0; k < REKORD_PLAETZE; ++k) {
        const Rekord& r = g.eintraege[static_cast<std::size_t>(k)];
        f.setText(Feld("lblRek", k), r.name);
        f.setText(Feld("lblPunkte", k), std::to_string(r.punkte) + " Pt.");
        f.setText(Feld("lblDate", k), DatumAnzeige(r.datum));
        f.setText(Feld("lblJahr", k), r.jahr.empty() ? "Jahr 1499" : r.jahr);
        f[Feld("K", k)].bild = Bildname(r.bild);
    }
    // Raising version marks the table as changed for the view.
    ++f.version;
}

void Rekordfenster::AnsichtsModus(Bildschirm& f) {
    onlyShow_ = true;
    f.setText("Command1", "&Rekorde schließen");
    f["Command1"].aktiv = true;
    f["cmdWeiter"].aktiv = true;
    f["cmdLoschen"].aktiv = false;
    // Removing Timer1 keeps it from firing later and re-enabling cmdLoschen.
    f.timer.erase("Timer1");
}

Bildschirm Rekordfenster::Ansehen(bool profi) {
    Bildschirm f = Grundtafel();
    Waehlen(f, profi ? PROFI_LISTE : 2);
    AnsichtsModus(f);
    Zeigen(f);
    return f;
}

// Compares the check value of the list just read with the stored one; the stored value must be at
// least as high.
void Rekordfenster::Pruefen(const std::vector<Rekord>& gelesen) {
    const long long wert = CheckWert(gelesen);
    const opt::Option& schluessel = opt::RekordPruefwert(liste_);
    // A list just written by default, or one with no stored value, cannot be judged, so its own
    // value is taken as the reference.
    if (neu_ || checkFehlt_) {
        cfg_.Schreibe(schluessel, std::to_string(wert));
        return;
    }
    // A stored value that does not parse counts as 0, so any list fails against it.
    const long long gespeichert = FuehrendeZahl(cfg_.Lies(schluessel)).value_or(0);
    if (gespeichert >= wert) return;
    ablage_.Protokoll("- rec error -");
    ablage_.Protokoll(std::to_string(gespeichert));
    ablage_.Protokoll(std::to_string(wert));
    ui_.ShowMessageBox(
        Zeilen({"Da stimmt ja etwas nicht!", "Sie sollten sich wirklich", "nicht selbst besch...!", "Das ist doch nicht schön!"}),
        "Aber Hallo!?", true);
    // Also keeps the first place from being offered for publication in Eintragen.
    cheatsAn_ = true;
}

Bildschirm Rekordfenster::Eintragen(const Eintrag& e) {
    onlyShow_ = false;
    cheatsAn_ = e.cheatsAn;
    ui_.SpieleSound(kSound, SOUND_SCHLEIFE);
    sound_ = true;

    Bildschirm f = Grundtafel();
    Waehlen(f, e.liste);
    f.setText("Command1", "&Jetzt ist aber Schluss!");
    // Closing, deleting and paging stay off until Timer1 fires.
    for (const char* name : {"Command1", "cmdWeiter", "cmdLoschen"}) f[name].aktiv = false;
    ModellTimer& t = f.timer["Timer1"];
    // 2500 ms with sound, 100 ms without.
    t.intervallMs = e.soundAn ? TIMER_MS : TIMER_OHNE_SOUND_MS;
    t.an = true;

    // Read after Waehlen, which may just have written the default list.
    const std::optional<std::string> text = ablage_.Lesen(liste_);
    const GeleseneListe gelesen = ListeLesen(text.value_or(std::string()));
    // Runs before the merge so that a failed check can still block publishing below.
    Pruefen(gelesen.eintraege);

    const Einsortiert neu = Einsortieren(gelesen.eintraege, e.kandidaten);
    // Only a ruler of this game at the top, with a result worth showing.
    const bool online = !e.netz && !cheatsAn_ && neu.erster >= REKORD_PLAETZE && !neu.liste.empty() &&
                        neu.liste.front().punkte > 9;
    // A list that could not be stored is still shown as it would stand.
    const bool gespeichert = Schreiben(liste_, neu.liste);
    // A failed write shows the merged entries instead of rereading the file, which still holds the
    // old list.
    Zeigen(f, gespeichert ? nullptr : &neu.liste);
    f.zeige("cmdOnline", online);
    if (online)
        ui_.ShowMessageBox(Zeilen({"Sie haben es auf den ersten Platz geschafft!",
                                   "Wenn Sie möchten, können Sie Ihren Rekord jetzt online veröffentlichen!",
                                   "(Button oben mittig)"}),
                           "Glückwunsch :-)", false);
    return f;
}

void Rekordfenster::Klick(Bildschirm& f, const std::string& name) {
    if (name == "Timer1") {
        // Timer1 is one-shot: it is removed as soon as it fires.
        f.timer.erase("Timer1");
        for (const char* n : {"Command1", "cmdLoschen", "cmdWeiter"}) f[n].aktiv = true;
    } else if (name == "cmdWeiter") {
        Weiter(f);
    } else if (name == "cmdLoschen") {
        Loeschen(f);
    } else if (name == "cmdOnline") {
        Online(f);
    }
    // Bumped for every name, including ones not handled above.
    ++f.version;
}

void Rekordfenster::Geschlossen() {
    // Only the entry mode started the sound.
    if (sound_) ui_.SpieleSound(kSound, 0);
    sound_ = false;
}

void Rekordfenster::Weiter(Bildschirm& f) {
    // 2, 1, 0, 5, 4, 3, 2, ...
    Waehlen(f, liste_ == 0 ? PROFI_LISTE : liste_ - 1);
    // Publishing belongs to the list just entered, and deleting stays off on paging until view
    // mode is set again.
    f["cmdOnline"].aktiv = false;
    f["cmdLoschen"].aktiv = false;
    Zeigen(f);
}

void Rekordfenster::Loeschen(Bildschirm& f) {
    // Return answers No here: the list is gone on Yes.
    if (ui_.FrageMitNein(Zeilen({"Wollen Sie diese Rekord-Liste", "wirklich löschen?"}), "ACHTUNG!") != MB_JA) return;
    // Disabled before the list is replaced, so the new default list can never be published.
    f["cmdOnline"].aktiv = false;
    StandardSchreiben(liste_);
    // After deleting, the window stays in view mode even if it was opened to enter a record.
    AnsichtsModus(f);
    Zeigen(f);
}

void Rekordfenster::Online(Bildschirm& f) {
    // Disabled first, so a second click cannot publish the same record twice, even on failure.
    f["cmdOnline"].aktiv = false;
    const std::string server = cfg_.Lies(opt::Rekordserver);
    // An empty or blank server setting means publishing is not set up.
    if (server.find_first_not_of(" \t") == std::string::npos) {
        ui_.ShowMessageBox(Zeilen({"Die Veröffentlichung ist nicht eingerichtet:",
                                   "Es ist kein Rekord-Server angegeben",
                                   "(Einstellung \"Rekordserver\")."}),
                           "Info zur Veröffentlichung", false);
        return;
    }
    const int antwort = ui_.ShowMessageBox(
        Zeilen({"Sollten Sie sich per Call-by-call Verbindung ins Internet einwählen, tun sie dies bitte bevor sie auf "
                "'Weiter' drücken!",
                "Es wird nun eine Internet-Verbindung aufgebaut..."}),
        "Info zur Veröffentlichung", false, "&Weiter");
    // Any answer other than MB_JA cancels without connecting.
    if (antwort != MB_JA) return;
    // The first place is read again from the file, not taken from the game's candidates.
    const GeleseneListe g = ListeLesen(ablage_.Lesen(liste_).value_or(std::string()));
    const std::string adresse =
        VeroeffentlichungsAdresse(server, g.eintraege.front(), ablage_.Version(), liste_);
    // A damaged list is never sent; it gets the same error message as a failed browser call.
    if (!g.beschaedigt && ablage_.AdresseOeffnen(adresse)) return;
    ui_.ShowMessageBox(Zeilen({"Es ist ein Fehler bei der Online-Verbindung aufgetreten,",
                               "daher ist im Moment eine Veröffentlichung Ihres Rekordes leider nicht möglich!"}),
                       "Achtung!", false);
    ablage_.Protokoll("- public record error -");
}

// ---------------------------------------------------------------------------

std::optional<std::string> Rekordspeicher::Lesen(int liste) {
    // A list never written gives nothing, which Waehlen treats as a missing file.
    auto it = dateien.find(liste);
    if (it == dateien.end()) return std::nullopt;
    return it->second;
}

bool Rekordspeicher::Schreiben(int liste, const std::string& inhalt) {
    // With beschreibbar false every write fails and the store is left unchanged, as on a read-only
    // disk.
    if (!beschreibbar) return false;
    dateien[liste] = inhalt;
    return true;
}

}  // namespace valdor
