#include "engine/Szenario.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <memory>
#include <set>
#include <vector>

#include "core/Einstellungen.h"
#include "core/Zufall.h"
#include "engine/Felder.h"
#include "engine/Netzlauf.h"
#include "engine/Szenariopruefung.h"
#include "events/Spielende.h"
#include "engine/Motordialog.h"
#include "engine/Endbericht.h"
#include "engine/Herrscherschritte.h"
#include "herrscher/Herrscherdialog.h"
#include "herrscher/Herrscherlauf.h"
#include "engine/Schalenstapel.h"
#include "persistence/Dateien.h"
#include "persistence/Rekorddateien.h"
#include "model/Spiel.h"
#include "records/Rekorde.h"
#include "persistence/SpielstandDatei.h"
#include "persistence/SpielstandDialog.h"
#include "persistence/Pfade.h"
#include "turn/Hauptmenue.h"
#include "turn/Tipps.h"
#include "turn/Anfang.h"
#include "turn/Schweben.h"
#include "turn/Steuerung.h"
#include "turn/Zugablauf.h"

namespace valdor::engine {

namespace {

std::string s(const QString& q) { return q.toStdString(); }

#ifndef VALDOR_VERSION
#define VALDOR_VERSION "2.0.0"
#endif

// The game's journals go into the run's log.
class Motorlog : public Logbuch {
public:
    explicit Motorlog(Protokoll& p) : p_(p) {}
    void MainLog(const std::string& zeile) override { p_.schreibe({{"main_log", QString::fromStdString(zeile)}}); }
    void RunLog(const std::string& zeile) override { p_.schreibe({{"run_log", QString::fromStdString(zeile)}}); }

private:
    Protokoll& p_;
};

// The record list files of the user folder, as the game reads and writes
// them; their log lines go to the run's log, and a record carries the
// engine's fixed date so that a run repeats.
class Motorrekorddateien : public Rekorddateien {
public:
    explicit Motorrekorddateien(engine::Protokoll& p) : p_(p) {}
    void Protokoll(const std::string& zeile) override {
        p_.schreibe({{"main_log", QString::fromStdString(zeile)}});
    }
    std::string Heute() override { return "01.01.00"; }

private:
    engine::Protokoll& p_;
};

class Lauf {
public:
    Lauf(QJsonObject sz, const Fenstertafel& ersatz) : sz_(std::move(sz)), tafel_(Fenstertabelle()) {
        for (const auto& [name, fabrik] : ersatz) tafel_[name] = fabrik;
    }

    QJsonObject ausfuehren();
    int schritt() const { return p_.schritt; }
    std::uint64_t zuege() const { return zufall_.drawsMade(); }

private:
    void pruefen();
    void dienste();
    void neuesSpiel();
    // A network game: frmNetz, the setup's own row, the start.
    void netzSpiel();
    // The main menu's steps; false when the run ends there without a game.
    bool menue();
    // Runs steps on the top shell window (the menu, the short help), logged
    // as `name` n; danach runs after each with the step's error prefix and may
    // end the list with an error.
    void unterschritte(const QJsonArray& schritte, const char* name, const char* logName,
                       const std::function<void(qsizetype, const std::string&)>& danach = {});
    void laden();
    void speichern(const std::string& name);
    void setze(const QJsonObject& werte, bool imSchritt);
    void schritt(const QJsonObject& st);
    void klick(const std::string& name, const QJsonObject& st);
    void schwebe(const std::string& name);
    void timerAblaufen();
    // The computer rulers' turns up to the next person's turn, each click
    // logged as {"bot": slot, "click": name}.
    void herrscherSpielen();
    // Logs the end of the game once, when it has ended.
    void spielende();
    QJsonObject zustand();
    // The output of a run that ends without a game.
    QJsonObject ohneSpiel(const QJsonArray& schritte);

