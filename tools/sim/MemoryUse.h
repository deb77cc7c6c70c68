#pragma once

#include <QByteArray>

#include <cstdint>
#include <optional>

namespace sim {

/**
 * A process's memory as the kernel counts it, in KiB. `privateKb` is what the process itself has
 * dirtied (private dirty pages, and those swapped out): the memory that is the program's alone
 * and that the system cannot get back without it. The proportional and resident figures add the
 * pages it shares and the clean pages of its files, which the kernel reclaims freely, and are
 * given beside it only.
 */
struct MemoryUse {
    std::int64_t privateKb = 0;
    std::int64_t proportionalKb = 0;
    std::int64_t residentKb = 0;
};

/** The figures of a `/proc/PID/smaps_rollup` text; nothing when a line is missing. */
std::optional<MemoryUse> ParseSmapsRollup(const QByteArray& rollup);

/** This process's memory now; nothing where the kernel does not tell. */
std::optional<MemoryUse> MemoryUseNow();

}  // namespace sim
