#pragma once
// The land view and the historical note: whether the land view may show its
// last picture again, the picture itself, and the open flags of both windows
// (the network layer closes open windows by them).

#include "core/Bildschirm.h"

namespace valdor {

struct Landwerte {
    // The land view was closed after its last composition: the next opening
    // shows the same picture. Cleared whenever page 2 is shown, left or used.
    bool showLand = false;
    // The land view / the note of the year is on screen.
    bool LandOffen = false;
    bool HistorieOffen = false;
    // The land view as last composed; it lives as long as the game, like the
    // window it describes.
    Bildschirm Bild;

    template <typename V>
    void felder(V&& v) {
        v("showLand", showLand); v("LandOffen", LandOffen); v("HistorieOffen", HistorieOffen);
    }
};

}  // namespace valdor
