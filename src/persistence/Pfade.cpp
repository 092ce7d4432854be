/*
 * Finds the read-only program folder and the writable user data folder, and turns a folder into
 * the "%20" form that "Inst_Path" is stored in. The program folder is found by trying an
 * environment override, then the executable's folder, then a shared install folder.
 */
#include "persistence/Pfade.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace valdor {

QString ProgrammOrdner() {
    const QByteArray env = qgetenv("VALDOR_PROGRAM_DIR");
    // The override wins over every other lookup, even when the folder it names does not exist.
    if (!env.isEmpty()) return QDir(QString::fromLocal8Bit(env)).absolutePath();
    if (QCoreApplication::instance()) {
        const QString exe = QCoreApplication::applicationDirPath();
        // In the build tree the files sit beside the executable; installed,
        // they live in <prefix>/share/valdor2.
        if (QFileInfo::exists(exe + "/pictures")) return exe;
        const QString shared = QDir(exe + "/../share/valdor2").absolutePath();
        if (QFileInfo::exists(shared)) return shared;
        return exe;
    }
    // Used when no application object exists yet, since the executable's folder is unknown then.
    return QString::fromUtf8(VALDOR_BUILD_PROGRAM_DIR);
}

QString BenutzerOrdnerPfad() {
    QString basis = QString::fromLocal8Bit(qgetenv("XDG_DATA_HOME"));
    // An unset or empty XDG_DATA_HOME falls back to the XDG default under the home folder.
    if (basis.isEmpty()) basis = QDir::homePath() + "/.local/share";
    return basis + "/ValdorII";
}

QString BenutzerOrdner() {
    const QString ordner = BenutzerOrdnerPfad();
    QDir().mkpath(ordner);
    return ordner;
}

QString MitProzent20(const QString& ordner) {
    QString text = ordner;
    // For example, "/opt/my games" becomes "/opt/my%20games".
    return text.replace(QLatin1Char(' '), QLatin1String("%20"));
}

QString InstPfadStandard() { return MitProzent20(ProgrammOrdner()); }

}  // namespace valdor
