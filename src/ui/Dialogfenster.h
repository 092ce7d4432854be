#pragma once
// What every dialog of the game shares: the window flags its title bar gets
// (a close box, never minimise or maximise), the width its title needs in
// that bar, and where it opens (centred over its owner, kept on the screen).

#include <QString>
#include <Qt>

class QWidget;

namespace valdor {

// A fixed-size dialog with a title bar that holds the close box only.
Qt::WindowFlags DialogFlags();

// The window width a title bar needs to show the whole title beside its
// buttons, capped to the width of the screen the window opens on.
int TitelBreite(const QString& titel, const QWidget* fenster = nullptr);

// Centres the dialog over the window of its owner (over the screen when it
// has none, or that window is hidden or minimised) and keeps it, title bar
// included, on the owner's screen. Run it when the dialog is about to show:
// its size must be final.
void UeberBesitzerZentrieren(QWidget& dialog);

}  // namespace valdor
