// The windows of the rules that have a view of their own, by name.

#include <map>

#include "ui/FensterAnsicht.h"

namespace valdor {

void FensterAnsichtenEintragen(std::map<std::string, FensterFabrik>& fabriken) {
    (void)fabriken;
    // fabriken["frm95"] = [](const Bildschirm& b, QWidget* w) { return new frm95(b, w); };
}

}  // namespace valdor
