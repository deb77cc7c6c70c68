// A quick draw of 500 winners from a list of a hundred thousand names, on an evening whose record
// already holds a few hundred draws: the work between Start and the first name the room sees
// (the list's names, who may be drawn, and the picks), which must stay well under 0.2 s.

#include "evening/Evening.h"
#include "model/SeededRandom.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <vector>

namespace {

constexpr int kNames = 100000;
constexpr int kPlaces = 500;
constexpr int kPastDraws = 300;

void BM_QuickDrawOfFiveHundredFromAHundredThousand(benchmark::State& state) {
    QStringList names;
    for (int i = 0; i < kNames; ++i) names << QStringLiteral("Guest Number %1 of the Fair").arg(i);
    const QString text = names.join(QLatin1Char('\n'));
    QTemporaryDir folder;
    evening::DrawRecord record(folder.filePath(QStringLiteral("draws.jsonl")));
    std::vector<evening::DrawEntry> past;
    for (int i = 0; i < kPastDraws; ++i) {
        evening::DrawEntry entry;
        entry.time = QDateTime::currentDateTime();
        entry.rule = evening::DrawRule::Names;
        entry.quick = true;
        entry.place = i + 1;
        entry.prize = QStringLiteral("Mug");
        entry.winner = names[i * 7];
        entry.ending = i % 5 == 0 ? evening::DrawEnding::Absent : evening::DrawEnding::Won;
        past.push_back(entry);
    }
    record.AppendAll(past);
    evening::Evening tonight;
    tonight.SetRecord(&record);
    tonight.SetPrizes({{QStringLiteral("Mug"), kPastDraws + kPlaces}});

    std::uint64_t seed = 1;
    for (auto _ : state) {
        const evening::Eligibility eligible =
            tonight.Eligible(evening::NamesOf(text), evening::DrawRule::Names, /*excludePastWinners=*/true, 1);
        model::SeededRandom random(0);
        random.SeedDraw(seed++);
        evening::QuickPicks picks(eligible.candidates, random);
        for (int place = 0; place < kPlaces; ++place) benchmark::DoNotOptimize(picks.Next());
    }
    state.SetItemsProcessed(state.iterations() * kPlaces);
}
BENCHMARK(BM_QuickDrawOfFiveHundredFromAHundredThousand)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