    QJsonObject sz_;
    Fenstertafel tafel_;
    Protokoll p_;
    Motordialog ui_{p_};
    Motorlog log_{p_};
    Speichereinstellungen cfg_;
    // The record lists in memory, each starting as the default list; with
    // "record_files" the files of the user folder instead.
    Rekordspeicher rekorde_;
    std::unique_ptr<Rekordablage> rekordDateien_;
    Zufall zufall_;
    Spiel s_;
    // The computer rulers and the port that answers for them in their turns.
    herrscher::Herrscherlauf herrscher_{s_};
    herrscher::Herrscherdialog herrscherDialog_{herrscher_, ui_};
    bool mitSeed_ = false;
    bool endeProtokolliert_ = false;
    // The shell's windows: the main menu and what it opens, the short help.
    Schalendienste dienste_;
    std::unique_ptr<Schalenstapel> stapel_;
    // The menu as it was left when the run ended there (no game).
    std::unique_ptr<Bildschirm> menueSchirm_;
    std::uint64_t seed_ = 0;
    // The network game, when the scenario has "net".
    std::unique_ptr<Netzlauf> netz_;
    // The log entry of the computer ruler's running click (its "enter").
    long botEintrag_ = -1;
};

// A control the player cannot use cannot be used by the scenario either.
void Bedienbar(const Anfang& a, const std::string& name) {
    const auto it = a.screen().ctl.find(name);
    if (it == a.screen().ctl.end()) return;
    if (!it->second.sichtbar || !it->second.aktiv)
        throw SzenarioFehler("cannot use \"" + name + "\" on the setup screen: control is " +
                             (it->second.sichtbar ? "disabled" : "hidden"));
}

void Lauf::pruefen() {
    nurBekannte(sz_,
                {"new_game", "load", "menu", "rnd", "seed", "set", "steps", "answers", "settings", "log_draws",
                 "record_files", "net"},
                "");
    (void)schalter(sz_, "record_files", "");
    if (sz_.contains("net")) {
        (void)NetzvorgabeLesen(sz_.value("net"));
        if (sz_.contains("load")) throw SzenarioFehler("a network game begins with \"new_game\", not with \"load\"");
        if (sz_.value("new_game").toObject().contains("players"))
            throw SzenarioFehler("a network game has no new_game.players: the players are the computers connected");
    }
    if (sz_.contains("menu")) unterschritteListe(sz_.value("menu"), "menu step", "\"menu\"");
    if (sz_.contains("load")) {
        if (sz_.contains("new_game")) throw SzenarioFehler("give either \"new_game\" or \"load\", not both");
        if (!sz_.value("load").isString() || sz_.value("load").toString().isEmpty())
            throw SzenarioFehler("\"load\" must name a savegame, got " + JsonTyp(sz_.value("load")));
    } else if (sz_.contains("menu") && !sz_.contains("new_game")) {
        // The menu decides; Image5 then asks for "new_game".
    } else if (!sz_.value("new_game").isObject()) {
        throw SzenarioFehler(sz_.contains("new_game") ? "\"new_game\" must be an object"
                                                      : "missing \"new_game\"");
    }
    if (sz_.contains("set") && !sz_.value("set").isObject()) throw SzenarioFehler("\"set\" must be an object");
    const QJsonArray schritte = liste(sz_, "steps", "");
    for (qsizetype k = 0; k < schritte.size(); ++k) {
        p_.schritt = static_cast<int>(k);
        schrittPruefen(schritte[k]);
    }
    p_.schritt = -1;
}

void Lauf::dienste() {
    const QJsonValue seed = sz_.value("seed");
    if (!seed.isUndefined()) {
        if (!ganzeZahl(seed, 0, kGanzMax)) throw SzenarioFehler("\"seed\" must be a whole number 0..2^53");
        seed_ = static_cast<std::uint64_t>(seed.toDouble());
        mitSeed_ = true;
    }
    const QJsonArray rnd = liste(sz_, "rnd", "");
    std::vector<double> werte;
    for (qsizetype k = 0; k < rnd.size(); ++k) {
        const QJsonValue v = rnd[k];
        if (!v.isDouble() || v.toDouble() < 0 || v.toDouble() >= 1)
            throw SzenarioFehler("rnd[" + std::to_string(k) + "] must be a number in [0, 1)");
        werte.push_back(v.toDouble());
    }
    if (!mitSeed_ && !sz_.contains("rnd")) {
        // Seeded from the clock, but with a seed the output reports, so the
        // run can be repeated.
        seed_ = static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()) &
                ((std::uint64_t{1} << 53) - 1);
        mitSeed_ = true;
    }
    if (mitSeed_) zufall_.seed(seed_);
    else zufall_.clearSeed();
    zufall_.script(std::move(werte));

    if (schalter(sz_, "log_draws", "")) {
        zufall_.setObserver([this](double r) { p_.schreibe({{"draw", r}}); });
    }

    for (const QJsonValue a : liste(sz_, "answers", "")) {
        if (!a.isBool() && !a.isString())
            throw SzenarioFehler("\"answers\" must hold true, false or a button's name, got " + JsonTyp(a));
        p_.antworten.push_back(a);
    }

    const QJsonValue cfg = sz_.value("settings");
    if (!cfg.isUndefined() && !cfg.isObject()) throw SzenarioFehler("\"settings\" must be an object");
    const QJsonObject werteCfg = cfg.toObject();
    for (auto it = werteCfg.begin(); it != werteCfg.end(); ++it) {
        if (!opt::Suche(s(it.key()))) throw SzenarioFehler("settings." + s(it.key()) + " is not a setting of the game");
        if (!it.value().isString())
            throw SzenarioFehler("settings." + s(it.key()) + " must be a text (settings are stored as text), got " +
                                 JsonTyp(it.value()));
        cfg_.werte[s(it.key())] = s(it.value().toString());
    }

