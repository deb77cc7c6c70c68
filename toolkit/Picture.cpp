#include "toolkit/Picture.h"

#include "toolkit/FileError.h"
#include "toolkit/WholeFile.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>

#include <cmath>

namespace toolkit {

namespace {
int drawingRatio = 1;

// The text a sharper copy carries: the SHA-1 of the file it was drawn for.
constexpr auto kSourceKey = "Darivo-Source";

bool SameRatio(double a, double b) { return std::abs(a - b) < 0.01; }

int RatioKey(double ratio) { return static_cast<int>(std::lround(ratio * 100)); }

QRgb KeyColour(const QImage& image) { return image.pixel(0, image.height() - 1) | 0xff000000u; }

QString CopyPath(const QString& path, int ratio) {
    const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
    const QString stem = dot > path.lastIndexOf(QLatin1Char('/')) ? path.left(dot) : path;
    return stem + QStringLiteral("@%1x.png").arg(ratio);
}

QImage Scaled(const QImage& image, const QSize& size) {
    if (image.size() == size) return image;
    // Premultiplied, so what was cut out weighs nothing in the edge pixels it is averaged into.
    const QImage source = image.hasAlphaChannel() ? image.convertToFormat(QImage::Format_ARGB32_Premultiplied) : image;
    return source.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}
}  // namespace

QImage CutOut(const QImage& image, QRgb key) {
    key |= 0xff000000u;
    QImage masked = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < masked.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(masked.scanLine(y));
        for (int x = 0; x < masked.width(); ++x) {
            if ((line[x] | 0xff000000u) == key) line[x] = 0;
        }
    }
    return masked;
}

int DrawingRatio() { return drawingRatio; }
void SetDrawingRatio(int ratio) { drawingRatio = std::clamp(ratio, 1, kMaxDrawingRatio); }

int DrawingRatioFor(double deviceScale) {
    return std::clamp(static_cast<int>(std::ceil(deviceScale - 0.01)), 1, kMaxDrawingRatio);
}

/** Where the sharper copies of a loaded picture are, and what file they must have been drawn for. */
struct Picture::Source {
    QString path;
    QByteArray sha1;  // empty for resources, which are built together with their copies
};

Picture::Picture() : canvas_(&image_, [this](const QRect&) { Changed(); }) {}

Picture::Picture(const Picture& other) : Picture() { *this = other; }

Picture& Picture::operator=(const Picture& other) {
    if (this != &other) {
        image_ = other.image_;
        transparent_ = other.transparent_;
        source_ = other.source_;
        Changed();
    }
    return *this;
}

void Picture::Changed() {
    maskValid_ = false;
    copies_.clear();
    atRatio_.clear();
    sized_ = QImage();
}

int Picture::Width() const { return image_.isNull() ? 0 : static_cast<int>(std::lround(image_.width() / Ratio())); }
int Picture::Height() const { return image_.isNull() ? 0 : static_cast<int>(std::lround(image_.height() / Ratio())); }

void Picture::SetTransparent(bool transparent) {
    if (transparent == transparent_) return;
    transparent_ = transparent;
    maskValid_ = false;
    atRatio_.clear();
    sized_ = QImage();
}

void Picture::LoadFromFile(const QString& programFileName) {
    const QString path = SystemPath(programFileName);
    if (!QFile::exists(path)) throw FileError(programFileName, QStringLiteral("The file does not exist."));
    const QByteArray bytes = ReadWholeFile(path, programFileName);
    LoadFromBytes(programFileName, bytes);
    source_ = std::make_shared<Source>(
        Source{QFileInfo(path).absoluteFilePath(), QCryptographicHash::hash(bytes, QCryptographicHash::Sha1)});
}

void Picture::LoadFromBytes(const QString& programFileName, const QByteArray& bytes) {
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "BMP");
    QImage loaded = reader.read();
    if (loaded.isNull()) throw FileError(programFileName, reader.errorString() + QLatin1Char('.'));
    image_ = loaded.convertToFormat(QImage::Format_RGB32);
    source_.reset();
    Changed();
}

Picture Picture::FromResource(const QString& resourcePath) {
    Picture picture;
    const QImage image(resourcePath);
    if (image.isNull()) return picture;
    picture.Assign(image);
    picture.source_ = std::make_shared<Source>(Source{resourcePath, {}});
    return picture;
}

void Picture::SetSize(int width, int height) {
    const int ratio = DrawingRatio();
    if (width == Width() && height == Height() && SameRatio(Ratio(), ratio)) return;
    QImage resized(width * ratio, height * ratio, QImage::Format_RGB32);
    resized.fill(Qt::white);
    resized.setDevicePixelRatio(ratio);
    if (!Empty()) {
        if (SameRatio(Ratio(), ratio)) {
            for (int y = 0; y < std::min(resized.height(), image_.height()); ++y) {
                std::copy_n(reinterpret_cast<const QRgb*>(image_.constScanLine(y)),
                            std::min(resized.width(), image_.width()), reinterpret_cast<QRgb*>(resized.scanLine(y)));
            }
        } else {
            QPainter painter(&resized);
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
            painter.drawImage(QRectF(0, 0, Width(), Height()), image_);
        }
    }
    image_ = resized;
    source_.reset();
    Changed();
}

