// How darivo-sim and the soak read a process's memory: private memory is what the process dirtied
// itself, swapped out or not; the proportional and resident figures are read beside it.
#include "MemoryUse.h"

#include <QList>

#include <gtest/gtest.h>

namespace {

// As the kernel writes it: the first line is the span of every mapping, with a colon of its own.
constexpr char kRollup[] =
    "560956ca0000-7ffd8ca0d000 ---p 00000000 00:00 0                          [rollup]\n"
    "Rss:               52080 kB\n"
    "Pss:               50673 kB\n"
    "Pss_Dirty:         21950 kB\n"
    "Shared_Clean:       1532 kB\n"
    "Shared_Dirty:          0 kB\n"
    "Private_Clean:     28600 kB\n"
    "Private_Dirty:     21868 kB\n"
    "Anonymous:         21700 kB\n"
    "Swap:                100 kB\n"
    "SwapPss:             100 kB\n";

TEST(MemoryUse, PrivateIsWhatTheProcessDirtiedInMemoryAndSwappedOut) {
    const std::optional<sim::MemoryUse> use = sim::ParseSmapsRollup(QByteArray(kRollup));
    ASSERT_TRUE(use);
    EXPECT_EQ(use->privateKb, 21868 + 100);
    EXPECT_EQ(use->proportionalKb, 50673);
    EXPECT_EQ(use->residentKb, 52080);
}

TEST(MemoryUse, ARollupMissingAFigureGivesNothingRatherThanANought) {
    for (const char* missing : {"Rss:", "Pss:", "Private_Dirty:", "Swap:"}) {
        SCOPED_TRACE(missing);
        QByteArray rollup;
        for (const QByteArray& line : QByteArray(kRollup).split('\n'))
            if (!line.startsWith(missing)) rollup += line + '\n';
        EXPECT_FALSE(sim::ParseSmapsRollup(rollup));
    }
}

TEST(MemoryUse, ThisProcessIsReadWhereTheKernelTells) {
    const std::optional<sim::MemoryUse> use = sim::MemoryUseNow();
    ASSERT_TRUE(use) << "no /proc/self/smaps_rollup";
    EXPECT_GT(use->privateKb, 0);
    EXPECT_GE(use->residentKb, use->proportionalKb) << "a share of a page is never more than the page";
}

}  // namespace
