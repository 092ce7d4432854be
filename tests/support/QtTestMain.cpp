// Test main for widget tests: one QApplication for the whole program.
#include <QApplication>
#include <gtest/gtest.h>

#include "support/TestUmgebung.h"

int main(int argc, char** argv) {
    valdor::test::TestUmgebungSetzen();
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
