#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <sys/mount.h>
#include <sys/resource.h>
#include <unistd.h>
#include <csignal>
#include <optional>

namespace testing_support {

/**
 * A real file system that is full: a tiny tmpfs mounted for the test and filled up, with
 * `oldContent` written to `File()` before it filled. Mounting needs root; Mounted() says
 * whether it worked, and the test skips itself otherwise.
 */
class FullFileSystem {
public:
    explicit FullFileSystem(const QByteArray& oldContent) {
        if (!dir_.isValid() || ::geteuid() != 0) return;
        if (::mount("tmpfs", dir_.path().toLocal8Bit().constData(), "tmpfs", 0, "size=64k") != 0) return;
        mounted_ = true;
        QFile old(File());
        if (old.open(QIODevice::WriteOnly)) old.write(oldContent);
        old.close();
        // Fill every block that is left.
        QFile filler(dir_.filePath(QStringLiteral("filler")));
        if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return;
        const QByteArray block(4096, 'f');
        while (filler.write(block) > 0) {
        }
    }
    ~FullFileSystem() {
        if (mounted_) ::umount(dir_.path().toLocal8Bit().constData());
    }
    FullFileSystem(const FullFileSystem&) = delete;
    FullFileSystem& operator=(const FullFileSystem&) = delete;

    bool Mounted() const { return mounted_; }
    QString Folder() const { return dir_.path(); }
    QString File() const { return dir_.filePath(QStringLiteral("names.txt")); }

private:
    QTemporaryDir dir_;
    bool mounted_ = false;
};

/**
 * While it lives, no file of the process may grow beyond `bytes`: a write past that fails part
 * of the way, as on a disk that fills up during it. Needs no privilege.
 */
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &previous_);
        previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = previous_;
        limit.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &previous_);
        std::signal(SIGXFSZ, previousHandler_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit previous_{};
    void (*previousHandler_)(int) = nullptr;
};

/** The whole content of a file, or nothing when it cannot be read. */
inline std::optional<QByteArray> ContentOf(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    return file.readAll();
}

}  // namespace testing_support
