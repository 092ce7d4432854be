#pragma once
// The parts of the main window's layout its frame and its widgets share.

#include <QRect>

#include "ui/Seite.h"

namespace valdor::frmValdorLage {

// The banner the window is dragged by.
constexpr int kBannerHoehe = 104;
// The parchment on which the pages lie.
inline const QRect kSeitenFlaeche(20, 116, Seite::Breite, Seite::Hoehe);

}  // namespace valdor::frmValdorLage
