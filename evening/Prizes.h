#pragma once

#include "evening/DrawRecord.h"

#include <QByteArray>
#include <QString>

#include <optional>
#include <vector>

namespace evening {

/** One prize of the evening, to be drawn `count` times. */
struct Prize {
    QString name;
    int count = 1;
    bool operator==(const Prize&) const = default;
};

/** The prizes in the order they are drawn. */
using PrizeList = std::vector<Prize>;

inline constexpr int kMaxPrizeCount = 9999;

/**
 * The prize file: one prize a line, its name, a tab and how many (UTF-8). The simulator reads the
 * same form, so an evening can be tried out before it is held.
 */
QByteArray PrizesToText(const PrizeList& prizes);

/**
 * The prizes of a prize file. A line without a count is one prize; a blank line is skipped. A line
 * whose count is not a whole number from 1 to 9,999 is an error, named in `error` with its line
 * number, and nothing is read.
 */
PrizeList PrizesFromText(const QByteArray& text, QString& error);

/**
 * A prize's name as the prize file can keep it: tabs and line breaks become spaces, and the
 * spaces around it go.
 */
QString CleanPrizeName(const QString& name);

/** Where a prize stands tonight. */
struct PrizeStanding {
    int index = -1;  ///< in the prize list
    QString name;
    int count = 0;
    int drawn = 0;  ///< winners who were there to take it
    int Left() const { return count > drawn ? count - drawn : 0; }
};

/**
 * How far each prize has been drawn: counted from `entries` (winners who were there), never kept.
 * Winners of a name given to two prizes fill the first of them before the second.
 */
std::vector<PrizeStanding> PrizeProgress(const PrizeList& prizes, const std::vector<DrawEntry>& entries);

/**
 * The prize the next draw is for: `chosen` (an index) while it has prizes left, else the first in
 * the order with any left; none when every prize is drawn or none is set.
 */
std::optional<PrizeStanding> NextPrize(const std::vector<PrizeStanding>& progress, std::optional<int> chosen);

}  // namespace evening
