// Opening a big name list as File > Open... does: the file read and decoded (a table imported
// into names), the editor given the text, and its names counted. A door prize at a fair can have
// a hundred thousand names; the window must not stall for long on them. The stages are timed one
// by one as well, so a slow open shows where its time goes. Counting the lines as the editor
// shows them is timed too: a replay of a draw recorded by displayed lines needs it.

#include "ToolkitHarness.h"
#include "Workbook.h"
#include "evening/PlayerDraw.h"
#include "lists/ListFile.h"
#include "lists/NameFile.h"
#include "toolkit/Form.h"
#include "toolkit/Memo.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <QHash>

#include <cstdio>
#include <memory>
#include <vector>

namespace {

constexpr int kNames = 100000;

/** `number` written with the letters of `alphabet` as its digits, the first letter the lowest. */
QString Spelled(int number, QStringView alphabet) {
    QString spelled;
    do {
        spelled += alphabet[number % alphabet.size()];
        number /= static_cast<int>(alphabet.size());
    } while (number > 0);
    return spelled;
}

/**
 * A list like a real one: first and last names in several scripts, a few long enough to wrap,
 * some empty lines, CR LF line ends as a Windows editor writes them. The first and last names
 * repeat; with `everyNameOnce`, each name also has a middle name of its own, in the script of its
 * first name, so that no two lines are alike.
 */
QByteArray BigList(bool everyNameOnce = false) {
    const QStringList first = {QStringLiteral("Ann"),        QStringLiteral("Bartholomew"), QStringLiteral("Zoë"),
                               QStringLiteral("Søren"),      QStringLiteral("李"),          QStringLiteral("Мария"),
                               QStringLiteral("Παναγιώτης"), QStringLiteral("محمد"),        QStringLiteral("Ngọc")};
    // The letters of each first name's script.
    const QStringList middle = {
        QStringLiteral("aeilnorstu"), QStringLiteral("aeilnorstu"),           QStringLiteral("aeilnorstu"),
        QStringLiteral("aeilnorstu"), QStringLiteral("一明华王文小林国中山"), QStringLiteral("авеилнорст"),
        QStringLiteral("αεηικλνοστ"), QStringLiteral("ابدرسعلمنه"),           QStringLiteral("aăâeêiôơưy")};
    const QStringList last = {QStringLiteral("Smith"),        QStringLiteral("O'Connor-Whitfield"),
                              QStringLiteral("小林"),         QStringLiteral("Иванова"),
                              QStringLiteral("Papadopoulos"), QStringLiteral("الحسيني"),
                              QStringLiteral("Nguyễn"),       QStringLiteral("von Aschenbrenner-Hohenzollern")};
    QString text;
    for (int i = 0; i < kNames; ++i) {
        if (i % 97 == 0) {
            text += QStringLiteral("\r\n");
            continue;
        }
        text += first[i % first.size()] + QLatin1Char(' ');
        if (everyNameOnce) text += Spelled(i / 9, middle[i % middle.size()]) + QLatin1Char(' ');
        text += last[(i / 7) % last.size()];
        if (i % 13 == 0) text += QStringLiteral(" of the Lower Brimvale Harbour Rowing and Sailing Club");
        text += QStringLiteral("\r\n");
    }
    return text.toUtf8();
}

struct Editor {
    testing_support::ToolkitHarness toolkit;
    toolkit::Form form{toolkit.app};
    toolkit::Memo memo{form};

