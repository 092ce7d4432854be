#include "persistence/Einstellungsspeicher.h"

#include "persistence/Pfade.h"

#include <QSettings>
#include <QStandardPaths>
#include <QStringList>
#include <algorithm>

namespace valdor {

namespace {

constexpr auto GRUPPE = "Options";

// A fresh QSettings per call: it picks up XDG_CONFIG_HOME as it is now and
// re-reads the file on sync() when someone else changed it.
struct Zugriff {
    QSettings s{EinstellungsDatei(), QSettings::IniFormat};
    Zugriff() {
        s.sync();
        s.beginGroup(GRUPPE);
    }
};

QString AlsText(const QVariant& v) {
    // A hand-edited value with an unquoted comma comes back as a list.
    if (v.typeId() == QMetaType::QStringList) return v.toStringList().join(", ");
    return v.toString();
}

}  // namespace

QString EinstellungsDatei() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           "/ValdorII/ValdorII.ini";
}

QString ReadSetting(const QString& key, const QString& def) {
    Zugriff z;
    const QVariant v = z.s.value(key);
    return v.isValid() ? AlsText(v) : def;
}

void WriteSetting(const QString& key, const QString& value) {
    Zugriff z;
    z.s.setValue(key, value);
    z.s.sync();
}

QString ReadSetting(const opt::Option& option) {
    const QString key = QString::fromUtf8(option.key);
    if (key == QLatin1String(opt::InstPath.key)) return ReadSetting(key, InstPfadStandard());
    return ReadSetting(key, QString::fromUtf8(option.def));
}

void WriteSetting(const opt::Option& option, const QString& value) {
    WriteSetting(QString::fromUtf8(option.key), value);
}

bool SettingExists(const QString& key) {
    Zugriff z;
    return z.s.contains(key);
}

std::string Einstellungsspeicher::ReadSetting(const std::string& key, const std::string& def) {
    return valdor::ReadSetting(QString::fromStdString(key), QString::fromStdString(def)).toStdString();
}

void Einstellungsspeicher::WriteSetting(const std::string& key, const std::string& value) {
    valdor::WriteSetting(QString::fromStdString(key), QString::fromStdString(value));
}

int HgTransWert(int regler) { return opt::HgTransWert(regler); }

int HgTransRegler(const QString& gespeichert) { return opt::HgTransRegler(gespeichert.toStdString()); }

}  // namespace valdor
