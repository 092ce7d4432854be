#pragma once
// Savegame files on disk: written whole through GanzSchreiben (a temporary file,
// then an atomic rename, so a crash, a kill or a full disk during a save
// keeps the previous file), read with a size limit, listed by folder; and the
// autosaves of the last three rounds.

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <string>

namespace valdor {

struct Spiel;

// Files larger than this are no savegame of this game (a complete one is
// about 40 KB); only the first line is read of them.
constexpr qint64 SPIELSTAND_MAX_BYTES = 1 << 20;

// The folder savegames go to by default: <user folder>/savegames (created).
QString SpielstandOrdner();
QString AutosaveOrdner();

// Writes the bytes under the path. vorDemUmbenennen runs after the temporary
// file is complete and before it replaces the target (tests stop there);
// returning false abandons the save. False when anything failed.
bool SpielstandSchreiben(const QString& pfad, const std::string& bytes,
                         const std::function<bool()>& vorDemUmbenennen = {});

// The file's bytes; a file above the limit yields its first line and the
// flag zuGross. nullopt when it cannot be opened.
struct Dateiinhalt {
    std::string bytes;
    bool zuGross = false;
};
std::optional<Dateiinhalt> SpielstandLesen(const QString& pfad);

// The ".v2s" files of a folder, sorted by name.
QStringList Spielstaende(const QString& ordner);

// Writes the autosave of the round that starts now and keeps the newest three.
bool AutosaveSchreiben(const Spiel& s);
// The newest autosave, empty when there is none.
QString NeuesterAutosave();

}  // namespace valdor
