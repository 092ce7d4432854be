#include "persistence/SpielstandDatei.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>

#include "model/Spiel.h"
#include "persistence/Dateien.h"
#include "persistence/Pfade.h"
#include "persistence/Spielstand.h"
#include "persistence/Zusatzdatei.h"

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
    return GanzSchreiben(pfad, QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())), vorDemUmbenennen);
}

std::optional<Dateiinhalt> SpielstandLesen(const QString& pfad) {
    // Of a file above the limit only enough to judge the first line.
    const Leseergebnis r = DateiLesen(pfad, SPIELSTAND_MAX_BYTES, 4096);
    if (r.fehler != Lesefehler::Keiner) return std::nullopt;
    Dateiinhalt d;
    d.bytes.assign(r.bytes.constData(), static_cast<std::size_t>(r.bytes.size()));
    d.zuGross = r.zuGross;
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
    const std::string text = SpielstandText(snap, s.h, schluessel);
    const bool ok = SpielstandSchreiben(pfad, text);
    if (ok && !ZusatzSchreiben(pfad, ZusatzAus(snap, text))) ZusatzEntfernen(pfad);
    // Keep the newest three (by time: a new game starts its years afresh).
    QStringList alle = QDir(ordner).entryList({QStringLiteral("autosave_*.v2s")}, QDir::Files, QDir::Time);
    while (alle.size() > 3) {
        const QString alt = ordner + QLatin1Char('/') + alle.takeLast();
        QFile::remove(alt);
        ZusatzEntfernen(alt);
    }
    return ok;
}

QString NeuesterAutosave() {
    const QString ordner = AutosaveOrdner();
    const QStringList alle = QDir(ordner).entryList({QStringLiteral("autosave_*.v2s")}, QDir::Files, QDir::Time);
    return alle.isEmpty() ? QString() : ordner + QLatin1Char('/') + alle.first();
}

}  // namespace valdor
