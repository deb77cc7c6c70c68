#pragma once

#include "toolkit/Canvas.h"

#include <QByteArray>
#include <QImage>
#include <QString>

#include <map>
#include <memory>

namespace toolkit {

class DecodedPictures;

/**
 * The whole ratio pictures are kept at for a screen showing `deviceScale` device pixels per
 * design pixel: the next whole number up, at most the largest the art is drawn at, so blits
 * between pictures stay on whole pixels and only the window's last step scales.
 */
int DrawingRatioFor(double deviceScale);

/** `image` with every pixel of colour `key` (whatever its alpha) made see-through. */
QImage CutOut(const QImage& image, QRgb key);

/** The largest ratio the program's own art comes in. */
inline constexpr int kMaxDrawingRatio = 3;

/**
 * An off-screen picture, measured in design pixels whatever its resolution. Loads Windows
 * bitmap files; when marked transparent it is drawn without the colour of its bottom-left
 * pixel. An empty picture (never loaded, or failed to load) draws nothing.
 *
 * A picture loaded from a file or a resource also finds the sharper copies drawn beside it
 * ("hit@2x.png", "hit@3x.png") and draws from the one nearest the screen's density; a copy
 * made for another picture than the file now holds (an operator replaced the file) is ignored
 * and the file itself is scaled smoothly instead.
 */
class Picture {
public:
    Picture();
    Picture(const Picture& other);
    Picture& operator=(const Picture& other);

    /**
     * Loads a bitmap file named the program's way ("bmp\hit.bmp"); throws FileError. With
     * `decoded`, a file decoded before and unchanged since is not decoded again.
     */
    void LoadFromFile(const QString& programFileName, DecodedPictures* decoded = nullptr);

    /** Loads a bitmap file's bytes; `programFileName` only names it in the error. Throws FileError. */
    void LoadFromBytes(const QString& programFileName, const QByteArray& bytes);

    /**
     * A picture compiled into the program (":/winner/Player1.png"), with its sharper copies. Its
     * pixels are decoded the first time they are wanted: most of the show's strips wait for a
     * game, and start-up need not pay for them. With `decoded` (which must outlive the picture),
     * they are decoded once for every picture of the same resource.
     */
    static Picture FromResource(const QString& resourcePath, DecodedPictures* decoded = nullptr);

    /**
     * Resizes to `width` by `height` design pixels at `ratio` device pixels each (that of the
     * surface the picture is drawn for); new pixels are white, as a fresh bitmap's are.
     */
    void SetSize(int width, int height, int ratio = 1);
    int Width() const;
    int Height() const;
    bool Empty() const;
    /** Device pixels per design pixel of the stored pixels. */
    double Ratio() const;

    void SetTransparent(bool transparent);
    bool Transparent() const { return transparent_; }

    /** Makes the picture empty again, releasing its pixels. */
    void Release();

    /** Replaces the pixels, e.g. with a capture of a window; the image's own ratio is kept. */
    void Assign(const QImage& image);

    Canvas& GetCanvas();

    /** The pixels as stored. */
    const QImage& Image() const { return Pixels(); }

    /** The pixels as they are drawn: with the transparent colour cut out when transparent. */
    const QImage& DrawableImage() const;

    /** The pixels as stored, at `ratio` device pixels per design pixel, from the nearest copy. */
    QImage ImageAt(double ratio) const;

    /** As DrawableImage, at `ratio`: cut out first, then scaled, so no key colour bleeds in. */
    QImage DrawableImageAt(double ratio) const;

    /** As DrawableImage, scaled smoothly to `size` device pixels and marked with `ratio`. */
    QImage DrawableImageSized(const QSize& size, double ratio) const;

    /** The sharper copy drawn for `ratio` (2 or 3), or a null image when there is none that fits. */
    QImage Copy(int ratio) const;

private:
    struct Source;
    struct Undecoded;
    void Changed();
    /** The stored pixels, decoded first if they are still waiting in their resource. */
    const QImage& Pixels() const;
    /** The finer copy for drawing at `ratio`, or a null image. */
    QImage NearestCopy(double ratio) const;
    /** The picture's size in device pixels at `ratio`. */
    QSize SizeAt(double ratio) const;

    mutable QImage image_;
    // A compiled-in picture waiting to be decoded; none once its pixels are in image_.
    mutable std::shared_ptr<Undecoded> undecoded_;
    bool transparent_ = false;
    std::shared_ptr<const Source> source_;
    mutable QImage masked_;
    mutable bool maskValid_ = false;
    mutable std::map<int, QImage> copies_;
    mutable std::map<std::pair<int, bool>, QImage> atRatio_;
    mutable QImage sized_;
    Canvas canvas_;
};

}  // namespace toolkit
