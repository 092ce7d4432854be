/*
 * Turns a sound request into media commands and hands them to an output. SoundBefehle decides
 * which commands a request yields from the file name, mode and the sound setting. Klangsteuerung
 * reads the setting on every request and passes each command to its Klangausgabe in order.
 */
#include "shell/Klang.h"

#include "core/Einstellungen.h"

namespace valdor {

namespace {

bool EndetMit(const std::string& s, const std::string& ende) {
    // Case-sensitive, so "a.WAV" yields no commands.
    return s.size() >= ende.size() && s.compare(s.size() - ende.size(), ende.size(), ende) == 0;
}

}  // namespace

std::string Klangbefehl::Text() const {
    switch (art) {
        // Example: Play with schleife gives "Play <alias> REPEAT".
        case Open: return "Open " + alias + " ALIAS " + alias;
        case Play: return "Play " + alias + (schleife ? " REPEAT" : "");
        case Stop: return "Stop " + alias;
        case Close: return "Close " + alias;
    }
    return {};
}

bool SoundAn(Einstellungen& cfg) { return cfg.An(opt::Sound); }

std::vector<Klangbefehl> SoundBefehle(const std::string& name, int mode, bool soundAn,
                                      const std::string& programmOrdner) {
    if (!soundAn || !EndetMit(name, ".wav")) return {};
    const std::string datei = programmOrdner + "/sounds/" + name;
    // The path doubles as the instance's name; a blank would split it.
    const std::string alias = datei.find(' ') == std::string::npos ? datei : '"' + datei + '"';
    switch (mode) {
        case SOUND_START:
        case SOUND_SCHLEIFE:
            // Starting opens and plays. Stopping stops and closes with the same alias.
            return {{Klangbefehl::Open, datei, alias},
                    {Klangbefehl::Play, datei, alias, mode == SOUND_SCHLEIFE}};
        case SOUND_STOP:
            return {{Klangbefehl::Stop, datei, alias}, {Klangbefehl::Close, datei, alias}};
        default:
            return {};
    }
}

Klangsteuerung::Klangsteuerung(Einstellungen& cfg, Klangausgabe& ausgabe, std::string programmOrdner)
    : cfg_(cfg), ausgabe_(ausgabe), programmOrdner_(std::move(programmOrdner)) {}

void Klangsteuerung::SpieleSound(const std::string& name, int mode) {
    for (const Klangbefehl& b : SoundBefehle(name, mode, SoundAn(cfg_), programmOrdner_)) ausgabe_.Ausfuehren(b);
}

}  // namespace valdor
