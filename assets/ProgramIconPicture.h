#pragma once

#include <QImage>

#include <array>

namespace assetgen {

/** The sizes the desktop asks an application icon in, as the hicolor theme names them. */
inline constexpr std::array<int, 8> kProgramIconSizes{16, 24, 32, 48, 64, 128, 256, 512};

/**
 * The program's icon, a sunset over the sea with a small ship, drawn as shapes at `side` pixels
 * square so every size is sharp rather than an enlarged small one.
 */
QImage DrawProgramIcon(int side);

}  // namespace assetgen
