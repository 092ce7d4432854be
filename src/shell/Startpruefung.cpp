/*
 * Checks a program folder for the required files and supplies the message shown when any are
 * missing.
 */
#include "shell/Startpruefung.h"

#include <QFileInfo>

#include "core/Helfer.h"

namespace valdor {

std::vector<std::string> FehlendeDateien(const QString& programmOrdner) {
    std::vector<std::string> fehlt;
    for (const char* datei : PFLICHTDATEIEN) {
        // isFile is false for a missing path and for a directory, so a folder named like a
        // required file counts as missing.
        if (!QFileInfo(programmOrdner + QLatin1Char('/') + QString::fromLatin1(datei)).isFile())
            fehlt.emplace_back(datei);
    }
    return fehlt;
}

std::string FehlerBeimLaden() { return Zeilen({"Fehler beim Laden!", "Bitte installieren Sie Valdor II erneut!"}); }

}  // namespace valdor
