#pragma once

#include "toolkit/Canvas.h"

#include <QByteArray>
#include <QImage>
#include <QString>

namespace toolkit {

/**
 * An off-screen picture. Loads Windows bitmap files; when marked transparent it is drawn
 * without the colour of its bottom-left pixel. An empty picture (never loaded, or failed to
 * load) draws nothing.
 */
class Picture {
public:
    Picture();
    Picture(const Picture& other);
    Picture& operator=(const Picture& other);

    /** Loads a bitmap file named the program's way ("bmp\hit.bmp"); throws FileError. */
    void LoadFromFile(const QString& programFileName);

    /** Loads a bitmap file's bytes; `programFileName` only names it in the error. Throws FileError. */
    void LoadFromBytes(const QString& programFileName, const QByteArray& bytes);

    /** Resizes to `width` by `height`; new pixels are white, as a fresh bitmap's are. */
    void SetSize(int width, int height);
    int Width() const { return image_.width(); }
    int Height() const { return image_.height(); }
    bool Empty() const { return image_.isNull() || image_.width() == 0 || image_.height() == 0; }

    void SetTransparent(bool transparent) { transparent_ = transparent; }
    bool Transparent() const { return transparent_; }

    /** Makes the picture empty again, releasing its pixels. */
    void Release();

    /** Replaces the pixels, e.g. with a capture of a window. */
    void Assign(const QImage& image);

    Canvas& GetCanvas() { return canvas_; }

    /** The pixels as stored. */
    const QImage& Image() const { return image_; }

    /** The pixels as they are drawn: with the transparent colour cut out when transparent. */
    const QImage& DrawableImage() const;

private:
    void Changed() { maskValid_ = false; }

    QImage image_;
    bool transparent_ = false;
    mutable QImage masked_;
    mutable bool maskValid_ = false;
    Canvas canvas_;
};

}  // namespace toolkit
