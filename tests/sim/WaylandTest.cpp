// On Wayland a client cannot move the mouse pointer, so the glide to a cell during the battle
// falls back to a cursor the program draws itself. darivo-sim --real-pointer plays a game with
// the desktop's own pointer as the program does; under a headless weston it must still reach its
// winner, and the drawn cursor must be what glided.
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLibraryInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

namespace {

const QString kSocket = QStringLiteral("wayland-darivo");
constexpr int kWestonReadyMs = 10000;
constexpr int kPollMs = 20;
// Only a hang takes this long; the game's own watchdog is virtual time.
constexpr int kSimFinishMs = 300000;
constexpr int kSlots = 5;

/** A headless Wayland compositor of the test's own, on a socket in its own runtime folder. */
class HeadlessWeston {
public:
    ~HeadlessWeston() {
        if (weston_.state() == QProcess::NotRunning) return;
        weston_.terminate();
        if (!weston_.waitForFinished(5000)) {
            weston_.kill();
            weston_.waitForFinished();
        }
    }

    /** Starts weston and waits for its socket; an empty string once it listens, else why not. */
    QString Start(const QString& program) {
        if (!runtime_.isValid()) return QStringLiteral("no temporary runtime folder");
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime_.path());
        environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
        environment.remove(QStringLiteral("DISPLAY"));
        weston_.setProcessEnvironment(environment);
        weston_.setProcessChannelMode(QProcess::MergedChannels);
        weston_.start(program, {QStringLiteral("--backend=headless-backend.so"), QStringLiteral("--socket=") + kSocket,
                                QStringLiteral("--idle-time=0"), QStringLiteral("--no-config"),
                                QStringLiteral("--width=1280"), QStringLiteral("--height=1024")});
        if (!weston_.waitForStarted()) return QStringLiteral("weston did not start: ") + weston_.errorString();
        const QString socket = QDir(runtime_.path()).filePath(kSocket);
        for (int waited = 0; waited < kWestonReadyMs; waited += kPollMs) {
            if (QFileInfo::exists(socket)) return {};
            if (weston_.state() == QProcess::NotRunning)
                return QStringLiteral("weston ended at once: ") + QString::fromLocal8Bit(weston_.readAll());
            std::this_thread::sleep_for(std::chrono::milliseconds(kPollMs));
        }
        return QStringLiteral("weston made no socket within 10 s: ") + QString::fromLocal8Bit(weston_.readAll());
    }

    /** What a client needs to talk to this compositor, on top of the test's own environment. */
    QProcessEnvironment ClientEnvironment() const {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime_.path());
        environment.insert(QStringLiteral("WAYLAND_DISPLAY"), kSocket);
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("wayland"));
        environment.remove(QStringLiteral("DISPLAY"));
        return environment;
    }

private:
    QTemporaryDir runtime_;
    QProcess weston_;
};

bool HasWaylandPlugin() {
    const QDir platforms(QLibraryInfo::path(QLibraryInfo::PluginsPath) + QStringLiteral("/platforms"));
    return !platforms.entryList({QStringLiteral("libqwayland-generic*")}, QDir::Files).isEmpty();
}

TEST(SimulatorOnWayland, WithThePointerKeptFromItTheProgramGlidesADrawnCursorAndReachesItsWinner) {
    const QString weston = QStandardPaths::findExecutable(QStringLiteral("weston"));
    if (weston.isEmpty() || !HasWaylandPlugin())
        GTEST_SKIP() << "needs weston and Qt's wayland platform plugin (Debian: weston, qt6-wayland; "
                        "scripts/setup installs both)";
    HeadlessWeston compositor;
    const QString failedStart = compositor.Start(weston);
    ASSERT_TRUE(failedStart.isEmpty()) << failedStart.toStdString();

    QProcess sim;
    sim.setWorkingDirectory(QStringLiteral(DARIVO_RUN_DIR));
    sim.setProcessEnvironment(compositor.ClientEnvironment());
    sim.start(QStringLiteral(DARIVO_SIM),
              {QStringLiteral("--seed"), QStringLiteral("1"), QStringLiteral("--real-pointer")});
    if (!sim.waitForFinished(kSimFinishMs) || sim.exitStatus() != QProcess::NormalExit) {
        sim.kill();
        sim.waitForFinished();
        FAIL() << "darivo-sim did not finish on wayland: " << sim.readAllStandardError().toStdString();
    }
    const std::string errors = sim.readAllStandardError().toStdString();
    ASSERT_EQ(sim.exitCode(), 0) << errors;
    const QJsonDocument line = QJsonDocument::fromJson(sim.readAllStandardOutput().trimmed());
    ASSERT_TRUE(line.isObject()) << "one game's line of JSON; stderr: " << errors;
    const QJsonObject game = line.object();
    SCOPED_TRACE(QJsonDocument(game).toJson(QJsonDocument::Compact).toStdString());

    EXPECT_FALSE(game.contains(QStringLiteral("error")));
    const QJsonArray players = game[QStringLiteral("players")].toArray();
    ASSERT_EQ(players.size(), kSlots);
    const int slot = game[QStringLiteral("winner_slot")].toInt();
    ASSERT_GE(slot, 1);
    ASSERT_LE(slot, kSlots);
    EXPECT_EQ(game[QStringLiteral("winner")].toString(), players[slot - 1].toString());

    // Every shot of the left side is a glide to its cell; with the pointer refused, each one
    // shows the drawn cursor somewhere new.
    const int leftShots = game[QStringLiteral("left_shots")].toInt();
    ASSERT_GT(leftShots, 0);
    EXPECT_GE(game[QStringLiteral("drawn_cursor_moves")].toInt(), leftShots);
}

}  // namespace
