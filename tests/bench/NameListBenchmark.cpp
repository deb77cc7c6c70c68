// Opening a big name list as File > Open... does: the file read and decoded, the editor given the
// text, and its lines counted as the editor shows them. A door prize at a fair can have a hundred
// thousand names; the window must not stall for long on them. The stages are timed one by one as
// well, so a slow open shows where its time goes.

#include "ToolkitHarness.h"
#include "dialogs/NameFile.h"
#include "toolkit/Form.h"
#include "toolkit/Memo.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

namespace {

constexpr int kNames = 100000;

/**
 * A list like a real one: first and last names in several scripts, a few long enough to wrap,
 * some empty lines, CR LF line ends as a Windows editor writes them.
 */
QByteArray BigList() {
    const QStringList first = {QStringLiteral("Ann"),        QStringLiteral("Bartholomew"), QStringLiteral("Zoë"),
                               QStringLiteral("Søren"),      QStringLiteral("李"),          QStringLiteral("Мария"),
                               QStringLiteral("Παναγιώτης"), QStringLiteral("محمد"),        QStringLiteral("Ngọc")};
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
        text += first[i % first.size()] + QLatin1Char(' ') + last[(i / 7) % last.size()];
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
    BigListFile() : path_(dir_.filePath(QStringLiteral("names.txt"))) {
        QFile file(path_);
        if (!file.open(QIODevice::WriteOnly) || file.write(BigList()) < 0) std::perror("writing the list");
    }
    const QString& Path() const { return path_; }

private:
    QTemporaryDir dir_;
    QString path_;
};

void BM_OpenBigList(benchmark::State& state) {
    const BigListFile file;
    Editor editor;
    int lines = 0;
    for (auto _ : state) {
        editor.memo.SetText(dialogs::ReadNameFile(file.Path()));
        lines = editor.memo.DisplayedLineCount();
        benchmark::DoNotOptimize(lines);
    }
    state.counters["displayed_lines"] = lines;
}
BENCHMARK(BM_OpenBigList)->Unit(benchmark::kMillisecond);

void BM_ReadBigList(benchmark::State& state) {
    const BigListFile file;
    for (auto _ : state) benchmark::DoNotOptimize(dialogs::ReadNameFile(file.Path()));
}
BENCHMARK(BM_ReadBigList)->Unit(benchmark::kMillisecond);

void BM_SetBigListText(benchmark::State& state) {
    const QString text = dialogs::DecodeNameFile(BigList());
    Editor editor;
    for (auto _ : state) editor.memo.SetText(text);
}
BENCHMARK(BM_SetBigListText)->Unit(benchmark::kMillisecond);

// Counted again on the same text, as Start and the record of draws count it after File > Open....
void BM_CountBigListAgain(benchmark::State& state) {
    Editor editor;
    editor.memo.SetText(dialogs::DecodeNameFile(BigList()));
    int lines = editor.memo.DisplayedLineCount();
    for (auto _ : state) {
        lines = editor.memo.DisplayedLineCount();
        benchmark::DoNotOptimize(lines);
    }
    state.counters["displayed_lines"] = lines;
}
BENCHMARK(BM_CountBigListAgain)->Unit(benchmark::kMillisecond);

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
