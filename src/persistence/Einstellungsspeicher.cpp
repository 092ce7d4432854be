#include "persistence/Einstellungsspeicher.h"
#include "core/Einstellungen.h"

#include "persistence/Pfade.h"

#include <QSettings>
#include <QStandardPaths>
#include <QStringList>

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

std::optional<QString> Gelesen(const QString& key) {
    Zugriff z;
    const QVariant v = z.s.value(key);
    if (!v.isValid()) return std::nullopt;
    return AlsText(v);
}

bool Geschrieben(const QString& key, const QString& wert) {
    {
        Zugriff z;
        z.s.setValue(key, wert);
        z.s.sync();
        if (z.s.status() != QSettings::NoError) return false;
    }
    // Read back from the file: a write that did not reach it counts as lost.
    return Gelesen(key) == wert;
}

}  // namespace

QString EinstellungsDatei() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           "/ValdorII/ValdorII.ini";
}

QString ReadSetting(const opt::Option& option) {
    const QString key = QString::fromUtf8(option.key);
    const std::optional<QString> wert = Gelesen(key);
    if (&option == &opt::InstPath && (!wert || wert->isEmpty())) return InstPfadStandard();
    return wert.value_or(QString::fromUtf8(option.def));
}

bool WriteSetting(const opt::Option& option, const QString& value) {
    return Geschrieben(QString::fromUtf8(option.key), value);
}

std::optional<std::string> Einstellungsspeicher::Wert(const std::string& key) {
    const std::optional<QString> wert = Gelesen(QString::fromStdString(key));
    if (!wert) return std::nullopt;
    return wert->toStdString();
}

bool Einstellungsspeicher::Ablegen(const std::string& key, const std::string& wert) {
    return Geschrieben(QString::fromStdString(key), QString::fromStdString(wert));
}

}  // namespace valdor
