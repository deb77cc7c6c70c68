/*
 * Renders each picture and sound spec to bytes and stores them under the run folder, with every
 * failure recording a message in error_ and returning false. A picture becomes a BMP at its own
 * path followed by one PNG per variant scale, each PNG tagged with the SHA-1 of the BMP bytes. A
 * sound becomes mono 16-bit PCM WAV. All writes go through Save, which creates the folder and
 * replaces the file whole.
 */
#include "assets/AssetWriter.h"

#include "assets/PictureRendering.h"
#include "assets/ScaledVariants.h"
#include "assets/WavEncoding.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QFileInfo>
#include <QSaveFile>

#include <optional>
#include <vector>

namespace assetgen {

AssetWriter::AssetWriter(const QDir& runFolder) : runFolder_(runFolder) {}

namespace {

// An empty result stands for failure, so both callers test isEmpty rather than a separate flag.
QByteArray Encode(const QImage& image, const char* format) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    return image.save(&buffer, format) ? bytes : QByteArray();
}

}  // namespace

bool AssetWriter::WritePicture(const PictureSpec& spec) {
    const QByteArray bytes = Encode(RenderPicture(spec), "BMP");
    if (bytes.isEmpty()) {
        error_ = QStringLiteral("cannot encode %1 as BMP").arg(spec.path);
        return false;
    }
    if (!Save(spec.path, bytes)) return false;
    // Each variant names the exact 1x file it belongs with.
    const QString source = QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha1).toHex());
    // The variants are written only after the BMP is saved, so a failing variant leaves the BMP
    // and any earlier variants in place.
    for (const int scale : kVariantScales) {
        QImage variant = RenderPictureVariant(spec, scale);
        variant.setText(QString::fromLatin1(kSourceTextKey), source);
        const QString path = VariantPath(spec.path, scale);
        const QByteArray png = Encode(variant, "PNG");
        if (png.isEmpty()) {
            error_ = QStringLiteral("cannot encode %1 as PNG").arg(path);
            return false;
        }
        if (!Save(path, png)) return false;
    }
    return true;
}

bool AssetWriter::WriteSound(const SoundSpec& spec) {
    QString reason;
    // On failure the synth fills reason, which goes into error_.
    const std::optional<std::vector<std::int16_t>> samples = spec.synth(reason);
    if (!samples) {
        error_ = QStringLiteral("cannot make %1: %2").arg(spec.path, reason);
        return false;
    }
    return Save(spec.path, EncodeMonoPcm16Wav(*samples, kSampleRate));
}

bool AssetWriter::Save(const QString& relativePath, const QByteArray& bytes) {
    const QString path = runFolder_.filePath(relativePath);
    if (!QDir().mkpath(QFileInfo(path).path())) {
        error_ = QStringLiteral("cannot create the folder of %1").arg(path);
        return false;
    }
    QSaveFile file(path);
    // If any step fails, commit is never reached, so QSaveFile leaves any existing file at the
    // path untouched.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        error_ = QStringLiteral("cannot write %1: %2").arg(path, file.errorString());
        return false;
    }
    return true;
}

}  // namespace assetgen
