#pragma once

#include <QColor>

namespace toolkit {

/** The grey every form is filled with unless it says otherwise, and the colour of the lines drawn to match it. */
inline constexpr QColor kSilver{0xc0, 0xc0, 0xc0};

}  // namespace toolkit
