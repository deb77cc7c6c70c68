#pragma once

#include <QByteArray>
#include <QString>

#include <memory>

namespace lists {

/**
 * The parts of a ZIP archive held in memory, as a workbook is one (XLSX, ODS), read through
 * QuaZip with the limits any file from outside needs: a part larger than kMaxPartBytes, or that
 * unpacks to more than kMaxRatio times its packed size, is refused as a ZIP bomb would be.
 * Everything it cannot read throws toolkit::FileError naming `nameInErrors`.
 */
class ZipParts {
public:
    static constexpr qint64 kMaxPartBytes = 64LL * 1024 * 1024;
    static constexpr qint64 kMaxRatio = 200;

    ZipParts(const QByteArray& archive, const QString& nameInErrors);
    ~ZipParts();
    ZipParts(const ZipParts&) = delete;
    ZipParts& operator=(const ZipParts&) = delete;

    /** Whether the archive holds a part of this name (letters' case ignored, as Office does). */
    bool Has(const QString& part);
    /** The unpacked bytes of `part`; throws when it is missing, locked or too large. */
    QByteArray Read(const QString& part);

    const QString& NameInErrors() const { return name_; }

private:
    struct Archive;
    std::unique_ptr<Archive> archive_;
    QString name_;
};

}  // namespace lists
