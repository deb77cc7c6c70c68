// Draws contact sheets of the program's own pictures: every frame of a strip enlarged three
// times, numbered, eight to a row, so a strip can be checked frame by frame.
// Usage: darivo-strip-sheet OUT_FOLDER [NAME...]   (NAME as in "G1Drown"; all when none given)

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

QImage ContactSheet(const resources::ResourceSpec& spec) {
    const QImage strip = resources::RenderResource(spec);
    const QSize cell = spec.frameSize * kZoom;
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
               QString("%1  (%2 frames, %3 × %4)").arg(spec.path).arg(spec.frames)
                   .arg(spec.frameSize.width()).arg(spec.frameSize.height()));
    for (int k = 0; k < spec.frames; ++k) {
        const int x = kGap + (k % kPerRow) * (cell.width() + kGap);
        const int y = kCaption + 4 + (k / kPerRow) * (cell.height() + kCaption + kGap);
        const QImage frame = strip.copy(k * spec.frameSize.width(), 0, spec.frameSize.width(), spec.frameSize.height());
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
    const QStringList args = QGuiApplication::arguments();
    if (args.size() < 2) {
        std::fprintf(stderr, "usage: darivo-strip-sheet OUT_FOLDER [NAME...]\n");
        return 2;
    }
    const QDir out(args.at(1));
    QDir().mkpath(out.absolutePath());
    const QStringList wanted = args.mid(2);
    int failures = 0;
    for (const resources::ResourceSpec& spec : resources::BuildResourceCatalogue()) {
        const QString name = QFileInfo(spec.path).completeBaseName();
        const QString folder = QFileInfo(spec.path).path();
        if (!wanted.isEmpty() && !wanted.contains(name) && !wanted.contains(folder + "/" + name)) continue;
        const QString file = out.filePath(folder + "-" + name + ".png");
        if (!ContactSheet(spec).save(file)) {
            std::fprintf(stderr, "darivo-strip-sheet: cannot write %s\n", qPrintable(file));
            ++failures;
        }
    }
    return failures == 0 ? 0 : 1;
}
