// The program's icon, at every size a desktop asks for: each drawn at that size, so its edges
// stay one pixel soft, and the window shows the very pictures the icon theme is given.

#include "app/Resources.h"

#include <QDir>
#include <QImage>

#include <gtest/gtest.h>

namespace {

constexpr int kSizes[] = {16, 24, 32, 48, 64, 128, 256, 512};

/** Pixels neither transparent nor opaque: the anti-aliased rim of the shapes. */
int SoftPixels(const QImage& image) {
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    int soft = 0;
    for (int y = 0; y < argb.height(); ++y)
        for (int x = 0; x < argb.width(); ++x) {
            const int alpha = qAlpha(argb.pixel(x, y));
            if (alpha > 0 && alpha < 255) ++soft;
        }
    return soft;
}

QImage IconFile(int size) {
    return QImage(QDir(QStringLiteral(DARIVO_ICON_DIR)).filePath(QStringLiteral("%1.png").arg(size)));
}

TEST(ProgramIcon, EachSizeIsDrawnAtThatSizeWithASharpRim) {
    for (const int size : kSizes) {
        SCOPED_TRACE(size);
        const QImage icon = IconFile(size);
        ASSERT_FALSE(icon.isNull());
        EXPECT_EQ(icon.size(), QSize(size, size));
        // The disc's rim is about 2.75 sides long; drawn at the size it is about a pixel wide,
        // while a 32-pixel icon enlarged to 512 smears it over some sixteen.
        EXPECT_LT(SoftPixels(icon), 4 * size);
        // Transparent corners, something drawn in the middle.
        EXPECT_EQ(qAlpha(icon.pixel(0, 0)), 0);
        EXPECT_EQ(qAlpha(icon.pixel(size / 2, size / 4)), 255);
    }
    const QImage enlarged = IconFile(32).scaled(512, 512, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    EXPECT_GE(SoftPixels(enlarged), 4 * 512) << "the measure tells an enlarged icon from a drawn one";
}

TEST(ProgramIcon, TheWindowCarriesTheInstalledIconAtEachSizeUpToTheLargestItNeeds) {
    const QIcon icon = app::ProgramIcon();
    for (const int size : kSizes) {
        SCOPED_TRACE(size);
        const bool carried = size <= app::kLargestWindowIcon;
        EXPECT_EQ(icon.availableSizes().contains(QSize(size, size)), carried);
        if (!carried) continue;
        EXPECT_EQ(icon.pixmap(QSize(size, size), 1.0).toImage().convertToFormat(QImage::Format_ARGB32),
                  IconFile(size).convertToFormat(QImage::Format_ARGB32));
    }
}

}  // namespace
