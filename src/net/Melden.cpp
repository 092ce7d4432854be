// What this computer tells the others: the setup screen's entries and the
// seams of the rules (Netzdienst).

#include <algorithm>
#include <cmath>

#include "core/Helfer.h"
#include "core/Zahlen.h"
#include "model/Spiel.h"
#include "model/Spielerwechsel.h"
#include "net/Sitzung.h"

namespace valdor::netz {

namespace {

Status StatusVon(const Spiel& s, int k) {
    const Person& p = s.rec(k);
    Status st;
    st.slot = k;
    st.Tit = p.Tit;
    st.RT = p.RT;
    st.SD = p.SD;
    st.Kraft = p.Kraft;
    st.AWert = p.AWert;
    st.end_Sp = p.end_Sp;
    st.Punkte = p.Punkte;
    st.MP = p.MP;
    st.KM = p.KM;
    st.GH = p.GH;
    st.Bod = p.Bod;
    st.Vol = p.Vol;
    st.AL1 = p.AL1;
    st.Verl = p.Verl;
    return st;
}

std::array<bool, 3> Paare(const Person& p) { return {p.Krieg2, p.Krieg3, p.Krieg4}; }

}  // namespace

// --- Setup ------------------------------------------------------------------

void Netzsitzung::LandGewaehlt(int position) { Senden(LandText(position)); }

void Netzsitzung::Fertig(const std::string& name, const std::string& land, bool mann, int kopf, int regler) {
    const auto k = static_cast<std::size_t>(stand_.EigeneNr);
    stand_.Bereit[k] = true;
    stand_.NetzName[k] = Bereinigt(name, true);
    stand_.NetzLand[k] = Bereinigt(land, true);
    stand_.NetzGeschlecht[k] = mann ? 1 : 0;
    stand_.NetzKopf[k] = kopf;
    netz::Fertig f;
    f.slot = stand_.EigeneNr;
    f.name = name;
    f.land = land;
    f.mann = mann;
    f.kopf = kopf;
    if (regler >= 0) f.regler = regler;
    // The version line goes first: when the host sees the setup line, it has
    // the version too, and warns only of versions that really differ.
    Senden(VersionText({stand_.EigeneNr, version_}), true);
    Senden(FertigText(f));
}

bool Netzsitzung::AlleBereit() const {
    for (int k = 0; k <= stand_.Gaeste; ++k)
        if (!stand_.Bereit[static_cast<std::size_t>(k)]) return false;
    return true;
}

void Netzsitzung::Starten(int regler) {
    Senden(SpielStartText(regler));
    stand_.Bereit = {};
}

void Netzsitzung::Beenden() { Schliessen(); }

Netzzeile Netzsitzung::Zeile(int slot) const {
    if (slot < 0 || slot > 3) return {};
    const auto k = static_cast<std::size_t>(slot);
    return {stand_.NetzName[k], stand_.NetzLand[k], stand_.NetzGeschlecht[k] != 0, stand_.NetzKopf[k]};
}

// --- Play -------------------------------------------------------------------

void Netzsitzung::SpielAnbinden(Spiel& s) {
    spiel_ = &s;
    s.netz = this;
    s.g.Netz = true;
    // The panels name the players of the game; the chat sends through here.
    auto namen = [&s](int k) { return k >= 0 && k < s.z.Anzahl ? s.rec(k).Nam : std::string(); };
    chat_.spielerName = namen;
    info_.spielerName = namen;
    chat_.eigeneNr = stand_.EigeneNr;
    chat_.gastgeber = rolle_ == Rolle::Gastgeber;
    chat_.senden = [this](const std::string& m) { ChatSenden(m); };
    chat_.Neuzeichnen();
    info_.Neuzeichnen();
}

void Netzsitzung::Gespeichert(Spiel& s, int k, const std::array<bool, 3>* kriegVorher) {
    const Person& p = s.rec(k);
    // The strength the others learn from this line, here as there.
    s.g.MilStaerke[static_cast<std::size_t>(k)] = CIntClamp(p.Kraft - Int(p.Verl));
    if (kriegVorher) {
        const AndereSlots andere = Andere(k);
        const std::array<bool, 3> jetzt = Paare(p);
        const auto& vorher = *kriegVorher;
        for (int o = 0; o < 3; ++o) {
            if (jetzt[static_cast<std::size_t>(o)] == vorher[static_cast<std::size_t>(o)]) continue;
            const Krieg m{k, andere.slot[o], jetzt[static_cast<std::size_t>(o)]};
            // The host's own war goes through its own handling, as if a
            // guest had sent it: applied here, then relayed.
            if (rolle_ == Rolle::Gastgeber) VerarbeiteKrieg(m);
            Senden(KriegText(m));
        }
    }
    const std::string zeile = StatusText(StatusVon(s, k));
    if (rolle_ == Rolle::Gastgeber && halten_) {
        // The line that releases the guests waits for the year's end.
        freigabe_ = zeile;
        return;
    }
    Senden(zeile, true);
}

void Netzsitzung::ArmeeMelden(Spiel& s) {
    Arbeitskopie& w = s.w;
    if (Round(w.Kraft - w.Verl) < 0) w.Verl = w.Kraft;
    const int kraft = CIntClamp(Round(w.Kraft - w.Verl));
    s.g.MilStaerke[static_cast<std::size_t>(stand_.EigeneNr)] = static_cast<Integer>(kraft);
    Senden(ArmeeText({stand_.EigeneNr, w.SD, w.RT, w.Ausb, w.Ausr, kraft}));
}

void Netzsitzung::AnteileMelden(Spiel& s, int p, int land, int rest, int wert) {
    (void)s;
    Senden(AnteileText({p, land, rest, wert}));
}

void Netzsitzung::TitelMelden(Spiel& s, int p, int titel) {
    Senden(TitelText({p, titel}));
    // The host's own news goes to its own panel at once; a guest's comes
    // back from the host.
    if (rolle_ == Rolle::Gastgeber) {
        const Person& r = s.rec(p);
        InfoZeile(s.w.Nam + " von " + s.w.Lan + " ist nun " + TitleName(titel, r.Mann));
    }
}

void Netzsitzung::SchuldenMelden(Spiel& s, int p) {
    Senden(SchuldenText(p));
    if (rolle_ == Rolle::Gastgeber) {
        const Person& r = s.rec(p);
        InfoZeile(TitleName(s.w.Tit, r.Mann) + " " + s.w.Nam + " von " + s.w.Lan + " ist pleite");
    }
}

void Netzsitzung::ChatSenden(const std::string& nachricht) { Senden(nachricht); }

}  // namespace valdor::netz
