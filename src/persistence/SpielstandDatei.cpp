#include "persistence/SpielstandDatei.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <algorithm>

#include "model/Spiel.h"
#include "persistence/Pfade.h"
#include "persistence/Spielstand.h"

namespace valdor {

QString SpielstandOrdner() {
    const QString o = BenutzerOrdner() + QStringLiteral("/savegames");
    QDir().mkpath(o);
    return o;
}

QString AutosaveOrdner() {
    const QString o = BenutzerOrdner() + QStringLiteral("/autosave");
    QDir().mkpath(o);
    return o;
}

bool SpielstandSchreiben(const QString& pfad, const std::string& bytes, const std::function<bool()>& vorDemUmbenennen) {
    QSaveFile f(pfad);
    if (!f.open(QIODevice::WriteOnly)) return false;
    const qint64 n = f.write(bytes.data(), static_cast<qint64>(bytes.size()));
    if (n != static_cast<qint64>(bytes.size()) || !f.flush()) {
        f.cancelWriting();
        return false;
    }
    if (vorDemUmbenennen && !vorDemUmbenennen()) {
        f.cancelWriting();
        return false;
    }
    return f.commit();
}

std::optional<Dateiinhalt> SpielstandLesen(const QString& pfad) {
    QFile f(pfad);
    if (!f.open(QIODevice::ReadOnly)) return std::nullopt;
    Dateiinhalt d;
    if (f.size() > SPIELSTAND_MAX_BYTES) {
        // Enough to judge the first line; the rest cannot be a savegame.
        const QByteArray kopf = f.read(4096);
        d.bytes.assign(kopf.constData(), static_cast<std::size_t>(kopf.size()));
        d.zuGross = true;
        return d;
    }
    const QByteArray alles = f.read(SPIELSTAND_MAX_BYTES + 1);
    d.bytes.assign(alles.constData(), static_cast<std::size_t>(alles.size()));
    return d;
}

QStringList Spielstaende(const QString& ordner) {
    QDir d(ordner);
    return d.entryList({QStringLiteral("*.v2s")}, QDir::Files | QDir::Readable, QDir::Name | QDir::IgnoreCase);
}

bool AutosaveSchreiben(const Spiel& s) {
    const QString ordner = AutosaveOrdner();
    const Schnappschuss snap = SchnappschussAus(s);
    // The selector does not draw from the game's random source, so an
    // autosave never changes the course of the game.
    const int schluessel = (snap.Jahr % 2) + 1;
    const QString pfad =
        ordner + QStringLiteral("/autosave_%1.v2s").arg(snap.Jahr + 100, 5, 10, QLatin1Char('0'));
    const bool ok = SpielstandSchreiben(pfad, SpielstandText(snap, s.h, schluessel));
    // Keep the newest three (by time: a new game starts its years afresh).
    QStringList alle = QDir(ordner).entryList({QStringLiteral("autosave_*.v2s")}, QDir::Files, QDir::Time);
    while (alle.size() > 3) QFile::remove(ordner + QLatin1Char('/') + alle.takeLast());
    return ok;
}

QString NeuesterAutosave() {
    const QString ordner = AutosaveOrdner();
    const QStringList alle = QDir(ordner).entryList({QStringLiteral("autosave_*.v2s")}, QDir::Files, QDir::Time);
    return alle.isEmpty() ? QString() : ordner + QLatin1Char('/') + alle.first();
}

}  // namespace valdor
