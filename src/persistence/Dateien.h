#pragma once
// Files the game reads and writes.
//
// Writing a whole file (savegames and their side files, record lists, the
// settings, the remembered screen size): a temporary file beside the target
// is written, flushed and synced to the disk, and only then renamed over the
// target. QSaveFile alone reports success although its final flush failed (a
// full disk), and the old file would be replaced by a cut one; here a failed
// write returns false and the old file stays as it was.
//
// Reading: only regular files are read, and none is opened in a way that can
// block — a FIFO, a device, a socket or a folder named like a savegame or a
// record list would otherwise freeze the game.

#include <QByteArray>
#include <QString>
#include <functional>
#include <string>
#include <vector>

namespace valdor {

enum class Lesefehler {
    Keiner,
    Fehlt,       // there is no such file
    KeineDatei,  // a FIFO, a device, a socket or a folder
    Unlesbar,    // no permission, or reading failed
};

struct Leseergebnis {
    QByteArray bytes;
    // The file is larger than the limit; bytes holds only its beginning.
    bool zuGross = false;
    Lesefehler fehler = Lesefehler::Keiner;
};

// The file's bytes, at most maxBytes; of a larger file only its first
// kopfBytes (enough to judge what it is).
Leseergebnis DateiLesen(const QString& pfad, qint64 maxBytes, qint64 kopfBytes = 4096);

// The lines of a text file of the game (UTF-8, LF or CR LF; a line break
// after the last line opens no further line); false when it cannot be read
// as a file.
bool TextdateiLesen(const QString& pfad, std::vector<std::string>& zeilen);

// Whether the path is a regular file (a link to one counts), found without
// opening it.
bool RegulaereDatei(const QString& pfad);

// Writes the file whole as described above. vorDemUmbenennen runs when the
// temporary file is complete and synced, before it replaces the target
// (tests stop there); returning false abandons the write.
bool GanzSchreiben(const QString& pfad, const QByteArray& inhalt, const std::function<bool()>& vorDemUmbenennen = {});

}  // namespace valdor
