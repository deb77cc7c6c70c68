#pragma once

#include <QString>

#include <stdexcept>

namespace toolkit {

/** A file the program needs could not be opened or read; the message names the file. */
class FileError : public std::runtime_error {
public:
    FileError(const QString& fileName, const QString& reason);

    const QString& FileName() const { return fileName_; }
    const QString& Message() const { return message_; }

private:
    QString fileName_;
    QString message_;
};

/** A device operation that the device refused (a player with nothing open, say). */
class DeviceError : public std::runtime_error {
public:
    explicit DeviceError(const QString& message) : std::runtime_error(message.toStdString()), message_(message) {}
    const QString& Message() const { return message_; }

private:
    QString message_;
};

/**
 * The program names its files the way it always has ("bmp\sunset4.bmp"); this is the one place
 * where such a name becomes a path of this system. A relative name is looked for in the
 * folders DataFolders() lists and found in the first that has it; writes never come here.
 */
QString SystemPath(const QString& programFileName);

}  // namespace toolkit
