#include "engine/Motordialog.h"

#include <QString>

#include <cstdint>
#include <string>

#include "actions/Zahleneingabe.h"
#include "core/Nachrichtenbox.h"
#include "core/Zahlen.h"

namespace valdor::engine {

namespace {

QString q(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

std::size_t Protokoll::schreibe(QJsonObject eintrag) {
    eintrag.insert("step", schritt);
    eintraege.push_back(std::move(eintrag));
    return eintraege.size() - 1;
}

int Motordialog::ShowMessageBox(const std::string& text, const std::string& title, bool frage,
                                const std::string& okCaption) {
    QJsonObject box{{"title", q(title)}, {"text", q(text)}, {"question", frage}};
    p_.letzterTitel = title;
    p_.letzterText = text;
    Nachrichtenbox nb(frage, okCaption);
    if (frage) {
        if (p_.antworten.empty()) throw SzenarioFehler("no answer left for question \"" + title + "\"");
        const bool ja = p_.antworten.front();
        p_.antworten.pop_front();
        ja ? nb.klickJa() : nb.klickNein();
        box.insert("answer", ja);
    } else {
        if (okCaption != "&OK") box.insert("button", q(okCaption));
        nb.klickOk();
    }
    p_.schreibe({{"box", box}});
    return nb.ergebnis();
}

void Motordialog::Zahleneingabe(valdor::Zahleneingabe& d) {
    d.Laden();
    const std::size_t eintrag = p_.schreibe({{"dialog", "frmEingabe"},
                                              {"caption", q(d.caption)},
                                              {"Max", d.Max},
                                              {"Min", static_cast<int>(d.Min)}});
    if (!p_.eingabe)
        throw SzenarioFehler("the click opened the number-entry dialog \"" + d.caption +
                             "\" but the step has no \"enter\"");
    if (p_.eingabeBenutzt)
        throw SzenarioFehler("a second number-entry dialog \"" + d.caption +
                             "\" opened, but the step has only one \"enter\"");
    p_.eingabeBenutzt = true;

    if (p_.eingabe->isNull()) {
        d.Abbrechen();
        p_.eintraege[eintrag].insert("entered", QJsonValue());
    } else {
        // The scenario checked that the value is a whole number 0..2^53, so
        // its digits are exact.
        const double n = p_.eingabe->toDouble();
        for (char c : std::to_string(static_cast<std::uint64_t>(n))) d.Ziffer(c - '0', true, *this);
        // Boxes shown while typing or on OK come after the dialog in the log.
        d.Ok(*this);
        QJsonObject& e = p_.eintraege[eintrag];
        e.insert("entered", n);
        e.insert("accepted", d.Kauf);
        e.insert("Zahl", d.Zahl);
    }
    d.Entladen();
}

void Motordialog::SpieleSound(const std::string& name, int mode) {
    p_.schreibe({{"sound", q(name)}, {"mode", mode}});
}

std::string Speichereinstellungen::ReadSetting(const std::string& key, const std::string& def) {
    auto it = werte.find(key);
    return it == werte.end() ? def : it->second;
}

}  // namespace valdor::engine
