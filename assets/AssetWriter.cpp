#include "assets/AssetWriter.h"

#include "assets/PictureRendering.h"
#include "assets/WavEncoding.h"

#include <QBuffer>
#include <QFileInfo>
#include <QSaveFile>

#include <optional>
#include <vector>

namespace assetgen {

AssetWriter::AssetWriter(const QDir& runFolder) : runFolder_(runFolder) {}

bool AssetWriter::WritePicture(const PictureSpec& spec) {
    const QImage image = RenderPicture(spec);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "BMP")) {
        error_ = QStringLiteral("cannot encode %1 as BMP").arg(spec.path);
        return false;
    }
    return Save(spec.path, bytes);
}

bool AssetWriter::WriteSound(const SoundSpec& spec) {
    QString reason;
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
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        error_ = QStringLiteral("cannot write %1: %2").arg(path, file.errorString());
        return false;
    }
    return true;
}

}  // namespace assetgen
