#pragma once
// What every dialog of the game shares: the window flags its title bar gets
// (a close box, never minimise or maximise), the width its title needs in
// that bar, and where it opens (centred over its owner, kept on the screen).

#include <QMargins>
#include <QSize>
#include <QString>
#include <Qt>
#include <string>

class QWidget;

namespace valdor {

// No window of the game is larger than this, in the pixels of its design
// (the window scale multiplies them), its frame not counted. The automatic
// window scale is the largest at which a window of this size fits the screen.
inline constexpr QSize GroessteFenster{840, 640};
// The frame a window manager draws around a window (a title bar, thin
// edges), in screen pixels: an estimate for windows not yet framed.
inline constexpr QMargins RahmenSchaetzung{4, 30, 4, 4};

// The window scale in percent. wert is the setting "Fenstergröße": "auto"
// picks the largest of SKALA_STUFEN at which the largest window of the game,
// framed, fits into the available screen area (breite × hoehe, in unscaled
// pixels); a number from 100 to 300 is taken as it is when that window fits
// at it, else it is lowered as "auto" would choose; anything else counts as
// "auto".
int Fensterskala(const std::string& wert, int breite, int hoehe);
// Whether the largest window of the game, framed, fits the area at the scale.
bool FensterPasst(int prozent, int breite, int hoehe);
// The percentage the user set, or 0 for "auto" (and for anything unusable).
int FesteFensterskala(const std::string& wert);
// The steps "auto" chooses from.
inline constexpr int SKALA_STUFEN[] = {100, 125, 150, 175, 200, 250, 300};

// A fixed-size dialog with a title bar that holds the close box only.
Qt::WindowFlags DialogFlags();

// The window width a title bar needs to show the whole title beside its
// buttons, capped to the largest window of the game and to the width of the
// screen the window opens on.
int TitelBreite(const QString& titel, const QWidget* fenster = nullptr);

// Centres the dialog over the window of its owner (over the screen when it
// has none, or that window is hidden or minimised) and keeps it, title bar
// included, on the owner's screen. Run it when the dialog is about to show:
// its size must be final.
void UeberBesitzerZentrieren(QWidget& dialog);

}  // namespace valdor
