#include "lists/NameColumns.h"

#include "evening/DrawRecord.h"

#include <QDate>
#include <QHash>
#include <QSet>
#include <QStringList>
#include <QRegularExpression>

#include <algorithm>
#include <array>
#include <initializer_list>
#include <optional>

namespace lists {

namespace {

// The headers registration systems, form tools and spreadsheets put over a person's name, in the
// program's languages, written as Folded() leaves them: lower case, accents and marks gone.
// A word that means "name" and also the first or last name (French "nom", Spanish "nombre") is in
// both lists: with its partner beside it, it is half a name; alone, it is the whole.
constexpr std::array kFirstNames{
    "first name",
    "firstname",
    "first",
    "given name",
    "givenname",
    "forename",
    "forenames",
    "christian name",
    "vorname",
    "rufname",  // German
    "prenom",
    "prenoms",  // French
    "nombre",
    "nombres",
    "primer nombre",  // Spanish
    "nome",           // Italian, Portuguese
    "voornaam",
    "voornamen",
    "roepnaam",  // Dutch
    "imie",      // Polish
    "primeiro nome",
    "prenome",  // Portuguese
    "fornamn",
    "tilltalsnamn",  // Swedish
    "jmeno",
    "krestni jmeno",  // Czech
    "ad",
    "adi",
    "isim",
    "ilk ad",  // Turkish
    "名",
    "めい",
    "メイ",
    "下の名前",  // Japanese
    "名",
    "名字",  // Chinese
};
constexpr std::array kLastNames{
    "last name",  "lastname",       "last",
    "surname",    "family name",    "familyname",
    "nachname",   "familienname",   "zuname",           // German
    "nom",        "nom de famille",                     // French
    "apellido",   "apellidos",      "primer apellido",  // Spanish
    "cognome",                                          // Italian
    "achternaam", "familienaam",                        // Dutch
    "nazwisko",                                         // Polish
    "sobrenome",  "apelido",        "ultimo nome",      // Portuguese
    "efternamn",                                        // Swedish
    "prijmeni",                                         // Czech
    "soyad",      "soyadi",         "soyisim",          // Turkish
    "姓",         "苗字",           "せい",
    "セイ",  // Japanese
    "姓氏",  // Chinese
};
constexpr std::array kWholeNames{
    "name",
    "full name",
    "fullname",
    "your name",
    "names",
    "guest",
    "guest name",
    "guests",
    "attendee",
    "attendee name",
    "attendees",
    "participant",
    "participant name",
    "participants",
    "ticket holder",
    "ticket holder name",
    "holder name",
    "contact name",
    "player",
    "player name",
    "vollstandiger name",
    "vollername",
    "gast",
    "gastname",
    "teilnehmer",
    "teilnehmerin",
    "teilnehmername",  // German
    "nom",
    "nom complet",
    "invite",
    "invitee",
    "participante",
    "nom et prenom",
    "prenom et nom",
    "nom prenom",
    "prenom nom",  // French
    "nombre",
    "nombre completo",
    "nombre y apellidos",
    "nombre y apellido",
    "invitado",
    "invitada",
    "asistente",  // Spanish
    "nome",
    "nome e cognome",
    "cognome e nome",
    "nominativo",
    "ospite",
    "partecipante",  // Italian
    "naam",
    "volledige naam",
    "deelnemer",
    "voor en achternaam",  // Dutch
    "imie i nazwisko",
    "nazwisko i imie",
    "gosc",
    "uczestnik",
    "uczestniczka",  // Polish
    "nome completo",
    "convidado",
    "convidada",  // Portuguese
    "namn",
    "fullstandigt namn",
    "gast",
    "deltagare",
    "for och efternamn",  // Swedish
    "jmeno a prijmeni",
    "cele jmeno",
    "host",
    "ucastnik",
    "ucastnice",  // Czech
    "ad soyad",
    "adi soyadi",
    "ad soyadi",
    "isim soyisim",
    "misafir",
    "katilimci",  // Turkish
    "氏名",
    "名前",
    "お名前",
    "参加者",
    "ゲスト",
    "参加者名",  // Japanese
    "姓名",
    "名字",
    "嘉宾",
    "来宾",
    "参与者",
    "参会人",
    "参会者",  // Chinese
};
// Other headers a registration export carries, so a first row of them is known as a header.
constexpr std::array kOtherHeaders{
    "email",   "e mail",    "mail",     "email address", "phone",        "telephone",   "mobile",
    "date",    "order",     "order no", "order number",  "ticket",       "ticket type", "id",
    "no",      "number",    "company",  "organisation",  "organization", "city",        "country",
    "address", "timestamp", "created",  "status",        "table",        "seat",
};
// Languages that write the family name first: a pair found there is joined in that order.
constexpr std::array kFamilyFirst{"姓", "苗字", "せい", "セイ", "姓氏"};

/** A header as the lists above hold it: case folded, accents and marks gone, punctuation and bracketed asides dropped.
 */
QString Folded(const QString& header) {
    static const QRegularExpression aside(QStringLiteral("[\\(\\[（【][^\\)\\]）】]*[\\)\\]）】]"));
    QString text = header;
    text.remove(aside);
    text = text.normalized(QString::NormalizationForm_KD).toCaseFolded();
    QString folded;
    for (const QChar c : text) {
        if (c.category() == QChar::Mark_NonSpacing || c.category() == QChar::Mark_Enclosing) continue;
        // Letters that carry their mark inside them rather than beside it.
        if (c == QChar(0x0142)) {
            folded += QLatin1Char('l');  // Polish ł
        } else if (c == QChar(0x0131)) {
            folded += QLatin1Char('i');  // Turkish dotless ı
        } else if (c == QChar(0x00DF)) {
            folded += QStringLiteral("ss");
        } else if (c.isLetterOrNumber()) {
            folded += c;
        } else {
            folded += QLatin1Char(' ');
        }
    }
    return folded.simplified();
}

/** One of the lists above, its words folded as the headers are: a kana's voicing mark goes from both alike. */
class Words {
public:
    template <std::size_t N>
    explicit Words(const std::array<const char*, N>& list) {
        for (const char* word : list) {
            const QString folded = Folded(QString::fromUtf8(word));
            words_.insert(folded);
            tails_ << QLatin1Char(' ') + folded;
        }
    }

