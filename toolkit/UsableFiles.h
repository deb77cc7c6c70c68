#pragma once

#include "toolkit/Clock.h"
#include "toolkit/WholeFile.h"

#include <QHash>
#include <QString>

#include <optional>

namespace toolkit {

/**
 * The files found usable earlier, as they were then, and a sound's length. A file still the same
 * needs no second decoding when the show's files are checked again (each game of the simulator
 * makes the program anew); one changed, replaced or gone since is checked afresh.
 */
class UsableFiles {
public:
    /** Whether `programFileName` was usable as it is now; its sound's length, if it is a sound. */
    std::optional<Tick> Known(const QString& programFileName) const;

    /** `programFileName`, as it is now, was usable; a sound's length comes with it. */
    void Usable(const QString& programFileName, Tick soundLength = 0);

private:
    struct Found {
        FileStamp stamp;
        Tick soundLength = 0;
    };
    QHash<QString, Found> files_;
};

}  // namespace toolkit
