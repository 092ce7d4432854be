#pragma once
// Where the record lists live. The rules read and write a list as one text
// and never touch files themselves: the game keeps them in the user folder,
// the headless engine and the tests in memory.

#include <optional>
#include <string>

namespace valdor {

class Rekordablage {
public:
    virtual ~Rekordablage() = default;

    // The whole text of list 0..5, or nothing when the list file does not
    // exist. A file that exists but cannot be read gives an empty text.
    virtual std::optional<std::string> Lesen(int liste) = 0;
    // Replaces list 0..5 with the text as a whole; false when it could not
    // be written (the old list is then left as it was).
    virtual bool Schreiben(int liste, const std::string& inhalt) = 0;

    // One line for the main log ("- rec error -").
    virtual void Protokoll(const std::string&) {}
    // Today's date as "dd.mm.yy", for a new record.
    virtual std::string Heute() = 0;
    // Opens an address in the user's web browser; false when that failed.
    virtual bool AdresseOeffnen(const std::string&) { return false; }
    // The program's version: major, minor and revision.
    virtual std::string Version() { return "2.0.0"; }
};

}  // namespace valdor
