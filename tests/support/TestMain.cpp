// Test main for the rule layers.
#include <gtest/gtest.h>

#include "support/TestUmgebung.h"

int main(int argc, char** argv) {
    valdor::test::TestUmgebungSetzen();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
