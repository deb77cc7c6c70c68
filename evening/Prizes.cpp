/*
 * Converts the prize list to and from its tab-separated text. It also works out, from the draw
 * entries, how many of each prize have gone and which prize the next draw is for. CleanPrizeName
 * keeps names free of the tab and line breaks that PrizesToText uses as separators, so
 * PrizesFromText reads back what was written. Progress is never stored: PrizeProgress recounts it
 * from the entries each time, and NextPrize only reads that result.
 */
#include "evening/Prizes.h"

#include <QCoreApplication>
#include <QHash>
#include <QStringList>

namespace evening {

namespace {
// Why the prize list cannot be used, for the operator.
struct PrizesWords {
    Q_DECLARE_TR_FUNCTIONS(PrizesWords)
};
}  // namespace

QString CleanPrizeName(const QString& name) {
    QString clean = name;
    // A tab or line break left in a name would break up its line when the file is read back.
    for (QChar& c : clean)
        if (c == QLatin1Char('\t') || c == QLatin1Char('\n') || c == QLatin1Char('\r')) c = QLatin1Char(' ');
    return clean.trimmed();
}

QByteArray PrizesToText(const PrizeList& prizes) {
    QByteArray text;
    for (const Prize& prize : prizes)
        text += CleanPrizeName(prize.name).toUtf8() + '\t' + QByteArray::number(prize.count) + '\n';
    return text;
}

PrizeList PrizesFromText(const QByteArray& text, QString& error) {
    error.clear();
    PrizeList prizes;
    QByteArray bytes = text;
    // A UTF-8 byte-order mark would otherwise stay at the front of the first prize's name.
    if (bytes.startsWith("\xEF\xBB\xBF")) bytes.remove(0, 3);
    int number = 0;
    for (const QByteArray& raw : bytes.split('\n')) {
        // Every line is counted, blank ones too, so the number in the error matches the line's
        // number in the file.
        ++number;
        QString line = QString::fromUtf8(raw);
        if (line.endsWith(QLatin1Char('\r'))) line.chop(1);
        if (line.trimmed().isEmpty()) continue;
        // Found before trimming, which would take a tab at either end with it.
        const qsizetype tab = line.lastIndexOf(QLatin1Char('\t'));
        Prize prize{line.trimmed(), 1};
        if (tab >= 0) {
            bool ok = false;
            prize.name = line.left(tab).trimmed();
            // "Hamper\t2" gives two Hampers; "Hamper\t0", "Hamper\t" and "\t3" (no name) are
            // errors.
            prize.count = line.mid(tab + 1).trimmed().toInt(&ok);
            if (!ok || prize.count < 1 || prize.count > kMaxPrizeCount || prize.name.isEmpty()) {
                error = PrizesWords::tr("Line %1 is not a prize's name, a tab and how many (1 to %2): \"%3\"")
                            .arg(number)
                            .arg(kMaxPrizeCount)
                            .arg(line.trimmed());
                // The first bad line ends the read with an empty list; the prizes read before it
                // are dropped.
                return {};
            }
        }
        prizes.push_back(prize);
    }
    return prizes;
}

std::vector<PrizeStanding> PrizeProgress(const PrizeList& prizes, const std::vector<DrawEntry>& entries) {
    QHash<QString, int> won;
    for (const DrawEntry& entry : entries)
        if (TookPrize(entry) && !entry.prize.isEmpty()) ++won[entry.prize];
    std::vector<PrizeStanding> progress;
    for (std::size_t i = 0; i < prizes.size(); ++i) {
        PrizeStanding standing{static_cast<int>(i), prizes[i].name, prizes[i].count, 0};
        // Prizes with the same name, in list order, each take as many winners as fit. With Wine×2,
        // Book×1, Wine×1 and three Wine winners, the first Wine gets 2 and the last gets 1.
        int& left = won[prizes[i].name];
        standing.drawn = std::min(left, prizes[i].count);
        left -= standing.drawn;
        progress.push_back(standing);
    }
    // More winners of a name than its prizes (the list was cut since): the last of that name shows them.
    for (auto it = progress.rbegin(); it != progress.rend(); ++it) {
        // Going in reverse, the last prize with a name takes every leftover winner, and zeroing
        // the tally keeps earlier prizes of that name from being credited again. drawn may then
        // exceed count, which Left() treats as none left.
        int& extra = won[it->name];
        it->drawn += extra;
        extra = 0;
    }
    return progress;
}

std::optional<PrizeStanding> NextPrize(const std::vector<PrizeStanding>& progress, std::optional<int> chosen) {
    // A chosen index that is out of range, or a chosen prize that is used up, falls back to the
    // first prize with any left.
    if (chosen && *chosen >= 0 && *chosen < static_cast<int>(progress.size()) &&
        progress[static_cast<std::size_t>(*chosen)].Left() > 0)
        return progress[static_cast<std::size_t>(*chosen)];
    for (const PrizeStanding& standing : progress)
        if (standing.Left() > 0) return standing;
    return std::nullopt;
}

}  // namespace evening
