/*
 * Loads Qt's German base translation and installs it on the application.
 */
#include "shell/Uebersetzung.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace valdor {

QTranslator* QtDeutschLaden(QCoreApplication& app) {
    auto* qt = new QTranslator(&app);
    // QTranslator combines the locale with the name, so it tries names such as qtbase_de_DE and
    // then qtbase_de in Qt's translation folder.
    if (!qt->load(QLocale(QLocale::German, QLocale::Germany), QStringLiteral("qtbase"), QStringLiteral("_"),
                  QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        // A translator that failed to load is deleted at once, so the application keeps no empty
        // child.
        delete qt;
        return nullptr;
    }
    QCoreApplication::installTranslator(qt);
    return qt;
}

}  // namespace valdor
