/*
 * Derives a variant's PNG path by replacing the extension, keeping the whole path when its last
 * dot precedes its last slash.
 */
#include "assets/ScaledVariants.h"

namespace assetgen {

QString VariantPath(const QString& path, int scale) {
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
    const QString stem = dot > slash ? path.left(dot) : path;
    return stem + QStringLiteral("@%1x.png").arg(scale);
}

}  // namespace assetgen
