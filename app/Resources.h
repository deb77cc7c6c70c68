#pragma once

#include <QCursor>
#include <QIcon>
#include <QImage>

namespace app {

/** The largest size of the program's icon that its windows carry. */
inline constexpr int kLargestWindowIcon = 128;

/** The program's own resources, drawn in code so that they can be read and changed. */
QIcon ProgramIcon();

/** The "FIRE" cursor: 32 by 32, monochrome, hot spot in the middle (16, 16). */
QCursor FireCursorResource(double scale = 1.0);

/** The same cursor as a picture with an alpha channel, for drawing it where it cannot be set. */
QImage FireCursorPicture();

}  // namespace app
