#pragma once
// Qt's own dialogs (the file dialogs of the statistics' exports, the
// standard buttons) speak German: Qt's German translations, from the folder
// Qt was installed with (on Debian the package qt6-translations-l10n).

class QCoreApplication;
class QTranslator;

namespace valdor {

// Installs the translations on the application, which owns them; nullptr
// when they are not installed (the dialogs then stay English).
QTranslator* QtDeutschLaden(QCoreApplication& app);

}  // namespace valdor