    s_.ui = &herrscherDialog_;
    ui_.setSpiel(&s_);
    // A computer ruler's boxes and windows are logged as everyone's; its
    // questions carry its own answer, its number entries its own amount.
    herrscherDialog_.durchreichen = true;
    herrscherDialog_.frage = [this](const std::string& text, const std::string& title, bool ja) {
        p_.letzterTitel = title;
        p_.letzterText = text;
        p_.schreibe({{"box", QJsonObject{{"title", QString::fromStdString(title)},
                                         {"text", QString::fromStdString(text)},
                                         {"question", true},
                                         {"answer", ja}}}});
    };
    herrscherDialog_.eingabe = [this](long long betrag) {
        p_.eingabe = betrag < 0 ? QJsonValue() : QJsonValue(static_cast<double>(betrag));
        p_.eingabeBenutzt = false;
        if (botEintrag_ >= 0 && betrag >= 0)
            p_.eintraege[static_cast<std::size_t>(botEintrag_)].insert("enter", static_cast<double>(betrag));
    };
    herrscher_.setMitteilungen(&ui_);
    p_.zustand = [this] { return zustand(); };
    s_.zufall = &zufall_;
    s_.cfg = &cfg_;
    if (schalter(sz_, "record_files", "")) {
        rekordDateien_ = std::make_unique<Motorrekorddateien>(p_);
        s_.rekorde = rekordDateien_.get();
    } else {
        for (int liste = 0; liste < REKORD_LISTEN; ++liste) rekorde_.dateien[liste] = ListeSchreiben(StandardListe());
        s_.rekorde = &rekorde_;
    }

    // The browser: the address is logged, and it always opens.
    auto browser = [this](const std::string& adresse) {
        p_.schreibe({{"browser", QString::fromStdString(adresse)}});
        return true;
    };
    s_.browser = browser;
    // The help pages' folder when "Inst_Path" was never written.
    s_.hilfeStandard = InstPfadStandard().toStdString();
    s_.log = &log_;
    dienste_.ui = &ui_;
    dienste_.cfg = &cfg_;
    dienste_.zufall = &zufall_;
    dienste_.browser = browser;
    dienste_.textdatei = [](const std::string& name, std::vector<std::string>& zeilen) {
        return TextdateiLesen(ProgrammOrdner() + QLatin1Char('/') + QString::fromStdString(name), zeilen);
    };
    dienste_.vorhanden = [](const std::string& name) {
        return QFileInfo::exists(ProgrammOrdner() + QLatin1Char('/') + QString::fromStdString(name));
    };
    stapel_ = std::make_unique<Schalenstapel>(p_, dienste_, VALDOR_VERSION, tafel_);

