/*
 * Keeps the evening's draw record as a file of JSON lines and turns its entries into CSV for
 * export. EntryToJsonLine and EntryFromJsonLine are two halves of one line format: whatever the
 * writer leaves out for a quick pick or a draw by lines, the reader fills back from defaults, and
 * a line the reader rejects is counted rather than fatal. DrawRecord appends whole lines in one
 * unbuffered write followed by fsync. It reads them back numbering every physical line, predicts
 * the next line's number by the same count, and clears by renaming the file to a timestamped
 * backup. Every CSV cell passes through CsvField inside CsvFile.
 */
#include "evening/DrawRecord.h"

#include "model/ShipKind.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <array>
#include <cerrno>
#include <cstring>
#include <utility>

#include <unistd.h>

namespace evening {

namespace {
// Why the record cannot be written, for the operator; the record's own words stay as they are.
struct DrawRecordWords {
    // Gives tr() a translation context of its own, so these messages are translated apart from
    // other files' words.
    Q_DECLARE_TR_FUNCTIONS(DrawRecordWords)
};
}  // namespace

namespace {

// EndingName and EndingFromName both scan this one table, so a word here is written and read
// alike; renaming a word would make lines already written with the old one fail to read.
constexpr std::array<std::pair<DrawEnding, const char*>, 7> kEndings{{
    {DrawEnding::Won, "won"},
    {DrawEnding::Cancelled, "cancelled"},
    {DrawEnding::Redrawn, "redrawn"},
    {DrawEnding::Stopped, "stopped"},
    {DrawEnding::Restarted, "restarted"},
    {DrawEnding::Closed, "closed"},
    {DrawEnding::Absent, "absent"},
}};

// errorString describes the last operation on the file, so it must be taken before anything else
// is done with it.
QString Reason(const QFile& file) { return file.errorString(); }

// The header comes first, then one line per row, each ended by CR LF; rows are not padded, so a
// row shorter than the header simply ends early.
QByteArray CsvFile(const QStringList& header, const std::vector<QStringList>& rows) {
    QStringList lines;
    const auto add = [&lines](const QStringList& fields) {
        QStringList cells;
        for (const QString& field : fields) cells << CsvField(field);
        lines.append(cells.join(QLatin1Char(',')));
    };
    add(header);
    for (const QStringList& row : rows) add(row);
    // The byte-order mark is how a spreadsheet knows the names are UTF-8.
    return QByteArray("\xEF\xBB\xBF") + lines.join(QStringLiteral("\r\n")).toUtf8() + "\r\n";
}

// Converting to the time's own offset keeps the same wall-clock hour but makes the offset
// explicit, so a start at 20:15 in UTC+1 prints with +01:00; seconds only, where the record keeps
// milliseconds.
QString TimeOf(const DrawEntry& entry) {
    return entry.time.toOffsetFromUtc(entry.time.offsetFromUtc()).toString(Qt::ISODate);
}

}  // namespace

// For example, -Ann- becomes '-Ann- and is returned bare, while the text say "hi", Bob becomes
// "say ""hi"", Bob" with the outer quotes added.
QString CsvField(const QString& text) {
    QString field = text;
    // A name such as "=HYPERLINK(...)" or "-Ann-" must stay a name in the spreadsheet.
    static const QString kFormulaStarts = QStringLiteral("=+-@");
    // The apostrophe goes in before the quoting test, so a field that needs both ends up with the
    // apostrophe inside the quotes.
    if (!field.isEmpty() && kFormulaStarts.contains(field.front())) field.prepend(QLatin1Char('\''));
    if (!field.contains(QLatin1Char(',')) && !field.contains(QLatin1Char('"')) && !field.contains(QLatin1Char('\n')) &&
        !field.contains(QLatin1Char('\r')))
        return field;
    // A quote inside a quoted field is written twice, as RFC 4180 requires.
    field.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + field + QLatin1Char('"');
}

// simplified trims both ends and collapses inner whitespace, and case folding drops case, so "
// ANN   Lee " and "ann lee" give the same key.
QString PersonKey(const QString& name) { return name.simplified().toCaseFolded(); }

QString EndingName(DrawEnding ending) {
    for (const auto& [value, name] : kEndings)
        if (value == ending) return QString::fromLatin1(name);
    // An ending missing from kEndings gets an empty word, which EndingFromName does not read back.
    return {};
}

std::optional<DrawEnding> EndingFromName(const QString& name) {
    for (const auto& [value, word] : kEndings)
        if (name == QLatin1String(word)) return value;
    // An unknown word gives nothing, and that makes EntryFromJsonLine reject the whole line.
    return std::nullopt;
}

// Which keys appear depends on the rule and on quick; compact JSON escapes any newline inside a
// string, so each entry stays on exactly one line.
QByteArray EntryToJsonLine(const DrawEntry& entry) {
    QJsonObject object;
    // The offset is written out, so a record read in another zone still tells the hour of the room.
    object[QStringLiteral("time")] = entry.time.toOffsetFromUtc(entry.time.offsetFromUtc()).toString(Qt::ISODateWithMs);
    object[QStringLiteral("list")] = entry.listFile;
    object[QStringLiteral("sha256")] = entry.listSha256;
    // A draw by lines is written as every draw was before there were rules, so that any version
    // reads it alike; a later rule says which it is, and counts what it drew from.
    if (entry.rule == DrawRule::Lines) {
        object[QStringLiteral("lines")] = entry.listLines;
    } else {
        // The rule is kept as its integer value, so the enum's numbering is part of the file
        // format.
        object[QStringLiteral("rule")] = static_cast<int>(entry.rule);
        object[QStringLiteral("names")] = entry.listNames;
    }
    if (!entry.import.isEmpty()) object[QStringLiteral("import")] = entry.import;
    // As text: a JSON number is a double, which cannot hold every 64-bit seed.
    object[QStringLiteral("seed")] = QString::number(entry.seed);
    object[QStringLiteral("excludePastWinners")] = entry.excludePastWinners;
    // Only a battle after another one on the same program carries anything over.
    if (entry.followUp != 0) object[QStringLiteral("followUp")] = entry.followUp;
    if (!entry.prize.isEmpty()) object[QStringLiteral("prize")] = entry.prize;
    // A quick pick has no five and no battle; an older version, which needs both, skips its line.
    if (entry.quick) {
        object[QStringLiteral("quick")] = true;
        object[QStringLiteral("place")] = entry.place;
    } else {
        object[QStringLiteral("players")] = QJsonArray::fromStringList(entry.players);
    }
    object[QStringLiteral("ending")] = EndingName(entry.ending);
    // Other endings leave the key out, and the reader then reads winner as empty.
    if (entry.ending == DrawEnding::Won || entry.ending == DrawEnding::Absent)
        object[QStringLiteral("winner")] = entry.winner;
    if (!entry.quick) {
        QJsonArray sunk;
        for (const int slot : entry.sunkOrder) sunk.append(slot);
        object[QStringLiteral("sunk")] = sunk;
    }
    return QJsonDocument(object).toJson(QJsonDocument::Compact) + '\n';
}

// A line is accepted only with a valid time, a seed string that parses as an unsigned 64-bit
// number, a known ending, and, unless quick, a players array. Every other key falls back to its
// default when missing: 0, empty, false, or rule Lines.
std::optional<DrawEntry> EntryFromJsonLine(const QByteArray& line) {
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(line, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject()) return std::nullopt;
    const QJsonObject object = document.object();

    DrawEntry entry;
    entry.time = QDateTime::fromString(object.value(QStringLiteral("time")).toString(), Qt::ISODateWithMs);
    bool seedRead = false;
    // A seed written as a JSON number reads as an empty string here, so seedRead stays false and
    // the line is rejected.
    entry.seed = object.value(QStringLiteral("seed")).toString().toULongLong(&seedRead);
    const std::optional<DrawEnding> ending = EndingFromName(object.value(QStringLiteral("ending")).toString());
    entry.quick = object.value(QStringLiteral("quick")).toBool();
    const QJsonValue players = object.value(QStringLiteral("players"));
    if (!entry.time.isValid() || !seedRead || !ending || (!entry.quick && !players.isArray())) return std::nullopt;
    entry.ending = *ending;
    entry.listFile = object.value(QStringLiteral("list")).toString();
    entry.listSha256 = object.value(QStringLiteral("sha256")).toString();
    // A line that names no rule gets Lines, which matches how EntryToJsonLine writes a draw by
    // lines.
    entry.rule = static_cast<DrawRule>(object.value(QStringLiteral("rule")).toInt(static_cast<int>(DrawRule::Lines)));
    entry.listLines = object.value(QStringLiteral("lines")).toInt();
    entry.listNames = object.value(QStringLiteral("names")).toInt();
    entry.import = object.value(QStringLiteral("import")).toObject();
    entry.excludePastWinners = object.value(QStringLiteral("excludePastWinners")).toBool();
    entry.prize = object.value(QStringLiteral("prize")).toString();
    entry.followUp = object.value(QStringLiteral("followUp")).toInt();
    entry.winner = object.value(QStringLiteral("winner")).toString();
    if (entry.quick) {
        entry.place = object.value(QStringLiteral("place")).toInt();
        // A quick pick needs a place of 1 or more and a winner; players and sunk are not read for
        // it.
        if (entry.place < 1 || entry.winner.isEmpty()) return std::nullopt;
        return entry;
    }
    // Elements that are not strings become empty names and still count toward the size check
    // below.
    for (const QJsonValue& player : players.toArray()) entry.players.append(player.toString());
    if (entry.players.size() != model::kPlayerCount) return std::nullopt;
    // A missing "sunk" reads as an empty array, so a draw that ended before any sinking is
    // accepted.
    for (const QJsonValue& slot : object.value(QStringLiteral("sunk")).toArray()) {
        const int value = slot.toInt();
        if (value < 1 || value > model::kPlayerCount) return std::nullopt;
        entry.sunkOrder.append(value);
    }
    return entry;
}

// The hash is over the UTF-8 bytes of the text, and toHex gives lower-case hex.
QString HashListText(const QString& text) {
    return QString::fromLatin1(QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Sha256).toHex());
}

