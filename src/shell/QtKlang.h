#pragma once
// Sound effects on Qt Multimedia. SpieleSound is the one entry point the
// whole program uses; it reads the setting "Sound" on every call and plays
// the file from the program folder's "sounds/" with QSoundEffect (16-bit PCM
// WAV). Without an audio device every request is silently dropped.

#include "shell/Klang.h"

#include <QObject>
#include <QString>
#include <map>
#include <string>

class QSoundEffect;

namespace valdor {

// Plays (mode 1), loops (mode 2) or stops (mode 0) a sound by file name.
void SpieleSound(const QString& name, int mode);
// Stops every sound that is playing, whatever "Sound" says (for the moment
// the player switches sound off).
void StoppeAlleKlaenge();

// Runs the commands on QSoundEffect, one instance per alias.
class QtKlangausgabe : public QObject, public Klangausgabe {
    Q_OBJECT
public:
    explicit QtKlangausgabe(QObject* parent = nullptr);
    void Ausfuehren(const Klangbefehl& befehl) override;
    void StoppeAlle();
    // Instances currently open (for tests and diagnostics).
    int offen() const { return static_cast<int>(effekte_.size()); }
    static bool GeraetVorhanden();

private:
    std::map<std::string, QSoundEffect*> effekte_;
};

}  // namespace valdor
