#pragma once
// The fixture of most rules tests: a game with the fake services, scripted
// draws, and clicks through the one click registry as on screen.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/FakeDialog.h"
#include "turn/Schweben.h"
#include "turn/Steuerung.h"

namespace valdor::test {

class Spieltest : public ::testing::Test {
protected:
    TestSpiel t;
    Spiel& s = t.s;

    void draws(std::vector<double> d) { t.draws(std::move(d)); }
    Steuerung::Ergebnis klick(const std::string& name) { return Hauptsteuerung().klick(s, name); }
    // A click that must go through.
    void ok(const std::string& name) { ASSERT_EQ(klick(name), Steuerung::Ergebnis::Ok) << name; }
    const std::string& text(const std::string& name) { return s.screen[name].text; }
    // The help label's text with the mouse over the control.
    std::string hilfe(const std::string& name) {
        EXPECT_EQ(Schweben(s, name), Steuerung::Ergebnis::Ok) << name;
        EXPECT_TRUE(s.screen["lblINFO"].sichtbar) << name;
        return text("lblINFO");
    }
};

}  // namespace valdor::test