// Names are kept as written and repeats are kept; callers compare them through PersonKey.
QStringList PastWinners(const std::vector<DrawEntry>& entries) {
    QStringList winners;
    for (const DrawEntry& entry : entries)
        if (TookPrize(entry)) winners.append(entry.winner);
    return winners;
}

// This takes in quick picks marked not present as well, since those are stored with the Absent
// ending.
QStringList AbsentNames(const std::vector<DrawEntry>& entries) {
    QStringList absent;
    for (const DrawEntry& entry : entries)
        if (entry.ending == DrawEnding::Absent && !entry.winner.isEmpty()) absent.append(entry.winner);
    return absent;
}

// Each entry gives one row, 16 cells long when there are five player slots, matching the header. A
// quick pick, having no players, leaves the five ship cells empty because value() returns an empty
// string past the end.
QByteArray DrawsToCsv(const std::vector<DrawEntry>& entries) {
    std::vector<QStringList> rows;
    for (const DrawEntry& entry : entries) {
        QStringList fields;
        // A draw counts what it drew from: the displayed lines, or the names.
        const bool byLines = entry.rule == DrawRule::Lines;
        fields << TimeOf(entry) << entry.listFile << (byLines ? QString::number(entry.listLines) : QString())
               << (byLines ? QString() : QString::number(entry.listNames)) << entry.listSha256
               << QString::number(entry.seed) << entry.prize
               << (entry.quick ? QString::number(entry.place) : QString());
        for (int slot = 0; slot < model::kPlayerCount; ++slot) fields << entry.players.value(slot);
        fields << EndingName(entry.ending) << entry.winner;
        QStringList sunk;
        // Sunk slots are 1-based; with players A..E, sunkOrder {5, 2} gives "E; B".
        for (const int slot : entry.sunkOrder) sunk << entry.players.value(slot - 1);
        fields << sunk.join(QStringLiteral("; "));
        rows.push_back(fields);
    }
    return CsvFile(
        {QStringLiteral("Time"), QStringLiteral("Name list"), QStringLiteral("Lines"), QStringLiteral("Names"),
         QStringLiteral("List SHA-256"), QStringLiteral("Seed"), QStringLiteral("Prize"),
         QStringLiteral("Quick draw place"), QStringLiteral("Carrier"), QStringLiteral("Battleship"),
         QStringLiteral("Cruiser"), QStringLiteral("Submarine"), QStringLiteral("Destroyer"), QStringLiteral("Ending"),
         QStringLiteral("Winner"), QStringLiteral("Sunk in order")},
        rows);
}

