/*
 * Drives the connection dialog of a network game: a host opens a port and waits for guests, while
 * a guest connects to a typed name or address and waits for the host's start. Buttons arrive
 * through Ausfuehren, typed text through Eingabe, TextKlick and Enter, and progress through the
 * polled Nachsehen and the Timer1 expiry in Ablauf. These create or drop the Netzsitzung and then
 * follow its state in GastgeberFolgen or GastFolgen. The dialog ends with ergebnis_ set to Start
 * or Abbruch, after which Nachsehen no longer polls.
 */
#include "net/Netzdialog.h"

#include "core/Einstellungen.h"
#include "core/Helfer.h"
#include "core/Logbuch.h"
#include "core/Spielerdialog.h"

namespace valdor::netz {

namespace {

const char* const kEroeffnen = "&Eröffne Spiel";
const char* const kBeginnen = "&Spiel beginnen";

bool EnthaeltLoopback(const std::string& t) { return t.find("127.0.0") != std::string::npos; }

}  // namespace

bool SiehtAusWieIp(const std::string& text) {
    if (text.size() <= 7) return false;
    const std::size_t erster = text.find('.');
    if (erster == std::string::npos || erster > 3) return false;
    const std::size_t danach = text.size() - text.rfind('.') - 1;
    return danach >= 1 && danach <= 3;
}

Netzdialog::Netzdialog(Schalendienste& d, Transport& t, std::string version, int port)
    : d_(d), t_(t), version_(std::move(version)), port_(port) {
    screen_.fenster = "frmNetz";
    screen_.setText("frmNetz", " VALDOR II - NETZWERKSPIEL");
    screen_.setText("lblU", " Netzwerk Verbindung ");
    screen_.setText("Label1", "Ihr Computername");
    screen_.setText("Label3", "Ihre IP-Adresse");
    screen_.setText("Label2", "Verbindung zu (Computername oder IP)");
    screen_.setText("Label4", "Zur Info: es wird der Port Nummer 11155 verwendet!");
    screen_.setText("Text1", t_.Rechnername());
    // The own computer name is shown but cannot be edited.
    screen_["Text1"].aktiv = false;
    adresse_ = t_.Adresse();
    screen_.setText("Text3", adresse_);
    // Without a settings store the target defaults to "localhost"; GastFolgen saves a target that
    // connected, which this line reads back next time.
    screen_.setText("Text2", d_.cfg ? d_.cfg->Lies(opt::Netz) : "localhost");
    screen_.setText("Command2", kEroeffnen);
    screen_.setText("Command3", "&Verbinde...");
    screen_.setText("Command1", "&Abbruch");
    screen_.setText("lblV1", "Sie können noch auf weitere Spieler warten oder das Spiel starten");
    screen_.zeige("lblV1", false);
    screen_["imgV"].bild = "netz_getrennt";
    Status("keine Verbindung !");
}

void Netzdialog::Status(const std::string& text) {
    screen_.setText("lblV", "Status :\r\n" + text);
    ++screen_.version;
}

int Netzdialog::Box(const std::string& text, const std::string& titel) {
    letzteMeldung_ = text;
    // Without a UI the answer is MB_NEIN. The text is kept in letzteMeldung_ either way.
    return d_.ui ? d_.ui->ShowMessageBox(text, titel, false) : MB_NEIN;
}

void Netzdialog::Fokus(const std::string& name) { fokus_ = name; }

std::string Netzdialog::FokusNehmen() {
    std::string f;
    // The swap empties fokus_, so each focus request is handed out once.
    f.swap(fokus_);
    return f;
}

bool Netzdialog::verbindet() const {
    const auto it = screen_.timer.find("Timer1");
    // Verbinden starts Timer1, so a running Timer1 marks a connection attempt still waiting.
    return it != screen_.timer.end() && it->second.an;
}

void Netzdialog::Aktiviert() {
    // The loopback warning appears at most once per dialog.
    if (aktiviert_) return;
    aktiviert_ = true;
    if (!EnthaeltLoopback(adresse_)) return;
    // Without a network a game on this computer over loopback still works.
    Box("Ein Netzwerkspiel ist im Moment nicht möglich, da der Computer nicht am Netzwerk angemeldet ist!");
    if (log) log->RunLog("- net game error2 -");
}

void Netzdialog::Eingabe(const std::string& name, const std::string& text) {
    if (name == "Text2") {
        screen_.setText("Text2", text);
    } else if (name == "Text3") {
        screen_.setText("Text3", text);
        // Only the first edit of Text3 is checked; later edits are taken as typed.
        if (text3Geaendert_) return;
        text3Geaendert_ = true;
        if (EnthaeltLoopback(text)) return;
        Box(Zeilen({"Nur wenn Sie mehrere Netzwerkkarten besitzen, macht eine Änderung Sinn...",
                    "Achten Sie dabei auf eine korrekte IP-Adresse!"}));
        // An edit that is not a loopback address is undone back to the detected address.
        screen_.setText("Text3", adresse_);
        Fokus("Text3");
    }
    ++screen_.version;
}

void Netzdialog::TextKlick(const std::string& name) {
    // A click clears the target, but only while the field is enabled; GastFolgen disables it once
    // connected.
    if (name != "Text2" || !screen_["Text2"].aktiv) return;
    screen_.setText("Text2", "");
    ++screen_.version;
}

void Netzdialog::Enter(const std::string& name) {
    if (name != "Text2") return;
    const std::string& t = screen_["Text2"].text;
    // Enter acts as the connect button when more than two characters are typed and that button is
    // visible and enabled.
    if (t.size() > 2 && screen_["Command3"].sichtbar && screen_["Command3"].aktiv) Klick("Command3");
}

bool Netzdialog::Ausfuehren(std::string_view name, int) {
    if (name == "Command2") {
        // The caption decides the action: GastgeberFolgen changes it to kBeginnen once a guest has
        // joined.
        if (screen_["Command2"].text == kBeginnen) Beginnen();
        else Eroeffnen();
    } else if (name == "Command3") {
        Verbinden();
    } else if (name == "Command1") {
        // The transport is closed before the session is dropped.
        if (sitzung_) sitzung_->transport().Schliessen();
        sitzung_.reset();
        ergebnis_ = Ergebnis::Abbruch;
        Schliessen();
    } else {
        return false;
    }
    return true;
}

void Netzdialog::Eroeffnen() {
    const std::string ip = screen_["Text3"].text;
    if (!SiehtAusWieIp(ip)) {
        Box(Zeilen({"Bitte geben Sie eine korrekte", "IP-Adresse in der Form", "'172.20.22.1' an!"}));
        if (log) {
            log->RunLog("- ip input error -");
            log->RunLog(ip);
        }
        Fokus("Text3");
        return;
    }
    sitzung_ = std::make_unique<Netzsitzung>(t_, Rolle::Gastgeber, version_);
    sitzung_->log = log;
    sitzung_->debug = debug;
    sitzung_->ui = d_.ui;
    // A failure to open the port is reported as another game already running. The session is
    // dropped, so Nachsehen stays idle.
    if (!sitzung_->Eroeffnen(port_)) {
        sitzung_.reset();
        Box(Zeilen({"Es läuft bereits ein Valdor II", "Netzwerkspiel!"}));
        return;
    }
    screen_["Command2"].aktiv = false;
    screen_["Command3"].aktiv = false;
    Status("warte auf Mitspieler...");
}

void Netzdialog::Beginnen() {
    if (!sitzung_) return;
    sitzung_->SpielBeginnen();
    ergebnis_ = Ergebnis::Start;
    Schliessen();
}

void Netzdialog::Verbinden() {
    // A session from an earlier attempt is disconnected and dropped first.
    if (sitzung_) sitzung_->transport().Trennen(0);
    sitzung_.reset();
    const std::string ziel = screen_["Text2"].text;
    if (ziel.empty()) {
        Box("Sie sollten einen Computer (Name oder IP) im Netzwerk angeben, mit dem Sie spielen möchten!");
        Fokus("Text2");
        return;
    }
    sitzung_ = std::make_unique<Netzsitzung>(t_, Rolle::Gast, version_);
    sitzung_->log = log;
    sitzung_->debug = debug;
    sitzung_->ui = d_.ui;
    sitzung_->Verbinden(ziel, port_);
    screen_["Command2"].aktiv = false;
    screen_["Command3"].aktiv = false;
    Status("verbinde...");
    // Ablauf decides the attempt's outcome when Timer1 expires after TIMER1_MS.
    TimerAn("Timer1", TIMER1_MS);
}

void Netzdialog::Ablauf(std::string_view timer) {
    if (timer != "Timer1" || !sitzung_) return;
    // Nachsehen first: a connection that is made counts, even if late.
    sitzung_->Nachsehen();
    if (sitzung_->verbunden() || t_.Verbunden(0)) {
        GastFolgen();
        return;
    }
    t_.Trennen(0);
    // The counter runs 1, 2, 0: two short messages, then the longer one on the third failure, and
    // the cycle starts over.
    fehlversuche_ = (fehlversuche_ + 1) % 3;
    if (fehlversuche_ != 0) {
        Box("Der angewählte Computer reagiert nicht!");
    } else {
        Box(Zeilen({"Keine Verbindung auf Port 11155.", "Prüfen Sie ggf. die Einstellungen der Firewall!", "",
                    "Oder probieren sie die Verbindung einmal umgekehrt."}));
    }
    Status("keine Verbindung !");
    // All three buttons are enabled again for a new try.
    for (const char* c : {"Command1", "Command2", "Command3"}) screen_[c].aktiv = true;
    if (log) log->RunLog("- no connection -");
    sitzung_.reset();
}

void Netzdialog::Nachsehen() {
    // Once ergebnis_ is Start or Abbruch, nothing is polled any more.
    if (!sitzung_ || ergebnis_ != Ergebnis::Offen) return;
    sitzung_->Nachsehen();
    if (sitzung_->rolle() == Rolle::Gastgeber) GastgeberFolgen();
    else GastFolgen();
}

void Netzdialog::GastgeberFolgen() {
    Netzsitzung& n = *sitzung_;
    if (!n.statusText().empty()) Status(n.statusText());
    const int gaeste = n.stand().Gaeste;
    // The rest runs only when the guest count changes, not on every poll.
    if (gaeste == gaesteGesehen_) return;
    gaesteGesehen_ = gaeste;
    screen_["imgV"].bild = "netz_verbunden";
    Status(gaeste == 1 ? "verbunden mit einem Spieler" : "verbunden mit " + std::to_string(gaeste) + " Spieler");
    screen_.zeige("Command3", false);
    screen_.setText("Command2", kBeginnen);
    screen_["Command2"].aktiv = true;
    screen_.zeige("lblV1", true);
    // Cancel is disabled once a guest has joined.
    screen_["Command1"].aktiv = false;
    // The third guest starts the game at once.
    if (gaeste >= 3) Beginnen();
}

void Netzdialog::GastFolgen() {
    Netzsitzung& n = *sitzung_;
    // verbundenGesehen_ makes this block run once per connection.
    if (n.verbunden() && !verbundenGesehen_) {
        verbundenGesehen_ = true;
        TimerAus("Timer1");
        screen_["imgV"].bild = "netz_verbunden";
        Status("Verbindung hergestellt");
        screen_["Command1"].aktiv = false;
        screen_.zeige("Command3", false);
        if (d_.cfg) d_.cfg->Schreibe(opt::Netz, screen_["Text2"].text);
        screen_.setText("lblV1", "Warte auf den Startschuss...");
        screen_.zeige("lblV1", true);
        // The whole dialog waits for the host.
        for (const char* c : {"Command1", "Command2", "Command3", "Text2", "Text3"}) screen_[c].aktiv = false;
    }
    // Checked on every poll; when the host's start arrives, the dialog closes with Start.
    if (n.startErhalten()) {
        ergebnis_ = Ergebnis::Start;
        Schliessen();
    }
}

}  // namespace valdor::netz
