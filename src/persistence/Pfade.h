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
// The same folder's name, without creating it (for showing it).
QString BenutzerOrdnerPfad();

// A folder as the help pages' base address wants it: every blank as "%20".
QString MitProzent20(const QString& ordner);
// The value "Inst_Path" is written with, and read as when it is missing.
QString InstPfadStandard();

}  // namespace valdor
