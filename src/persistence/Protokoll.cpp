#include "persistence/Protokoll.h"
#include "core/Einstellungen.h"

#include "persistence/Dateien.h"
#include "persistence/Einstellungsspeicher.h"
#include "persistence/Pfade.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace valdor {

namespace {

const QString TRENNLINIE(42, QLatin1Char('-'));

LogErgebnis Fehler(const QString& pfad, const QString& grund) {
    return {false, QStringLiteral("Die Datei %1 kann nicht geschrieben werden: %2").arg(pfad, grund)};
}

LogErgebnis Anhaengen(const QString& pfad, QStringList (*kopf)(), const QStringList& zeilen) {
    const QString ordner = QFileInfo(pfad).absolutePath();
    if (!QDir().mkpath(ordner)) return Fehler(pfad, QStringLiteral("Ordner fehlt"));

    QStringList alle;
    if (!FileExists(pfad)) alle = kopf();
    alle += zeilen;
    QByteArray daten;
    for (const QString& z : alle) daten += z.toUtf8() + "\r\n";

    // Append even when the file exists but cannot be read: a header written
    // twice is harmless, a truncated journal is not. Something that is not a
    // file (a FIFO would block) is never opened.
    if (QFileInfo::exists(pfad) && !RegulaereDatei(pfad)) return Fehler(pfad, QStringLiteral("keine Datei"));
    QFile f(pfad);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Append)) return Fehler(pfad, f.errorString());
    if (f.write(daten) != daten.size() || !f.flush()) return Fehler(pfad, f.errorString());
    f.close();
    return {};
}

}  // namespace

QString MainLogPfad() { return BenutzerOrdner() + "/bin/main.log"; }
QString RunLogPfad() { return BenutzerOrdner() + "/bin/v2.log"; }

QStringList MainLogKopf() {
    return {TRENNLINIE,
            ReadSetting(opt::InstPath),
            ReadSetting(opt::LastLoadPath),
            "RUN=" + ReadSetting(opt::Runtimes),
            "DATE=" + ReadSetting(opt::Date),
            "HG=" + ReadSetting(opt::HG_Spiel)};
}

QStringList RunLogKopf() {
    return {TRENNLINIE, "RUN=" + ReadSetting(opt::Runtimes), "DATE=" + ReadSetting(opt::Date)};
}

LogErgebnis MainLog(const QString& text) { return Anhaengen(MainLogPfad(), MainLogKopf, {text}); }
LogErgebnis RunLog(const QString& text) { return Anhaengen(RunLogPfad(), RunLogKopf, {text}); }

// A line that cannot be written is lost: logging never stops the game.
void Logdateien::MainLog(const std::string& zeile) { (void)valdor::MainLog(QString::fromStdString(zeile)); }
void Logdateien::RunLog(const std::string& zeile) { (void)valdor::RunLog(QString::fromStdString(zeile)); }

bool FileExists(const QString& path) {
    // Without opening it: opening a FIFO for reading would block.
    return RegulaereDatei(path) && QFileInfo(path).isReadable();
}

LogErgebnis SchreibeLaufKoepfe(const QString& versionText, bool debugModus) {
    const QString lauf = "#" + ReadSetting(opt::Runtimes);
    QStringList haupt{TRENNLINIE,
                      QDateTime::currentDateTime().toString(QStringLiteral("dd.MM.yyyy HH:mm:ss")),
                      versionText, lauf};
    if (debugModus) haupt << QStringLiteral("--- Debug-Modus ---");
    const LogErgebnis a = Anhaengen(MainLogPfad(), MainLogKopf, haupt);
    const LogErgebnis b = Anhaengen(RunLogPfad(), RunLogKopf, {TRENNLINIE, lauf});
    return a ? b : a;
}

}  // namespace valdor
