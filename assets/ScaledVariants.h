#pragma once

#include <QString>

#include <array>

namespace assetgen {

/**
 * The pixel ratios every picture is drawn at besides its own size, for screens that show the
 * program enlarged (a projector at full screen, a desktop scaled by 1.5, 2 or 3). A loader picks
 * the one nearest to the screen's ratio; 1.5 takes the 2x picture and shrinks it, which stays
 * sharper than enlarging the 1x one.
 */
inline constexpr std::array<int, 2> kVariantScales{2, 3};

/**
 * The PNG text entry of a run-folder variant that names the 1x file it was drawn beside: the
 * lowercase hex SHA-1 of that file's bytes. When an operator replaces the 1x picture with one of
 * their own, the hash no longer matches and the loader keeps to the operator's picture.
 */
inline constexpr char kSourceTextKey[] = "Darivo-Source";

/** Where the `scale` times larger picture of `path` lives: "bmp/hit.bmp" → "bmp/hit@2x.png". */
QString VariantPath(const QString& path, int scale);

}  // namespace assetgen
