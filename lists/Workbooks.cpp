#include "lists/Workbooks.h"

#include "lists/ZipParts.h"
#include "toolkit/FileError.h"

#include <QCoreApplication>
#include <QDate>
#include <QHash>
#include <QLocale>
#include <QStringList>
#include <QXmlStreamReader>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>

namespace lists {

namespace {
// What the operator reads of a list that cannot be used; the command line's copies stay English.
struct WorkbooksWords {
    Q_DECLARE_TR_FUNCTIONS(WorkbooksWords)
};
}  // namespace

namespace {

const QByteArray kCompoundFileSignature = QByteArray::fromHex("d0cf11e0a1b11ae1");

/** The rows of a sheet as they are read, kept by their number so that a gap costs nothing until the end. */
class SheetBuilder {
public:
    SheetBuilder(QString name, QString nameInErrors) : nameInErrors_(std::move(nameInErrors)) {
        sheet_.name = std::move(name);
    }

    /** Sets the cell at `row`, `column` (from 0); an empty value sets nothing. */
    void Set(qint64 row, qint64 column, const QString& value) {
        if (value.isEmpty() || row < 0 || column < 0 || column >= kMaxColumns) return;
        // Cells come row by row: the row of the last cell is most likely this one's.
        auto found = last_ != rows_.end() && last_->first == row ? last_ : rows_.find(row);
        if (found == rows_.end()) {
            if (static_cast<qint64>(rows_.size()) >= kMaxRows) throw toolkit::FileError(nameInErrors_, TooManyRows());
            found = rows_.emplace(row, Row()).first;
        }
        last_ = found;
        Row& cells = found->second;
        if (static_cast<qint64>(cells.size()) <= column) {
            cells_ += column + 1 - static_cast<qint64>(cells.size());
            if (cells_ > kMaxCells) throw toolkit::FileError(nameInErrors_, TooManyCells());
            cells.resize(static_cast<std::size_t>(column) + 1);
        }
        cells[static_cast<std::size_t>(column)] = value;
    }

    qint64 RowsWithValues() const { return static_cast<qint64>(rows_.size()); }

