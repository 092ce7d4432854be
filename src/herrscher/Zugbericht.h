#pragma once
// The summary of a computer ruler's turn: what it did, added up by kind, and
// the messages and windows of its turn, which nobody had to click through.
// Page 8 shows the summaries of the computer rulers' last turns.

#include <string>
#include <vector>

namespace valdor::herrscher {

struct Zugbericht {
    int slot = -1;
    int jahr = 0;  // the year shown
    std::string herrscher;  // "Herzog Albrecht von Hessen (Schwer)"
    // Kinds of action in the order of their first click, with their sums
    // or the value that stands last.
    struct Tat {
        std::string art;
        long long menge = 0;
        std::string wert;
    };
    std::vector<Tat> taten;
    std::vector<std::string> meldungen;

    void Hinzu(const std::string& art, long long menge, const std::string& wert = "");
    void Meldung(const std::string& titel, const std::string& text);
    // A few lines for page 8.
    std::string Text() const;
};

// The first line of a message, without the blanks around it.
std::string ErsteZeile(const std::string& text);

}  // namespace valdor::herrscher