void Picture::Release() {
    image_ = QImage();
    source_.reset();
    Changed();
}

void Picture::Assign(const QImage& image) {
    // A picture with real transparency (the drawn cursor) keeps it.
    image_ =
        image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    source_.reset();
    Changed();
}

const QImage& Picture::DrawableImage() const {
    if (!transparent_ || Empty()) return image_;
    if (!maskValid_) {
        masked_ = CutOut(image_, KeyColour(image_));
        maskValid_ = true;
    }
    return masked_;
}

QImage Picture::Copy(int ratio) const {
    if (!source_ || Empty()) return {};
    if (auto found = copies_.find(ratio); found != copies_.end()) return found->second;
    QImage copy;
    const QString path = CopyPath(source_->path, ratio);
    if (source_->sha1.isEmpty() ? QFile::exists(path) : QFileInfo(path).isFile()) {
        QImageReader reader(path);
        const QSize expected = image_.size() * ratio;
        // A copy drawn for another picture than the one loaded stands for nothing.
        if (reader.size() == expected &&
            (source_->sha1.isEmpty() || reader.text(QLatin1String(kSourceKey)) == QLatin1String(source_->sha1.toHex())))
            copy = reader.read();
        if (copy.size() != expected) copy = QImage();
        // Qt marks an "@2x" file as two pixels per point by its name alone; the ratio here is
        // set where the copy is put to use.
        copy.setDevicePixelRatio(1.0);
    }
    copies_[ratio] = copy;
    return copy;
}

QImage Picture::NearestCopy(double ratio) const {
    // Only a file's own pixels have finer copies; a picture already made finer draws from itself.
    const int nearest = DrawingRatioFor(ratio);
    return nearest > 1 && SameRatio(Ratio(), 1.0) ? Copy(nearest) : QImage();
}

QSize Picture::SizeAt(double ratio) const {
    return {static_cast<int>(std::lround(Width() * ratio)), static_cast<int>(std::lround(Height() * ratio))};
}

QImage Picture::ImageAt(double ratio) const {
    if (Empty() || SameRatio(ratio, Ratio())) return image_;
    QImage copy = NearestCopy(ratio);
    if (!copy.isNull() && copy.hasAlphaChannel()) {
        // Opaque use of a copy drawn with real transparency: it stands on the file's key colour.
        QImage flat(copy.size(), QImage::Format_RGB32);
        flat.fill(KeyColour(image_));
        QPainter(&flat).drawImage(0, 0, copy);
        copy = flat;
    }
    QImage result = Scaled(copy.isNull() ? image_ : copy.convertToFormat(QImage::Format_RGB32), SizeAt(ratio));
    result.setDevicePixelRatio(ratio);
    return result;
}

QImage Picture::DrawableImageAt(double ratio) const {
    if (Empty() || SameRatio(ratio, Ratio())) return DrawableImage();
    const auto key = std::make_pair(RatioKey(ratio), transparent_);
    if (auto found = atRatio_.find(key); found != atRatio_.end()) return found->second;
    QImage result;
    if (!transparent_) {
        result = ImageAt(ratio);
    } else {
        QImage copy = NearestCopy(ratio);
        if (!copy.isNull()) copy = copy.hasAlphaChannel() ? copy : CutOut(copy, KeyColour(copy));
        result = Scaled(copy.isNull() ? DrawableImage() : copy, SizeAt(ratio));
    }
    result.setDevicePixelRatio(ratio);
    // Only the screen's ratio is asked for, over and over; more would be a change of screens.
    if (atRatio_.size() > 2) atRatio_.clear();
    atRatio_[key] = result;
    return result;
}

QImage Picture::DrawableImageSized(const QSize& size, double ratio) const {
    if (Empty() || size.isEmpty()) return {};
    if (!sized_.isNull() && sized_.size() == size && SameRatio(sized_.devicePixelRatio(), ratio)) return sized_;
    // Scaled from the copy at least as dense as the result, so a far ship is averaged down
    // from fine detail rather than picked from coarse pixels.
    const double density = std::max(size.width() / double(Width()), size.height() / double(Height()));
    const double from = SameRatio(Ratio(), 1.0) ? DrawingRatioFor(std::max(density, 1.0)) : Ratio();
    QImage result = Scaled(DrawableImageAt(from), size);
    result.setDevicePixelRatio(ratio);
    sized_ = result;
    return result;
}

}  // namespace toolkit
