// The battle area's full rebuild (background, every marker, the five ships) at each drawing
// ratio, beside the cheapest thing that can be done to an area of that size: one plain copy of
// it. The rebuild happens on a splash behind a ship and on every sinking, so on a dense screen it
// must stay a small multiple of the copy the window makes anyway. The pictures are the run
// folder's own, with their sharper copies, when the benchmark finds them.

#include "app/TMainForm.h"
#include "model/Board.h"
#include "model/FleetPlacement.h"
#include "model/FleetTable.h"
#include "model/GameData.h"
#include "model/SeededRandom.h"
#include "model/ShotResolution.h"
#include "presentation/BattleScreen.h"
#include "toolkit/FileError.h"
#include "toolkit/Picture.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QString>

#include <benchmark/benchmark.h>

#include <array>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <unistd.h>

namespace {

using toolkit::Picture;

constexpr int kAreaWidth = app::TMainForm::kBattleWidth;
constexpr int kAreaHeight = app::TMainForm::kBattleHeight;

// A battle well under way: the shots of about forty computer turns on the floor, and as many
// misses of the left side on the upright grid.
constexpr std::uint32_t kBattleSeed = 20240601;
constexpr int kFloorShots = 40;
constexpr int kUprightMisses = 40;

// The sizes of the shipped markers and a ship, for stand-ins when no run folder is at hand.
constexpr QSize kHitSize(24, 21);
constexpr QSize kMissSize(24, 21);
constexpr QSize kSunkSize(46, 20);
constexpr QSize kHit2Size(40, 40);
constexpr QSize kMiss2Size(40, 18);
constexpr QSize kShipSize(110, 110);

/** A picture drawn here: a gradient on the key colour, which its bottom-left pixel carries. */
Picture StandIn(QSize size, QRgb colour, bool transparent) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        QLinearGradient gradient(0, 0, size.width(), size.height());
        gradient.setColorAt(0, QColor::fromRgb(colour));
        gradient.setColorAt(1, QColor::fromRgb(colour).darker(180));
        painter.setBrush(gradient);
        painter.setPen(Qt::NoPen);
        painter.drawEllipse(QRect(QPoint(0, 0), size).adjusted(1, 1, -1, -1));
    }
    Picture picture;
    picture.Assign(image);
    picture.SetTransparent(transparent);
    return picture;
}

/** The pictures the battle area is made of, and a battle to make it of. */
struct MidBattle {
    model::GameData data;
    Picture background;
    Picture hit;
    Picture miss;
    Picture sunk;
    Picture hit2;
    Picture miss2;
    std::array<Picture, model::kShipCount> ships;
    int markers = 0;
    bool fromRunFolder = false;
};

/** Loads the show's pictures as the main window does, from the current folder. Throws FileError. */
void LoadFromRunFolder(MidBattle& battle) {
    const std::pair<Picture*, const char*> markers[] = {
        {&battle.hit, "bmp\\hit.bmp"},   {&battle.miss, "bmp\\miss.bmp"},   {&battle.sunk, "bmp\\sunk.bmp"},
        {&battle.hit2, "bmp\\hit2.bmp"}, {&battle.miss2, "bmp\\miss2.bmp"},
    };
    battle.background.LoadFromFile(QStringLiteral("bmp\\sunset4.bmp"));
    for (const auto& [picture, file] : markers) {
        picture->LoadFromFile(QString::fromLatin1(file));
        picture->SetTransparent(true);
    }
    for (int drawOrder = 1; drawOrder <= model::kShipCount; ++drawOrder) {
        const model::ShipPicture ship = model::PrepareShipPicture(battle.data, drawOrder);
        Picture& picture = battle.ships[static_cast<std::size_t>(ship.kind)];
        picture.LoadFromFile(QString::fromStdString(ship.fileName));
        picture.SetTransparent(true);
    }
}

void UseStandIns(MidBattle& battle) {
    QImage sky(kAreaWidth, kAreaHeight, QImage::Format_RGB32);
    {
        QPainter painter(&sky);
        QLinearGradient gradient(0, 0, 0, kAreaHeight);
        gradient.setColorAt(0, QColor(0xf0, 0x90, 0x60));
        gradient.setColorAt(1, QColor(0x30, 0x40, 0x80));
        painter.fillRect(sky.rect(), gradient);
    }
    battle.background.Assign(sky);
    battle.hit = StandIn(kHitSize, 0xffd01010, true);
    battle.miss = StandIn(kMissSize, 0xffe0e0e0, true);
    battle.sunk = StandIn(kSunkSize, 0xff202020, true);
    battle.hit2 = StandIn(kHit2Size, 0xffff8000, true);
    battle.miss2 = StandIn(kMiss2Size, 0xff80c0ff, true);
    for (int drawOrder = 1; drawOrder <= model::kShipCount; ++drawOrder) {
        const model::ShipPicture ship = model::PrepareShipPicture(battle.data, drawOrder);
        battle.ships[static_cast<std::size_t>(ship.kind)] = StandIn(kShipSize, 0xff708090, true);
    }
}

/** Fires the battle's shots the way a game records them, so the marks are ones a game can hold. */
void FireShots(MidBattle& battle, model::SeededRandom& random) {
    model::GameData& data = battle.data;
    model::TransposeBoard(data.Player1Board, data.WorkBoard);
    for (int fired = 0; fired < kFloorShots;) {
        const int row = random.Random(model::kBoardSize);
        const int column = random.Random(model::kBoardSize);
        if (!model::IsBlank(data.WorkBoard.RowMajor(row, column).Mark)) continue;
        model::ResolveShot(row + 1, column + 1, data.WorkBoard, data.Fleet, true);
        ++fired;
    }
    model::TransposeBoard(data.WorkBoard, data.Player1Board);
    for (int missed = 0; missed < kUprightMisses;) {
        model::BoardCell& cell =
            data.Player2Board.RowMajor(random.Random(model::kBoardSize), random.Random(model::kBoardSize));
        if (!model::IsBlank(cell.Mark)) continue;
        cell.Mark = 'M';
        ++missed;
    }
    for (const model::BoardCell& cell : data.Player1Board.Cells) battle.markers += model::IsBlank(cell.Mark) ? 0 : 1;
    battle.markers += kUprightMisses;
}

