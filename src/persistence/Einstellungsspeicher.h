#pragma once
// The per-user settings store: $XDG_CONFIG_HOME/ValdorII/ValdorII.ini, group
// [Options]. There is deliberately no cache: every read goes to the file and
// every write reaches it at once, so two windows never disagree about a value.
// Neither operation fails towards the caller; an unreadable store reads as
// the defaults, an unwritable one drops the write.

#include "core/Spielerdialog.h"
#include "persistence/Optionen.h"

#include <QString>

namespace valdor {

// Full path of the settings file as it is right now (follows XDG_CONFIG_HOME).
QString EinstellungsDatei();

QString ReadSetting(const QString& key, const QString& def);
void WriteSetting(const QString& key, const QString& value);

// With the key's own default (for "Inst_Path" the current program folder with
// blanks as "%20").
QString ReadSetting(const opt::Option& option);
void WriteSetting(const opt::Option& option, const QString& value);

// Whether the key was ever written (the first-start check asks for this).
bool SettingExists(const QString& key);

// The settings store for the rules, which talk to it through Einstellungen.
class Einstellungsspeicher : public Einstellungen {
public:
    std::string ReadSetting(const std::string& key, const std::string& def) override;
    void WriteSetting(const std::string& key, const std::string& value) override;
};

// Transparency slider of the options dialog (0..25), see opt::HgTransWert.
constexpr int HG_TRANS_REGLER_MAX = opt::HG_TRANS_REGLER_MAX;
int HgTransWert(int regler);
// Slider position for a stored "HG_Trans" text; unreadable text counts as the
// default 230.
int HgTransRegler(const QString& gespeichert);

}  // namespace valdor
