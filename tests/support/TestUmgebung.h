#pragma once
// Points every test program at folders of the build tree before any test
// runs, so no test touches the real home folder or needs a display.
namespace valdor::test {
void TestUmgebungSetzen();
}
