// Draws contact sheets of the program's own pictures: every frame of a strip enlarged three
// times, numbered, eight to a row, so a strip can be checked frame by frame. With --scale 2 or 3
// the frames are the larger variants the generator draws for enlarged screens, shown pixel for
// pixel, so their edges can be judged as a projector would show them.
// Usage: darivo-strip-sheet [--scale N] OUT_FOLDER [NAME...]
//        (NAME as in "G1Drown"; all when none given)

#include "assets/resources/ResourceCatalogue.h"

#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QGuiApplication>
#include <QPainter>

#include <cstdio>

namespace {

constexpr int kZoom = 3;
constexpr int kPerRow = 8;
constexpr int kGap = 6;
constexpr int kCaption = 16;

QImage ContactSheet(const resources::ResourceSpec& spec, int scale) {
    const QImage strip = resources::RenderResource(spec, scale);
    const QSize frameSize = spec.frameSize * scale;
    // The 1x frames are enlarged to be seen at all; larger variants are shown as drawn.
    const QSize cell = scale == 1 ? spec.frameSize * kZoom : frameSize;
    const int columns = qMin(kPerRow, spec.frames);
    const int rows = (spec.frames + kPerRow - 1) / kPerRow;
    QImage sheet(kGap + columns * (cell.width() + kGap), kCaption + 4 + rows * (cell.height() + kCaption + kGap),
                 QImage::Format_RGB32);
    sheet.fill(QColor(0x40, 0x40, 0x48));
    QPainter p(&sheet);
    QFont font;
    font.setPixelSize(12);
    font.setBold(true);
    p.setFont(font);
    p.setPen(Qt::white);
    p.drawText(QRect(kGap, 2, sheet.width(), kCaption), Qt::AlignLeft | Qt::AlignVCenter,
               QString("%1  (%2 frames, %3 × %4, drawn at %5x)")
                   .arg(spec.path)
                   .arg(spec.frames)
                   .arg(spec.frameSize.width())
                   .arg(spec.frameSize.height())
                   .arg(scale));
    for (int k = 0; k < spec.frames; ++k) {
        const int x = kGap + (k % kPerRow) * (cell.width() + kGap);
        const int y = kCaption + 4 + (k / kPerRow) * (cell.height() + kCaption + kGap);
        const QImage frame = strip.copy(k * frameSize.width(), 0, frameSize.width(), frameSize.height());
        // Nearest-neighbour enlargement shows the real pixels.
        p.drawImage(QRect(QPoint(x, y), cell), frame.scaled(cell, Qt::IgnoreAspectRatio, Qt::FastTransformation));
        p.drawText(QRect(x, y + cell.height(), cell.width(), kCaption), Qt::AlignCenter, QString::number(k));
    }
    return sheet;
}

}  // namespace

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QStringList args = QGuiApplication::arguments().mid(1);
    int scale = 1;
    if (args.size() >= 2 && args.at(0) == QStringLiteral("--scale")) {
        scale = args.at(1).toInt();
        args = args.mid(2);
    }
    if (args.isEmpty() || scale < 1 || scale > 4) {
        std::fprintf(stderr, "usage: darivo-strip-sheet [--scale N] OUT_FOLDER [NAME...]\n");
        return 2;
    }
    const QDir out(args.at(0));
    QDir().mkpath(out.absolutePath());
    const QStringList wanted = args.mid(1);
    int failures = 0;
    for (const resources::ResourceSpec& spec : resources::BuildResourceCatalogue()) {
        const QString name = QFileInfo(spec.path).completeBaseName();
        const QString folder = QFileInfo(spec.path).path();
        if (!wanted.isEmpty() && !wanted.contains(name) && !wanted.contains(folder + "/" + name)) continue;
        const QString suffix = scale == 1 ? QString() : QStringLiteral("@%1x").arg(scale);
        const QString file = out.filePath(folder + "-" + name + suffix + ".png");
        if (!ContactSheet(spec, scale).save(file)) {
            std::fprintf(stderr, "darivo-strip-sheet: cannot write %s\n", qPrintable(file));
            ++failures;
        }
    }
    return failures == 0 ? 0 : 1;
}
