/*
 * Shows a NetzInfo model read-only through TafelAnsicht's rows.
 */
#include "ui/frmNetzInfo.h"

#include "net/Tafel.h"

namespace valdor {

frmNetzInfo::frmNetzInfo(NetzInfo& modell, QWidget* eltern) : TafelAnsicht(modell, 0, eltern) { anzeigen(); }

}  // namespace valdor
