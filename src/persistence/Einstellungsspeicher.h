#pragma once
// The per-user settings store: $XDG_CONFIG_HOME/ValdorII/ValdorII.ini, group
// [Options]. There is deliberately no cache: every read goes to the file and
// every write reaches it at once, so two windows never disagree about a value.
// An unreadable store reads as the defaults; a write the store could not keep
// is reported to the caller (Einstellungen::Schreibe).

#include "core/Einstellungen.h"

#include <QString>

namespace valdor {

// Full path of the settings file as it is right now (follows XDG_CONFIG_HOME).
QString EinstellungsDatei();

// For the Qt side (logs, start-up): the key's text or its default (for
// "Inst_Path" the current program folder with blanks as "%20").
QString ReadSetting(const opt::Option& option);
bool WriteSetting(const opt::Option& option, const QString& value);

class Einstellungsspeicher : public Einstellungen {
protected:
    std::optional<std::string> Wert(const std::string& key) override;
    bool Ablegen(const std::string& key, const std::string& wert) override;
};

}  // namespace valdor
