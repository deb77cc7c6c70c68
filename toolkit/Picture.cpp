#include "toolkit/Picture.h"

#include "toolkit/DecodedPictures.h"
#include "toolkit/FileError.h"
#include "toolkit/WholeFile.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>

#include <cmath>
#include <optional>

namespace toolkit {

namespace {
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

int DrawingRatioFor(double deviceScale) {
    return std::clamp(static_cast<int>(std::ceil(deviceScale - 0.01)), 1, kMaxDrawingRatio);
}

/**
 * Where the sharper copies of a loaded picture are, and what file they must have been drawn for.
 * The file's SHA-1 is worked out only when a copy is first wanted, on a screen that needs one:
 * at one device pixel per design pixel no copy is read and nothing need be hashed. By then the
 * file must still be the one loaded, or what it holds now says nothing of the pixels kept.
 */
struct Picture::Source {
    QString path;
    bool resource = false;  // built together with its copies: nothing to check
    FileStamp loaded;
    mutable std::optional<QByteArray> sha1;  // empty once known to stand for no copy

    const QByteArray& Sha1() const {
        if (sha1) return *sha1;
        sha1.emplace();
        if (FileStamp::Of(path) != loaded) return *sha1;
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) return *sha1;
        QCryptographicHash hash(QCryptographicHash::Sha1);
        if (hash.addData(&file)) *sha1 = hash.result();
        return *sha1;
    }
};

/** A compiled-in picture's pixels before they are first wanted. */
struct Picture::Undecoded {
    QString resourcePath;
    QSize size;
    DecodedPictures* decoded = nullptr;

