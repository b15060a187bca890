#pragma once
// The program's pictures: SVG drawings shipped in the "icons" folder beside the program,
// rendered at the screen's pixel ratio so they stay sharp on high-density screens.

#include <QIcon>
#include <QPixmap>
#include <QString>

namespace tv {

// The drawing "<name>.svg" at the given size in logical pixels. `muted` gives the resting
// look of a toolbar button (softer colours); the full colours are its hot look. A missing
// or unreadable drawing gives an empty picture of that size.
QPixmap IconPixmap(const QString& name, int logicalSize, bool muted = false);
// The same as an icon with both sizes of the toolbar (normal and, under the mouse, hot).
QIcon ProgramIcon(const QString& name, int logicalSize = 24);

}  // namespace tv
