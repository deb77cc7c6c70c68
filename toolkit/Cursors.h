#pragma once

namespace toolkit {

/** Cursor numbers: the built-in shapes are negative or zero, the program's own are 1 and up. */
enum CursorId : int {
    crDefault = 0,
    crArrow = -2,
    crHourGlass = -11,
};

}  // namespace toolkit