QByteArray WinnersToCsv(const std::vector<DrawEntry>& entries) {
    std::vector<QStringList> rows;
    for (const DrawEntry& entry : entries)
        if (TookPrize(entry))
            rows.push_back(
                {entry.prize, entry.winner, TimeOf(entry), entry.line > 0 ? QString::number(entry.line) : QString()});
    return CsvFile({QStringLiteral("Prize"), QStringLiteral("Winner"), QStringLiteral("Time"), QStringLiteral("Draw")},
                   rows);
}

// A single entry goes through the same all-or-none path as a batch.
QString DrawRecord::Append(const DrawEntry& entry) const { return AppendAll({entry}); }

// The steps are: make the folder, open for appending, build every line into one buffer, check the
// file's last byte, write once, cut back on a short write, then fsync. An empty batch writes
// nothing and reports success.
QString DrawRecord::AppendAll(const std::vector<DrawEntry>& entries) const {
    if (entries.empty()) return {};
    const QFileInfo info(path_);
    if (!QDir().mkpath(info.absolutePath()))
        return DrawRecordWords::tr("The folder %1 cannot be made.").arg(info.absolutePath());
    QFile file(path_);
    // ReadWrite lets the last byte be read back; Unbuffered hands the whole buffer to the system
    // in the single write.
    if (!file.open(QIODevice::ReadWrite | QIODevice::Append | QIODevice::Unbuffered)) return Reason(file);
    QByteArray line;
    for (const DrawEntry& entry : entries) line += EntryToJsonLine(entry);
    // The size before writing is where a failed write is cut back to.
    const qint64 before = file.size();
    if (before > 0) {
        // A line torn by a power cut must not take the new one down with it.
        char last = '\n';
        if (!file.seek(before - 1) || file.read(&last, 1) != 1) return Reason(file);
        // For example, a file ending in a torn {"time":... gets a newline in front of the new
        // line, so the fragment stays a line of its own that Read skips and counts. Reading the
        // last byte leaves the position at the end again, so the write still lands there.
        if (last != '\n') line.prepend('\n');
    }
    if (file.write(line) != line.size()) {
        const QString reason = Reason(file);
        // Half a line would only be skipped when read; none at all is tidier.
        file.resize(before);
        return reason;
    }
    // Success is reported only once the data has reached the disk; errno is read straight after
    // the failing call.
    if (::fsync(file.handle()) != 0) return QString::fromLocal8Bit(std::strerror(errno));
    return {};
}

