/*
 * Builds a game session in three steps. NeueSitzung wires the game to its services with dienste,
 * sets up the game from the setup entries with NeuesSpiel, and then builds the main screen with
 * fensterBauen. StarteSpiel adds oeffnen to show the screen. netzAnbinden later gives the session
 * its connection and network session, and hooks the dialog, the window and the chat and info
 * panels to them.
 */
#include "ui/Spielstart.h"

#include "core/Einstellungen.h"
#include "persistence/Pfade.h"
#include "persistence/SpielstandDialog.h"
#include "turn/Tipps.h"
#include "ui/RekordForm.h"
#include "ui/frmTip.h"
#include "ui/frmChat.h"
#include "ui/frmNetzInfo.h"
#include "ui/frmValdor.h"

namespace valdor {

Spielsitzung::Spielsitzung() {
    // The help pages of the main screen's "?", for a new and a loaded game.
    spiel.browser = HilfeAdresseOeffnen;
    spiel.hilfeStandard = InstPfadStandard().toStdString();
}
Spielsitzung::~Spielsitzung() = default;

void Spielsitzung::oeffnen() { fenster->oeffnen(); }

void Spielsitzung::netzAnbinden(std::unique_ptr<netz::TcpTransport> t, std::unique_ptr<netz::Netzsitzung> n) {
    transport = std::move(t);
    netz = std::move(n);
    netz->ui = &dialog;
    netz->log = &logs;
    netz->SpielAnbinden(spiel);
    netz::Netzsitzung* sitzung = netz.get();
    // The cancel check reaches the network session through a raw pointer, so it stays usable only
    // as long as netz keeps that same session.
    dialog.abgebrochen = [sitzung] { return sitzung->abbrechen(); };
    fenster->netzAnbinden(*netz);
    chatFenster = std::make_unique<frmChat>(netz->chat());
    infoFenster = std::make_unique<frmNetzInfo>(netz->info());
    netz->tafelnVerbergen = [this] {
        chatFenster->hide();
        infoFenster->hide();
    };
}

void Spielsitzung::fensterBauen() {
    fenster = std::make_unique<frmValdor>(spiel);
    fenster->anbinden(dialog);
    fenster->herrscherAnbinden(herrscher, herrscherDialog);
}

void Spielsitzung::dienste(Einstellungen& cfg) {
    spiel.ui = &herrscherDialog;
    herrscher.setMitteilungen(&dialog);
    spiel.zufall = &zufall;
    spiel.cfg = &cfg;
    rekorde.browser = RekordAdresseOeffnen;
    spiel.rekorde = &rekorde;
    dialog.setOffenFlag(&spiel.g.MB_Offen);
    spiel.log = &logs;
    SpielstandEinrichten(spiel, true);
    dialog.schnell = cfg.An(opt::Tempo);
}

std::unique_ptr<Spielsitzung> NeueSitzung(const Einrichtung& e, Einstellungen& cfg) {
    auto sitzung = std::make_unique<Spielsitzung>();
    Spiel& s = sitzung->spiel;
    // dienste runs before NeuesSpiel, so the game already has its random source, settings, logs
    // and savegames when it is set up.
    sitzung->dienste(cfg);
    NeuesSpiel(s, e);
    sitzung->fensterBauen();
    return sitzung;
}

std::unique_ptr<Spielsitzung> StarteSpiel(const Einrichtung& e, Einstellungen& cfg) {
    auto sitzung = NeueSitzung(e, cfg);
    sitzung->oeffnen();
    return sitzung;
}

}  // namespace valdor
