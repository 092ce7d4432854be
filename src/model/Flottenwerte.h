#pragma once
// The fleet dialog frmFlotte: what the expedition being put together has taken
// from the port and the cash. Cleared whenever the dialog closes.

#include "core/Zahlen.h"

namespace valdor {

struct Flottenwerte {
    // Merchant ships and escort taken from the port.
    Long FlotteHS = 0, FlotteKS = 0;
    // Money taken from the cash to buy colony land.
    Currency FlotteGeld;
    // The expedition was sent: closing keeps the ships and the money with it.
    bool Entsandt = false;
    // Region chosen in the dialog: 0 none, 1 America, 2 Africa, 3 Asia.
    Integer FlotteZiel = 0;
    // The dialog is open (the network layer closes open dialogs by it).
    bool FlotteOffen = false;

    template <typename V>
    void felder(V&& v) {
        v("FlotteHS", FlotteHS); v("FlotteKS", FlotteKS); v("FlotteGeld", FlotteGeld); v("Entsandt", Entsandt);
        v("FlotteZiel", FlotteZiel); v("FlotteOffen", FlotteOffen);
    }
};

}  // namespace valdor
