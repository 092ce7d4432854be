#include "shell/Startpruefung.h"

#include <QFileInfo>
#include <charconv>

#include "core/Helfer.h"

namespace valdor {

std::vector<std::string> FehlendeDateien(const QString& programmOrdner) {
    std::vector<std::string> fehlt;
    for (const char* datei : PFLICHTDATEIEN) {
        if (!QFileInfo(programmOrdner + QLatin1Char('/') + QString::fromLatin1(datei)).isFile())
            fehlt.emplace_back(datei);
    }
    return fehlt;
}

std::string FehlerBeimLaden() { return Zeilen({"Fehler beim Laden!", "Bitte installieren Sie Valdor II erneut!"}); }

int FesteFensterskala(const std::string& wert) {
    int prozent = 0;
    const auto [p, ec] = std::from_chars(wert.data(), wert.data() + wert.size(), prozent);
    return ec == std::errc() && p == wert.data() + wert.size() && prozent >= 100 && prozent <= 300 ? prozent : 0;
}

int Fensterskala(const std::string& wert, int breite, int hoehe) {
    if (const int fest = FesteFensterskala(wert)) return fest;
    int beste = SKALA_STUFEN[0];
    for (const int stufe : SKALA_STUFEN) {
        // In whole pixels, as the screen counts them.
        if (800L * stufe <= 100L * breite && 600L * stufe <= 100L * hoehe) beste = stufe;
    }
    return beste;
}

}  // namespace valdor
