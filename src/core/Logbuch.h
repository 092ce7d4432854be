#pragma once
// The game's two journals as the rules see them: the main log (start, end,
// errors of saving and loading) and the run log (program runs and network
// games). The game appends to the files in the user folder, the headless
// engine to its output, tests to a list.

#include <string>

namespace valdor {

class Logbuch {
public:
    virtual ~Logbuch() = default;
    virtual void MainLog(const std::string& zeile) = 0;
    virtual void RunLog(const std::string& zeile) = 0;
};

}  // namespace valdor
