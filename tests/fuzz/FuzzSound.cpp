// A sound file through the toolkit: decoded and converted to the mixer's format as a player
// does when it opens it.

#include "FuzzCheck.h"
#include "toolkit/AudioMixer.h"
#include "toolkit/FileError.h"
#include "toolkit/SoundFile.h"

#include <cstddef>
#include <cstdint>

using fuzzing::Require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    try {
        const std::vector<std::int16_t> samples = toolkit::DecodeSound(QStringLiteral("sounds\\fuzz.wav"), bytes);
        const toolkit::Tick length = toolkit::SoundLengthMs(samples.size());
        Require(samples.empty() == (length == 0), "a sound lasts as long as its samples");
    } catch (const toolkit::FileError& error) {
        Require(error.FileName() == QStringLiteral("sounds\\fuzz.wav"), "the error names the file");
        Require(error.Message().contains(QStringLiteral("sounds\\fuzz.wav")), "the message names the file");
    }
    return 0;
}
