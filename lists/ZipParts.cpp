#include "lists/ZipParts.h"

#include "toolkit/FileError.h"

#include <QBuffer>
#include <QCoreApplication>

#include <quazip.h>
#include <quazipfile.h>
#include <quazipfileinfo.h>

namespace lists {

namespace {
// What the operator reads of a list that cannot be used; the command line's copies stay English.
struct ZipPartsWords {
    Q_DECLARE_TR_FUNCTIONS(ZipPartsWords)
};
}  // namespace

namespace {
// Small parts pack far better than a tenth of a percent only when they hold nothing but
// repetition, and they cannot hurt: the ratio is checked from a megabyte on.
constexpr qint64 kRatioCheckedFrom = 1024 * 1024;
constexpr qint64 kChunk = 64 * 1024;
}  // namespace

struct ZipParts::Archive {
    QByteArray bytes;
    QBuffer buffer;
    QuaZip zip;
    Archive(const QByteArray& archive) : bytes(archive), buffer(&bytes), zip(&buffer) {}
};

ZipParts::ZipParts(const QByteArray& archive, const QString& nameInErrors)
    : archive_(std::make_unique<Archive>(archive)), name_(nameInErrors) {
    if (!archive_->zip.open(QuaZip::mdUnzip))
        throw toolkit::FileError(name_, ZipPartsWords::tr("It is not a complete workbook: it may have been cut short "
                                                          "while it was copied or downloaded."));
}

ZipParts::~ZipParts() {
    if (archive_->zip.isOpen()) archive_->zip.close();
}

bool ZipParts::Has(const QString& part) { return archive_->zip.setCurrentFile(part, QuaZip::csInsensitive); }

QByteArray ZipParts::Read(const QString& part) {
    QuaZip& zip = archive_->zip;
    if (!zip.setCurrentFile(part, QuaZip::csInsensitive))
        throw toolkit::FileError(name_, ZipPartsWords::tr("The workbook names a part it does not hold (%1): it is "
                                                          "damaged.")
                                            .arg(part));
    QuaZipFileInfo64 info;
    if (!zip.getCurrentFileInfo(&info))
        throw toolkit::FileError(name_,
                                 ZipPartsWords::tr("The workbook's part %1 cannot be read: it is damaged.").arg(part));
    if (info.isEncrypted())
        throw toolkit::FileError(name_, ZipPartsWords::tr("The workbook is protected by a password. Save a copy "
                                                          "without one and open that."));
    const auto tooLarge = [&] {
        return toolkit::FileError(name_,
                                  ZipPartsWords::tr("Its part %1 unpacks to more than %2 MB, or to far more than "
                                                    "it takes packed: that is no list of names.")
                                      .arg(part)
                                      .arg(kMaxPartBytes / (1024 * 1024)));
    };
    const qint64 packed = static_cast<qint64>(info.compressedSize);
    const auto beyondRatio = [&](qint64 unpacked) {
        return unpacked >= kRatioCheckedFrom && unpacked > kMaxRatio * std::max<qint64>(packed, 1);
    };
    // The sizes the archive declares may lie; the bytes actually unpacked are counted too.
    if (static_cast<qint64>(info.uncompressedSize) > kMaxPartBytes ||
        beyondRatio(static_cast<qint64>(info.uncompressedSize)))
        throw tooLarge();
    QuaZipFile file(&zip);
    if (!file.open(QIODevice::ReadOnly))
        throw toolkit::FileError(
            name_, ZipPartsWords::tr("The workbook's part %1 cannot be unpacked: it is damaged.").arg(part));
    QByteArray bytes;
    // The declared size, checked above, spares the growing copies of a big sheet; a lie only
    // costs a copy more.
    bytes.reserve(static_cast<qsizetype>(info.uncompressedSize));
    char chunk[kChunk];
    for (;;) {
        const qint64 got = file.read(chunk, kChunk);
        if (got < 0) {
            file.close();
            throw toolkit::FileError(name_, ZipPartsWords::tr("The workbook's part %1 cannot be unpacked: it is "
                                                              "damaged.")
                                                .arg(part));
        }
        if (got == 0) break;
        bytes.append(chunk, got);
        if (bytes.size() > kMaxPartBytes || beyondRatio(bytes.size())) {
            file.close();
            throw tooLarge();
        }
    }
    file.close();
    // A part cut short or altered fails its checksum only when closed.
    if (file.getZipError() != UNZ_OK)
        throw toolkit::FileError(name_, ZipPartsWords::tr("The workbook's part %1 is damaged.").arg(part));
    return bytes;
}

}  // namespace lists