    QImage Decode() const {
        if (decoded) return decoded->Resource(resourcePath);
        DecodedPictures own;
        return own.Resource(resourcePath);
    }
};

Picture::Picture() : canvas_(&image_, [this](const QRect&) { Changed(); }) {}

Picture::Picture(const Picture& other) : Picture() { *this = other; }

Picture& Picture::operator=(const Picture& other) {
    if (this != &other) {
        image_ = other.image_;
        undecoded_ = other.undecoded_;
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

const QImage& Picture::Pixels() const {
    if (undecoded_) {
        image_ = undecoded_->Decode();
        undecoded_.reset();
    }
    return image_;
}

// A compiled-in picture is at one device pixel per design pixel until decoded: its sharper
// copies are files of their own.
double Picture::Ratio() const { return undecoded_ || image_.isNull() ? 1.0 : image_.devicePixelRatio(); }

bool Picture::Empty() const {
    const QSize size = undecoded_ ? undecoded_->size : image_.size();
    return size.isEmpty();
}

int Picture::Width() const {
    if (undecoded_) return undecoded_->size.width();
    return image_.isNull() ? 0 : static_cast<int>(std::lround(image_.width() / Ratio()));
}

int Picture::Height() const {
    if (undecoded_) return undecoded_->size.height();
    return image_.isNull() ? 0 : static_cast<int>(std::lround(image_.height() / Ratio()));
}

Canvas& Picture::GetCanvas() {
    Pixels();
    return canvas_;
}

void Picture::SetTransparent(bool transparent) {
    if (transparent == transparent_) return;
    transparent_ = transparent;
    maskValid_ = false;
    atRatio_.clear();
    sized_ = QImage();
}

void Picture::LoadFromFile(const QString& programFileName, DecodedPictures* decoded) {
    const QString path = SystemPath(programFileName);
    if (!QFile::exists(path))
        throw FileError(programFileName, QCoreApplication::translate("FileError", "The file does not exist."));
    auto source = std::make_shared<Source>();
    source->path = QFileInfo(path).absoluteFilePath();
    if (decoded) {
        const FileStamp now = FileStamp::Of(path);
        if (std::optional<QImage> before = decoded->File(source->path, now)) {
            image_ = *before;
            undecoded_.reset();
            Changed();
            source->loaded = now;
            source_ = std::move(source);
            return;
        }
    }
    const QByteArray bytes = ReadWholeFile(path, programFileName);
    LoadFromBytes(programFileName, bytes);
    source->loaded = FileStamp::Of(path);
    // Read whole, the bytes may be newer than the file's time says; their own hash is certain.
    if (source->loaded.size != bytes.size()) {
        source->sha1 = QCryptographicHash::hash(bytes, QCryptographicHash::Sha1);
    } else if (decoded) {
        decoded->KeepFile(source->path, source->loaded, image_);
    }
    source_ = std::move(source);
}

void Picture::LoadFromBytes(const QString& programFileName, const QByteArray& bytes) {
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "BMP");
    QImage loaded = reader.read();
    if (loaded.isNull()) throw FileError(programFileName, reader.errorString() + QLatin1Char('.'));
    image_ = loaded.convertToFormat(QImage::Format_RGB32);
    undecoded_.reset();
    source_.reset();
    Changed();
}

Picture Picture::FromResource(const QString& resourcePath, DecodedPictures* decoded) {
    Picture picture;
    const QSize size = QImageReader(resourcePath).size();
    if (size.isEmpty()) return picture;
    picture.undecoded_ = std::make_shared<Undecoded>(Undecoded{resourcePath, size, decoded});
    auto source = std::make_shared<Source>();
    source->path = resourcePath;
    source->resource = true;
    picture.source_ = std::move(source);
    return picture;
}

void Picture::SetSize(int width, int height, int ratio) {
    ratio = std::clamp(ratio, 1, kMaxDrawingRatio);
    if (width == Width() && height == Height() && SameRatio(Ratio(), ratio)) return;
    Pixels();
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
    undecoded_.reset();
    source_.reset();
    Changed();
}

void Picture::Assign(const QImage& image) {
    // A picture with real transparency (the drawn cursor) keeps it.
    image_ =
        image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    undecoded_.reset();
    source_.reset();
    Changed();
}

const QImage& Picture::DrawableImage() const {
    if (!transparent_ || Empty()) return Pixels();
    if (!maskValid_) {
        const QImage& pixels = Pixels();
        masked_ = CutOut(pixels, KeyColour(pixels));
        maskValid_ = true;
    }
    return masked_;
}

QImage Picture::Copy(int ratio) const {
    if (!source_ || Empty()) return {};
    if (auto found = copies_.find(ratio); found != copies_.end()) return found->second;
    QImage copy;
    const QString path = CopyPath(source_->path, ratio);
    if (source_->resource ? QFile::exists(path) : QFileInfo(path).isFile()) {
        QImageReader reader(path);
        const QSize expected = (undecoded_ ? undecoded_->size : image_.size()) * ratio;
        // A copy drawn for another picture than the one loaded stands for nothing.
        if (reader.size() == expected &&
            (source_->resource || (!source_->Sha1().isEmpty() &&
                                   reader.text(QLatin1String(kSourceKey)) == QLatin1String(source_->Sha1().toHex()))))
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
    if (Empty() || SameRatio(ratio, Ratio())) return Pixels();
    QImage copy = NearestCopy(ratio);
    if (!copy.isNull() && copy.hasAlphaChannel()) {
        // Opaque use of a copy drawn with real transparency: it stands on the file's key colour.
        QImage flat(copy.size(), QImage::Format_RGB32);
        flat.fill(KeyColour(Pixels()));
        QPainter(&flat).drawImage(0, 0, copy);
        copy = flat;
    }
    QImage result = Scaled(copy.isNull() ? Pixels() : copy.convertToFormat(QImage::Format_RGB32), SizeAt(ratio));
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
    // A picture drawn at a size of its own (a ship in the view) is drawn from the scaled copy
    // from now on; its cut-out is made again the day it is drawn as it is.
    if (SameRatio(from, Ratio())) {
        masked_ = QImage();
        maskValid_ = false;
    }
    return result;
}

}  // namespace toolkit
