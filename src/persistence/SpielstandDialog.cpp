/*
 * The save and load dialog "frmLaden": it builds a window of controls and fills its list from a
 * folder. A static registry routes button presses to saving (SpeichernPruefen, SpeichereST) or
 * loading (LadST, which reads and checks the file, then UebernimmST, which applies it). All
 * handlers find the dialog in s.fenster by its window name and read the folder from Dir1 and the
 * name from txtDatei. Whether Save_End is visible decides between save and load mode.
 * SpielstandEinrichten must run first so the registry and the save and round-start hooks are in
 * place.
 */
#include "persistence/SpielstandDialog.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <algorithm>

#include "core/Einstellungen.h"
#include "core/Helfer.h"
#include "model/Flottenkopie.h"
#include "model/Spiel.h"
#include "persistence/Pfade.h"
#include "persistence/Protokoll.h"
#include "persistence/SpielstandDatei.h"
#include "persistence/Zusatzdatei.h"
#include "turn/Steuerung.h"
#include "turn/Zugablauf.h"

namespace valdor {

namespace {

// The window name Spielstanddialog searches s.fenster for; opening and closing both go by it.
const char* const kFenster = "frmLaden";
// Both the list filter and the placeholder in txtDatei meaning that no file is chosen yet; LadST
// refuses a name equal to it.
const char* const kMuster = "*.v2s";
// Load mode: switches the list between the savegames and the autosaves of
// the last rounds.
const char* const kWechsel = "cmdAutosave";

QString Q(const std::string& t) { return QString::fromStdString(t); }
std::string S(const QString& t) { return t.toStdString(); }

// Counts Unicode code points, not bytes: "ä" is two UTF-8 bytes but counts 1, so the
// single-character check in SpeichernPruefen treats it like "a".
std::size_t Zeichenzahl(const std::string& t) {
    return static_cast<std::size_t>(QString::fromStdString(t).toUcs4().size());
}

// The load dialog hides Save_End and the save dialog shows it, so its visibility alone tells the
// modes apart; a window without the control counts as load mode.
bool Lademodus(const Bildschirm& b) { return !b.ctl.count("Save_End") || !b.ctl.at("Save_End").sichtbar; }

// Without settings the result is empty, and Startordner then falls back to the default folder.
std::string Einstellung(Spiel& s, const opt::Option& o) { return s.cfg ? s.cfg->Lies(o) : ""; }

void Schreibe(Spiel& s, const opt::Option& o, const std::string& wert) {
    if (s.cfg) s.cfg->Schreibe(o, wert);
}

// Compares canonical paths, so a symlink or a path with "..", "." or a doubled separator still
// matches. AutosaveOrdner creates its folder, so its canonical path is not empty, and a folder
// that does not exist (empty canonical path) never matches.
bool IstAutosaveOrdner(const std::string& ordner) {
    if (ordner.empty()) return false;
    return QFileInfo(Q(ordner)).canonicalFilePath() == QFileInfo(AutosaveOrdner()).canonicalFilePath();
}

// The file list of the folder shown: File1(0), File1(1), … in name order,
// the autosaves newest first; beside each its time, Datum1(k).
void ListeFuellen(Bildschirm& b, const std::string& ordner) {
    // Old entries are erased first, so a shorter list leaves no File1(k) or Datum1(k) from the
    // previous folder behind.
    for (auto it = b.ctl.begin(); it != b.ctl.end();) {
        const bool eintrag = it->first.rfind("File1(", 0) == 0 || it->first.rfind("Datum1(", 0) == 0;
        it = eintrag ? b.ctl.erase(it) : std::next(it);
    }
    b.setText("Dir1", ordner);
    const bool autosaves = IstAutosaveOrdner(ordner);
    QStringList dateien = Spielstaende(Q(ordner));
    const QDir d(Q(ordner));
    if (autosaves)
        std::stable_sort(dateien.begin(), dateien.end(), [&](const QString& a, const QString& z) {
            return QFileInfo(d.filePath(a)).lastModified() > QFileInfo(d.filePath(z)).lastModified();
        });
    for (int k = 0; k < dateien.size(); ++k) {
        const std::string n = "(" + std::to_string(k) + ")";
        b.setText("File1" + n, S(dateien[k]));
        b.setText("Datum1" + n, S(QFileInfo(d.filePath(dateien[k])).lastModified().toString("dd.MM.yyyy  HH:mm")));
    }
    b.setText("Label1(1)", autosaves ? "Automatisch gesichert (letzte Runden):" : "Gespeicherte Spielstände:");
    b.setText(kWechsel, autosaves ? "&Eigene Stände" : "&Letzte Runden");
    b[kWechsel].tooltip = autosaves ? "Zeigt wieder die gespeicherten Spielstände"
                                    : "Zeigt die automatischen Sicherungen der letzten Runden";
}

// The controls both dialogs share; each opener then sets caption, button text and visibility for
// its mode.
Bildschirm Grundfenster() {
    Bildschirm f;
    f.fenster = kFenster;
    f.knoepfe = {"Command1"};
    f.setText("Command1", "&Abbruch");
    f.setText("Save_End", "&Speichern und Beenden");
    f.setText("Label1(0)", "Dateiname :");
    f.setText("lblE", ".v2s");
    f["txtDatei"].tooltip = "Name des Spielstandes";
    return f;
}

// The folder a dialog shows first: a stored one if it still exists.
std::string Startordner(Spiel& s, bool laden) {
    // A stored save folder comes first even when loading; LastLoadPath is used only when no save
    // folder is stored.
    std::string o = Einstellung(s, opt::LastSavePath);
    if (o.empty() && laden) o = Einstellung(s, opt::LastLoadPath);
    // A stored folder that has since vanished falls back to <user folder>/savegames.
    if (o.empty() || !QFileInfo(Q(o)).isDir()) return S(SpielstandOrdner());
    return o;
}

// The load dialog's switch: from the savegames to the autosaves and back.
void ListeWechseln(Spiel& s) {
    // The switch works only in load mode; in the save dialog it is hidden and ignored.
    Bildschirm* b = Spielstanddialog(s);
    if (!b || !Lademodus(*b)) return;
    std::string ordner = S(AutosaveOrdner());
    // From the autosaves back to the start folder; if that folder is itself the autosave folder,
    // the default savegame folder is used so the switch always changes the list.
    if (IstAutosaveOrdner(b->ctl["Dir1"].text)) {
        ordner = Startordner(s, true);
        if (IstAutosaveOrdner(ordner)) ordner = S(SpielstandOrdner());
    }
    OrdnerWaehlen(s, ordner);
}

std::string Pfad(const std::string& ordner, const std::string& datei) {
    if (!ordner.empty() && (ordner.back() == '/' || ordner.back() == '\\')) return ordner + datei;
    return ordner + "/" + datei;
}

}  // namespace

const Steuerung& Spielstandsteuerung() {
    // Built once on the first call from a copy of the main registry, with the dialog's four
    // controls added; every game then shares this one object.
    static const Steuerung st = [] {
        Steuerung t = Hauptsteuerung();
        t.registriere("Command1", kFenster, Steuerung::JEDE_SEITE, [](Spiel& s) { SpielstanddialogSchliessen(s); });
        // Command2 is "Speichern" or "Laden" depending on the mode, so one handler branches on
        // Lademodus.
        t.registriere("Command2", kFenster, Steuerung::JEDE_SEITE, [](Spiel& s) {
            Bildschirm* b = Spielstanddialog(s);
            if (!b) return;
            if (!Lademodus(*b)) {
                SpeichernPruefen(s);
                return;
            }
            const std::string ordner = b->ctl["Dir1"].text, name = b->ctl["txtDatei"].text;
            const Ladeergebnis e = LadST(s, ordner, name, false);
            // A load ending in Beenden sets the end flag on the snapshot, creating an empty
            // snapshot first when the game has none.
            if (e.ausgang == Ladeausgang::Beenden) {
                if (!s.snap) s.snap = std::make_shared<Schnappschuss>();
                s.snap->beenden = true;
            }
        });
        t.registriere("Save_End", kFenster, Steuerung::JEDE_SEITE, [](Spiel& s) { SpeichernUndBeenden(s); });
        t.registriere(kWechsel, kFenster, Steuerung::JEDE_SEITE, [](Spiel& s) { ListeWechseln(s); });
        return t;
    }();
    return st;
}

void SpielstandEinrichten(Spiel& s, bool autosave) {
    // Shared by every game: the registry never changes once built.
    s.steuerung = std::shared_ptr<const Steuerung>(&Spielstandsteuerung(), [](const Steuerung*) {});
    // The snapshot is taken when the dialog opens, so SpeichereST later writes the state of that
    // moment and not any later one.
    s.spielstand.speicherdialog = [](Spiel& sp) {
        sp.snap = std::make_shared<Schnappschuss>(SchnappschussAus(sp));
        SpeicherdialogOeffnen(sp);
    };
    if (autosave)
        s.spielstand.rundenbeginn = [](Spiel& sp) { AutosaveSchreiben(sp); };
    else
        s.spielstand.rundenbeginn = nullptr;
}

Bildschirm* Spielstanddialog(Spiel& s) {
    // Searched from the back, so the most recently opened dialog window is found.
    for (auto it = s.fenster.rbegin(); it != s.fenster.rend(); ++it)
        if (it->fenster == kFenster) return &*it;
    return nullptr;
}

void SpielstanddialogSchliessen(Spiel& s) {
    if (Spielstanddialog(s)) s.FensterSchliessen(kFenster);
}

void SpeicherdialogOeffnen(Spiel& s) {
    Bildschirm f = Grundfenster();
    f.setText("Caption", "Spielstand zum Speichern auswählen");
    f.setText("lblU", " Spielstand speichern ");
    f.setText("Command2", "&Speichern");
    f.setText("txtDatei", "");
    f.zeige("lblE", true);
    f.zeige("Save_End", true);
    f.zeige(kWechsel, false);
    ListeFuellen(f, Startordner(s, false));
    s.FensterOeffnen(std::move(f));
}

void LadedialogOeffnen(Spiel& s) {
    Bildschirm f = Grundfenster();
    f.setText("Caption", "Spielstand zum Laden auswählen");
    f.setText("lblU", " Spielstand laden ");
    f.setText("Command2", "&Laden");
    // Loading stays disabled until a file in the list is clicked (DateiKlick enables it).
    f["Command2"].aktiv = false;
    f.setText("txtDatei", kMuster);
    f.zeige("lblE", false);
    f.zeige("Save_End", false);
    f.zeige(kWechsel, true);
    ListeFuellen(f, Startordner(s, true));
    s.FensterOeffnen(std::move(f));
}

void OrdnerWaehlen(Spiel& s, const std::string& ordner) {
    Bildschirm* b = Spielstanddialog(s);
    if (!b) return;
    ListeFuellen(*b, ordner);
    // Changing folder in load mode drops the previous choice: the name goes back to the pattern
    // and loading is disabled again.
    if (Lademodus(*b)) {
        b->setText("txtDatei", kMuster);
        (*b)["Command2"].aktiv = false;
    }
}

void DateiKlick(Spiel& s, const std::string& datei) {
    Bildschirm* b = Spielstanddialog(s);
    if (!b) return;
    if (Lademodus(*b)) {
        b->setText("txtDatei", datei);
        (*b)["Command2"].aktiv = true;
    } else {
        // The name less its last four characters (".v2s").
        const QString q = Q(datei);
        // std::max keeps names shorter than four characters from giving a negative count;
        // "abc.v2s" becomes "abc".
        b->setText("txtDatei", S(q.left(std::max<qsizetype>(0, q.size() - 4))));
    }
}

void NameEingeben(Spiel& s, const std::string& name) {
    Bildschirm* b = Spielstanddialog(s);
    // Typing a name is accepted only in the save dialog; in load mode the name comes from clicking
    // the list.
    if (!b || Lademodus(*b)) return;
    b->setText("txtDatei", name);
}

void SpielstandEingabe(Spiel& s, const std::string& name, const std::string& text) {
    if (name == "txtDatei") NameEingeben(s, text);
    else if (name == "File1") DateiKlick(s, text);
    else if (name == "Dir1") OrdnerWaehlen(s, text);
}

bool SpeichereST(Spiel& s, const std::string& pfad, const std::string& name) {
    // Reuses the snapshot taken when the dialog opened and takes one only when none exists.
    if (!s.snap) s.snap = std::make_shared<Schnappschuss>(SchnappschussAus(s));
    // WaehleSchluessel draws from the game's random source, so each manual save moves it on,
    // unlike an autosave.
    const int schluessel = WaehleSchluessel(s);
    bool ok = false;
    try {
        const std::string text = SpielstandText(*s.snap, s.h, schluessel);
        ok = SpielstandSchreiben(Q(pfad), text);
        // The side file belongs to these bytes; without it (or with one of an
        // earlier save) the game still loads, only with fresh draws.
        if (ok && !ZusatzSchreiben(Q(pfad), ZusatzAus(*s.snap, text))) ZusatzEntfernen(Q(pfad));
    } catch (const std::exception&) {
        ok = false;
    }
    // After a failure the dialog closes as well, so the player has to open it again to retry.
    if (!ok) {
        s.Box("Fehler beim Speichern!", "Achtung!");
        s.MainLog("- save error -");
        SpielstanddialogSchliessen(s);
        return false;
    }
    s.Box("Spielstand '" + name + "' gesichert!", "Glückwunsch!");
    s.MainLog("- save ok -");
    SpielstanddialogSchliessen(s);
    return true;
}

// Returns false only when the file was written; every refusal, question answered with no, or
// failure returns true, and only a successful save stores the folder as LastSavePath.
bool SpeichernPruefen(Spiel& s) {
    Bildschirm* b = Spielstanddialog(s);
    if (!b) return true;
    try {
        const std::string ordner = b->ctl["Dir1"].text;
        const std::string name = b->ctl["txtDatei"].text;
        if (name.empty()) {
            s.Box("Sie müssen schon einen Namen eingeben!", "INFO");
            return true;
        }
        // A one-character name is refused, counted in code points as Zeichenzahl does.
        if (Zeichenzahl(name) == 1) {
            s.Box("Sie müssen schon einen richtigen Namen eingeben!", "INFO");
            return true;
        }
        // A name is a file name in the folder shown, never a path.
        if (name.find('/') != std::string::npos || name.find('\\') != std::string::npos ||
            name.find('\0') != std::string::npos || name == "." || name == "..")
            throw std::runtime_error("Dateiname");
        const std::string pfad = Pfad(ordner, name + ".v2s");
        // For an existing file, any answer other than yes leaves the dialog open without saving.
        if (QFileInfo::exists(Q(pfad)) &&
            s.FrageMitNein("Wollen Sie den Spielstand '" + name + "' überschreiben?", "Achtung!") != MB_JA)
            return true;
        if (!SpeichereST(s, pfad, name)) return true;
        Schreibe(s, opt::LastSavePath, ordner);
        return false;
    } catch (const std::exception&) {
        s.Box("Fehler beim Speichern!", "Achtung!");
        s.MainLog("- save error2 -");
        SpielstanddialogSchliessen(s);
        return true;
    }
}

void SpeichernUndBeenden(Spiel& s) {
    if (SpeichernPruefen(s)) return;
    // Reached only after a successful save, where SpeichereST has set s.snap; the end flag then
    // ends the game.
    if (s.snap) s.snap->beenden = true;
}

// Starts a fresh game from the file's settings with NeuesSpiel, then overlays the snapshot, the
// history, the fleets and the army on it; everything copied after NeuesSpiel would otherwise be
// reset.
void UebernimmST(Spiel& s, const Lesung& l, const std::string& ordner, const std::string& name) {
    const Schnappschuss& snap = l.snap;
    Einrichtung e;
    e.anzahl = snap.Anzahl;
    // The computer rulers of the side file; a game needs a person, so a list
    // without one among the players is not taken.
    bool mensch = false;
    // Only the first Anzahl players count. Example: with Anzahl 2 and both marked computer, mensch
    // stays false and all four slots become human with strength 0.
    for (int k = 0; k < snap.Anzahl && k < 4; ++k) mensch = mensch || !snap.computer[static_cast<std::size_t>(k)];
    for (int k = 0; k < 4; ++k) {
        const auto n = static_cast<std::size_t>(k);
        e.computer[n] = mensch && snap.computer[n];
        e.staerke[n] = mensch && snap.computer[n] ? static_cast<int>(snap.staerke[n]) : 0;
        e.namen[n] = snap.sp[n].Nam;
        e.laender[n] = snap.sp[n].Lan;
        e.mann[n] = snap.sp[n].Mann;
        e.wappen[n] = snap.sp[n].Wappen;
        e.kopf[n] = snap.sp[n].KopfBild;
    }
    e.erleichterung = snap.Erleichterung;
    e.profi = snap.Profi;
    e.endlos = snap.Endlos;
    e.gegnerAktiv = snap.OeAktiv;
    e.hilfe = snap.HilfeAn;
    NeuesSpiel(s, e);

    s.snap = std::make_shared<Schnappschuss>(snap);
    s.g.Geladen = true;
    s.z.Jahr = snap.Jahr;
    // Years count from 1399 here: the year 1400 gives j = 1.
    s.z.j = static_cast<Integer>(snap.Jahr - 1399);
    // The file was written at the start of a turn, after that turn's shift of
    // the history (past the 80th year); shifting again would lose a year.
    s.z.Verschoben = true;
    s.g.OeAktiv = snap.OeAktiv;
    s.g.CheatsAn = snap.CheatsAn;
    // 81 entries per history array, years 0 to 80.
    for (int y = 0; y <= 80; ++y) {
        const auto Y = static_cast<std::size_t>(y);
        s.h.H_Vol[Y] = l.h.H_Vol[Y]; s.h.H_Bod[Y] = l.h.H_Bod[Y]; s.h.H_Geb[Y] = l.h.H_Geb[Y];
        s.h.H_Gel[Y] = l.h.H_Gel[Y]; s.h.H_Mil[Y] = l.h.H_Mil[Y]; s.h.H_AL[Y] = l.h.H_AL[Y];
        s.h.H_AWert[Y] = l.h.H_AWert[Y]; s.h.H_Pkt[Y] = l.h.H_Pkt[Y]; s.h.H_Aus[Y] = l.h.H_Aus[Y];
        s.h.H_Ein[Y] = l.h.H_Ein[Y];
    }
    for (int k = 0; k < 4; ++k) {
        Person& p = s.rec(k);
        const Person& q = snap.sp[static_cast<std::size_t>(k)];
        // Fleets and army are copied only when their sections were read; otherwise the values
        // NeuesSpiel set up stay.
        if (l.flotteGelesen) {
            FlotteKopieren(p, q);
        }
        if (snap.armeeGelesen) {
            p.Moral = q.Moral;
            p.Sold = q.Sold;
        }
    }
    // A game taken from the autosaves sends the next load dialog to the
    // savegames again.
    if (!IstAutosaveOrdner(ordner)) Schreibe(s, opt::LastLoadPath, ordner);
    // Players whose end_Sp is set do not count as active.
    int tote = 0;
    for (int k = 0; k < snap.Anzahl; ++k)
        if (snap.sp[static_cast<std::size_t>(k)].end_Sp) ++tote;
    s.g.Aktive = static_cast<Integer>(snap.Anzahl - tote);
    s.Box(LadeText(snap, name), LadeTitel(snap));
}

Ladeergebnis LadST(Spiel& s, const std::string& ordner, const std::string& name, bool mitDatei) {
    Ladeergebnis e;
    // The pattern still in the name box means no file was clicked.
    if (name == kMuster) {
        s.Box("Sie müssen erst einen Spielstand auswählen!", "HALLO");
        e.titel = "HALLO";
        e.text = "Sie müssen erst einen Spielstand auswählen!";
        return e;
    }
    if (s.ui) s.ui->SpieleSound("valdor2.wav", 0);
    const std::string pfad = Pfad(ordner, name);

    Lesung l;
    const auto inhalt = SpielstandLesen(Q(pfad));
    // A file that cannot be opened is reported like an unreadable one.
    if (!inhalt) {
        l.fehler = Ablehnung::Unlesbar;
    } else if (inhalt->zuGross) {
        // Too large for a savegame: judged by its first line, else by its length.
        l = LiesSpielstand(inhalt->bytes);
        // Only the first line of an oversized file is read, so apart from a too-long first line
        // (Defekt) it is refused as Laenge.
        if (l.fehler != Ablehnung::Defekt) l.fehler = Ablehnung::Laenge;
    } else {
        l = LiesSpielstand(inhalt->bytes);
        // The side file is applied only to a reading that succeeded, with the file's bytes passed
        // so it can be matched to them.
        if (l.fehler == Ablehnung::Keine)
            if (const auto zusatz = ZusatzLesen(Q(pfad))) ZusatzUebernehmen(l.snap, *zusatz, inhalt->bytes);
    }

    if (l.fehler != Ablehnung::Keine) {
        const Ablehnungsmeldung m = Meldung(l.fehler);
        s.Box(m.text, m.titel);
        if (!m.log.empty()) s.MainLog(m.log);
        e.titel = m.titel;
        e.text = m.text;
        // A differing check value, an unusable value or a load begun with mitDatei ends the game;
        // other refusals leave the dialog open for another choice.
        const bool endet = l.fehler == Ablehnung::Pruefwert || l.fehler == Ablehnung::Unerwartet;
        e.ausgang = endet || mitDatei ? Ladeausgang::Beenden : Ladeausgang::Abgelehnt;
        // An unreadable file resets the list to the default savegame folder and then closes the
        // dialog.
        if (l.fehler == Ablehnung::Unlesbar) {
            if (Bildschirm* b = Spielstanddialog(s)) {
                b->setText("txtDatei", kMuster);
                ListeFuellen(*b, S(SpielstandOrdner()));
            }
            SpielstanddialogSchliessen(s);
        }
        if (endet) SpielstanddialogSchliessen(s);
        return e;
    }
    try {
        // An exception may come after NeuesSpiel has already replaced the game, so the outcome is
        // Beenden and not a refusal.
        UebernimmST(s, l, ordner, name);
    } catch (const std::exception&) {
        const Ablehnungsmeldung m = Meldung(Ablehnung::Unerwartet);
        s.Box(m.text, m.titel);
        s.MainLog(m.log);
        e.titel = m.titel;
        e.text = m.text;
        e.ausgang = Ladeausgang::Beenden;
        return e;
    }
    e.ausgang = Ladeausgang::Geladen;
    return e;
}

Ladeergebnis SpielstandLaden(Spiel& s, const std::string& pfad, bool mitDatei) {
    // The path is split into its absolute folder and file name so the common path through LadST
    // applies.
    const QFileInfo f(Q(pfad));
    return LadST(s, S(f.absolutePath()), S(f.fileName()), mitDatei);
}

}  // namespace valdor
