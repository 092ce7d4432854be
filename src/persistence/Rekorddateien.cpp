#include "persistence/Rekorddateien.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QSaveFile>

#include "persistence/Pfade.h"
#include "persistence/Protokoll.h"
#include "records/Rekorde.h"

#ifndef VALDOR_VERSION
#define VALDOR_VERSION "2.0.0"
#endif

namespace valdor {

namespace {

// A list is a few hundred bytes; anything far beyond is read only so far
// that it shows as damaged.
constexpr qint64 kLeseGrenze = 64 * 1024;

}  // namespace

QString RekordPfad(int liste) {
    return QDir(BenutzerOrdner()).filePath(QString::fromStdString(RekordDatei(liste)));
}

std::optional<std::string> Rekorddateien::Lesen(int liste) {
    QFile f(RekordPfad(liste));
    if (!f.exists()) return std::nullopt;
    if (!f.open(QIODevice::ReadOnly)) return std::string();
    const QByteArray daten = f.read(kLeseGrenze + 1);
    return daten.toStdString();
}

bool Rekorddateien::Schreiben(int liste, const std::string& inhalt) {
    QSaveFile f(RekordPfad(liste));
    if (!f.open(QIODevice::WriteOnly)) return false;
    const auto n = static_cast<qint64>(inhalt.size());
    if (f.write(inhalt.data(), n) != n) {
        f.cancelWriting();
        return false;
    }
    return f.commit();
}

void Rekorddateien::Protokoll(const std::string& zeile) { MainLog(QString::fromStdString(zeile)); }

std::string Rekorddateien::Heute() {
    return QDate::currentDate().toString(QStringLiteral("dd.MM.yy")).toStdString();
}

bool Rekorddateien::AdresseOeffnen(const std::string& adresse) { return browser && browser(adresse); }

std::string Rekorddateien::Version() { return VALDOR_VERSION; }

}  // namespace valdor