    bool Has(const QString& folded) const { return words_.contains(folded); }

    /** Whether a folded header is one of the words, or ends with one after a word of its own ("Attendee First Name"). */
    bool EndOf(const QString& folded) const {
        if (Has(folded)) return true;
        for (const QString& tail : tails_)
            if (folded.endsWith(tail)) return true;
        return false;
    }

private:
    QSet<QString> words_;
    QStringList tails_;
};

/** The lists folded once: every header of every sheet is compared with them. */
struct Vocabulary {
    Words first{kFirstNames};
    Words last{kLastNames};
    Words whole{kWholeNames};
    Words other{kOtherHeaders};
    Words familyFirst{kFamilyFirst};
};

const Vocabulary& Known() {
    // Built once and never changed.
    static const Vocabulary vocabulary;
    return vocabulary;
}

const QRegularExpression& EmailPattern() {
    static const QRegularExpression pattern(QStringLiteral("^[^@\\s]+@[^@\\s]+\\.[^@\\s]+$"));
    return pattern;
}

bool IsNumber(const QString& value) {
    QString plain = value;
    plain.remove(QLatin1Char(' ')).remove(QLatin1Char('#')).remove(QLatin1Char('+'));
    plain.replace(QLatin1Char(','), QLatin1Char('.'));
    bool number = false;
    plain.toDouble(&number);
    return number;
}

bool IsDate(const QString& value) {
    static const QRegularExpression pattern(QStringLiteral(
        "^(\\d{4}-\\d{1,2}-\\d{1,2}|\\d{1,2}[./-]\\d{1,2}[./-]\\d{2,4})([ T]\\d{1,2}:\\d{2}(:\\d{2}(\\.\\d+)?)?)?"));
    return pattern.match(value.trimmed()).hasMatch();
}

/** A value no one would take for a name: a number, a date or an e-mail address. */
bool IsData(const QString& value) {
    return IsNumber(value) || IsDate(value) || EmailPattern().match(value.trimmed()).hasMatch();
}

QString Cell(const Row& row, int column) {
    return column < static_cast<int>(row.size()) ? row[static_cast<std::size_t>(column)] : QString();
}

int ColumnCount(const Sheet& sheet) {
    std::size_t columns = 0;
    for (const Row& row : sheet.rows) columns = std::max(columns, row.size());
    return static_cast<int>(columns);
}

/** Whether most values of `column` below the first `from` rows are text, not data; false for an empty column. */
bool MostlyText(const Sheet& sheet, int column, std::size_t from) {
    int text = 0;
    int data = 0;
    for (std::size_t r = from; r < sheet.rows.size(); ++r) {
        const QString value = Cell(sheet.rows[r], column).trimmed();
        if (value.isEmpty()) continue;
        (IsData(value) ? data : text) += 1;
    }
    return text > 0 && text > data;
}

bool LooksLikeHeader(const Sheet& sheet) {
    if (sheet.rows.empty()) return false;
    const Row& first = sheet.rows.front();
    for (const QString& cell : first) {
        const QString folded = Folded(cell);
        if (NamesAPerson(cell) || Known().other.Has(folded)) return true;
    }
    // A word over a column of numbers, dates or e-mail addresses is the column's name.
    if (sheet.rows.size() < 2) return false;
    for (int column = 0; column < static_cast<int>(first.size()); ++column) {
        const QString top = Cell(first, column).trimmed();
        if (top.isEmpty() || IsData(top)) continue;
        int data = 0;
        int values = 0;
        for (std::size_t r = 1; r < sheet.rows.size(); ++r) {
            const QString value = Cell(sheet.rows[r], column).trimmed();
            if (value.isEmpty()) continue;
            ++values;
            data += IsData(value) ? 1 : 0;
        }
        if (values > 0 && data * 5 >= values * 4) return true;
    }
    return false;
}

}  // namespace

bool NamesAPerson(const QString& header) {
    const QString folded = Folded(header);
    return !folded.isEmpty() &&
           (Known().first.EndOf(folded) || Known().last.EndOf(folded) || Known().whole.EndOf(folded));
}

NameColumns GuessNameColumns(const Sheet& sheet) {
    NameColumns guess;
    guess.header = LooksLikeHeader(sheet);
    if (guess.header) {
        struct Heading {
            bool first = false;
            bool last = false;
            bool whole = false;
            bool exact = false;
        };
        std::vector<Heading> headings;
        for (const QString& cell : sheet.rows.front()) {
            const QString folded = Folded(cell);
            Heading heading;
            if (!folded.isEmpty()) {
                const Vocabulary& known = Known();
                heading.first = known.first.EndOf(folded);
                heading.last = known.last.EndOf(folded);
                heading.whole = known.whole.EndOf(folded);
                heading.exact = known.first.Has(folded) || known.last.Has(folded) || known.whole.Has(folded);
            }
            headings.push_back(heading);
        }
        // The likeliest pair: headers that can only be one half before those that can be either
        // ("nom", "nombre"), exact headers before those that only end in one ("Billing First
        // Name"), then the leftmost.
        const auto doubt = [](const Heading& h) { return (h.first && h.last ? 1 : 0) + (h.exact ? 0 : 2); };
        std::optional<std::pair<int, int>> pair;
        int pairDoubt = 0;
        for (int f = 0; f < static_cast<int>(headings.size()); ++f) {
            if (!headings[static_cast<std::size_t>(f)].first) continue;
            for (int l = 0; l < static_cast<int>(headings.size()); ++l) {
                if (l == f || !headings[static_cast<std::size_t>(l)].last) continue;
                const int d =
                    doubt(headings[static_cast<std::size_t>(f)]) + doubt(headings[static_cast<std::size_t>(l)]);
                if (!pair || d < pairDoubt) {
                    pair = std::make_pair(f, l);
                    pairDoubt = d;
                }
            }
        }
        if (pair) {
            const auto [first, last] = *pair;
            const bool familyFirst = Known().familyFirst.Has(Folded(sheet.rows.front()[static_cast<std::size_t>(last)]));
            guess.columns = familyFirst ? std::vector<int>{last, first} : std::vector<int>{first, last};
            return guess;
        }
        // One column for the whole name: a full name or a guest before half of one.
        for (const bool wholeOnly : {true, false}) {
            for (int column = 0; column < static_cast<int>(headings.size()); ++column) {
                const Heading& h = headings[static_cast<std::size_t>(column)];
                if (h.whole || (!wholeOnly && (h.first || h.last))) {
                    guess.columns = {column};
                    return guess;
                }
            }
        }
    }
    const std::size_t from = guess.header ? 1 : 0;
    for (int column = 0; column < ColumnCount(sheet); ++column) {
        if (MostlyText(sheet, column, from)) {
            guess.columns = {column};
            return guess;
        }
    }
    guess.columns = {0};
    return guess;
}

std::vector<int> ColumnsHeaded(const Sheet& sheet, const QStringList& headers) {
    std::vector<int> columns;
    if (sheet.rows.empty() || headers.isEmpty()) return columns;
    const Row& first = sheet.rows.front();
    for (const QString& header : headers) {
        const auto found = std::find_if(first.begin(), first.end(),
                                        [&](const QString& cell) { return cell.trimmed() == header.trimmed(); });
        if (found == first.end()) return {};
        columns.push_back(static_cast<int>(found - first.begin()));
    }
    return columns;
}

QStringList ColumnTitles(const Sheet& sheet, bool header) {
    QStringList titles;
    const int columns = ColumnCount(sheet);
    for (int column = 0; column < columns; ++column) {
        const QString top = header && !sheet.rows.empty() ? Cell(sheet.rows.front(), column).simplified() : QString();
        titles << (top.isEmpty() ? QStringLiteral("Column %1").arg(column + 1) : top);
    }
    return titles;
}

ImportedNames NamesFrom(const Sheet& sheet, const NameColumns& columns) {
    ImportedNames imported;
    for (std::size_t r = columns.header ? 1 : 0; r < sheet.rows.size(); ++r) {
        QStringList parts;
        for (const int column : columns.columns) {
            const QString part = Cell(sheet.rows[r], column).simplified();
            if (!part.isEmpty()) parts << part;
        }
        if (parts.isEmpty())
            ++imported.emptyRows;
        else
            imported.names << parts.join(QLatin1Char(' '));
    }
    imported.repeated = RepeatedNames(imported.names);
    return imported;
}

std::vector<std::pair<QString, int>> RepeatedNames(const QStringList& names) {
    QHash<QString, int> counts;
    counts.reserve(names.size());
    for (const QString& name : names) ++counts[evening::PersonKey(name)];
    std::vector<std::pair<QString, int>> repeated;
    QHash<QString, bool> listed;
    for (const QString& name : names) {
        const QString key = evening::PersonKey(name);
        const int count = counts.value(key);
        if (count < 2 || listed.contains(key)) continue;
        listed.insert(key, true);
        repeated.emplace_back(name.simplified(), count);
    }
    return repeated;
}

}  // namespace lists
