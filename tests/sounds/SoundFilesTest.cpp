// Listens to the run folder's sounds the way an audience would: each must be audible, free of
// clicks and distortion, of a length that fits the moment it accompanies, and the music must
// loop without a bump. The generator must write the same bytes every time and refuse to build
// mute voices when the speech synthesiser is missing.

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QtEndian>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace {

constexpr double kRate = 22050.0;
constexpr int kFullScale = 32767;

struct Expectation {
    const char* file;
    double minSeconds;
    double maxSeconds;
};

std::ostream& operator<<(std::ostream& out, const Expectation& e) { return out << e.file; }

// How long each sound may be, from what it accompanies on screen.
const Expectation kSounds[] = {
    {"whoosh.wav", 0.5, 2.0},   {"hit.wav", 0.4, 2.0},       {"grid.wav", 0.04, 0.1},
    {"flag2.wav", 0.04, 0.1},   {"bugle.wav", 1.2, 3.5},     {"battcall.wav", 1.2, 3.5},
    {"explosn3.wav", 1.5, 3.5}, {"kamakazi.wav", 2.0, 4.0},  {"cong.wav", 0.6, 2.5},
    {"click.wav", 0.02, 0.2},   {"great.wav", 0.25, 2.0},    {"comeon.wav", 0.4, 2.5},
    {"pay.wav", 0.5, 2.5},      {"man_stat.wav", 0.5, 2.5},  {"red.wav", 0.3, 2.0},
    {"scared.wav", 0.3, 2.0},   {"toilet.wav", 0.8, 3.0},    {"ahh4.wav", 0.4, 3.0},
    {"um.wav", 0.2, 2.0},       {"bubble2.wav", 1.0, 3.5},   {"static.wav", 1.5, 3.5},
    {"break.wav", 0.5, 2.5},    {"vanish.wav", 0.6, 3.0},    {"fasttaps.wav", 0.5, 2.5},
    {"jungle.wav", 8.0, 16.0},
};

/** The samples of a 16-bit mono PCM WAV file, or nothing if it is anything else. */
std::optional<std::vector<std::int16_t>> ReadSamples(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    const QByteArray bytes = file.readAll();
    if (bytes.size() < 12 || bytes.left(4) != "RIFF" || bytes.mid(8, 4) != "WAVE") {
        return std::nullopt;
    }
    bool pcm16Mono = false;
    for (qsizetype at = 12; at + 8 <= bytes.size();) {
        const QByteArray id = bytes.mid(at, 4);
        const auto size = static_cast<qsizetype>(qFromLittleEndian<std::uint32_t>(bytes.constData() + at + 4));
        const qsizetype body = at + 8;
        if (body + size > bytes.size()) {
            return std::nullopt;
        }
        if (id == "fmt ") {
            pcm16Mono = qFromLittleEndian<std::uint16_t>(bytes.constData() + body) == 1 &&
                        qFromLittleEndian<std::uint16_t>(bytes.constData() + body + 2) == 1 &&
                        qFromLittleEndian<std::uint16_t>(bytes.constData() + body + 14) == 16;
        } else if (id == "data" && pcm16Mono) {
            std::vector<std::int16_t> samples(static_cast<std::size_t>(size / 2));
            for (std::size_t i = 0; i < samples.size(); ++i) {
                samples[i] = qFromLittleEndian<std::int16_t>(bytes.constData() + body + 2 * i);
            }
            return samples;
        }
        at = body + size + (size % 2);
    }
    return std::nullopt;
}

double Rms(const std::vector<std::int16_t>& samples, std::size_t from, std::size_t count) {
    double sum = 0;
    for (std::size_t i = from; i < from + count; ++i) {
        sum += static_cast<double>(samples[i]) * samples[i];
    }
    return std::sqrt(sum / static_cast<double>(count)) / kFullScale;
}

QString RunFolderSound(const char* file) { return QStringLiteral(DARIVO_RUN_DIR "/sounds/") + file; }

class SoundFileTest : public testing::TestWithParam<Expectation> {};

TEST_P(SoundFileTest, IsAudibleCleanAndFitsItsMoment) {
    const std::optional<std::vector<std::int16_t>> read = ReadSamples(RunFolderSound(GetParam().file));
    ASSERT_TRUE(read.has_value()) << "missing or not 16-bit mono PCM";
    const std::vector<std::int16_t>& samples = *read;
    ASSERT_FALSE(samples.empty());

    const double seconds = static_cast<double>(samples.size()) / kRate;
    EXPECT_GE(seconds, GetParam().minSeconds);
    EXPECT_LE(seconds, GetParam().maxSeconds);

    // Loud enough to carry over a room, never at full scale: a file that touches it has been
    // clipped somewhere on the way, and the player's own resampling needs some headroom too.
    const double rms = Rms(samples, 0, samples.size());
    EXPECT_GT(rms, 0.03) << "too quiet to hear over a room";
    int peak = 0;
    for (const std::int16_t sample : samples) {
        peak = std::max(peak, std::abs(static_cast<int>(sample)));
    }
    EXPECT_LT(peak, kFullScale * 0.95) << "at or next to full scale: clipped";
    EXPECT_GT(peak, kFullScale * 0.5) << "left far below the others: not brought up to level";

    // A sound that starts or stops away from zero clicks as the player starts or cuts it.
    EXPECT_LE(std::abs(static_cast<int>(samples.front())), kFullScale / 100) << "first sample";
    EXPECT_LE(std::abs(static_cast<int>(samples.back())), kFullScale / 100) << "last sample";

    // Dead air at either end puts the sound out of step with its picture (speech synthesisers
    // pad their output generously).
    const auto loud = [](std::int16_t s) { return std::abs(static_cast<int>(s)) > kFullScale / 100; };
    const auto firstLoud = std::find_if(samples.begin(), samples.end(), loud);
    const auto lastLoud = std::find_if(samples.rbegin(), samples.rend(), loud);
    ASSERT_NE(firstLoud, samples.end());
    EXPECT_LT(static_cast<double>(firstLoud - samples.begin()) / kRate, 0.25) << "silent head";
    EXPECT_LT(static_cast<double>(lastLoud - samples.rbegin()) / kRate, 0.25) << "silent tail";
}

INSTANTIATE_TEST_SUITE_P(RunFolder, SoundFileTest, testing::ValuesIn(kSounds),
                         [](const testing::TestParamInfo<Expectation>& param) {
                             std::string name = param.param.file;
                             name.erase(name.find('.'));
                             return name;
                         });

TEST(SoundFiles, NoTwoAreTheSame) {
    // Two entries wired to the same synthesis would give the show, say, one battle fanfare
    // instead of two, or the same tick for both grids.
    std::vector<std::vector<std::int16_t>> all;
    for (const Expectation& sound : kSounds) {
        const auto samples = ReadSamples(RunFolderSound(sound.file));
        ASSERT_TRUE(samples.has_value()) << sound.file;
        for (std::size_t other = 0; other < all.size(); ++other) {
            EXPECT_NE(all[other], *samples) << sound.file << " repeats " << kSounds[other].file;
        }
        all.push_back(*samples);
    }
}

TEST(SoundFiles, JungleMusicLoopsWithoutABump) {
    const auto read = ReadSamples(RunFolderSound("jungle.wav"));
    ASSERT_TRUE(read.has_value());
    const std::vector<std::int16_t>& samples = *read;
    ASSERT_GT(samples.size(), 10000u);

    // The jump from the last sample back to the first must look like any other step of the
    // music, not like a cut.
    std::vector<int> steps;
    for (std::size_t i = 1; i < samples.size(); ++i) {
        steps.push_back(std::abs(samples[i] - samples[i - 1]));
    }
    std::nth_element(steps.begin(), steps.begin() + static_cast<std::ptrdiff_t>(steps.size() / 2), steps.end());
    const int typicalStep = steps[steps.size() / 2];
    EXPECT_LE(std::abs(samples.front() - samples.back()), typicalStep);

    // Nor may the music dip at the seam: a fade-out and fade-in (or a gap of silence) would
    // pass the step test but put a hole in the groove on every pass.
    const double whole = Rms(samples, 0, samples.size());
    const std::size_t edge = 110;  // 5 ms
    EXPECT_GT(Rms(samples, 0, edge), whole * 0.2) << "quiet start";
    EXPECT_GT(Rms(samples, samples.size() - edge, edge), whole * 0.2) << "quiet end";
}

// ---------------------------------------------------------------------------------------------
// The generator

struct GeneratorRun {
    int exitCode = -1;
    QString errors;
};

GeneratorRun RunGenerator(const QString& folder, const QProcessEnvironment& environment) {
    QProcess generator;
    generator.setProcessEnvironment(environment);
    generator.start(QStringLiteral(DARIVO_ASSETGEN), {folder});
    if (!generator.waitForFinished(120000) || generator.exitStatus() != QProcess::NormalExit) {
        return {};
    }
    return {generator.exitCode(), QString::fromLocal8Bit(generator.readAllStandardError())};
}

TEST(SoundGenerator, WritesTheSameBytesEveryTime) {
    QTemporaryDir first;
    QTemporaryDir second;
    ASSERT_TRUE(first.isValid() && second.isValid());
    const QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    const GeneratorRun a = RunGenerator(first.path(), environment);
    ASSERT_EQ(a.exitCode, 0) << a.errors.toStdString();
    const GeneratorRun b = RunGenerator(second.path(), environment);
    ASSERT_EQ(b.exitCode, 0) << b.errors.toStdString();
    for (const Expectation& sound : kSounds) {
        const QString relative = QStringLiteral("sounds/") + sound.file;
        QFile one(QDir(first.path()).filePath(relative));
        QFile two(QDir(second.path()).filePath(relative));
        ASSERT_TRUE(one.open(QIODevice::ReadOnly)) << sound.file;
        ASSERT_TRUE(two.open(QIODevice::ReadOnly)) << sound.file;
        const QByteArray bytes = one.readAll();
        EXPECT_GT(bytes.size(), 44) << sound.file;
        EXPECT_TRUE(bytes == two.readAll()) << sound.file << " differs between two runs";
    }
}

TEST(SoundGenerator, FailsLoudlyWithoutTheSpeechSynthesiser) {
    // Silent stand-ins would only be noticed in front of the audience; the build must stop.
    QTemporaryDir emptyPath;
    QTemporaryDir output;
    ASSERT_TRUE(emptyPath.isValid() && output.isValid());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("PATH"), emptyPath.path());
    const GeneratorRun run = RunGenerator(output.path(), environment);
    EXPECT_NE(run.exitCode, 0);
    EXPECT_TRUE(run.errors.contains(QStringLiteral("espeak-ng"))) << run.errors.toStdString();
    EXPECT_FALSE(QFile::exists(QDir(output.path()).filePath(QStringLiteral("sounds/great.wav"))))
        << "wrote a voice without a voice";
}

}  // namespace
