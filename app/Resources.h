#pragma once

#include <QCursor>
#include <QIcon>

namespace app {

/** The program's own resources, drawn in code so that they can be read and changed. */
QIcon ProgramIcon();

/** The "FIRE" cursor: 32 by 32, monochrome, hot spot in the middle (16, 16). */
QCursor FireCursorResource();

}  // namespace app