    // Savegames: the dialog's buttons and the save after the snapshot; no
    // autosave.
    SpielstandEinrichten(s_, false);
}

// A savegame in the user folder's savegames/ by name (".v2s" may be left
// out), or a path to a .v2s file; loaded as the start with a file loads it.
void Lauf::laden() {
    const QString name = sz_.value("load").toString();
    QString pfad = name;
    if (!name.contains(QLatin1Char('/'))) {
        pfad = SpielstandOrdner() + QLatin1Char('/') + name;
        if (!name.endsWith(QStringLiteral(".v2s"))) pfad += QStringLiteral(".v2s");
    }
    const Ladeergebnis e = SpielstandLaden(s_, s(pfad), true);
    if (e.ausgang != Ladeausgang::Geladen) {
        std::string text = e.text;
        for (std::size_t pos; (pos = text.find("\r\n")) != std::string::npos;) text.replace(pos, 2, " / ");
        throw SzenarioFehler("the savegame \"" + s(name) + "\" was refused: \"" + e.titel + "\": " + text);
    }
    // The savegame's side file holds the draws the game would have had; a
    // seed or a list of draws of the scenario wins over it.
    if (s_.snap) {
        if (sz_.contains("seed") || sz_.contains("rnd")) s_.snap->zufall.clear();
        else if (!s_.snap->zufall.empty()) mitSeed_ = false;
    }
    setze(sz_.value("set").toObject(), false);
    HauptschirmOeffnen(s_);
    timerAblaufen();
}

// Pressing the save button (which closes the turn; the dialog opens at the
// next round's start), typing the name and pressing the dialog's save button.
// A dialog still open from a refused name takes the new name directly.
void Lauf::speichern(const std::string& name) {
    if (!Spielstanddialog(s_)) {
        const Steuerung::Ergebnis e = SteuerungVon(s_).pruefe(s_, "cmdSpeichern8");
        if (e != Steuerung::Ergebnis::Ok)
            throw SzenarioFehler("cannot save: \"cmdSpeichern8\": " + Steuerung::text(e));
        SteuerungVon(s_).klick(s_, "cmdSpeichern8");
        timerAblaufen();
        // The computer rulers after the person play their turns; the dialog
        // opens when the next round begins.
        herrscherSpielen();
        if (!Spielstanddialog(s_)) return;  // the game ended with this turn
    }
    NameEingeben(s_, name);
    SteuerungVon(s_).klick(s_, "Command2");
    timerAblaufen();
}

// The setup screen filled as a player fills it, top to bottom: the player
// count, then row by row name, sex and land, the difficulty, the three check
// buttons; then the start button, pressed again after a refusal as a player
// would after reading the message, three presses in all.
void Lauf::neuesSpiel() {
    const QJsonObject ng = sz_.value("new_game").toObject();
    const std::string wo = "new_game.";
    nurBekannte(ng,
                {"players", "names", "lands", "male", "computer", "strength", "difficulty", "endless", "rival_active",
                 "help", "short_help"},
                " in new_game");
    if (ng.contains("short_help")) unterschritteListe(ng.value("short_help"), "short_help step", "new_game.short_help");
    if (!ng.contains("players")) throw SzenarioFehler("missing new_game.players");
    const int anzahl = zahl(ng, "players", 1, 4, 1, wo);
    const int stufe = zahl(ng, "difficulty", 0, 5, 2, wo);
    const bool endlos = schalter(ng, "endless", wo), gegner = schalter(ng, "rival_active", wo),
               hilfe = schalter(ng, "help", wo);
    enum class Art { Text, Schalter, Staerke };
    auto zeilen = [&](const char* key, Art art) {
        const QJsonArray a = liste(ng, key, wo);
        if (ng.contains(key) && a.size() != anzahl)
            throw SzenarioFehler(wo + key + " must have one entry per player (" + std::to_string(anzahl) + "), got " +
                                 std::to_string(a.size()));
        for (qsizetype k = 0; k < a.size(); ++k) {
            // A text may be null: the row keeps what the screen filled in
            // (a computer ruler's name and land).
            const bool gut = art == Art::Text       ? a[k].isString() || a[k].isNull()
                             : art == Art::Schalter ? a[k].isBool()
                                                    : ganzeZahl(a[k], 0, 3);
            if (!gut)
                throw SzenarioFehler(wo + key + "[" + std::to_string(k) + "] must be " +
                                     (art == Art::Text       ? "a text or null"
                                      : art == Art::Schalter ? "true or false"
                                                             : "a whole number 0..3") +
                                     ", got " + JsonTyp(a[k]));
        }
        return a;
    };
    const QJsonArray namen = zeilen("names", Art::Text), laender = zeilen("lands", Art::Text),
                     mann = zeilen("male", Art::Schalter), computer = zeilen("computer", Art::Schalter),
                     staerke = zeilen("strength", Art::Staerke);
    // A computer ruler plays at 1..3 ("Leicht".."Schwer"), or presses only
    // WEITER at 0; a person's row has none.
    for (qsizetype k = 0; k < staerke.size(); ++k) {
        const bool comp = k < computer.size() && computer[k].toBool();
        const int st = staerke[k].toInt();
        if (!comp && st != 0)
            throw SzenarioFehler(wo + "strength[" + std::to_string(k) + "] must be 0 for a person, got " +
                                 std::to_string(st));
    }

    Anfang a(ui_, &cfg_);
    std::array<bool, 4> staerkeNull{};
    // A control the player cannot use cannot be used by the scenario either.
    auto bedienbar = [&](const std::string& name) {
        const auto it = a.screen().ctl.find(name);
        if (it == a.screen().ctl.end()) return;
        if (!it->second.sichtbar || !it->second.aktiv)
            throw SzenarioFehler("cannot use \"" + name + "\" on the setup screen: control is " +
                                 (it->second.sichtbar ? "disabled" : "hidden"));
    };
    // The short help and the windows it opens; they close when the game begins.
    a.hilfeZeigen = [this] { stapel_->Oeffnen("frmHilfe"); };
    a.fensterSchliessen = [this] { stapel_->AllesSchliessen(); };
    if (ng.contains("short_help")) {
        bedienbar("Command2");
        a.HilfeNoetigKlick();
        stapel_->TimerAblaufen();
        unterschritte(ng.value("short_help").toArray(), "short_help step", "short_help_step");
    }
    const std::string n = std::to_string(anzahl);
    bedienbar("Option" + n);
    a.SpielerZahl(anzahl);
    for (int r = 1; r <= anzahl; ++r) {
        const auto k = static_cast<qsizetype>(r - 1);
        const std::string zeile = std::to_string(r);
        if (!computer.isEmpty() && computer[k].toBool()) {
            bedienbar("Art" + zeile);
            a.ArtWaehlen(r, true);
            // Strength 0 is not on the screen: the engine's baseline ruler.
            const int st = staerke.isEmpty() ? 2 : staerke[k].toInt();
            if (st > 0) a.StaerkeWaehlen(r, st);
            else staerkeNull[static_cast<std::size_t>(r - 1)] = true;
        }
        if (!namen.isEmpty() && !namen[k].isNull()) {
            bedienbar("Text" + zeile);
            a.NameKlick(r);
            a.NameGesetzt(r, s(namen[k].toString()));
        }
        if (!mann.isEmpty()) {
            const bool m = mann[k].toBool();
            bedienbar("MW1(" + std::to_string(m ? 2 * r - 2 : 2 * r - 1) + ")");
            a.Geschlecht(r, m);
        }
        if (!laender.isEmpty() && !laender[k].isNull()) {
            bedienbar("Combo" + zeile);
            a.LandWaehlen(r, s(laender[k].toString()));
        }
    }
    if (ng.contains("difficulty")) {
        bedienbar("Slider1");
        a.SchiebeRegler(stufe);
    }
    if (endlos) {
        bedienbar("chkENDLOS");
        a.EndlosKlick();
    }
    if (gegner) {
        bedienbar("chkGegner");
        a.GegnerKlick();
    }
    if (hilfe) {
        bedienbar("Option5");
        a.HilfeKlick();
    }

    constexpr int kStarts = 3;
    bool begonnen = false;
    for (int druck = 0; druck < kStarts && !begonnen; ++druck) {
        bedienbar("cmdWeiter");
        begonnen = a.StartKlick() == Anfang::Ergebnis::Begonnen;
    }
    if (!begonnen) {
        std::string text = p_.letzterText;
        for (std::size_t pos; (pos = text.find("\r\n")) != std::string::npos;) text.replace(pos, 2, " / ");
        throw SzenarioFehler("the game did not start after " + std::to_string(kStarts) +
                             " presses of the start button; last message \"" + p_.letzterTitel + "\": " + text);
    }

    Einrichtung e = a.einrichtung();
    for (std::size_t k = 0; k < 4; ++k)
        if (staerkeNull[k]) e.staerke[k] = 0;
    NeuesSpiel(s_, e);
    setze(sz_.value("set").toObject(), false);
    HauptschirmOeffnen(s_);
    timerAblaufen();
}

void Lauf::netzSpiel() {
    const QJsonObject ng = sz_.value("new_game").toObject();
    const std::string wo = "new_game.";
    nurBekannte(ng, {"names", "lands", "male", "difficulty", "endless", "rival_active", "help"}, " in new_game");
    auto eine = [&](const char* key, bool text) -> QJsonValue {
        const QJsonArray a = liste(ng, key, wo);
        if (!ng.contains(key)) return QJsonValue();
        if (a.size() != 1)
            throw SzenarioFehler(wo + key + " must have one entry (this computer's player), got " +
                                 std::to_string(a.size()));
        if (text ? !a[0].isString() : !a[0].isBool())
            throw SzenarioFehler(wo + key + "[0] must be " + (text ? "a text" : "true or false") + ", got " +
                                 JsonTyp(a[0]));
        return a[0];
    };
    const QJsonValue name = eine("names", true), land = eine("lands", true), mann = eine("male", false);
    const int stufe = zahl(ng, "difficulty", 0, 5, 2, wo);
    const bool endlos = schalter(ng, "endless", wo), gegner = schalter(ng, "rival_active", wo),
               hilfe = schalter(ng, "help", wo);

    netz_ = std::make_unique<Netzlauf>(NetzvorgabeLesen(sz_.value("net")), p_, dienste_, log_, VALDOR_VERSION);
    netz_->Verbinden();
    const Einrichtung e = netz_->Einrichten([&](Anfang& a) {
        const int r = a.eigeneZeile();
        const std::string zeile = std::to_string(r);
        if (!name.isUndefined()) {
            Bedienbar(a, "Text" + zeile);
            a.NameKlick(r);
            a.NameGesetzt(r, s(name.toString()));
        }
        if (!mann.isUndefined()) {
            const bool m = mann.toBool();
            Bedienbar(a, "MW1(" + std::to_string(m ? 2 * r - 2 : 2 * r - 1) + ")");
            a.Geschlecht(r, m);
        }
        if (!land.isUndefined()) {
            Bedienbar(a, "Combo" + zeile);
            a.LandWaehlen(r, s(land.toString()));
        }
        if (ng.contains("difficulty")) {
            Bedienbar(a, "Slider1");
            a.SchiebeRegler(stufe);
        }
        if (endlos) {
            Bedienbar(a, "chkENDLOS");
            a.EndlosKlick();
        }
        if (gegner) {
            Bedienbar(a, "chkGegner");
            a.GegnerKlick();
        }
        if (hilfe) {
            Bedienbar(a, "Option5");
            a.HilfeKlick();
        }
    });
    NeuesSpiel(s_, e);
    netz_->SpielAnbinden(s_);
    setze(sz_.value("set").toObject(), false);
    HauptschirmOeffnen(s_);
    timerAblaufen();
}

void Lauf::unterschritte(const QJsonArray& schritte, const char* name, const char* logName,
                         const std::function<void(qsizetype, const std::string&)>& danach) {
    p_.unterName = logName;
    for (qsizetype k = 0; k < schritte.size(); ++k) {
        const QJsonObject st = schritte[k].toObject();
        p_.unterSchritt = static_cast<int>(k);
        try {
            if (st.contains("dump")) {
                p_.schreibe({{"dump", st.value("dump")}, {"state", zustand()}});
            } else {
                stapel_->Klick(s(st.value("click").toString()), st.value("value").toInt(0));
            }
        } catch (const SzenarioFehler& e) {
            throw SzenarioFehler(std::string(name) + " " + std::to_string(k) + ": " + e.what());
        }
        if (danach) danach(k, std::string(name) + " " + std::to_string(k) + ": ");
    }
    p_.unterSchritt = -1;
}

// The main menu as a plain start opens it: no argument, no debug, no crash
// message. Its timers run first (the tip of the day), then the menu steps.
// Image5 and Image3 leave it for a game, Image10 ends the run.
bool Lauf::menue() {
    enum class Wahl { Keine, Neu, Laden, Netz, Ende };
    Wahl wahl = Wahl::Keine;
    int verlassen = -1;
    // Kept here too: the run may end on the menu after it closed.
    auto m = std::make_shared<Hauptmenue>(dienste_);
    Hauptmenue* menue = m.get();
    menue->neuesSpiel = [&] { wahl = Wahl::Neu; };
    menue->laden = [&] { wahl = Wahl::Laden; };
    menue->netzwerk = [&] { wahl = Wahl::Netz; };
    menue->optionen = [this] { stapel_->Oeffnen("frmOptions"); };
    menue->info = [this] { stapel_->Oeffnen("frmInfo"); };
    menue->tipps = [this] { stapel_->Oeffnen("frmTip"); };
    menue->beendenProzedur = [this] {
        cfg_.Schreibe(opt::Ende, "1");
        for (const char* zeile : {"- exit game -", "-------------"}) log_.MainLog(zeile);
    };
    menue->programmEnde = [&] { wahl = Wahl::Ende; };
    menue->hintergrundSchalten = [this](bool an) { p_.schreibe({{"background_window", an}}); };
    menue->Laden(VALDOR_VERSION, false, false, false);
    stapel_->menue = menue;
    stapel_->Hinlegen(m);
    stapel_->TimerAblaufen();

    const QJsonArray schritte = sz_.value("menu").toArray();
    unterschritte(schritte, "menu step", "menu_step", [&](qsizetype k, const std::string& wo) {
        if (wahl == Wahl::Keine) return;
        if (verlassen < 0) verlassen = static_cast<int>(k);
        if (wahl == Wahl::Neu && !sz_.contains("new_game"))
            throw SzenarioFehler(wo + "\"Image5\" starts a new game, but the scenario has no \"new_game\"");
        if (wahl == Wahl::Laden && !sz_.contains("load"))
            throw SzenarioFehler(wo + "\"Image3\" loads a game: name the savegame in the top-level \"load\"");
        if (wahl == Wahl::Netz && !sz_.contains("net"))
            throw SzenarioFehler(wo + "\"Image7\" opens the network game: give the top-level \"net\"");
        if (wahl != Wahl::Netz && sz_.contains("net"))
            throw SzenarioFehler(wo + "a network game is opened with \"Image7\"");
        if (k + 1 < schritte.size())
            throw SzenarioFehler("menu step " + std::to_string(k + 1) + ": the menu was already left at menu step " +
                                 std::to_string(verlassen));
    });

    if (wahl == Wahl::Neu || wahl == Wahl::Laden || wahl == Wahl::Netz) {
        // The menu is only hidden behind the game: it is not logged as closed.
        // The setup screen's short help gets a stack of its own.
        stapel_ = std::make_unique<Schalenstapel>(p_, dienste_, VALDOR_VERSION, tafel_);
        return true;
    }
    menueSchirm_ = std::make_unique<Bildschirm>(menue->screen());
    if (wahl == Wahl::Ende) return false;
    if (sz_.contains("new_game") || sz_.contains("load") || !sz_.value("steps").toArray().isEmpty())
        throw SzenarioFehler("the menu steps end on the menu: click \"Image5\" (new game), \"Image3\" (load) or "
                             "\"Image10\" (quit)");
    return false;
}

void Lauf::setze(const QJsonObject& werte, bool imSchritt) {
    for (auto it = werte.begin(); it != werte.end(); ++it) {
        const std::string fehler = Setze(s_, s(it.key()), it.value(), imSchritt);
        if (!fehler.empty()) throw SzenarioFehler("set: " + fehler);
    }
    const std::string widerspruch = Widerspruch(s_);
    if (!widerspruch.empty()) throw SzenarioFehler("set: " + widerspruch);
}

// The main screen's timers and those of the window the player opened over it
// (the statistics' reveal), until all of them have stopped.
void Lauf::timerAblaufen() { TimerAblaufen(s_); }

void Lauf::klick(const std::string& name, const QJsonObject& st) {
    const Steuerung& steuerung = SteuerungVon(s_);
    const Steuerung::Ergebnis e = steuerung.pruefe(s_, name);
    if (e == Steuerung::Ergebnis::Unbekannt) throw SzenarioFehler("unknown control \"" + name + "\"");
    if (e != Steuerung::Ergebnis::Ok)
        throw SzenarioFehler("cannot click \"" + name + "\": " + Steuerung::text(e));
    p_.eingabe.reset();
    p_.eingabeBenutzt = false;
    if (st.contains("enter")) p_.eingabe = st.value("enter");
    p_.fensterSchritte.clear();
    const QJsonObject fenster = st.value("windows").toObject();
    for (auto it = fenster.begin(); it != fenster.end(); ++it) p_.fensterSchritte[s(it.key())] = it.value().toArray();
    steuerung.klick(s_, name);
    if (p_.eingabe && !p_.eingabeBenutzt)
        throw SzenarioFehler("\"enter\" given, but clicking \"" + name + "\" opened no number-entry dialog");
    p_.eingabe.reset();
    if (!p_.fensterSchritte.empty())
        throw SzenarioFehler("\"windows\" names \"" + p_.fensterSchritte.begin()->first + "\", but clicking \"" + name +
                             "\" opened no such window");
    timerAblaufen();
}

void Lauf::schwebe(const std::string& name) {
    const Steuerung::Ergebnis e = Schweben(s_, name);
    if (e == Steuerung::Ergebnis::Unbekannt) throw SzenarioFehler("unknown control \"" + name + "\"");
    if (e != Steuerung::Ergebnis::Ok) throw SzenarioFehler("cannot hover \"" + name + "\": " + Steuerung::text(e));
    timerAblaufen();
}

void Lauf::schritt(const QJsonObject& st) {
    if (st.contains("click")) {
        klick(s(st.value("click").toString()), st);
    } else if (st.contains("hover")) {
        schwebe(s(st.value("hover").toString()));
    } else if (st.contains("set")) {
        setze(st.value("set").toObject(), true);
    } else if (st.contains("save")) {
        speichern(s(st.value("save").toString()));
    } else if (st.contains("chat")) {
        if (!netz_) throw SzenarioFehler("\"chat\" needs a network game (\"net\")");
        netz_->Chat(s(st.value("chat").toString()));
    } else if (st.contains("dump")) {
        p_.schreibe({{"dump", st.value("dump")}, {"state", zustand()}});
    }
}

void Lauf::herrscherSpielen() {
    HerrscherSpielen(
        s_, herrscher_,
        [this](int slot, const herrscher::Zug& z) {
            p_.eingabe.reset();
            p_.eingabeBenutzt = false;
            botEintrag_ = static_cast<long>(p_.schreibe({{"bot", slot}, {"click", QString::fromStdString(z.klick)}}));
        },
        [this] {
            botEintrag_ = -1;
            p_.eingabe.reset();
            if (s_.ende.SpielVorbei) spielende();
            return true;
        });
}

void Lauf::spielende() {
    if (endeProtokolliert_) return;
    endeProtokolliert_ = true;
    p_.schreibe({{"game_over", Spielendebericht(s_)}});
}

QJsonObject Lauf::zustand() {
    QJsonObject z = Zustand(s_);
    // Before the game the top shell window is the screen; a run that ended
    // in the menu shows the menu as it was left.
    if (stapel_ && !stapel_->leer()) z.insert("screen", SchirmAlsJson(stapel_->oben()->screen()));
    else if (menueSchirm_) z.insert("screen", SchirmAlsJson(*menueSchirm_));
    QJsonObject cfg;
    for (const auto& [k, v] : cfg_.werte) cfg.insert(QString::fromStdString(k), QString::fromStdString(v));
    z.insert("settings", cfg);
    if (netz_) z.insert("net", netz_->Zustand());
    return z;
}

QJsonObject Lauf::ohneSpiel(const QJsonArray& schritte) {
    QJsonArray log;
    for (const auto& e : p_.eintraege) log.append(e);
    QJsonObject aus{{"log", log}, {"state", zustand()}, {"draws", static_cast<double>(zufall_.drawsMade())}};
    if (mitSeed_) aus.insert("seed", static_cast<double>(seed_));
    if (!schritte.isEmpty()) aus.insert("skipped_steps", static_cast<double>(schritte.size()));
    return aus;
}

QJsonObject Lauf::ausfuehren() {
    pruefen();
    dienste();
    const QJsonArray schritte = sz_.value("steps").toArray();
    qsizetype uebersprungen = -1;
    const bool spiel = !sz_.contains("menu") || menue();
    // Quit from the menu, or a run that only looks at the menu: no game.
    if (!spiel) return ohneSpiel(schritte);
    if (sz_.contains("net")) {
        try {
            netzSpiel();
        } catch (const Netzspielende&) {
            // The network game ended before the game began.
            if (!netz_ || !netz_->sitzung() || !netz_->sitzung()->spiel()) return ohneSpiel(schritte);
            netz_->Ende(s_);
        }
    } else if (sz_.contains("load")) {
        laden();
    } else {
        neuesSpiel();
    }
    herrscherSpielen();
    if (s_.ende.SpielVorbei) spielende();
    for (qsizetype k = 0; k < schritte.size(); ++k) {
        if (netz_ && !s_.ende.SpielVorbei) {
            // What arrived since the last step is handled first, as the
            // game's event loop would; an end of the game cuts in.
            p_.schritt = static_cast<int>(k);
            try {
                netz_->Nachsehen();
                if (netz_->beendet()) netz_->Ende(s_);
            } catch (const Netzspielende&) {
                netz_->Ende(s_);
            }
        }
        if (s_.ende.SpielVorbei) {
            // The game has ended (end screens and farewell shown): the
            // remaining steps have nothing left to play.
            uebersprungen = schritte.size() - k;
            break;
        }
        p_.schritt = static_cast<int>(k);
        try {
            schritt(schritte[k].toObject());
        } catch (const Netzspielende&) {
            if (!netz_) throw;
            netz_->Ende(s_);
        }
        herrscherSpielen();
        if (s_.ende.SpielVorbei) spielende();
    }
    if (netz_ && !s_.ende.SpielVorbei) {
        // The steps are used up: the host closes the game, a guest waits for its end.
        p_.schritt = static_cast<int>(schritte.size());
        netz_->Schluss(s_);
        if (s_.ende.SpielVorbei) spielende();
    }
    if (s_.ende.SpielVorbei && uebersprungen < 0) uebersprungen = 0;
    QJsonArray log;
    for (const auto& e : p_.eintraege) log.append(e);
    QJsonObject aus{{"log", log}, {"state", zustand()}, {"draws", static_cast<double>(zufall_.drawsMade())}};
    if (mitSeed_) aus.insert("seed", static_cast<double>(seed_));
    if (uebersprungen >= 0) aus.insert("skipped_steps", static_cast<double>(uebersprungen));
    return aus;
}

}  // namespace

