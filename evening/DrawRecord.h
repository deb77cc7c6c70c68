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
    Absent,     ///< won by someone who was not there: "Not Here", and the prize was drawn again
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
    /**
     * The computer's shots since its last hit, carried into this battle from the evening's battle
     * before it: it decides when the computer is next handed a sure hit, so a replay starts from it.
     */
    int followUp = 0;
    QStringList players;  ///< in slot order: Carrier, Battleship, Cruiser, Submarine, Destroyer
    DrawEnding ending = DrawEnding::Closed;
    QString winner;        ///< when won, or who was drawn but not there
    QList<int> sunkOrder;  ///< slots 1..5 in the order their ships went down
    QString prize;         ///< what the draw was for; empty when no prizes were set
    /**
     * One pick of a quick draw: every pick of it shares its seed and is numbered by `place`
     * (replacements counted), and there are no players and no battle.
     */
    bool quick = false;
    int place = 0;
    /** The entry's line in the record, counting every line, 1 for the first; 0 when not read from one. */
    int line = 0;
};

/** Whether `entry` took its prize: won, and there to collect it. */
inline bool TookPrize(const DrawEntry& entry) { return entry.ending == DrawEnding::Won && !entry.winner.isEmpty(); }

/** One line of the record, newline included. */
QByteArray EntryToJsonLine(const DrawEntry& entry);

/** The entry a record line holds, or nothing for a line that is not one (torn, edited). */
std::optional<DrawEntry> EntryFromJsonLine(const QByteArray& line);

/** SHA-256 of a name list as the editor holds it, in lower-case hex. */
QString HashListText(const QString& text);

/** Everyone who won one of `entries`, as they were drawn. */
QStringList PastWinners(const std::vector<DrawEntry>& entries);

/** Everyone drawn in `entries` who was not there to take the prize. */
QStringList AbsentNames(const std::vector<DrawEntry>& entries);

/**
 * What makes two names the same person's: the same letters, whatever their case, accents kept,
 * and any run of spaces counted as one. Past winners, the absent and repeated names all go by it.
 */
QString PersonKey(const QString& name);

/**
 * A field of a CSV file (RFC 4180): quoted when it must be, and, when a spreadsheet would take it
 * for a formula (it starts with "=", "+", "-" or "@"), led by an apostrophe so that it shows as text.
 */
QString CsvField(const QString& text);

/** The entries as CSV (RFC 4180, CR LF, UTF-8 with a byte-order mark), a header first, oldest draw first. */
QByteArray DrawsToCsv(const std::vector<DrawEntry>& entries);

/**
 * For the prize desk: prize, winner, time and draw number (the entry's line in the record) of every
 * winner who was there, in drawing order, as CSV like DrawsToCsv.
 */
QByteArray WinnersToCsv(const std::vector<DrawEntry>& entries);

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
    /** Adds `entries` at the end in one write, all or none; an empty result, or why they could not. */
    QString AppendAll(const std::vector<DrawEntry>& entries) const;

    struct Contents {
        std::vector<DrawEntry> entries;  ///< oldest first
        int skippedLines = 0;            ///< lines that hold no entry (torn, or of a later version)
        QString error;                   ///< why the record could not be read; empty when it could
    };
    /** Every entry on record; no record yet is an empty one. */
    Contents Read() const;
    /**
     * The line the next entry will be written on, counted as Read counts (every line, torn or
     * not); none when the record cannot be read.
     */
    std::optional<int> NextLineNumber() const;

    /**
     * Starts an empty record, moving the old one aside as a dated backup in the same folder
     * (its path in `backupPath`). An empty result, or why it could not; the record is then as it was.
     */
    QString Clear(QString* backupPath = nullptr) const;

private:
    QString path_;
};

}  // namespace evening
