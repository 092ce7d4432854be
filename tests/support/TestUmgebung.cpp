#include "support/TestUmgebung.h"

#include <cstdlib>

namespace valdor::test {

namespace {
void setzeWennLeer(const char* name, const char* wert) { setenv(name, wert, 0); }
}  // namespace

void TestUmgebungSetzen() {
    // Forced: a test must never write into the developer's own profile.
    setenv("XDG_CONFIG_HOME", VALDOR_TEST_HOME "/config", 1);
    setenv("XDG_DATA_HOME", VALDOR_TEST_HOME "/data", 1);
    setzeWennLeer("QT_QPA_PLATFORM", "offscreen");
    setzeWennLeer("VALDOR_PROGRAM_DIR", VALDOR_TEST_PROGRAM_DIR);
    setzeWennLeer("VALDOR_SOURCE_DIR", VALDOR_TEST_SOURCE_DIR);
}

}  // namespace valdor::test
