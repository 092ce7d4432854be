#include "shell/Anschluesse.h"

namespace valdor {

// Not connected yet: the windows arrive with their own parts of the program.
void MenueOptionenOeffnen(Menueumfeld&) {}
void MenueTippsOeffnen(Menueumfeld&) {}
void MenueInfoOeffnen(Menueumfeld&) {}

}  // namespace valdor