// A missing file gives empty contents with no error. A failure to open or read gives the error and
// no entries.
DrawRecord::Contents DrawRecord::Read() const {
    Contents contents;
    QFile file(path_);
    if (!file.exists()) return contents;
    if (!file.open(QIODevice::ReadOnly)) {
        contents.error = Reason(file);
        return contents;
    }
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        contents.error = Reason(file);
        return contents;
    }
    // Every line counts, read or not: a draw keeps its number in every version that reads the record.
    int number = 0;
    // The piece after the final newline is empty; it still advances the count but is skipped as
    // blank, so blank lines keep later entries' numbers.
    for (const QByteArray& line : bytes.split('\n')) {
        ++number;
        if (line.trimmed().isEmpty()) continue;
        if (std::optional<DrawEntry> entry = EntryFromJsonLine(line)) {
            entry->line = number;
            contents.entries.push_back(std::move(*entry));
        } else {
            // Blank lines are not counted here; only lines with content that does not parse are.
            ++contents.skippedLines;
        }
    }
    return contents;
}

std::optional<int> DrawRecord::NextLineNumber() const {
    QFile file(path_);
    if (!file.exists()) return 1;
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) return std::nullopt;
    const int newlines = static_cast<int>(bytes.count('\n'));
    // Append starts a torn last line's entry on a line of its own.
    const bool torn = !bytes.isEmpty() && !bytes.endsWith('\n');
    return newlines + 1 + (torn ? 1 : 0);
}

// When there is no record there is nothing to back up: the result is empty and backupPath is left
// untouched.
QString DrawRecord::Clear(QString* backupPath) const {
    if (!QFile::exists(path_)) return {};
    const QFileInfo info(path_);
    // The stamp is to the second, so two clears within one second share it, and the loop below
    // adds -2, -3 and so on to tell them apart.
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd-HHmmss"));
    QString backup = info.dir().filePath(QStringLiteral("%1-%2.%3").arg(info.completeBaseName(), stamp, info.suffix()));
    for (int n = 2; QFile::exists(backup); ++n)
        backup = info.dir().filePath(
            QStringLiteral("%1-%2-%3.%4").arg(info.completeBaseName(), stamp).arg(n).arg(info.suffix()));
    QFile file(path_);
    // The rename stays in the same folder; on failure the record keeps its old name, and
    // backupPath is set only on success.
    if (!file.rename(backup)) return Reason(file);
    if (backupPath != nullptr) *backupPath = backup;
    return {};
}

}  // namespace evening
