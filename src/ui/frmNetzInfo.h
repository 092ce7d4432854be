#pragma once
// The player-information window of a network game: the rows of its model,
// no input. The model must outlive the window.

#include "ui/TafelAnsicht.h"

namespace valdor {

class NetzInfo;

class frmNetzInfo : public TafelAnsicht {
    Q_OBJECT
public:
    explicit frmNetzInfo(NetzInfo& modell, QWidget* eltern = nullptr);
};

}  // namespace valdor