/** The battle, from the same seed whichever pictures it is drawn with. */
std::unique_ptr<MidBattle> MakeBattle(bool fromRunFolder) {
    auto battle = std::make_unique<MidBattle>();
    // The sizes are the main window's to give, once, before any game.
    for (int kind = 0; kind < model::kShipCount; ++kind)
        battle->data.Fleet[static_cast<std::size_t>(kind)].Size = model::kShipSizes[static_cast<std::size_t>(kind)];
    model::SeededRandom random(kBattleSeed);
    model::SetUpGame(battle->data, random);
    if (fromRunFolder) {
        // Picture files are named the program's way and read from the current folder, as the
        // program reads them from its own.
        const QString before = QDir::currentPath();
        QDir::setCurrent(QStringLiteral(DARIVO_RUN_DIR));
        try {
            LoadFromRunFolder(*battle);
        } catch (...) {
            QDir::setCurrent(before);
            throw;
        }
        QDir::setCurrent(before);
    } else {
        UseStandIns(*battle);
    }
    battle->fromRunFolder = fromRunFolder;
    model::FinishSetUp(battle->data);
    FireShots(*battle, random);
    return battle;
}

MidBattle& TheBattle() {
    static const std::unique_ptr<MidBattle> battle = [] {
        try {
            return MakeBattle(true);
        } catch (const toolkit::FileError& error) {
            std::fprintf(stderr, "No pictures in the run folder (%s): drawing stand-ins.\n", error.what());
            return MakeBattle(false);
        }
    }();
    return *battle;
}

/** A picture the size of the battle area at `ratio`, as the main window makes its work picture. */
Picture AreaPicture(int ratio) {
    Picture picture;
    picture.SetSize(kAreaWidth, kAreaHeight, ratio);
    return picture;
}

void RebuildBattleArea(benchmark::State& state) {
    const int ratio = static_cast<int>(state.range(0));
    MidBattle& battle = TheBattle();
    Picture work = AreaPicture(ratio);
    presentation::BattleScreen screen(
        {work, battle.background, battle.hit, battle.miss, battle.sunk, battle.hit2, battle.miss2, battle.ships},
        battle.data);
    screen.BuildCellScreenTable();
    screen.BuildShipScreenTable();
    // The program keeps its pictures from one rebuild to the next; so does this loop, after the
    // first rebuild has drawn each picture at this ratio.
    screen.Rebuild();
    for (auto _ : state) {
        screen.Rebuild();
        benchmark::DoNotOptimize(work.Image().constBits());
        benchmark::ClobberMemory();
    }
    state.counters["markers"] = battle.markers;
    state.counters["device_pixels"] = work.Image().width() * work.Image().height();
    state.SetLabel(battle.fromRunFolder ? "run folder pictures" : "stand-in pictures");
}

void CopyBattleArea(benchmark::State& state) {
    const int ratio = static_cast<int>(state.range(0));
    Picture work = AreaPicture(ratio);
    Picture target = AreaPicture(ratio);
    const QRect whole(0, 0, kAreaWidth, kAreaHeight);
    for (auto _ : state) {
        target.GetCanvas().CopyRect(whole, work, whole);
        benchmark::DoNotOptimize(target.Image().constBits());
        benchmark::ClobberMemory();
    }
    state.counters["device_pixels"] = target.Image().width() * target.Image().height();
}

constexpr int kRatios[] = {1, 2, 3};

void ForEachRatio(benchmark::internal::Benchmark* benchmark) {
    for (int ratio : kRatios) benchmark->Arg(ratio);
    benchmark->ArgName("ratio");
}

BENCHMARK(RebuildBattleArea)->Apply(ForEachRatio);
BENCHMARK(CopyBattleArea)->Apply(ForEachRatio);

/** Shows every run as usual, and keeps each one's processor time per iteration for the summary. */
class SummaryReporter : public benchmark::ConsoleReporter {
public:
    // Colours only for a terminal, so ctest's log stays plain.
    SummaryReporter() : ConsoleReporter(isatty(fileno(stdout)) ? OO_Defaults : OO_Tabular) {}

    void ReportRuns(const std::vector<Run>& reports) override {
        ConsoleReporter::ReportRuns(reports);
        for (const Run& run : reports) {
            if (run.error_occurred) continue;
            // With repetitions, the mean stands for them all.
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name != "mean") continue;
            cpuTime_[{run.run_name.function_name, run.run_name.args}] = run.GetAdjustedCPUTime();
        }
    }

    /** Rebuild over copy at each ratio both were run at. */
    void PrintRatios() const {
        for (int ratio : kRatios) {
            const std::string arg = "ratio:" + std::to_string(ratio);
            const auto rebuild = cpuTime_.find({"RebuildBattleArea", arg});
            const auto copy = cpuTime_.find({"CopyBattleArea", arg});
            if (rebuild == cpuTime_.end() || copy == cpuTime_.end() || copy->second <= 0) continue;
            std::printf("drawing ratio %d: a full rebuild takes %.1f times a plain copy of the battle area\n", ratio,
                        rebuild->second / copy->second);
        }
    }

private:
    std::map<std::pair<std::string, std::string>, double> cpuTime_;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    SummaryReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatios();
    benchmark::Shutdown();
    return 0;
}
