/*
 * Reads a list file into a ListSource and settles how a table's names are taken from it.
 * ReadListFile decides the format from the file's suffix and contents. For a text file it keeps
 * the decoded text, so ChangeSeparator can later read separated values again with another
 * separator, in place. An ImportChoice comes from a guess, from command-line options, from a
 * choice remembered for the file or from a draw record's JSON, and NamesOf applies it.
 * ChoiceFromOptions and RecalledChoice may replace the source's sheets before choosing columns.
 */
#include "lists/ListFile.h"

#include "lists/NameFile.h"
#include "lists/Workbooks.h"
#include "toolkit/FileError.h"
#include "toolkit/WholeFile.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QJsonArray>

#include <algorithm>

namespace lists {

namespace {
// What the operator reads of a list that cannot be used; the command line's copies stay English.
struct ListFileWords {
    Q_DECLARE_TR_FUNCTIONS(ListFileWords)
};
}  // namespace

namespace {

// The suffix is lower-cased, so LIST.CSV counts as csv.
QString Suffix(const QString& path) { return QFileInfo(path).suffix().toLower(); }

void ReadSeparated(ListSource& source, Separator separator) {
    source.separator = separator;
    // A text table gets one sheet, named after the file, which replaces whatever sheets were
    // there.
    source.book.sheets = {ReadSeparatedValues(source.text, separator, QFileInfo(source.path).fileName())};
}

}  // namespace

ListSource ReadListFile(const QString& path) {
    const QString name = QFileInfo(path).fileName();
    const QString suffix = Suffix(path);
    const QByteArray bytes = toolkit::ReadWholeFile(path, path);
    ListSource source;
    source.path = path;
    // A workbook is known by what it holds as well as by its name: a renamed one still opens.
    if (suffix == QLatin1String("xls") || IsCompoundFile(bytes)) {
        if (IsEncryptedOfficeFile(bytes))
            throw toolkit::FileError(name, ListFileWords::tr("The workbook is protected by a password. Save a copy "
                                                             "without one and open that."));
        throw toolkit::FileError(name, ListFileWords::tr("It is a workbook of the old Excel format (.xls), which the "
                                                         "program cannot read: save it as .xlsx, .ods or .csv."));
    }
    if (suffix == QLatin1String("xlsx") || suffix == QLatin1String("xlsm")) {
        source.format = ListFormat::Xlsx;
        source.book = ReadXlsx(bytes, name);
    } else if (suffix == QLatin1String("ods")) {
        source.format = ListFormat::Ods;
        source.book = ReadOds(bytes, name);
    } else {
        source.text = DecodeNameFile(bytes);
        const bool separated =
            suffix == QLatin1String("csv") || suffix == QLatin1String("tsv") || StartsWithHeaderRow(source.text);
        // A plain list keeps format Plain and has no sheets, so ChosenSheet finds none in it.
        if (!separated) return source;
        source.format = ListFormat::SeparatedValues;
        // A .tsv file always uses a tab; a .csv file, or a text file that starts with a header
        // row, has its separator guessed from the text.
        ReadSeparated(source, suffix == QLatin1String("tsv") ? Separator::Tab : GuessSeparator(source.text));
    }
    return source;
}

// An empty name means the first sheet; an unknown name, or no sheets at all, gives null. The
// pointer points into source.book and no longer holds once ChangeSeparator replaces the sheets.
const Sheet* ChosenSheet(const ListSource& source, const QString& sheet) {
    if (source.book.sheets.empty()) return nullptr;
    if (sheet.isEmpty()) return &source.book.sheets.front();
    for (const Sheet& each : source.book.sheets)
        if (each.name == sheet) return &each;
    return nullptr;
}

void ChangeSeparator(ListSource& source, Separator separator) {
    // Only separated values are read again, and only when the separator differs; the kept text is
    // parsed anew.
    if (source.format == ListFormat::SeparatedValues && separator != source.separator) ReadSeparated(source, separator);
}

ImportChoice GuessChoice(const ListSource& source, const QString& sheet) {
    ImportChoice choice;
    choice.separator = source.separator;
    const Sheet* chosen = ChosenSheet(source, sheet);
    // A workbook's guests are often behind a summary or a notes sheet: without a sheet named,
    // the first whose header names a person is taken.
    if (sheet.isEmpty()) {
        for (const Sheet& each : source.book.sheets) {
            if (each.rows.empty()) continue;
            const Row& header = each.rows.front();
            if (std::any_of(header.begin(), header.end(), [](const QString& cell) { return NamesAPerson(cell); })) {
                chosen = &each;
                break;
            }
        }
    }
    // A named sheet that is missing, or a plain list, gives a choice holding only the separator.
    if (chosen == nullptr) return choice;
    // Separated values keep the sheet name empty: their one sheet is named after the file, so a
    // stored file name would stop matching once the file was renamed, while an empty name always
    // finds that sheet.
    choice.sheet = source.format == ListFormat::SeparatedValues ? QString() : chosen->name;
    choice.columns = GuessNameColumns(*chosen);
    return choice;
}

ImportedNames NamesOf(const ListSource& source, const ImportChoice& choice) {
    const QString name = QFileInfo(source.path).fileName();
    const Sheet* sheet = ChosenSheet(source, choice.sheet);
    if (sheet == nullptr) {
        if (source.book.sheets.empty())
            throw toolkit::FileError(name, ListFileWords::tr("The workbook has no sheets."));
        throw toolkit::FileError(name, ListFileWords::tr("It has no sheet \"%1\".").arg(choice.sheet));
    }
    // Columns are checked against the widest row, and an error gives the column counted from 1:
    // index 3 on a sheet three columns wide is reported as column 4.
    const QStringList titles = ColumnTitles(*sheet, choice.columns.header);
    for (const int column : choice.columns.columns)
        if (column < 0 || column >= titles.size())
            throw toolkit::FileError(name, ListFileWords::tr("Its sheet has no column %1.").arg(column + 1));
    return NamesFrom(*sheet, choice.columns);
}

ImportChoice ChoiceFromOptions(ListSource& source, const ImportOptions& options) {
    const QString name = QFileInfo(source.path).fileName();
    // The separator is applied first, so the sheet check and the guess see the sheet as read with
    // the given separator.
    if (options.separator) ChangeSeparator(source, *options.separator);
    // A named sheet that is missing is an error here, whereas GuessChoice would return a choice
    // with no columns.
    if (!options.sheet.isEmpty() && ChosenSheet(source, options.sheet) == nullptr)
        throw toolkit::FileError(name, ListFileWords::tr("It has no sheet \"%1\".").arg(options.sheet));
    ImportChoice choice = GuessChoice(source, options.sheet);
    if (options.noHeader) choice.columns.header = false;
    if (options.columns.isEmpty()) {
        // The guess's columns were chosen under its own idea of the first row.
        if (options.noHeader) choice.columns = {false, GuessNameColumns(*ChosenSheet(source, choice.sheet)).columns};
        return choice;
    }
    const Sheet& sheet = *ChosenSheet(source, choice.sheet);
    choice.columns.header = !options.noHeader;
    choice.columns.columns.clear();
    const QStringList titles = ColumnTitles(sheet, choice.columns.header);
    for (const QString& wanted : options.columns) {
        int column = -1;
        if (choice.columns.header) {
            for (int i = 0; i < titles.size() && column < 0; ++i)
                if (titles[i].compare(wanted.simplified(), Qt::CaseInsensitive) == 0) column = i;
        } else {
            bool number = false;
            const int given = wanted.toInt(&number);
            // Without a header, a column is given by its number from 1 up to the width: on a sheet
            // three columns wide, "3" is index 2 and "4" is an error.
            if (number && given >= 1 && given <= titles.size()) column = given - 1;
        }
        if (column < 0)
            throw toolkit::FileError(
                name, choice.columns.header
                          ? ListFileWords::tr("It has no column headed \"%1\"; its columns are: %2.")
                                .arg(wanted, titles.join(QStringLiteral(", ")))
                          : ListFileWords::tr("It has no column %1; it has %2.").arg(wanted).arg(titles.size()));
        // Columns keep the order the options give, with no check for repeats.
        choice.columns.columns.push_back(column);
    }
    return choice;
}

QVariantMap RememberedChoice(const ImportChoice& choice, const ListSource& source) {
    QVariantMap remembered;
    remembered[QStringLiteral("sheet")] = choice.sheet;
    remembered[QStringLiteral("header")] = choice.columns.header;
    remembered[QStringLiteral("separator")] = NameOf(choice.separator);
    const Sheet* sheet = ChosenSheet(source, choice.sheet);
    const QStringList titles = sheet != nullptr ? ColumnTitles(*sheet, choice.columns.header) : QStringList();
    QStringList columns;
    for (const int column : choice.columns.columns)
        columns << (choice.columns.header ? titles.value(column) : QString::number(column + 1));
    remembered[QStringLiteral("columns")] = columns;
    return remembered;
}

std::optional<ImportChoice> RecalledChoice(ListSource& source, const QVariantMap& remembered) {
    if (remembered.isEmpty()) return std::nullopt;
    // Kept so that a failed recall can restore the separator the file was first read with.
    const Separator found = source.separator;
    std::optional<ImportChoice> recalled = [&]() -> std::optional<ImportChoice> {
        ImportChoice choice;
        choice.sheet = remembered.value(QStringLiteral("sheet")).toString();
        choice.columns.header = remembered.value(QStringLiteral("header")).toBool();
        // A missing or unknown separator name leaves Comma, and the source is then read again with
        // Comma.
        if (const auto separator = SeparatorNamed(remembered.value(QStringLiteral("separator")).toString()))
            choice.separator = *separator;
        ChangeSeparator(source, choice.separator);
        // ChangeSeparator does nothing for a workbook, so the choice takes the source's separator
        // rather than the remembered one.
        choice.separator = source.separator;
        const Sheet* sheet = ChosenSheet(source, choice.sheet);
        const QStringList columns = remembered.value(QStringLiteral("columns")).toStringList();
        if (sheet == nullptr || columns.isEmpty()) return std::nullopt;
        if (choice.columns.header) {
            // ColumnsHeaded gives nothing if any remembered title is gone, and then the whole
            // recall fails.
            choice.columns.columns = ColumnsHeaded(*sheet, columns);
        } else {
            const int width = static_cast<int>(ColumnTitles(*sheet, false).size());
            for (const QString& column : columns) {
                const int number = column.toInt();
                // A remembered number beyond the sheet's present width fails the recall instead of
                // pointing past the last column.
                if (number < 1 || number > width) return std::nullopt;
                choice.columns.columns.push_back(number - 1);
            }
        }
        if (choice.columns.columns.empty()) return std::nullopt;
        return choice;
    }();
    // Not the file it was: it is read as first found, for the guess.
    if (!recalled) ChangeSeparator(source, found);
    return recalled;
}

QJsonObject ChoiceToJson(const ImportChoice& choice, ListFormat format) {
    QJsonObject json;
    // An empty sheet name is left out and reads back as empty, which means the first sheet.
    if (!choice.sheet.isEmpty()) json[QStringLiteral("sheet")] = choice.sheet;
    json[QStringLiteral("header")] = choice.columns.header;
    QJsonArray columns;
    // Columns are stored counted from 1: index 0 is written as 1.
    for (const int column : choice.columns.columns) columns.append(column + 1);
    json[QStringLiteral("columns")] = columns;
    // The separator is written only for separated values, so ChoiceFromJson leaves a workbook's
    // choice at Comma.
    if (format == ListFormat::SeparatedValues) json[QStringLiteral("separator")] = NameOf(choice.separator);
    return json;
}

std::optional<ImportChoice> ChoiceFromJson(const QJsonObject& json) {
    ImportChoice choice;
    choice.sheet = json.value(QStringLiteral("sheet")).toString();
    choice.columns.header = json.value(QStringLiteral("header")).toBool();
    for (const QJsonValue& column : json.value(QStringLiteral("columns")).toArray()) {
        const int number = column.toInt();
        // A column that is not a positive number (toInt gives 0 for text) makes the whole choice
        // unusable.
        if (number < 1) return std::nullopt;
        choice.columns.columns.push_back(number - 1);
    }
    if (choice.columns.columns.empty()) return std::nullopt;
    if (json.contains(QStringLiteral("separator"))) {
        const std::optional<Separator> separator = SeparatorNamed(json.value(QStringLiteral("separator")).toString());
        // A separator that is present but has no known name rejects the choice instead of falling
        // back to Comma.
        if (!separator) return std::nullopt;
        choice.separator = *separator;
    }
    return choice;
}

}  // namespace lists
