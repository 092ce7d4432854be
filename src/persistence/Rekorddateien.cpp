#include "persistence/Rekorddateien.h"

#include <QDate>
#include <QDir>
#include <QFile>

#include "persistence/Dateien.h"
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
    // A list too large, unreadable or not a file at all reads as a damaged list.
    const Leseergebnis r = DateiLesen(RekordPfad(liste), kLeseGrenze, kLeseGrenze + 1);
    if (r.fehler == Lesefehler::Fehlt) return std::nullopt;
    if (r.fehler != Lesefehler::Keiner) return std::string();
    return r.bytes.toStdString();
}

bool Rekorddateien::Schreiben(int liste, const std::string& inhalt) {
    return GanzSchreiben(RekordPfad(liste), QByteArray(inhalt.data(), static_cast<qsizetype>(inhalt.size())));
}

void Rekorddateien::Protokoll(const std::string& zeile) { MainLog(QString::fromStdString(zeile)); }

std::string Rekorddateien::Heute() {
    return QDate::currentDate().toString(QStringLiteral("dd.MM.yy")).toStdString();
}

bool Rekorddateien::AdresseOeffnen(const std::string& adresse) { return browser && browser(adresse); }

std::string Rekorddateien::Version() { return VALDOR_VERSION; }

}  // namespace valdor
