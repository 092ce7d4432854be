#pragma once
// Sound effects for the whole program. SpieleSound is the one entry point;
// it reads the setting "Sound" on every call and hands the commands for the
// file in the program folder's "sounds/" to the sound back end (Medien.h).
// Without an audio device or back end every request is silently dropped.

#include "shell/Klang.h"

#include <QString>

namespace valdor {

// Plays (mode 1), loops (mode 2) or stops (mode 0) a sound by file name.
void SpieleSound(const QString& name, int mode);
// Stops every sound that is playing, whatever "Sound" says (for the moment
// the player switches sound off).
void StoppeAlleKlaenge();

}  // namespace valdor
