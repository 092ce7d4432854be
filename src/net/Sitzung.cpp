#include "net/Sitzung.h"

#include <algorithm>

#include "core/Helfer.h"
#include "core/Logbuch.h"
#include "core/Spielerdialog.h"
#include "model/Spiel.h"

namespace valdor::netz {

namespace {

// The waits look at the network this often (the window keeps running
// meanwhile; a message ends a pause at once).
constexpr int WARTE_MS = 200;

}  // namespace

Netzsitzung::Netzsitzung(Transport& t, Rolle rolle, std::string version)
    : t_(t), rolle_(rolle), version_(std::move(version)) {
    t_.setHoerer(this);
    letzteNachricht_ = std::chrono::steady_clock::now();
}

Netzsitzung::~Netzsitzung() { t_.setHoerer(nullptr); }

void Netzsitzung::RunLog(const std::string& zeile) {
    if (log) log->RunLog(zeile);
}

// --- Connecting -----------------------------------------------------------

bool Netzsitzung::Eroeffnen(int port) {
    if (!t_.Lauschen(port)) return false;
    RunLog("- starting -");
    RunLog(t_.Adresse());
    RunLog(t_.Rechnername());
    return true;
}

int Netzsitzung::Anfrage() {
    // Up to three guests, and none once the game was started.
    if (rolle_ != Rolle::Gastgeber || gestartet_ || stand_.Gaeste > 2) return 0;
    stand_.Gaeste += 1;
    return stand_.Gaeste;
}

void Netzsitzung::Angenommen(int slot) { SendenAn(slot, VerbundenText(slot)); }

void Netzsitzung::SpielBeginnen() {
    if (rolle_ != Rolle::Gastgeber || gestartet_) return;
    gestartet_ = true;
    t_.LauschenBeenden();
    Senden(StartText(stand_.Gaeste));
    RunLog("- net start -");
    stand_.EigeneNr = 0;
}

void Netzsitzung::Verbinden(const std::string& rechner, int port) {
    RunLog("- starting to -");
    RunLog(rechner);
    t_.Verbinden(rechner, port);
}

void Netzsitzung::VerbindungSteht() {}

bool Netzsitzung::Verbunden() const {
    if (beendet()) return false;
    if (rolle_ == Rolle::Gast) return t_.Verbunden(0);
    for (int k = 1; k <= stand_.Gaeste; ++k)
        if (!t_.Verbunden(k)) return false;
    return true;
}

// --- Sending --------------------------------------------------------------

void Netzsitzung::SendenAn(int slot, const std::string& text, bool verwuerfelt) {
    if (gesendet) gesendet(text);
    std::string draussen = verwuerfelt ? Verwuerfeln(text) : text;
    // Scrambled kinds carry numbers only; should one ever hold the character
    // that scrambles to the frame's end, it goes as "?".
    if (verwuerfelt) std::replace(draussen.begin(), draussen.end(), ENDE_ZEICHEN, '?');
    if (!t_.Senden(slot, Gerahmt(draussen)) && rolle_ == Rolle::Gastgeber)
        Ende(Endeart::Verloren, "send");
}

void Netzsitzung::Senden(const std::string& text, bool verwuerfelt) {
    if (rolle_ == Rolle::Gast) {
        SendenAn(0, text, verwuerfelt);
        return;
    }
    // The host sends to every guest in ascending slot order.
    if (gesendet) gesendet(text);
    std::string draussen = verwuerfelt ? Verwuerfeln(text) : text;
    if (verwuerfelt) std::replace(draussen.begin(), draussen.end(), ENDE_ZEICHEN, '?');
    const std::string rahmen = Gerahmt(draussen);
    for (int k = 1; k <= stand_.Gaeste; ++k) {
        if (!t_.Verbunden(k)) continue;
        if (!t_.Senden(k, rahmen)) {
            Verloren(k, "send");
            return;
        }
    }
}

// --- Receiving ------------------------------------------------------------

void Netzsitzung::Daten(int slot, std::string_view daten) {
    if (slot < 0 || slot > 3) return;
    std::vector<std::string> nachrichten;
    const Rahmen::Fehler f = rahmen_[static_cast<std::size_t>(slot)].Empfangen(daten, nachrichten);
    for (std::string& n : nachrichten) eingang_.emplace_back(slot, std::move(n));
    if (!nachrichten.empty()) letzteNachricht_ = std::chrono::steady_clock::now();
    if (f != Rahmen::Fehler::Keiner) {
        // A peer that breaks the frame is dropped like a lost connection.
        RunLog(std::string("- net frame error - ") + FehlerText(f) + " (" + std::to_string(slot) + ")");
        t_.Trennen(slot);
        Verloren(slot, FehlerText(f));
    }
    if (angekommen) angekommen();
}

void Netzsitzung::Getrennt(int slot) {
    // Before the start a guest that leaves the host's dialog just goes; after
    // it, every connection is needed.
    if (rolle_ == Rolle::Gastgeber && !gestartet_) return;
    if (rolle_ == Rolle::Gast && !verbunden_) return;
    Verloren(slot, "closed");
}

void Netzsitzung::Verloren(int slot, const std::string& grund) {
    if (beendet() || spielEndet_) return;
    (void)slot;
    (void)grund;
    Ende(Endeart::Verloren, "");
}

void Netzsitzung::Ende(Endeart art, const std::string& text) {
    if (beendet()) return;
    ende_ = art;
    endeText_ = text;
    // Whatever dialog is open goes; the rules under it unwind at their next
    // wait or dialog.
    if (dialogeSchliessen) dialogeSchliessen();
}

bool Netzsitzung::Wachhund() {
    if (beendet()) return false;
    if (spielEndet_) return true;
    if (!verbunden_ && rolle_ == Rolle::Gast) return true;
    if (rolle_ == Rolle::Gastgeber && !gestartet_) return true;
    if (!Verbunden()) Ende(Endeart::Verloren, "");
    return !beendet();
}

void Netzsitzung::Abarbeiten() {
    // Handling may open a box, and a box lets events run: a message that
    // arrives meanwhile waits for this loop, never overtakes.
    if (arbeitet_) return;
    arbeitet_ = true;
    try {
        while (!eingang_.empty() && !beendet()) {
            auto [slot, text] = std::move(eingang_.front());
            eingang_.pop_front();
            Handle(slot, text);
            if (anhalten_) {
                anhalten_ = false;
                break;
            }
        }
    } catch (...) {
        arbeitet_ = false;
        throw;
    }
    arbeitet_ = false;
}

void Netzsitzung::Nachsehen() {
    t_.Warten(0);
    Abarbeiten();
}

void Netzsitzung::WartenBis(const std::function<bool()>& fertig) {
    letzteNachricht_ = std::chrono::steady_clock::now();
    for (;;) {
        Abarbeiten();
        if (beendet()) throw Netzspielende(endeText_);
        if (fertig()) return;
        if (!Wachhund()) throw Netzspielende(endeText_);
        if (hoechstens && std::chrono::steady_clock::now() - letzteNachricht_ > *hoechstens)
            throw Netzzeit(static_cast<int>(std::chrono::duration_cast<std::chrono::seconds>(*hoechstens).count()));
        t_.Warten(WARTE_MS);
    }
}

// --- The end --------------------------------------------------------------

void Netzsitzung::Schliessen(const std::string& text) {
    if (rolle_ == Rolle::Gastgeber) {
        Senden(EndeText(text));
        t_.Warten(200);
    }
    Ende(Endeart::Selbst, text);
    t_.Schliessen();
}

}  // namespace valdor::netz
