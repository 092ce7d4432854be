#include <QCoreApplication>
#include <QTranslator>
#include <gtest/gtest.h>

#include "shell/Uebersetzung.h"

namespace valdor {
namespace {

// Qt's file dialog, as the statistics' exports open it, speaks German.
TEST(Uebersetzung, QtsDialogeSprechenDeutsch) {
    EXPECT_EQ(QCoreApplication::translate("QFileDialog", "Look in:"), "Look in:");
    QTranslator* qt = QtDeutschLaden(*QCoreApplication::instance());
    ASSERT_NE(qt, nullptr) << "Qt's German translations are missing (scripts/setup.sh installs them)";
    EXPECT_EQ(QCoreApplication::translate("QFileDialog", "Look in:"), "Suchen in:");
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), "Abbrechen");
    QCoreApplication::removeTranslator(qt);
    delete qt;
}

}  // namespace
}  // namespace valdor
