#pragma once

#include "toolkit/WholeFile.h"

#include <QHash>
#include <QImage>
#include <QString>

#include <optional>

namespace toolkit {

/**
 * Pictures decoded once and shared by every picture loaded from the same source afterwards.
 * A compiled-in picture cannot change, so it is always kept: a dialog made again finds its
 * pixels ready, and the pictures share them until one is drawn on. A file is kept only when
 * asked for, and only as long as it stays as it was (same size and time): the program loads each
 * file for a reason, while a tool that makes the program anew for each of many games loads the
 * same files again and again.
 *
 * Whoever shares it across programs owns it; it must outlive every picture loaded through it.
 */
class DecodedPictures {
public:
    explicit DecodedPictures(bool keepFiles = false) : keepFiles_(keepFiles) {}
    DecodedPictures(const DecodedPictures&) = delete;
    DecodedPictures& operator=(const DecodedPictures&) = delete;

    /** The compiled-in picture at `resourcePath` (":/winner/Player1.png"), decoded the first time. */
    const QImage& Resource(const QString& resourcePath);

    /** The file at `absolutePath` as decoded before, if it is kept and still as it was then. */
    std::optional<QImage> File(const QString& absolutePath, const FileStamp& now) const;
    /** Keeps the file at `absolutePath` as decoded when it was as `stamp` says; only when asked for. */
    void KeepFile(const QString& absolutePath, const FileStamp& stamp, const QImage& image);

private:
    struct DecodedFile {
        FileStamp stamp;
        QImage image;
    };
    bool keepFiles_;
    QHash<QString, QImage> resources_;
    QHash<QString, DecodedFile> files_;
};

}  // namespace toolkit
