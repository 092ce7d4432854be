#pragma once
// The shell's windows in the engine: the main menu and the windows it opens
// (information, options, tips, short help) as a stack, the top one taking the
// clicks. Windows are built by name from one table (Schale.cpp); a window
// missing from it cannot be opened in the engine.

#include <QJsonObject>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "turn/Schalenfenster.h"

namespace valdor {
class Hauptmenue;
}

namespace valdor::engine {

struct Protokoll;

// What a window is built with.
struct Fensterbau {
    Schalendienste& dienste;
    const std::string& version;
    // The main menu, while it is open (the options switch its background
    // timers); null for the setup screen's short help.
    Hauptmenue* menue;
    // Opens another shell window by name on top of the stack.
    std::function<void(const std::string&)> oeffnen;
};
using Fensterfabrik = std::function<std::unique_ptr<Schalenfenster>(const Fensterbau&)>;

// The windows a run can build, by window name.
using Fenstertafel = std::map<std::string, Fensterfabrik>;
// The engine's own windows.
const Fenstertafel& Fenstertabelle();

class Schalenstapel {
public:
    Schalenstapel(Protokoll& p, Schalendienste& d, std::string version, const Fenstertafel& tafel)
        : p_(p), d_(d), version_(std::move(version)), tafel_(tafel) {}

    // Builds the window from the table, puts it on top and logs it.
    // SzenarioFehler when the table has no such window.
    void Oeffnen(const std::string& name);
    // Puts a window built elsewhere (the main menu) on top and logs it.
    void Hinlegen(std::shared_ptr<Schalenfenster> f);

    Schalenfenster* oben() { return fenster_.empty() ? nullptr : fenster_.back().get(); }
    bool leer() const { return fenster_.empty(); }

    // Clicks a control of the top window; SzenarioFehler naming the reason
    // when there is no window or the control cannot be clicked. Then runs
    // every window's timers to their end and takes closed windows away.
    void Klick(const std::string& name, int wert);
    void TimerAblaufen();
    // Closes every window still open (logged as closed by nobody).
    void AllesSchliessen();

    Hauptmenue* menue = nullptr;

private:
    void Aufraeumen();

    Protokoll& p_;
    Schalendienste& d_;
    std::string version_;
    const Fenstertafel& tafel_;
    std::vector<std::shared_ptr<Schalenfenster>> fenster_;
    // The control last clicked on each window: the one that closed it.
    std::map<const Schalenfenster*, std::string> zuletzt_;
};

}  // namespace valdor::engine
