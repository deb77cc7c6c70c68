// A picture file through the toolkit: loaded as the show loads its bitmaps, marked transparent
// and drawn, stretched and copied as the battle area does.

#include "FuzzCheck.h"
#include "toolkit/FileError.h"
#include "toolkit/Picture.h"

#include <QImageReader>

#include <cstddef>
#include <cstdint>

using fuzzing::Require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // A header of a few bytes can ask for a picture of sixteen million pixels, which the
    // reader builds and then finds no pixels for: a slow run that teaches the fuzzer nothing
    // new. Such inputs are refused early here; the decoding they would reach is the same.
    static const bool limited = [] {
        QImageReader::setAllocationLimit(8);
        return true;
    }();
    (void)limited;
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    toolkit::Picture picture;
    try {
        picture.LoadFromBytes(QStringLiteral("bmp\\fuzz.bmp"), bytes);
    } catch (const toolkit::FileError& error) {
        Require(error.FileName() == QStringLiteral("bmp\\fuzz.bmp"), "the error names the file");
        Require(picture.Empty(), "a picture that failed to load draws nothing");
        return 0;
    }
    Require(!picture.Empty(), "a loaded picture has pixels");
    picture.SetTransparent(true);
    const QImage& drawn = picture.DrawableImage();
    Require(drawn.size() == picture.Image().size(), "cutting out the key colour keeps the size");
    Require(drawn.pixel(0, drawn.height() - 1) == 0, "the bottom-left colour is see-through");

    toolkit::Picture work;
    work.SetSize(64, 48);
    work.GetCanvas().Draw(-5, 7, picture);
    work.GetCanvas().StretchDraw(QRect(3, 2, 40, 30), picture);
    work.GetCanvas().CopyRect(QRect(0, 0, 20, 20), picture, QRect(-4, -4, 20, 20));
    Require(work.Width() == 64 && work.Height() == 48, "drawing into a picture leaves its size");
    return 0;
}
