#include "engine/Felder.h"

#include <algorithm>
#include <cctype>
#include <map>

namespace valdor::engine {

std::string JsonTyp(const QJsonValue& j) {
    switch (j.type()) {
        case QJsonValue::Null: return "null";
        case QJsonValue::Bool: return "a boolean";
        case QJsonValue::Double: return "a number";
        case QJsonValue::String: return "a string";
        case QJsonValue::Array: return "an array";
        case QJsonValue::Object: return "an object";
        case QJsonValue::Undefined: break;
    }
    return "nothing";
}

std::optional<Wertebereich> BereichVon(const Spiel& s, const std::string& basis) {
    static const std::map<std::string, Wertebereich> bereiche = {
        // The rival's slot and the count of rulers still playing.
        {"OeSlot", {0, 3}},
        {"Aktive", {0, 4}},
        // The year counter starts at 1399 and only grows; the history slot,
        // the harvest and the credit limit are computed from it.
        {"Jahr", {1399, 32766}},
        {"Form", {0, 8}},
        // People, land, grain and money: what the game can hold. Nobody owes
        // people, land or grain; money may be owed, credit never is.
        {"Vol", {0, 1000000}},
        {"Bod", {0, 100000000}},
        {"Kor", {0, 100000000}},
        {"Gel", {-100000000, 100000000}},
        {"Kre", {0, 100000000}},
        // Table rows and pictures.
        {"Tit", {1, 10}},
        {"Wappen", {1, 4}},
        {"KopfBild", {0, 7}},
        {"Stim", {0, 10}},
        {"JT", {1, 5}},
        {"Castle", {1, 5}},
        {"Wetter", {0, 5}},
        {"Anzeigeschritt", {0, 4}},
        {"Erleichterung", {0, 4}},
        {"Profi", {0, 1}},
        // A computer ruler's strength: 0 (WEITER only) .. 3 "Schwer".
        {"Staerke", {0, 3}},
        // Years since the rival's last war start: a count.
        {"OeKriegsJahre", {0, 32767}},
        // The fleet: ships are counted, never owed; an expedition sails
        // with at most twelve merchant ships and twelve warships, to one of
        // the three regions (0: none chosen yet).
        {"HS_Hafen", {0, 32767}}, {"HS_Bau", {0, 32767}}, {"KS_Hafen", {0, 32767}}, {"KS_Bau", {0, 32767}},
        {"HS1_Am", {0, 32767}}, {"HS1_Af", {0, 32767}}, {"HS1_As", {0, 32767}},
        {"HS2_Am", {0, 32767}}, {"HS2_Af", {0, 32767}}, {"HS2_As", {0, 32767}},
        {"HS3_Am", {0, 32767}}, {"HS3_Af", {0, 32767}}, {"HS3_As", {0, 32767}},
        {"KS1_Am", {0, 32767}}, {"KS1_Af", {0, 32767}}, {"KS1_As", {0, 32767}},
        {"KS2_Am", {0, 32767}}, {"KS2_Af", {0, 32767}}, {"KS2_As", {0, 32767}},
        {"KS3_Am", {0, 32767}}, {"KS3_Af", {0, 32767}}, {"KS3_As", {0, 32767}},
        {"FlotteHS", {0, 12}}, {"FlotteKS", {0, 12}}, {"FlotteZiel", {0, 3}},
        // The event counters never go below 0; the news code is one of the
        // table's codes or a fleet or colony code (up to 200).
        {"Ereignisse", {0, 32767}},
        {"Brande", {0, 32767}},
        {"PestRuhe", {0, 32767}},
        {"Geldsorgen", {0, 32767}},
        {"SchatzFolge", {0, 32765}},
        {"BebenFolge", {0, 32765}},
        {"Ereignis", {0, 200}},
    };
    // The turn goes round the human players 0..Anzahl-1: the player whose
    // turn it is must be one of them (the names of one set are applied in
    // order, so "Anzahl" comes before "i").
    if (basis == "i") return Wertebereich{0, s.z.Anzahl - 1};
    if (basis == "Anzahl") return Wertebereich{std::max(1, s.z.i + 1), 4};
    const auto it = bereiche.find(basis);
    if (it == bereiche.end()) return std::nullopt;
    return it->second;
}

std::string Widerspruch(const Spiel& s) {
    if (s.g.OeSlot > 0 && s.g.OeSlot < s.z.Anzahl)
        return "\"OeSlot\" " + std::to_string(s.g.OeSlot) + " is the slot of a player (players 0.." +
               std::to_string(s.z.Anzahl - 1) + "): the rival takes a free slot, or 0 for none";
    return {};
}

const std::vector<std::string>* TexteVon(const std::string& basis) {
    // The war marks of this turn against opponents 1..3.
    static const std::vector<std::string> kriegswahl = {"", "K", "F"};
    if (basis == "Kriegswahl2" || basis == "Kriegswahl3" || basis == "Kriegswahl4") return &kriegswahl;
    return nullptr;
}

std::string TextAusJson(const QJsonValue& j, std::string& v, const std::vector<std::string>& erlaubt) {
    std::string neu = v;
    const std::string fehler = ausJson(j, neu);
    if (!fehler.empty()) return fehler;
    if (std::find(erlaubt.begin(), erlaubt.end(), neu) == erlaubt.end()) {
        std::string liste;
        for (const std::string& e : erlaubt) liste += (liste.empty() ? "\"" : ", \"") + e + "\"";
        return "expected one of " + liste + ", got \"" + neu + "\"";
    }
    v = neu;
    return {};
}

bool FeldnameLesen(const std::string& text, Feldname& n) {
    n.voll = text;
    n.idx.clear();
    const auto auf = text.find('[');
    n.basis = text.substr(0, auf);
    if (n.basis.empty()) return false;
    std::size_t p = auf;
    while (p != std::string::npos && p < text.size()) {
        if (text[p] != '[') return false;
        const auto zu = text.find(']', p);
        if (zu == std::string::npos || zu == p + 1) return false;
        int k = 0;
        for (std::size_t q = p + 1; q < zu; ++q) {
            if (!std::isdigit(static_cast<unsigned char>(text[q])) || k > 100000) return false;
            k = k * 10 + (text[q] - '0');
        }
        n.idx.push_back(k);
        p = zu + 1;
    }
    return true;
}

void Einsetzen(QJsonObject& o, const std::string& name, const QJsonValue& wert) {
    Feldname n;
    if (FeldnameLesen(name, n) && n.idx.size() == 1) {
        const QString basis = QString::fromStdString(n.basis);
        QJsonArray a = o.value(basis).toArray();
        while (a.size() <= n.idx[0]) a.append(QJsonValue());
        a[n.idx[0]] = wert;
        o.insert(basis, a);
        return;
    }
    o.insert(QString::fromStdString(name), wert);
}

QJsonObject SchirmAlsJson(const Bildschirm& b) {
    QJsonObject texte, tips, bilder, farben, gruende;
    QJsonArray verborgen, inaktiv, fett;
    for (const auto& name : b.namen()) {
        const Steuerelement& c = b.ctl.at(name);
        const QString n = QString::fromStdString(name);
        texte.insert(n, QString::fromStdString(c.text));
        if (!c.sichtbar) verborgen.append(n);
        if (!c.aktiv) inaktiv.append(n);
        if (c.fett) fett.append(n);
        if (!c.tooltip.empty()) tips.insert(n, QString::fromStdString(c.tooltip));
        if (!c.bild.empty()) bilder.insert(n, QString::fromStdString(c.bild));
        if (!c.farbe.empty()) farben.insert(n, QString::fromStdString(c.farbe));
        if (!c.hintergrund.empty()) gruende.insert(n, QString::fromStdString(c.hintergrund));
    }
    QJsonObject o;
    o.insert("window", QString::fromStdString(b.fenster));
    o.insert("page", b.seite);
    o.insert("texts", texte);
    o.insert("hidden", verborgen);
    o.insert("disabled", inaktiv);
    o.insert("bold", fett);
    o.insert("tooltips", tips);
    o.insert("pictures", bilder);
    o.insert("colors", farben);
    o.insert("backgrounds", gruende);
    return o;
}

QJsonObject Zustand(Spiel& s) {
    QJsonObject o;
    Bereiche(s, [&](const char* bereich, auto& rec) {
        QJsonObject teil = o.value(bereich).toObject();
        rec.felder(JsonSchreiber{teil});
        o.insert(bereich, teil);
    });
    QJsonArray spieler;
    for (Person& p : s.Spieler) spieler.append(AlsObjekt(p));
    o.insert("Spieler", spieler);
    o.insert("screen", SchirmAlsJson(s.aktuellerSchirm()));
    return o;
}

namespace {

// "Spieler[k].Feld": a record field.
std::string SetzeSpieler(Spiel& s, const std::string& name, const QJsonValue& wert) {
    const auto punkt = name.find("].");
    Feldname slot;
    if (punkt == std::string::npos || !FeldnameLesen(name.substr(0, punkt + 1), slot) || slot.idx.size() != 1)
        return "malformed name \"" + name + "\" (expected Spieler[k].Feld)";
    if (slot.idx[0] > 3) return "no player slot " + std::to_string(slot.idx[0]) + " in \"" + name + "\" (0..3)";
    Feldname feld;
    if (!FeldnameLesen(name.substr(punkt + 2), feld)) return "malformed name \"" + name + "\"";
    Setzer v{feld, wert, BereichVon(s, feld.basis)};
    s.rec(slot.idx[0]).felder(v);
    if (!v.gefunden) return "unknown field \"" + name + "\"";
    if (!v.fehler.empty()) return "\"" + name + "\": " + v.fehler;
    return {};
}

}  // namespace

std::string Setze(Spiel& s, const std::string& name, const QJsonValue& wert, bool schritt) {
    if (name.rfind("Spieler[", 0) == 0) return SetzeSpieler(s, name, wert);
    Feldname n;
    if (!FeldnameLesen(name, n)) return "malformed name \"" + name + "\"";
    std::string fehler;
    bool gefunden = false, nurArbeitskopie = false;
    Bereiche(s, [&](const char* bereich, auto& rec) {
        if (gefunden) return;
        Setzer v{n, wert, BereichVon(s, n.basis)};
        const bool arbeit = std::string(bereich) == "working";
        if (arbeit && !schritt) {
            // Only to tell the user why the name is refused here.
            Arbeitskopie probe;
            Setzer p{n, wert};
            probe.felder(p);
            nurArbeitskopie = p.gefunden;
            return;
        }
        rec.felder(v);
        if (v.gefunden) {
            gefunden = true;
            fehler = v.fehler;
        }
    });
    if (!gefunden) {
        if (nurArbeitskopie)
            return "\"" + name + "\" is a working-copy name: set it in a step, or use Spieler[k]." + name;
        return "unknown field \"" + name + "\"";
    }
    if (!fehler.empty()) return "\"" + name + "\": " + fehler;
    return {};
}

}  // namespace valdor::engine