Laufergebnis SzenarioAusfuehren(const std::string& json, bool huebsch, const Fenstertafel& fenster) {
    Laufergebnis r;
    auto fehler = [&](int code, int schritt, const std::string& text) {
        r.code = code;
        std::string zeile = text;
        // One line on standard error, whatever the message holds.
        for (char& c : zeile)
            if (c == '\n' || c == '\r') c = ' ';
        r.fehler = "step " + std::to_string(schritt) + ": " + Sichtbar(zeile);
        r.ausgabe.clear();
    };

    QJsonParseError pe;
    const QJsonDocument doc = QJsonDocument::fromJson(QByteArray::fromStdString(json), &pe);
    if (pe.error != QJsonParseError::NoError) {
        fehler(2, -1, "malformed JSON at offset " + std::to_string(pe.offset) + ": " + s(pe.errorString()));
        return r;
    }
    if (!doc.isObject()) {
        fehler(2, -1, "the scenario must be a JSON object");
        return r;
    }
    try {
        keinNul(doc.object());
    } catch (const SzenarioFehler& e) {
        fehler(2, -1, e.what());
        return r;
    }

    Lauf lauf(doc.object(), fenster);
    try {
        const QJsonObject aus = lauf.ausfuehren();
        r.ausgabe = QJsonDocument(aus).toJson(huebsch ? QJsonDocument::Indented : QJsonDocument::Compact).toStdString();
        if (r.ausgabe.empty() || r.ausgabe.back() != '\n') r.ausgabe += '\n';
    } catch (const SzenarioFehler& e) {
        fehler(2, lauf.schritt(), e.what());
    } catch (const DrawsExhausted&) {
        fehler(2, lauf.schritt(), "draws exhausted after " + std::to_string(lauf.zuege()) +
                                      " draws (give more \"rnd\" values or a \"seed\")");
    } catch (const netz::Netzzeit& e) {
        fehler(1, lauf.schritt(), e.what());
    } catch (const InternerFehler& e) {
        fehler(1, lauf.schritt(), std::string("the game failed: ") + e.what());
    } catch (const std::exception& e) {
        fehler(1, lauf.schritt(), std::string("the game failed: ") + e.what());
    }
    return r;
}

}  // namespace valdor::engine
