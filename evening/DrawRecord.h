#pragma once

#include "evening/PlayerDraw.h"

#include <QByteArray>
#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <vector>

namespace evening {

/** How a draw ended. */
enum class DrawEnding {
    Won,        ///< the battle was played to its survivor
    Cancelled,  ///< Cancel in the Today's Players dialog
    Redrawn,    ///< New Players drew five others
    Stopped,    ///< the right mouse button stopped the battle
    Restarted,  ///< Options > Play started over
    Closed,     ///< the program was closed with the draw under way
};

/** The word a record line keeps for `ending` ("won", "cancelled", ...). */
QString EndingName(DrawEnding ending);
std::optional<DrawEnding> EndingFromName(const QString& name);

/** One draw: what it was drawn from, its seed, the five, and how it ended. */
struct DrawEntry {
    QDateTime time;      ///< when the draw began, with the zone it was in
    QString listFile;    ///< the name list's file name; empty for names typed in
    QString listSha256;  ///< of the editor's text, UTF-8, in lower-case hex
    /** How the five were picked; a line that names no rule was drawn by the first. */
    DrawRule rule = DrawRule::Lines;
    int listLines = 0;  ///< the editor's lines as displayed, for a draw by lines
    int listNames = 0;  ///< the list's names, for a draw by names
    /** How a table's names were taken from it (lists::ChoiceToJson); empty for a plain list. */
    QJsonObject import;
    std::uint64_t seed = 0;  ///< every decision of the draw comes from it
    bool excludePastWinners = false;
    QStringList players;  ///< in slot order: Carrier, Battleship, Cruiser, Submarine, Destroyer
    DrawEnding ending = DrawEnding::Closed;
    QString winner;        ///< when won
    QList<int> sunkOrder;  ///< slots 1..5 in the order their ships went down
};

/** One line of the record, newline included. */
QByteArray EntryToJsonLine(const DrawEntry& entry);

/** The entry a record line holds, or nothing for a line that is not one (torn, edited). */
std::optional<DrawEntry> EntryFromJsonLine(const QByteArray& line);

/** SHA-256 of a name list as the editor holds it, in lower-case hex. */
QString HashListText(const QString& text);

/** Everyone who won one of `entries`, as they were drawn. */
QStringList PastWinners(const std::vector<DrawEntry>& entries);

/** True when `name` is one of `winners`, ignoring case and the spaces around and between words. */
bool IsPastWinner(const QString& name, const QStringList& winners);

/** The entries as CSV (RFC 4180, CR LF), a header first, oldest draw first. */
QByteArray DrawsToCsv(const std::vector<DrawEntry>& entries);

/**
 * The record of every draw: a file of JSON lines, one per draw, only ever appended to. A line is
 * written in one write and flushed to the disk before the draw goes on, so a power cut can tear
 * at most the last line, which reading then skips.
 */
class DrawRecord {
public:
    explicit DrawRecord(QString path) : path_(std::move(path)) {}

    const QString& Path() const { return path_; }

    /** Adds `entry` at the end; an empty result, or why it could not be written. */
    QString Append(const DrawEntry& entry) const;

    struct Contents {
        std::vector<DrawEntry> entries;  ///< oldest first
        int skippedLines = 0;            ///< lines that hold no entry
        QString error;                   ///< why the record could not be read; empty when it could
    };
    /** Every entry on record; no record yet is an empty one. */
    Contents Read() const;

    /**
     * Starts an empty record, moving the old one aside as a dated backup in the same folder
     * (its path in `backupPath`). An empty result, or why it could not; the record is then as it was.
     */
    QString Clear(QString* backupPath = nullptr) const;

private:
    QString path_;
};

}  // namespace evening
