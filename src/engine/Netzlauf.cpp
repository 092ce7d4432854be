/*
 * Runs a network game for the engine. NetzvorgabeLesen checks the "net" object. Verbinden works
 * frmNetz until the start, then takes the dialog's session and drops the dialog. Einrichten,
 * SpielAnbinden and Schluss dereference sitzung_, so Verbinden must have succeeded first. Every
 * wait goes through Warten, which pumps the TCP transport in 100 ms slices until its condition
 * holds. The logging of sent and received messages is hooked in at the end of Verbinden.
 */
#include "engine/Netzlauf.h"

#include <QJsonArray>

#include "core/Logbuch.h"
#include "engine/Motordialog.h"
#include "engine/Szenariopruefung.h"
#include "model/Spiel.h"
#include "turn/Anfang.h"
#include "turn/Schalenfenster.h"

namespace valdor::engine {

namespace {

// Between two attempts that the host refused at once.
constexpr int kNeuerVersuchMs = 100;

QString q(const std::string& s) { return QString::fromStdString(s); }

// Each CRLF becomes " / ", so "a\r\nb" gives "a / b" and a game message fits one line of an error
// text. A lone "\n" stays.
std::string Einzeilig(std::string t) {
    for (std::size_t pos; (pos = t.find("\r\n")) != std::string::npos;) t.replace(pos, 2, " / ");
    return t;
}

}  // namespace

Netzvorgabe NetzvorgabeLesen(const QJsonValue& wert) {
    if (!wert.isObject()) throw SzenarioFehler("\"net\" must be an object");
    const QJsonObject o = wert.toObject();
    const std::string wo = "net.";
    const QString rolle = o.value("role").toString();
    Netzvorgabe v;
    if (rolle == "host") {
        // Each role accepts only its own keys. The port defaults to netz::PORT, and the timeout
        // ranges 1..86400 s with a default of 60.
        nurBekannte(o, {"role", "address", "port", "guests", "timeout_s"}, " in net");
        v.gastgeber = true;
        if (!o.value("address").isString()) throw SzenarioFehler("net.address must name this computer's address");
        v.adresse = o.value("address").toString().toStdString();
        v.gaeste = zahl(o, "guests", 1, 3, 1, wo);
        // zahl checks the range first. A missing key is then refused, so the host must always name
        // its guests.
        if (!o.contains("guests")) throw SzenarioFehler("missing net.guests (1..3)");
    } else if (rolle == "guest") {
        nurBekannte(o, {"role", "host", "port", "timeout_s"}, " in net");
        if (!o.value("host").isString() || o.value("host").toString().isEmpty())
            throw SzenarioFehler("net.host must name the host's name or address");
        v.rechner = o.value("host").toString().toStdString();
    } else {
        throw SzenarioFehler("net.role must be \"host\" or \"guest\"");
    }
    v.port = zahl(o, "port", 1, 65535, netz::PORT, wo);
    v.sekunden = zahl(o, "timeout_s", 1, 86400, 60, wo);
    return v;
}

Netzlauf::Netzlauf(Netzvorgabe v, Protokoll& p, Schalendienste& d, Logbuch& log, std::string version)
    : v_(std::move(v)), p_(p), d_(d), log_(log), version_(std::move(version)) {}

// dialog_ is normally already null here. It is still set only when Verbinden stopped before taking
// the session.
Netzlauf::~Netzlauf() {
    // The session goes before the transport it listens to.
    sitzung_.reset();
    dialog_.reset();
}

void Netzlauf::Warten(const std::function<bool()>& fertig, const std::string& worauf) {
    (void)worauf;
    auto zuletzt = std::chrono::steady_clock::now();
    const auto grenze = std::chrono::seconds(v_.sekunden);
    // The clock restarts whenever the session reports wartetEtwas. With sekunden 60, a quiet 60 s
    // raises Netzzeit(60).
    while (!fertig()) {
        if (std::chrono::steady_clock::now() - zuletzt > grenze) throw netz::Netzzeit(v_.sekunden);
        transport_.Warten(100);
        // The taken session if there is one, otherwise the open dialog's, otherwise none.
        netz::Netzsitzung* n = sitzung_ ? sitzung_.get() : dialog_ ? dialog_->sitzung() : nullptr;
        if (n && n->wartetEtwas()) zuletzt = std::chrono::steady_clock::now();
        // While the dialog is still open, only it is polled. After that, the session works off
        // what arrived.
        if (dialog_ && dialog_->ergebnis() == netz::Netzdialog::Ergebnis::Offen) dialog_->Nachsehen();
        else if (sitzung_) sitzung_->Abarbeiten();
        // A session that ends during any wait is turned into Netzspielende with its end text.
        if (sitzung_ && sitzung_->beendet()) throw Netzspielende(sitzung_->endeText());
    }
}

void Netzlauf::Verbinden() {
    dialog_ = std::make_unique<netz::Netzdialog>(d_, transport_, version_, v_.port);
    dialog_->log = &log_;
    netz::Netzdialog& dlg = *dialog_;
    // frmNetz is logged as it first appears, before it is activated.
    p_.schreibe(Fenstereintrag(dlg.screen()));
    dlg.Aktiviert();
    // Any click result other than Ok is a scenario error naming the button.
    auto klick = [&](const char* name) {
        const Steuerung::Ergebnis e = dlg.Klick(name);
        if (e != Steuerung::Ergebnis::Ok)
            throw SzenarioFehler("cannot click \"" + std::string(name) + "\" on frmNetz: " + Steuerung::text(e));
    };
    using Ergebnis = netz::Netzdialog::Ergebnis;
    if (v_.gastgeber) {
        dlg.Eingabe("Text3", v_.adresse);
        klick("Command2");
        // When no session exists after "Command2", hosting failed.
        if (!dlg.sitzung())
            throw SzenarioFehler("could not host the game; last message \"" + Einzeilig(dlg.letzteMeldung()) + "\"");
        // Ends on an early start or once the count of guests reaches the requested number.
        Warten([&] { return dlg.ergebnis() == Ergebnis::Start || dlg.sitzung()->stand().Gaeste >= v_.gaeste; },
               "guests");
        // The third guest starts the game by itself.
        if (dlg.ergebnis() != Ergebnis::Start) klick("Command2");
    } else {
        dlg.Eingabe("Text2", v_.rechner);
        const auto beginn = std::chrono::steady_clock::now();
        // Each attempt clicks "Command3" and polls for up to TIMER1_MS. The attempt breaks out
        // early when Versucht(0) reports a refusal. Timer1 is then fired by hand, as the dialog's
        // clock would fire it. The overall limit counts from the first attempt.
        for (;;) {
            klick("Command3");
            // Timer1 on the clock: two seconds for the host's answer; an
            // attempt the host refused (it does not listen yet) fails at once.
            const auto ablauf = std::chrono::steady_clock::now() + std::chrono::milliseconds(dlg.TIMER1_MS);
            bool abgewiesen = false;
            while (std::chrono::steady_clock::now() < ablauf && dlg.sitzung() && !dlg.sitzung()->verbunden()) {
                transport_.Warten(50);
                dlg.Nachsehen();
                abgewiesen = !transport_.Versucht(0);
                if (abgewiesen) break;
            }
            dlg.Zeitgeber("Timer1");
            if (dlg.sitzung() && dlg.sitzung()->verbunden()) break;
            // Nothing to wake on while no host listens: the next try a moment later.
            if (abgewiesen) transport_.Warten(kNeuerVersuchMs);
            if (std::chrono::steady_clock::now() - beginn > std::chrono::seconds(v_.sekunden))
                throw SzenarioFehler("no host answered within " + std::to_string(v_.sekunden) +
                                     " s; last message \"" + Einzeilig(dlg.letzteMeldung()) + "\"");
        }
        Warten([&] { return dlg.ergebnis() == Ergebnis::Start; }, "the start");
    }
    // The session moves out of the dialog before the dialog is dropped. From here Warten polls the
    // session.
    sitzung_ = dlg.sitzungNehmen();
    dialog_.reset();
    netz::Netzsitzung& n = *sitzung_;
    n.hoechstens = std::chrono::seconds(v_.sekunden);
    n.ui = d_.ui;
    // From here every message sent or received is logged as "net_out" or "net_in", with the
    // sender's number.
    n.gesendet = [this](const std::string& t) { p_.schreibe({{"net_out", q(t)}}); };
    n.empfangen = [this](const std::string& t, int von) { p_.schreibe({{"net_in", q(t)}, {"from", von}}); };
}

Einrichtung Netzlauf::Einrichten(const std::function<void(Anfang&)>& fuellen) {
    netz::Netzsitzung& n = *sitzung_;
    // The setup screen is registered with the session. Abmelden unregisters it on every exit from
    // this function, including a throw.
    Anfang a(*d_.ui, d_.cfg, &n);
    n.setAnfang(&a);
    struct Abmelden {
        netz::Netzsitzung& n;
        ~Abmelden() { n.setAnfang(nullptr); }
    } abmelden{n};
    // Lands the others took meanwhile are gone from the list.
    n.Nachsehen();
    fuellen(a);
    Anfang::Ergebnis e = Anfang::Ergebnis::Abgewiesen;
    constexpr int kStarts = 3;
    // "&Fertig!" is pressed up to three times while refused or sent back. Any other result stops
    // the presses.
    for (int druck = 0; druck < kStarts; ++druck) {
        e = a.StartKlick();
        if (e != Anfang::Ergebnis::Abgewiesen && e != Anfang::Ergebnis::Zurueck) break;
    }
    // Beenden ends the network game without a message.
    if (e == Anfang::Ergebnis::Beenden) throw Netzspielende("");
    if (e != Anfang::Ergebnis::Warten && e != Anfang::Ergebnis::Begonnen)
        throw SzenarioFehler("the setup was refused after " + std::to_string(kStarts) +
                             " presses of \"&Fertig!\"; last message \"" + p_.letzterTitel +
                             "\": " + Einzeilig(p_.letzterText));
    Warten(
        [&] {
            // On each poll the copy tick runs, the ready tick runs while its countdown is on, and
            // a start result from the session replaces the local one.
            if (e == Anfang::Ergebnis::Begonnen) return true;
            a.KopieTick();
            if (a.bereitLaeuft()) e = a.BereitTick();
            if (n.startErgebnis()) e = *n.startErgebnis();
            return e == Anfang::Ergebnis::Begonnen;
        },
        "the start");
    return a.einrichtung();
}

void Netzlauf::SpielAnbinden(Spiel& s) {
    netz::Netzsitzung& n = *sitzung_;
    n.SpielAnbinden(s);
    // The windows the player opened by a click close; the engine has no others.
    n.dialogeSchliessen = [&s] {
        std::vector<Bildschirm> bleiben;
        for (Bildschirm& b : s.fenster)
            if (b.imFluss) bleiben.push_back(std::move(b));
        s.fenster = std::move(bleiben);
    };
    n.ausklang = [this] {
        // The exit procedure's closing lines.
        for (const char* zeile : {"- exit game -", "-------------"}) {
            log_.RunLog(zeile);
            log_.MainLog(zeile);
        }
    };
}

void Netzlauf::Chat(const std::string& text) {
    // Without a session the chat step does nothing.
    if (!sitzung_) return;
    sitzung_->chat().setEin(text);
    sitzung_->chat().Enter();
}

void Netzlauf::Nachsehen() {
    if (sitzung_ && !sitzung_->beendet()) sitzung_->Nachsehen();
}

bool Netzlauf::beendet() const { return sitzung_ && sitzung_->beendet(); }

void Netzlauf::Ende(Spiel& s) {
    if (sitzung_) sitzung_->EndeAbwickeln(s);
}

void Netzlauf::Schluss(Spiel& s) {
    // Nothing to do when the game is already over or no session exists.
    if (!sitzung_ || s.ende.SpielVorbei) return;
    netz::Netzsitzung& n = *sitzung_;
    if (n.Gastgeber()) {
        // Closing the main screen; the question is answered with yes.
        p_.antworten.push_front(true);
        if (n.SchliessenFragen(s)) n.EndeAbwickeln(s);
        return;
    }
    try {
        // A guest waits for the rules to end the game. An ending signalled by the session instead
        // runs the end handling.
        n.WartenBis([&] { return s.ende.SpielVorbei; });
    } catch (const Netzspielende&) {
        n.EndeAbwickeln(s);
    }
}

QJsonObject Netzlauf::Zustand() const {
    QJsonObject o;
    const netz::Netzsitzung* n = sitzung_.get();
    // During connection the dialog's session is reported. With neither session nor dialog, an
    // empty stand is reported.
    if (!n && dialog_) n = dialog_->sitzung();
    const netz::Netzstand st = n ? n->stand() : netz::Netzstand{};
    auto texte = [](const auto& a) {
        QJsonArray j;
        for (const std::string& t : a) j.append(q(t));
        return j;
    };
    auto zahlen = [](const auto& a) {
        QJsonArray j;
        for (auto x : a) j.append(static_cast<int>(x));
        return j;
    };
    QJsonArray bereit, zaehler;
    for (bool b : st.Bereit) bereit.append(b);
    for (const auto& reihe : st.KriegsZaehler) zaehler.append(zahlen(reihe));
    o.insert("EigeneNr", st.EigeneNr);
    o.insert("Gaeste", st.Gaeste);
    o.insert("Bereit", bereit);
    o.insert("AlleBereit", st.AlleBereit);
    o.insert("VersionErhalten", st.VersionErhalten);
    o.insert("NetzName", texte(st.NetzName));
    o.insert("NetzLand", texte(st.NetzLand));
    o.insert("NetzGeschlecht", zahlen(st.NetzGeschlecht));
    o.insert("NetzKopf", zahlen(st.NetzKopf));
    o.insert("KriegsZaehler", zaehler);
    o.insert("chat", n ? texte(n->chat().Aus()) : QJsonArray());
    o.insert("info", n ? texte(n->info().Aus()) : QJsonArray());
    return o;
}

}  // namespace valdor::engine
