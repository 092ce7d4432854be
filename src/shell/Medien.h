#pragma once
// The sound back end. Qt Multimedia and the audio libraries below it take
// longer to load than the rest of the program's libraries together, so they
// live in a plugin of their own (libvaldor_medien.so) that is loaded at the
// first sound — or never, while sound is off. Without the plugin or without
// an audio device the game stays silent.

#include <string>

namespace valdor {

class Klangausgabe;

class Medienausgabe {
public:
    virtual ~Medienausgabe() = default;
    virtual bool GeraetVorhanden() = 0;
    // The sound effects, one instance per alias.
    virtual Klangausgabe& Klaenge() = 0;
    virtual void KlaengeStoppen() = 0;
    virtual int KlaengeOffen() = 0;
    // The background music: one track at a time.
    virtual void MusikSpielen(const std::string& datei) = 0;
    virtual void MusikHalten() = 0;
};

// The back end, loaded at the first call that asks for it (laden); null when
// the plugin cannot be loaded (the reason goes to stderr once) or, without
// laden, when it was not loaded yet.
Medienausgabe* Medien(bool laden = true);

}  // namespace valdor

// The plugin's one entry point.
extern "C" {
using ValdorMedienErzeugen = valdor::Medienausgabe* (*)();
}
