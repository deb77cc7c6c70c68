/*
 * Reads comma-, semicolon- or tab-separated text into a Sheet and guesses which separator a text
 * uses. GuessSeparator runs ValuesPerLine and Agreement for each candidate over the first lines
 * and keeps the best score. ReadSeparatedValues is a single pass over the characters that tracks
 * quoting, builds each row value by value, and checks the limits from Table.h as it goes.
 * StartsWithHeaderRow reads only the first line with the guessed separator, discards any error,
 * and asks NamesAPerson about each cell.
 */
#include "lists/SeparatedValues.h"

#include "lists/NameColumns.h"
#include "toolkit/FileError.h"

#include <QCoreApplication>

#include <array>

namespace lists {

namespace {
// What the operator reads of a list that cannot be used; the command line's copies stay English.
struct SeparatedValuesWords {
    Q_DECLARE_TR_FUNCTIONS(SeparatedValuesWords)
};
}  // namespace

namespace {

// The order breaks ties: GuessSeparator switches only on a strictly higher agreement, so comma
// wins over semicolon and semicolon over tab.
constexpr std::array kSeparators{Separator::Comma, Separator::Semicolon, Separator::Tab};
// Enough lines to see a file's shape; a header and a few dozen guests.
constexpr int kLinesToGuessFrom = 50;

/** The values of each of the first `lines` lines of `text` split at `separator`, outside quotes. */
std::vector<int> ValuesPerLine(const QString& text, QChar separator, int lines) {
    std::vector<int> counts;
    // A line without a separator still holds one value.
    int values = 1;
    bool quoted = false;
    for (qsizetype i = 0; i < text.size() && static_cast<int>(counts.size()) < lines; ++i) {
        const QChar c = text[i];
        if (c == QLatin1Char('"')) {
            // A doubled quote toggles twice and leaves the state as it was, so escaped quotes need
            // no case of their own.
            quoted = !quoted;
        } else if (!quoted && c == separator) {
            ++values;
        } else if (!quoted && (c == QLatin1Char('\n') || c == QLatin1Char('\r'))) {
            // CR LF is one line end, not two.
            if (c == QLatin1Char('\r') && i + 1 < text.size() && text[i + 1] == QLatin1Char('\n')) ++i;
            counts.push_back(values);
            values = 1;
        }
    }
    // A last line without a line end still counts; an empty text gives no counts at all.
    if (static_cast<int>(counts.size()) < lines && !text.isEmpty() && !text.endsWith(QLatin1Char('\n')) &&
        !text.endsWith(QLatin1Char('\r')))
        counts.push_back(values);
    return counts;
}

/** How many of the lines split into the same number of two or more values as most of them do. */
int Agreement(const std::vector<int>& counts) {
    // For example, counts {3, 3, 1, 3, 2} give 3: three lines split into three values. Counts of
    // one are never a candidate, so a text that no separator splits scores 0.
    int best = 0;
    for (const int candidate : counts) {
        if (candidate < 2) continue;
        int same = 0;
        for (const int count : counts) same += count == candidate ? 1 : 0;
        best = std::max(best, same);
    }
    return best;
}

}  // namespace

QChar CharOf(Separator separator) {
    switch (separator) {
        case Separator::Semicolon:
            return QLatin1Char(';');
        case Separator::Tab:
            return QLatin1Char('\t');
        case Separator::Comma:
            break;
    }
    return QLatin1Char(',');
}

std::optional<Separator> SeparatorNamed(const QString& word) {
    if (word == QLatin1String(",") || word.compare(QLatin1String("comma"), Qt::CaseInsensitive) == 0)
        return Separator::Comma;
    if (word == QLatin1String(";") || word.compare(QLatin1String("semicolon"), Qt::CaseInsensitive) == 0)
        return Separator::Semicolon;
    if (word == QLatin1String("\t") || word.compare(QLatin1String("tab"), Qt::CaseInsensitive) == 0)
        return Separator::Tab;
    return std::nullopt;
}

QString NameOf(Separator separator) {
    return separator == Separator::Tab ? QStringLiteral("tab") : QString(CharOf(separator));
}

Separator GuessSeparator(const QString& text) {
    // When every candidate scores 0, nothing replaces this default.
    Separator best = Separator::Comma;
    int bestAgreement = 0;
    for (const Separator separator : kSeparators) {
        const int agreement = Agreement(ValuesPerLine(text, CharOf(separator), kLinesToGuessFrom));
        if (agreement > bestAgreement) {
            best = separator;
            bestAgreement = agreement;
        }
    }
    return best;
}

Sheet ReadSeparatedValues(const QString& text, Separator separator, const QString& nameInErrors) {
    const QChar split = CharOf(separator);
    Sheet sheet;
    Row row;
    QString value;
    bool quoted = false;     // inside a quoted value
    bool wasQuoted = false;  // the value began with a quote: its spaces are its own
    int rowsWithValues = 0;
    // The number of rows up to and including the last row with a value; the resize at the end cuts
    // the trailing empty rows.
    std::size_t lastWithValue = 0;
    qint64 cells = 0;
    const auto endValue = [&] {
        // The width check comes before the push, so a row holds at most kMaxColumns values. cells
        // counts every value of the sheet, empty ones included.
        if (static_cast<qint64>(row.size()) >= kMaxColumns || ++cells > kMaxCells)
            throw toolkit::FileError(nameInErrors, TooManyCells());
        row.push_back(wasQuoted ? value : value.trimmed());
        value.clear();
        wasQuoted = false;
    };
    const auto endRow = [&] {
        endValue();
        while (!row.empty() && row.back().isEmpty()) row.pop_back();
        if (!row.empty()) {
            if (++rowsWithValues > kMaxRows) throw toolkit::FileError(nameInErrors, TooManyRows());
            lastWithValue = sheet.rows.size() + 1;
        }
        sheet.rows.push_back(std::move(row));
        row = Row();
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (quoted) {
            if (c != QLatin1Char('"')) {
                value += c;
            } else if (i + 1 < text.size() && text[i + 1] == QLatin1Char('"')) {
                value += c;
                ++i;
            } else {
                quoted = false;
            }
        } else if (c == QLatin1Char('"') && value.trimmed().isEmpty() && !wasQuoted) {
            // A quote opens a value only at its start; one inside an unquoted value is a letter.
            quoted = true;
            wasQuoted = true;
            value.clear();
        } else if (c == split) {
            endValue();
        } else if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
            if (c == QLatin1Char('\r') && i + 1 < text.size() && text[i + 1] == QLatin1Char('\n')) ++i;
            endRow();
        } else {
            value += c;
        }
    }
    // No line end inside the open quote ended a row, so this is the 1-based row where the quote
    // opened.
    if (quoted) {
        throw toolkit::FileError(nameInErrors,
                                 SeparatedValuesWords::tr("A quoted value opened on row %1 is never closed, so "
                                                          "the rows after it cannot be told apart.")
                                     .arg(sheet.rows.size() + 1));
    }
    // A text that ends with a line end adds no further row. wasQuoted keeps a final empty quoted
    // value ("").
    if (!value.isEmpty() || !row.empty() || wasQuoted) endRow();
    sheet.rows.resize(lastWithValue);
    return sheet;
}

bool StartsWithHeaderRow(const QString& text) {
    // Only an LF ends the line here. A CR inside it makes ReadSeparatedValues split it, and the
    // front row is then checked.
    const qsizetype end = text.indexOf(QLatin1Char('\n'));
    const QString first = text.left(end < 0 ? text.size() : end);
    const Separator separator = GuessSeparator(first);
    const Sheet sheet = [&] {
        try {
            // The error is caught just below, so it needs no file name.
            return ReadSeparatedValues(first, separator, QString());
        } catch (const toolkit::FileError&) {
            return Sheet();
        }
    }();
    // A single value is never taken for a header, whatever it says.
    if (sheet.rows.empty() || sheet.rows.front().size() < 2) return false;
    for (const QString& cell : sheet.rows.front())
        if (NamesAPerson(cell)) return true;
    return false;
}

}  // namespace lists
