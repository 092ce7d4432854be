#include "persistence/Einstellungsspeicher.h"

#include "core/Einstellungen.h"
#include "persistence/Dateien.h"
#include "persistence/Pfade.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QStringList>
#include <QTemporaryDir>

namespace valdor {

namespace {

constexpr auto GRUPPE = "Options";
// A settings file is a few kilobytes; a larger one is no settings file.
constexpr qint64 MAX_BYTES = 1 << 20;

QString AlsText(const QVariant& v) {
    // A hand-edited value with an unquoted comma comes back as a list.
    if (v.typeId() == QMetaType::QStringList) return v.toStringList().join(", ");
    return v.toString();
}

// A fresh QSettings per read: it picks up XDG_CONFIG_HOME as it is now and
// re-reads the file when someone else changed it. Something that is not a
// file in its place (a FIFO would block) reads as an empty store.
std::optional<QString> Gelesen(const QString& key) {
    const QString datei = EinstellungsDatei();
    if (!RegulaereDatei(datei)) return std::nullopt;
    QSettings s(datei, QSettings::IniFormat);
    // Picks up a file changed by someone else since it was last read.
    s.sync();
    s.beginGroup(GRUPPE);
    const QVariant v = s.value(key);
    if (!v.isValid()) return std::nullopt;
    return AlsText(v);
}

bool Kopieren(const QString& pfad, const QByteArray& bytes) {
    QFile f(pfad);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size() && f.flush();
}

// QSettings writes its file through QSaveFile, which can report success
// after its last flush failed and so leave a cut file on a full disk. The new
// text is therefore made in a copy in a temporary folder, checked under a
// second name (QSettings keeps the files it knows in memory), and written
// over the store by GanzSchreiben, which checks every step; the old file
// stays when anything fails.
bool Geschrieben(const QString& key, const QString& wert) {
    const QString datei = EinstellungsDatei();
    const Leseergebnis alt = DateiLesen(datei, MAX_BYTES);
    if (alt.fehler != Lesefehler::Keiner && alt.fehler != Lesefehler::Fehlt) return false;
    if (alt.zuGross) return false;

    QTemporaryDir tmp;
    if (!tmp.isValid()) return false;
    const QString kopie = tmp.filePath(QStringLiteral("neu.ini"));
    if (!Kopieren(kopie, alt.bytes)) return false;
    QStringList alteSchluessel;
    {
        QSettings s(kopie, QSettings::IniFormat);
        s.beginGroup(GRUPPE);
        alteSchluessel = s.childKeys();
        s.setValue(key, wert);
        s.endGroup();
        s.sync();
        if (s.status() != QSettings::NoError) return false;
    }
    const Leseergebnis neu = DateiLesen(kopie, MAX_BYTES);
    if (neu.fehler != Lesefehler::Keiner || neu.zuGross) return false;
    const QString probe = tmp.filePath(QStringLiteral("probe.ini"));
    if (!Kopieren(probe, neu.bytes)) return false;
    {
        QSettings p(probe, QSettings::IniFormat);
        p.beginGroup(GRUPPE);
        if (!p.contains(key) || AlsText(p.value(key)) != wert) return false;
        for (const QString& k : alteSchluessel)
            if (!p.contains(k)) return false;
    }
    if (!QDir().mkpath(QFileInfo(datei).absolutePath())) return false;
    if (!GanzSchreiben(datei, neu.bytes)) return false;
    // Read back: only a value the store now holds counts as written.
    return Gelesen(key) == wert;
}

}  // namespace

QString EinstellungsDatei() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           "/ValdorII/ValdorII.ini";
}

QString ReadSetting(const opt::Option& option) {
    const std::optional<QString> wert = Gelesen(QString::fromUtf8(option.key));
    if (std::string_view(option.key) == opt::InstPath.key && (!wert || wert->isEmpty())) return InstPfadStandard();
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
