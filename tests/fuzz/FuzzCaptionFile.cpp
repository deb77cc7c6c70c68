// A caption file (opponents.txt, team.txt, captions.txt) as the program reads it when a battle
// starts: one line at random, or the default with a message that says why.

#include "FuzzCheck.h"
#include "dialogs/Captions.h"
#include "model/SeededRandom.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>

namespace {

using fuzzing::Require;

const QString kFile = QStringLiteral("opponents.txt");

/** The files are read from the current folder, so the fuzzer works in a folder of its own. */
void EnterScratchFolder() {
    static QTemporaryDir* folder = [] {
        auto* dir = new QTemporaryDir;
        QDir::setCurrent(dir->path());
        return dir;
    }();
    (void)folder;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    EnterScratchFolder();
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    {
        QFile file(kFile);
        Require(file.open(QIODevice::WriteOnly | QIODevice::Truncate), "the scratch file can be written");
        file.write(bytes);
    }
    model::SeededRandom random(static_cast<std::uint32_t>(size));
    int reports = 0;
    const QString line = dialogs::ReadRandomLineOrDefault(kFile, random, [&](const QString& text) {
        ++reports;
        Require(text.contains(kFile), "the message names the file");
        Require(text.endsWith(QStringLiteral("Using default.")), "the message says the default is used");
    });
    if (line.isEmpty()) {
        Require(reports == 1, "an empty result comes with exactly one message");
    } else {
        Require(reports == 0, "a line comes without a message");
        Require(dialogs::CaptionLines(bytes).contains(line), "the line is one of the file's lines");
        // A carriage return before another one is text of the line; only the line feed ends it.
        Require(!line.contains(QLatin1Char('\n')), "the line has no line feed");
    }
    return 0;
}
