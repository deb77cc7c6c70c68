/*
 * Caches decoded pictures: compiled-in ones by resource path for good, and files by absolute path
 * together with the stamp they had. A file's entry goes unused as soon as the file's stamp
 * differs.
 */
#include "toolkit/DecodedPictures.h"

namespace toolkit {

const QImage& DecodedPictures::Resource(const QString& resourcePath) {
    auto found = resources_.find(resourcePath);
    if (found == resources_.end()) {
        // A path that fails to load is kept as a null picture and is not read again.
        const QImage image(resourcePath);
        // A picture with real transparency keeps it.
        found = resources_.insert(resourcePath,
                                  image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                                                                : QImage::Format_RGB32));
    }
    return *found;
}

std::optional<QImage> DecodedPictures::File(const QString& absolutePath, const FileStamp& now) const {
    const auto found = files_.constFind(absolutePath);
    // A stale entry stays in the hash until KeepFile overwrites it.
    if (found == files_.cend() || found->stamp != now) return std::nullopt;
    return found->image;
}

void DecodedPictures::KeepFile(const QString& absolutePath, const FileStamp& stamp, const QImage& image) {
    if (keepFiles_) files_.insert(absolutePath, {stamp, image});
}

}  // namespace toolkit
