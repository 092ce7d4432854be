#pragma once
// Where the game finds its installed files and where it writes its own.

#include <QString>

namespace valdor {

// Installed, read-only files: pictures, sounds, texts. VALDOR_PROGRAM_DIR
// overrides; otherwise next to the executable, or <prefix>/share/valdor2.
QString ProgrammOrdner();
// Files the game writes: logs, record lists, savegames
// ($XDG_DATA_HOME/ValdorII); created when missing.
QString BenutzerOrdner();

}  // namespace valdor