    // As the main window lays out its name editor.
    Editor() {
        form.SetClientSize(640, 445);
        memo.SetBounds(168, 8, 313, 329);
        memo.SetFont(toolkit::Font{QStringLiteral("Arial"), 13, false, false, Qt::black});
        memo.SetVisible(false);
    }
};

class BigListFile {
public:
    explicit BigListFile(bool everyNameOnce = false) : path_(dir_.filePath(QStringLiteral("names.txt"))) {
        QFile file(path_);
        if (!file.open(QIODevice::WriteOnly) || file.write(BigList(everyNameOnce)) < 0) std::perror("writing the list");
    }
    const QString& Path() const { return path_; }

private:
    QTemporaryDir dir_;
    QString path_;
};

/** Opens the list at `path` as File > Open... does: read, imported if a table, shown, its names counted. */
int OpenAsTheProgramDoes(Editor& editor, const QString& path) {
    lists::ListSource source = lists::ReadListFile(path);
    if (lists::IsTable(source.format))
        editor.memo.SetText(lists::NamesOf(source, lists::GuessChoice(source)).names.join(QLatin1Char('\n')));
    else
        editor.memo.SetText(source.text);
    return static_cast<int>(evening::NamesOf(editor.memo.Text()).size());
}

/** Opens the big list as File > Open... does, the names repeating as in a real list or not at all. */
void OpenBigList(benchmark::State& state, bool distinctNames) {
    const BigListFile file(distinctNames);
    Editor editor;
    int names = 0;
    for (auto _ : state) {
        names = OpenAsTheProgramDoes(editor, file.Path());
        benchmark::DoNotOptimize(names);
    }
    state.counters["names"] = names;
}

void BM_OpenBigList(benchmark::State& state) { OpenBigList(state, false); }
BENCHMARK(BM_OpenBigList)->Unit(benchmark::kMillisecond);

// Names that repeat are counted once; a list where none repeats is the slowest to count.
void BM_OpenBigListOfDistinctNames(benchmark::State& state) { OpenBigList(state, true); }
BENCHMARK(BM_OpenBigListOfDistinctNames)->Unit(benchmark::kMillisecond);

void BM_ReadBigList(benchmark::State& state) {
    const BigListFile file;
    for (auto _ : state) benchmark::DoNotOptimize(lists::ReadNameFile(file.Path()));
}
BENCHMARK(BM_ReadBigList)->Unit(benchmark::kMillisecond);

void BM_SetBigListText(benchmark::State& state) {
    const QString text = lists::DecodeNameFile(BigList());
    Editor editor;
    for (auto _ : state) editor.memo.SetText(text);
}
BENCHMARK(BM_SetBigListText)->Unit(benchmark::kMillisecond);

// Counted from the start without setting the text again: the editor made a pixel narrower and
// wider by turns, which the count cannot keep.
void BM_CountBigList(benchmark::State& state) {
    Editor editor;
    editor.memo.SetText(lists::DecodeNameFile(BigList(state.range(0) != 0)));
    int lines = 0;
    int width = 313;
    for (auto _ : state) {
        width = width == 313 ? 312 : 313;
        editor.memo.SetBounds(168, 8, width, 329);
        lines = editor.memo.DisplayedLineCount();
        benchmark::DoNotOptimize(lines);
    }
    state.counters["displayed_lines"] = lines;
}
BENCHMARK(BM_CountBigList)->ArgName("every_name_once")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Counted again on the same text, as Start and the record of draws count it after File > Open....
void BM_CountBigListAgain(benchmark::State& state) {
    Editor editor;
    editor.memo.SetText(lists::DecodeNameFile(BigList()));
    int lines = editor.memo.DisplayedLineCount();
    for (auto _ : state) {
        lines = editor.memo.DisplayedLineCount();
        benchmark::DoNotOptimize(lines);
    }
    state.counters["displayed_lines"] = lines;
}
BENCHMARK(BM_CountBigListAgain)->Unit(benchmark::kMillisecond);

// ---- Tables as registration systems export them ---------------------------------------------------

/**
 * A registration export of kNames guests in six columns: order number, date, first name, last
 * name, e-mail and ticket type; the same first and last names as the plain list.
 */
std::vector<QStringList> BigTable() {
    const QStringList first = {QStringLiteral("Ann"),   QStringLiteral("Bartholomew"), QStringLiteral("Zoë"),
                               QStringLiteral("Søren"), QStringLiteral("李"),          QStringLiteral("Мария")};
    const QStringList last = {QStringLiteral("Smith"), QStringLiteral("O'Connor-Whitfield"), QStringLiteral("小林"),
                              QStringLiteral("Иванова"), QStringLiteral("Nguyễn")};
    std::vector<QStringList> rows{{QStringLiteral("Order #"), QStringLiteral("Order Date"),
                                   QStringLiteral("First Name"), QStringLiteral("Last Name"), QStringLiteral("Email"),
                                   QStringLiteral("Ticket")}};
    for (int i = 0; i < kNames; ++i) {
        rows.push_back({QString::number(10000000 + i),
                        QStringLiteral("2026-11-%1").arg(1 + i % 28, 2, 10, QLatin1Char('0')),
                        first[i % first.size()] + QString::number(i / 30), last[(i / 7) % last.size()],
                        QStringLiteral("guest%1@example.org").arg(i),
                        i % 3 == 0 ? QStringLiteral("VIP") : QStringLiteral("Standard")});
    }
    return rows;
}

QByteArray BigCsv() {
    QString text;
    for (const QStringList& row : BigTable()) {
        QStringList quoted;
        for (const QString& value : row) quoted << QLatin1Char('"') + value + QLatin1Char('"');
        text += quoted.join(QLatin1Char(',')) + QStringLiteral("\r\n");
    }
    return text.toUtf8();
}

/** The table as an XLSX: every text in the shared strings, as the office suites write them. */
QByteArray BigXlsx() {
    QHash<QString, int> index;
    QByteArrayList shared;
    QByteArray rows;
    const std::vector<QStringList> table = BigTable();
    for (std::size_t r = 0; r < table.size(); ++r) {
        const QByteArray number = QByteArray::number(static_cast<qulonglong>(r + 1));
        rows += "<row r=\"" + number + "\">";
        for (int c = 0; c < table[r].size(); ++c) {
            const QByteArray reference = QByteArray(1, static_cast<char>('A' + c)) + number;
            const QString& value = table[r][c];
            if (r > 0 && c == 0) {
                rows += "<c r=\"" + reference + "\"><v>" + value.toUtf8() + "</v></c>";
                continue;
            }
            auto found = index.find(value);
            if (found == index.end()) {
                found = index.insert(value, static_cast<int>(shared.size()));
                shared << "<t>" + testing_support::Escaped(value) + "</t>";
            }
            rows += "<c r=\"" + reference + "\" t=\"s\"><v>" + QByteArray::number(*found) + "</v></c>";
        }
        rows += "</row>";
    }
    return testing_support::Zipped(testing_support::XlsxParts({{QStringLiteral("Guests"), rows}}, shared));
}

class BigTableFile {
public:
    BigTableFile(const QString& name, const QByteArray& bytes) : path_(dir_.filePath(name)) {
        QFile file(path_);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) < 0) std::perror("writing the table");
    }
    const QString& Path() const { return path_; }

private:
    QTemporaryDir dir_;
    QString path_;
};

/** A hundred thousand guests of a registration export, imported by the guess into the editor. */
void ImportBigTable(benchmark::State& state, const QString& name, const QByteArray& bytes) {
    const BigTableFile file(name, bytes);
    Editor editor;
    int names = 0;
    for (auto _ : state) {
        names = OpenAsTheProgramDoes(editor, file.Path());
        benchmark::DoNotOptimize(names);
    }
    state.counters["names"] = names;
}

void BM_ImportBigCsv(benchmark::State& state) { ImportBigTable(state, QStringLiteral("guests.csv"), BigCsv()); }
BENCHMARK(BM_ImportBigCsv)->Unit(benchmark::kMillisecond);

void BM_ImportBigXlsx(benchmark::State& state) { ImportBigTable(state, QStringLiteral("guests.xlsx"), BigXlsx()); }
BENCHMARK(BM_ImportBigXlsx)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
