#pragma once

#include "toolkit/Label.h"

#include <optional>

namespace dialogs {

/**
 * "Draw 17", small and grey in a corner of the dialogs the room reads: the line the draw takes in
 * the record, so the prize desk and a later replay speak of the same draw.
 */
void StyleDrawNumber(toolkit::Label& label);

/** Shows `number` in the bottom-right corner inside `frame`; none hides it. */
void ShowDrawNumber(toolkit::Label& label, std::optional<int> number, const toolkit::Control& frame);

}  // namespace dialogs
