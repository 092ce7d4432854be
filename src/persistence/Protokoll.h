#pragma once
// The two journals in the user folder: bin/main.log (start, end, errors of
// saving and loading) and bin/v2.log (program runs and network games). Each
// call opens the file, appends, and closes it again; a missing file is
// created with its header first. Lines end in CR LF, text is UTF-8.
//
// A failed write is returned, not thrown: logging happens on error paths and
// inside Qt event handlers, where an exception would end the program. The
// caller decides whether the failure matters to the user.

#include <QString>
#include <QStringList>

#include "core/Logbuch.h"

namespace valdor {

struct LogErgebnis {
    bool ok = true;
    QString fehler;  // why the line could not be written (for the user's message)
    explicit operator bool() const { return ok; }
};

QString MainLogPfad();
QString RunLogPfad();

LogErgebnis MainLog(const QString& text);
LogErgebnis RunLog(const QString& text);

// True when the file can be opened for reading.
bool FileExists(const QString& path);

// The game's journals as the rules write them: the two files above.
class Logdateien : public Logbuch {
public:
    void MainLog(const std::string& zeile) override;
    void RunLog(const std::string& zeile) override;
};

// The lines a new log starts with, from the settings as they are now.
QStringList MainLogKopf();
QStringList RunLogKopf();

// The run headers written at every start: main log with the date and time,
// the version text, "#" + run count and, in debug mode, "--- Debug-Modus ---";
// run log with "#" + run count.
LogErgebnis SchreibeLaufKoepfe(const QString& versionText, bool debugModus);

}  // namespace valdor
