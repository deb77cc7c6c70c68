/*
 * Reads the kernel's memory summary for this process and keeps its "kB" figures by name. Private
 * memory is the sum of Private_Dirty and Swap, beside Pss and Rss.
 */
#include "MemoryUse.h"

#include <QFile>
#include <QHash>
#include <QList>

namespace sim {

std::optional<MemoryUse> ParseSmapsRollup(const QByteArray& rollup) {
    QHash<QByteArray, std::int64_t> kb;
    for (const QByteArray& line : rollup.split('\n')) {
        const qsizetype colon = line.indexOf(':');
        // Skips lines with no colon, or with one at the very start, since they have no name to key
        // on.
        if (colon <= 0) continue;
        const QList<QByteArray> value = line.mid(colon + 1).simplified().split(' ');
        bool number = false;
        const std::int64_t amount = value.constFirst().toLongLong(&number);
        // Keeps only values of exactly a number and "kB"; "Rss:   1234 kB" stores Rss as 1234.
        if (number && value.size() == 2 && value[1] == "kB") kb.insert(line.left(colon), amount);
    }
    for (const char* needed : {"Rss", "Pss", "Private_Dirty", "Swap"}) {
        // Any of the four missing gives nothing rather than a partial figure.
        if (!kb.contains(needed)) return std::nullopt;
    }
    return MemoryUse{kb.value("Private_Dirty") + kb.value("Swap"), kb.value("Pss"), kb.value("Rss")};
}

std::optional<MemoryUse> MemoryUseNow() {
    QFile rollup(QStringLiteral("/proc/self/smaps_rollup"));
    if (!rollup.open(QIODevice::ReadOnly)) return std::nullopt;
    return ParseSmapsRollup(rollup.readAll());
}

}  // namespace sim