    Sheet Finish() {
        if (!rows_.empty()) {
            // The rows before the last value are made, empty ones included; a value placed a
            // billion rows down is no list's.
            if (rows_.rbegin()->first + 1 > kMaxCells - cells_) throw toolkit::FileError(nameInErrors_, TooManyCells());
            sheet_.rows.resize(static_cast<std::size_t>(rows_.rbegin()->first) + 1);
            for (auto& [number, cells] : rows_) sheet_.rows[static_cast<std::size_t>(number)] = std::move(cells);
        }
        return std::move(sheet_);
    }

private:
    QString nameInErrors_;
    Sheet sheet_;
    std::map<qint64, Row> rows_;
    std::map<qint64, Row>::iterator last_ = rows_.end();
    qint64 cells_ = 0;
};

/** A number as a person writes it: no ".0" on a whole one, no noise past fifteen digits. */
QString NumberText(const QString& value) {
    // Most numbers of a list (order numbers, ticket numbers) are whole and written so already.
    const bool plainWhole =
        !value.isEmpty() && value.size() < 16 && value[0] != QLatin1Char('0') &&
        std::all_of(value.begin(), value.end(), [](QChar c) { return c.isDigit() && c.unicode() < 128; });
    if (plainWhole) return value;
    bool ok = false;
    const double number = value.toDouble(&ok);
    if (!ok || !std::isfinite(number)) return value;
    if (number == std::floor(number) && std::abs(number) < 1e15) return QString::number(static_cast<qint64>(number));
    return QString::number(number, 'g', 15);
}

void ThrowIfBroken(QXmlStreamReader& xml, const QString& nameInErrors, const QString& part) {
    if (xml.hasError())
        throw toolkit::FileError(nameInErrors, WorkbooksWords::tr("Its part %1 is not well-formed XML (%2 at line %3): "
                                                                  "the workbook is damaged.")
                                                   .arg(part, xml.errorString())
                                                   .arg(xml.lineNumber()));
}

/** Reads every element of `xml` in document order, calling `start` and `end` with each and `text` with its text. */
template <class Start, class End, class Text>
void Walk(QXmlStreamReader& xml, Start start, End end, Text text) {
    while (!xml.atEnd()) {
        switch (xml.readNext()) {
            case QXmlStreamReader::StartElement:
                start();
                break;
            case QXmlStreamReader::EndElement:
                end();
                break;
            case QXmlStreamReader::Characters:
                text();
                break;
            default:
                break;
        }
    }
}

template <class Start, class End>
void Walk(QXmlStreamReader& xml, Start start, End end) {
    Walk(xml, start, end, [] {});
}

/**
 * The parts of a worksheet and its shared strings are the largest by far, and their elements'
 * names are all that tells them apart: they are read without namespaces, which halves the work,
 * and an element named with a prefix ("x:row") is known by the rest of its name.
 */
QStringView Local(const QXmlStreamReader& xml) {
    const QStringView qualified = xml.qualifiedName();
    const qsizetype colon = qualified.lastIndexOf(QLatin1Char(':'));
    return colon < 0 ? qualified : qualified.mid(colon + 1);
}

// ---- Office Open XML -------------------------------------------------------------------------

/** The attribute `local` whatever namespace it is in (r:id is in one of two, by the file's flavour). */
QString AnyAttribute(const QXmlStreamReader& xml, QLatin1String local) {
    for (const QXmlStreamAttribute& attribute : xml.attributes())
        if (attribute.name() == local) return attribute.value().toString();
    return {};
}

/** Where a relationship's target lies, from the folder of the part that names it. */
QString ResolvePart(const QString& fromFolder, const QString& target) {
    if (target.startsWith(QLatin1Char('/'))) return target.mid(1);
    QStringList path = fromFolder.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    for (const QString& step : target.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        if (step == QLatin1String("..")) {
            if (!path.isEmpty()) path.removeLast();
        } else if (step != QLatin1String(".")) {
            path << step;
        }
    }
    return path.join(QLatin1Char('/'));
}

struct Relationship {
    QString type;
    QString part;
};

/** A part's relationships, by their id; none when it has none. */
QHash<QString, Relationship> Relationships(ZipParts& zip, const QString& part) {
    const qsizetype slash = part.lastIndexOf(QLatin1Char('/'));
    const QString folder = slash < 0 ? QString() : part.left(slash);
    const QString relsPart = (folder.isEmpty() ? QString() : folder + QLatin1Char('/')) + QStringLiteral("_rels/") +
                             part.mid(slash + 1) + QStringLiteral(".rels");
    QHash<QString, Relationship> relationships;
    if (!zip.Has(relsPart)) return relationships;
    QXmlStreamReader xml(zip.Read(relsPart));
    Walk(
        xml,
        [&] {
            if (xml.name() != QLatin1String("Relationship")) return;
            const QXmlStreamAttributes attributes = xml.attributes();
            relationships.insert(attributes.value(QLatin1String("Id")).toString(),
                                 {attributes.value(QLatin1String("Type")).toString(),
                                  ResolvePart(folder, attributes.value(QLatin1String("Target")).toString())});
        },
        [] {});
    ThrowIfBroken(xml, zip.NameInErrors(), relsPart);
    return relationships;
}

/**
 * The text of every `t` of a string item (`si`, `is`), rich-text runs joined, phonetic guides
 * (`rPh`) left out: they spell a Japanese name's reading above it, and are not the name.
 */
class StringItemText {
public:
    void Start(QStringView name) {
        if (name == QLatin1String("rPh")) ++phonetic_;
        if (name == QLatin1String("t") && phonetic_ == 0) inText_ = true;
    }
    void End(QStringView name) {
        if (name == QLatin1String("rPh")) --phonetic_;
        if (name == QLatin1String("t")) inText_ = false;
    }
    void Characters(QStringView text) {
        if (inText_) text_ += text;
    }
    QString Take() { return std::exchange(text_, QString()); }

private:
    QString text_;
    int phonetic_ = 0;
    bool inText_ = false;
};

QStringList SharedStrings(ZipParts& zip, const QString& part) {
    QStringList strings;
    if (part.isEmpty() || !zip.Has(part)) return strings;
    QXmlStreamReader xml(zip.Read(part));
    xml.setNamespaceProcessing(false);
    StringItemText item;
    Walk(
        xml, [&] { item.Start(Local(xml)); },
        [&] {
            if (Local(xml) == QLatin1String("si")) strings << item.Take();
            item.End(Local(xml));
        },
        [&] { item.Characters(xml.text()); });
    ThrowIfBroken(xml, zip.NameInErrors(), part);
    return strings;
}

/** Whether a number format shows a date: one of the built-in date formats, or a code with days or years in it. */
bool IsDateFormat(int id, const QString& code) {
    if ((id >= 14 && id <= 22) || (id >= 27 && id <= 36) || (id >= 45 && id <= 47) || (id >= 50 && id <= 58))
        return true;
    if (code.isEmpty()) return false;
    // Letters inside quotes, after a backslash or in brackets ([Red], [$-409]) are not the date's.
    bool quoted = false;
    int bracket = 0;
    for (qsizetype i = 0; i < code.size(); ++i) {
        const QChar c = code[i].toLower();
        if (c == QLatin1Char('"'))
            quoted = !quoted;
        else if (quoted)
            continue;
        else if (c == QLatin1Char('\\'))
            ++i;
        else if (c == QLatin1Char('['))
            ++bracket;
        else if (c == QLatin1Char(']'))
            bracket = std::max(0, bracket - 1);
        else if (bracket == 0 && (c == QLatin1Char('y') || c == QLatin1Char('d')))
            return true;
    }
    return false;
}

/** Which cell styles (by their index in cellXfs) show their number as a date. */
std::vector<bool> DateStyles(ZipParts& zip, const QString& part) {
    std::vector<bool> dates;
    if (part.isEmpty() || !zip.Has(part)) return dates;
    QXmlStreamReader xml(zip.Read(part));
    QHash<int, QString> codes;
    bool inCellFormats = false;
    Walk(
        xml,
        [&] {
            if (xml.name() == QLatin1String("numFmt")) {
                codes.insert(xml.attributes().value(QLatin1String("numFmtId")).toInt(),
                             xml.attributes().value(QLatin1String("formatCode")).toString());
            } else if (xml.name() == QLatin1String("cellXfs")) {
                inCellFormats = true;
            } else if (inCellFormats && xml.name() == QLatin1String("xf")) {
                const int id = xml.attributes().value(QLatin1String("numFmtId")).toInt();
                dates.push_back(IsDateFormat(id, codes.value(id)));
            }
        },
        [&] {
            if (xml.name() == QLatin1String("cellXfs")) inCellFormats = false;
        });
    ThrowIfBroken(xml, zip.NameInErrors(), part);
    return dates;
}

/** A serial day number as year-month-day: days from 1900 (Lotus's leap day included) or from 1904. */
QString DateText(const QString& value, bool from1904) {
    bool ok = false;
    const double serial = value.toDouble(&ok);
    if (!ok || !std::isfinite(serial) || serial < 0 || serial > 2958465) return NumberText(value);
    const qint64 days = static_cast<qint64>(std::floor(serial));
    QDate date;
    if (from1904) {
        date = QDate(1904, 1, 1).addDays(days);
    } else {
        // Day 60 is the 29th of February 1900, which never was; the days after it count one too many.
        date = QDate(1899, 12, 31).addDays(days > 59 ? days - 1 : days);
    }
    return date.toString(Qt::ISODate);
}

/** A cell reference's column ("C7" is 2) and row ("C7" is 6), each from 0; nothing for one that is not a reference. */
std::optional<std::pair<qint64, qint64>> CellReference(QStringView reference) {
    qint64 column = 0;
    qsizetype i = 0;
    for (; i < reference.size() && reference[i].isLetter(); ++i) {
        column = column * 26 + (reference[i].toUpper().unicode() - u'A' + 1);
        if (column > kMaxColumns) return std::nullopt;
    }
    bool ok = false;
    const qint64 row = reference.mid(i).toLongLong(&ok);
    if (i == 0 || !ok || row < 1) return std::nullopt;
    return std::make_pair(column - 1, row - 1);
}

Sheet ReadWorksheet(ZipParts& zip, const QString& name, const QString& part, const QStringList& shared,
                    const std::vector<bool>& dateStyles, bool from1904) {
    SheetBuilder sheet(name, zip.NameInErrors());
    QXmlStreamReader xml(zip.Read(part));
    xml.setNamespaceProcessing(false);
    qint64 row = -1;
    qint64 column = -1;
    enum class Type { Number, Shared, Text, Boolean } type = Type::Number;
    int style = 0;
    QString value;
    bool inValue = false;
    bool inInline = false;
    StringItemText inlineText;
    Walk(
        xml,
        [&] {
            const QStringView element = Local(xml);
            if (element == QLatin1String("row")) {
                bool ok = false;
                const qint64 number = xml.attributes().value(QLatin1String("r")).toLongLong(&ok);
                row = ok && number >= 1 ? number - 1 : row + 1;
                column = -1;
            } else if (element == QLatin1String("c")) {
                const QXmlStreamAttributes attributes = xml.attributes();
                const auto reference = CellReference(attributes.value(QLatin1String("r")));
                column = reference ? reference->first : column + 1;
                if (reference) row = reference->second;
                const QStringView t = attributes.value(QLatin1String("t"));
                type = t == QLatin1String("s")   ? Type::Shared
                       : t == QLatin1String("b") ? Type::Boolean
                       : t == QLatin1String("inlineStr") || t == QLatin1String("str") || t == QLatin1String("e")
                           ? Type::Text
                           : Type::Number;
                style = attributes.value(QLatin1String("s")).toInt();
                value.clear();
            } else if (element == QLatin1String("v")) {
                inValue = true;
            } else if (element == QLatin1String("is")) {
                inInline = true;
            } else if (inInline) {
                inlineText.Start(element);
            }
        },
        [&] {
            const QStringView element = Local(xml);
            if (element == QLatin1String("v")) {
                inValue = false;
            } else if (element == QLatin1String("is")) {
                inInline = false;
                value = inlineText.Take();
            } else if (inInline) {
                inlineText.End(element);
            } else if (element == QLatin1String("c")) {
                QString text;
                if (type == Type::Shared) {
                    bool ok = false;
                    const qint64 index = QStringView(value).trimmed().toLongLong(&ok);
                    if (!ok || index < 0 || index >= shared.size())
                        throw toolkit::FileError(
                            zip.NameInErrors(),
                            WorkbooksWords::tr("A cell of the sheet \"%1\" names a shared text that "
                                               "the workbook does not hold: it is damaged.")
                                .arg(name));
                    text = shared[index];
                } else if (type == Type::Text) {
                    text = value;
                } else if (type == Type::Boolean) {
                    text = value.trimmed() == QLatin1String("1") ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
                } else if (!value.isEmpty()) {
                    const bool date = style >= 0 && style < static_cast<int>(dateStyles.size()) &&
                                      dateStyles[static_cast<std::size_t>(style)];
                    text = date ? DateText(value, from1904) : NumberText(value);
                }
                sheet.Set(row, column, text);
            }
        },
        [&] {
            if (inValue) value += xml.text();
            if (inInline) inlineText.Characters(xml.text());
        });
    ThrowIfBroken(xml, zip.NameInErrors(), part);
    return sheet.Finish();
}

// ---- OpenDocument ------------------------------------------------------------------------------

const QString kTableNs = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:table:1.0");
const QString kOfficeNs = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:office:1.0");
const QString kTextNs = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:text:1.0");

/** How many times an element repeats itself, by its attribute `name` in `ns`: 1 unless it says more. */
qint64 Repeats(const QXmlStreamReader& xml, const QString& ns, QLatin1String name) {
    bool ok = false;
    const qint64 times = xml.attributes().value(ns, name).toLongLong(&ok);
    return ok && times > 1 ? times : 1;
}

bool Is(const QXmlStreamReader& xml, const QString& ns, QLatin1String name) {
    return xml.name() == name && xml.namespaceUri() == ns;
}

Workbook ReadOdsContent(ZipParts& zip) {
    const QString part = QStringLiteral("content.xml");
    QXmlStreamReader xml(zip.Read(part));
    Workbook book;
    std::optional<SheetBuilder> sheet;
    qint64 row = -1;
    qint64 rowRepeats = 1;
    qint64 column = 0;
    qint64 columnRepeats = 1;
    // The values of the row under way, by column, for a row repeated with values in it.
    std::vector<std::pair<qint64, QString>> rowValues;
    QString cell;       // the cell's text as its paragraphs give it
    QString cellValue;  // the cell's value when its type carries one (numbers, dates, booleans)
    bool inCell = false;
    int paragraphs = 0;
    int depthInParagraph = 0;
    // A note on a cell is no part of its text.
    int inAnnotation = 0;
    Walk(
        xml,
        [&] {
            if (Is(xml, kTableNs, QLatin1String("table"))) {
                sheet.emplace(xml.attributes().value(kTableNs, QLatin1String("name")).toString(), zip.NameInErrors());
                row = -1;
            } else if (!sheet) {
                return;
            } else if (Is(xml, kTableNs, QLatin1String("table-row"))) {
                row += 1;
                rowRepeats = Repeats(xml, kTableNs, QLatin1String("number-rows-repeated"));
                column = 0;
                rowValues.clear();
            } else if (Is(xml, kTableNs, QLatin1String("table-cell")) ||
                       Is(xml, kTableNs, QLatin1String("covered-table-cell"))) {
                inCell = true;
                columnRepeats = Repeats(xml, kTableNs, QLatin1String("number-columns-repeated"));
                cell.clear();
                cellValue.clear();
                paragraphs = 0;
                const QStringView type = xml.attributes().value(kOfficeNs, QLatin1String("value-type"));
                if (type == QLatin1String("float") || type == QLatin1String("percentage") ||
                    type == QLatin1String("currency"))
                    cellValue = NumberText(xml.attributes().value(kOfficeNs, QLatin1String("value")).toString());
                else if (type == QLatin1String("date"))
                    cellValue = xml.attributes().value(kOfficeNs, QLatin1String("date-value")).toString();
                else if (type == QLatin1String("boolean"))
                    cellValue =
                        xml.attributes().value(kOfficeNs, QLatin1String("boolean-value")) == QLatin1String("true")
                            ? QStringLiteral("TRUE")
                            : QStringLiteral("FALSE");
            } else if (!inCell) {
                return;
            } else if (Is(xml, kOfficeNs, QLatin1String("annotation"))) {
                ++inAnnotation;
            } else if (inAnnotation > 0) {
                return;
            } else if (Is(xml, kTextNs, QLatin1String("p")) || Is(xml, kTextNs, QLatin1String("h"))) {
                if (depthInParagraph == 0 && paragraphs++ > 0) cell += QLatin1Char('\n');
                ++depthInParagraph;
            } else if (Is(xml, kTextNs, QLatin1String("s"))) {
                // A run of spaces; a hostile count is no reason to make a million of them.
                cell += QString(static_cast<int>(std::min<qint64>(Repeats(xml, kTextNs, QLatin1String("c")), 1000)),
                                QLatin1Char(' '));
            } else if (Is(xml, kTextNs, QLatin1String("tab"))) {
                cell += QLatin1Char('\t');
            } else if (Is(xml, kTextNs, QLatin1String("line-break"))) {
                cell += QLatin1Char('\n');
            }
        },
        [&] {
            if (!sheet) return;
            if (Is(xml, kTableNs, QLatin1String("table"))) {
                book.sheets.push_back(sheet->Finish());
                sheet.reset();
            } else if (Is(xml, kOfficeNs, QLatin1String("annotation"))) {
                --inAnnotation;
            } else if (inAnnotation > 0) {
                return;
            } else if (Is(xml, kTextNs, QLatin1String("p")) || Is(xml, kTextNs, QLatin1String("h"))) {
                --depthInParagraph;
            } else if (Is(xml, kTableNs, QLatin1String("table-cell")) ||
                       Is(xml, kTableNs, QLatin1String("covered-table-cell"))) {
                inCell = false;
                const QString value = cellValue.isEmpty() ? cell : cellValue;
                if (!value.isEmpty()) {
                    // Only a value is repeated; a run of empty cells is only a gap.
                    for (qint64 i = 0; i < columnRepeats && column + i < kMaxColumns; ++i)
                        rowValues.emplace_back(column + i, value);
                }
                column += columnRepeats;
            } else if (Is(xml, kTableNs, QLatin1String("table-row"))) {
                if (!rowValues.empty()) {
                    // Refused before a million copies of a row are made only to be counted.
                    if (sheet->RowsWithValues() + rowRepeats > kMaxRows)
                        throw toolkit::FileError(zip.NameInErrors(), TooManyRows());
                    for (qint64 i = 0; i < rowRepeats; ++i)
                        for (const auto& [at, value] : rowValues) sheet->Set(row + i, at, value);
                }
                row += rowRepeats - 1;
            }
        },
        [&] {
            if (inCell && inAnnotation == 0 && depthInParagraph > 0) cell += xml.text();
        });
    ThrowIfBroken(xml, zip.NameInErrors(), part);
    return book;
}

}  // namespace

QString TooManyRows() {
    // In the digits of the program's language: "1,000,000", "1.000.000".
    return WorkbooksWords::tr("It has more than %1 rows of names; a draw takes at most that many.")
        .arg(QLocale().toString(kMaxRows));
}

QString TooManyCells() {
    return WorkbooksWords::tr("It holds more cells than a list of names could (more than %1): it was not made as one.")
        .arg(QLocale().toString(kMaxCells));
}

bool IsCompoundFile(const QByteArray& bytes) { return bytes.startsWith(kCompoundFileSignature); }

bool IsEncryptedOfficeFile(const QByteArray& bytes) {
    // An encrypted Office Open XML file is a compound file with a stream of this name.
    static const QByteArray name = QByteArray("E\0n\0c\0r\0y\0p\0t\0i\0o\0n\0I\0n\0f\0o\0", 28);
    return IsCompoundFile(bytes) && bytes.contains(name);
}

Workbook ReadXlsx(const QByteArray& bytes, const QString& nameInErrors) {
    ZipParts zip(bytes, nameInErrors);
    // The package's own relationships say where the workbook is; every writer puts it here.
    QString workbookPart = QStringLiteral("xl/workbook.xml");
    for (const Relationship& relationship : Relationships(zip, QString()))
        if (relationship.type.endsWith(QLatin1String("/officeDocument"))) workbookPart = relationship.part;

    QXmlStreamReader xml(zip.Read(workbookPart));
    std::vector<std::pair<QString, QString>> sheets;  // name, relationship id
    bool from1904 = false;
    Walk(
        xml,
        [&] {
            if (xml.name() == QLatin1String("sheet")) {
                sheets.emplace_back(xml.attributes().value(QLatin1String("name")).toString(),
                                    AnyAttribute(xml, QLatin1String("id")));
            } else if (xml.name() == QLatin1String("workbookPr")) {
                const QStringView date1904 = xml.attributes().value(QLatin1String("date1904"));
                from1904 = date1904 == QLatin1String("1") || date1904 == QLatin1String("true");
            }
        },
        [] {});
    ThrowIfBroken(xml, nameInErrors, workbookPart);

    const QHash<QString, Relationship> relationships = Relationships(zip, workbookPart);
    QString sharedPart;
    QString stylesPart;
    for (const Relationship& relationship : relationships) {
        if (relationship.type.endsWith(QLatin1String("/sharedStrings"))) sharedPart = relationship.part;
        if (relationship.type.endsWith(QLatin1String("/styles"))) stylesPart = relationship.part;
    }
    const QStringList shared = SharedStrings(zip, sharedPart);
    const std::vector<bool> dateStyles = DateStyles(zip, stylesPart);

    Workbook book;
    for (const auto& [name, id] : sheets) {
        const auto found = relationships.constFind(id);
        if (found == relationships.cend())
            throw toolkit::FileError(nameInErrors, WorkbooksWords::tr("The workbook names a sheet \"%1\" it does not "
                                                                      "hold: it is damaged.")
                                                       .arg(name));
        // A chart sheet or a dialog sheet holds no cells.
        if (!found->type.endsWith(QLatin1String("/worksheet"))) continue;
        book.sheets.push_back(ReadWorksheet(zip, name, found->part, shared, dateStyles, from1904));
    }
    return book;
}

Workbook ReadOds(const QByteArray& bytes, const QString& nameInErrors) {
    ZipParts zip(bytes, nameInErrors);
    const QString manifest = QStringLiteral("META-INF/manifest.xml");
    if (zip.Has(manifest) && zip.Read(manifest).contains("encryption-data"))
        throw toolkit::FileError(nameInErrors,
                                 WorkbooksWords::tr("The workbook is protected by a password. Save a copy "
                                                    "without one and open that."));
    return ReadOdsContent(zip);
}

}  // namespace lists
