#pragma once

#include "assets/PictureSpec.h"
#include "assets/SoundCatalogue.h"

#include <QDir>
#include <QString>

namespace assetgen {

/**
 * Writes pictures and sounds under one run folder. Each file is replaced whole or not at all, so
 * an interrupted build never leaves a truncated picture for the program to choke on.
 */
class AssetWriter {
public:
    explicit AssetWriter(const QDir& runFolder);

    /** The picture as a 24-bit BMP at its own size, and beside it the larger PNG variants. */
    bool WritePicture(const PictureSpec& spec);
    bool WriteSound(const SoundSpec& spec);

    /** What went wrong in the last failed write. */
    const QString& Error() const { return error_; }

private:
    bool Save(const QString& relativePath, const QByteArray& bytes);

    QDir runFolder_;
    QString error_;
};

}  // namespace assetgen
