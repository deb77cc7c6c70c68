#include "toolkit/Picture.h"

#include "toolkit/FileError.h"
#include "toolkit/WholeFile.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>

namespace toolkit {

Picture::Picture() : canvas_(&image_, [this](const QRect&) { Changed(); }) {}

Picture::Picture(const Picture& other) : Picture() { *this = other; }

Picture& Picture::operator=(const Picture& other) {
    if (this != &other) {
        image_ = other.image_;
        transparent_ = other.transparent_;
        Changed();
    }
    return *this;
}

void Picture::LoadFromFile(const QString& programFileName) {
    const QString path = SystemPath(programFileName);
    if (!QFile::exists(path)) throw FileError(programFileName, QStringLiteral("The file does not exist."));
    LoadFromBytes(programFileName, ReadWholeFile(path, programFileName));
}

void Picture::LoadFromBytes(const QString& programFileName, const QByteArray& bytes) {
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "BMP");
    QImage loaded = reader.read();
    if (loaded.isNull()) throw FileError(programFileName, reader.errorString() + QLatin1Char('.'));
    image_ = loaded.convertToFormat(QImage::Format_RGB32);
    Changed();
}

void Picture::SetSize(int width, int height) {
    if (width == Width() && height == Height()) return;
    QImage resized(width, height, QImage::Format_RGB32);
    resized.fill(Qt::white);
    if (!Empty()) {
        for (int y = 0; y < std::min(height, Height()); ++y) {
            std::copy_n(reinterpret_cast<const QRgb*>(image_.constScanLine(y)), std::min(width, Width()),
                        reinterpret_cast<QRgb*>(resized.scanLine(y)));
        }
    }
    image_ = resized;
    Changed();
}

void Picture::Release() {
    image_ = QImage();
    Changed();
}

void Picture::Assign(const QImage& image) {
    image_ = image.convertToFormat(QImage::Format_RGB32);
    Changed();
}

const QImage& Picture::DrawableImage() const {
    if (!transparent_ || Empty()) return image_;
    if (!maskValid_) {
        const QRgb key = image_.pixel(0, Height() - 1) | 0xff000000u;
        masked_ = image_.convertToFormat(QImage::Format_ARGB32);
        for (int y = 0; y < masked_.height(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(masked_.scanLine(y));
            for (int x = 0; x < masked_.width(); ++x) {
                if ((line[x] | 0xff000000u) == key) line[x] = 0;
            }
        }
        maskValid_ = true;
    }
    return masked_;
}

}  // namespace toolkit
