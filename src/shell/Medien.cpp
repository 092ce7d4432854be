/*
 * Loads the sound plugin on demand and hands out its single Medienausgabe for the rest of the run.
 * Medien tries each place from Orte in turn, resolves the plugin's C entry point, and keeps the
 * first result that is also a QObject. A QPointer to that object makes later calls return null
 * once it has been destroyed.
 */
#include "shell/Medien.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>
#include <QPointer>
#include <cstdio>

namespace valdor {

namespace {

// Beside the program in the build tree, in <prefix>/lib/valdor2 installed.
QStringList Orte() {
    const QString exe = QCoreApplication::applicationDirPath();
    return {exe + QStringLiteral("/libvaldor_medien.so"),
            QDir(exe + QStringLiteral("/../lib/valdor2")).absoluteFilePath(QStringLiteral("libvaldor_medien.so"))};
}

}  // namespace

Medienausgabe* Medien(bool laden) {
    static bool versucht = false;
    static Medienausgabe* medien = nullptr;
    // The back end belongs to the application; it goes with it.
    static QPointer<QObject> besitzer;
    // versucht is set before any loading, so a failed load is reported once and never retried.
    // Medien(false) before the first attempt returns null and leaves versucht unset.
    if (versucht) return besitzer ? medien : nullptr;
    if (!laden || !QCoreApplication::instance()) return nullptr;
    versucht = true;
    QString fehler;
    for (const QString& ort : Orte()) {
        QLibrary bibliothek(ort);
        const auto erzeugen = reinterpret_cast<ValdorMedienErzeugen>(bibliothek.resolve("valdor_medien_erzeugen"));
        if (!erzeugen) {
            fehler = bibliothek.errorString();
            continue;
        }
        medien = erzeugen();
        besitzer = dynamic_cast<QObject*>(medien);
        if (medien && besitzer) return medien;
    }
    std::fprintf(stderr, "Valdor II spielt ohne Ton: %s\n", qPrintable(fehler));
    medien = nullptr;
    return nullptr;
}

}  // namespace valdor
