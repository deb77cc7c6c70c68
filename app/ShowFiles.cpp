#include "app/ShowFiles.h"

#include "app/Languages.h"
#include "dialogs/Captions.h"
#include "model/FleetPlacement.h"
#include "model/RandomSource.h"
#include "model/ShipKind.h"
#include "toolkit/Application.h"
#include "toolkit/Caches.h"
#include "toolkit/DataFolders.h"
#include "toolkit/FileError.h"
#include "toolkit/MediaPlayer.h"
#include "toolkit/Picture.h"
#include "toolkit/SoundFile.h"
#include "toolkit/WholeFile.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QHash>

#include <algorithm>
#include <optional>

namespace app {

namespace {

using presentation::FileKind;

// What the operator is told at start-up of the show's files.
struct ShowFilesWords {
    Q_DECLARE_TR_FUNCTIONS(ShowFilesWords)
};

constexpr int kOpponentCountries = 7;
constexpr int kColumns = 10;

/**
 * Loads every picture and sound of the show but those found usable before and unchanged since,
 * and tells which failed; each sound's length goes into `soundLengths`. Pictures decoded on the
 * way are kept in `decoded` when it keeps files.
 */
std::vector<toolkit::FileError> LoadPicturesAndSounds(QHash<QString, toolkit::Tick>& soundLengths,
                                                      toolkit::UsableFiles& usable, toolkit::DecodedPictures* decoded) {
    std::vector<toolkit::FileError> failures;
    for (const QString& name : ShowFiles::Files(FileKind::Picture)) {
        if (usable.Known(name)) continue;
        try {
            toolkit::Picture picture;
            picture.LoadFromFile(name, decoded);
            usable.Usable(name);
        } catch (const toolkit::FileError& error) {
            failures.push_back(error);
        }
    }
    for (const QString& name : ShowFiles::Files(FileKind::Sound)) {
        if (const std::optional<toolkit::Tick> length = usable.Known(name)) {
            soundLengths[name] = *length;
            continue;
        }
        try {
            soundLengths[name] = toolkit::SoundLengthMs(toolkit::ReadSoundFile(name).size());
            usable.Usable(name, soundLengths[name]);
        } catch (const toolkit::FileError& error) {
            failures.push_back(error);
        }
    }
    return failures;
}

/** Chooses each line in turn, so that a caption file is read once for every line it has. */
class EveryLine final : public model::RandomSource {
public:
    int Random(int n) override {
        lines = n;
        return std::min(next, n - 1);
    }
    double RandomReal() override { return 0; }
    void Randomize(unsigned) override {}
    void SeedDraw(std::uint64_t) override {}

    int next = 0;
    int lines = 0;
};

/** The first thing that would make a battle fall back from `fileName`, or an empty text. */
QString CaptionProblem(const QString& fileName) {
    EveryLine chooser;
    QString problem;
    do {
        // Read exactly as a battle reads it, so the check finds the file where the show would.
        dialogs::ReadRandomLineOrDefault(fileName, chooser, [&problem](const QString& text) { problem = text; });
    } while (problem.isEmpty() && ++chooser.next < chooser.lines);
    return problem;
}

}  // namespace

ShowFiles::ShowFiles(toolkit::Application& app) : app_(app) {}

std::vector<ShowFiles::Listed> ShowFiles::List() {
    std::vector<Listed> files;
    const auto named = [&files](FileKind kind) {
        for (const presentation::ShowFile file : presentation::NamedShowFiles())
            if (presentation::KindOf(file) == kind) files.push_back({presentation::FileName(file), kind});
    };
    named(FileKind::Picture);
    for (int kind = 0; kind < model::kShipCount; ++kind) {
        for (int column = 0; column < kColumns; ++column)
            files.push_back(
                {QString::fromStdString(model::ShipPictureFileName(kind, true, column)), FileKind::Picture});
        files.push_back({QString::fromStdString(model::ShipPictureFileName(kind, false, 0)), FileKind::Picture});
    }
    files.push_back({dialogs::HomeCountry().flagFile, FileKind::Picture});
    for (int draw = 0; draw < kOpponentCountries; ++draw)
        files.push_back({dialogs::OpponentCountry(draw).flagFile, FileKind::Picture});
    named(FileKind::Sound);
    named(FileKind::Captions);
    return files;
}

QStringList ShowFiles::Files(FileKind kind) {
    QStringList names;
    for (const Listed& file : List())
        if (file.kind == kind) names << file.name;
    return names;
}

std::vector<toolkit::FileError> ShowFiles::CheckAll() {
    toolkit::Caches& caches = app_.GetCaches();
    return LoadPicturesAndSounds(soundLengths_, caches.usableFiles, &caches.pictures);
}

ShowFilesCheck ShowFiles::CheckBeforeEvent() {
    ShowFilesCheck check;
    QHash<QString, toolkit::Tick> soundLengths;
    toolkit::UsableFiles usable;
    for (const toolkit::FileError& failure : LoadPicturesAndSounds(soundLengths, usable, nullptr))
        check.problems.push_back({failure.FileName(), failure.Message()});
    check.filesChecked = static_cast<int>(List().size());
    for (const QString& name : Files(FileKind::Captions)) {
        // Each language's own copy that is there is read too: the operator may choose its language tonight.
        QStringList versions{name};
        for (const Language& language : Languages()) {
            if (language.code == QLatin1String("en")) continue;
            const QString version = dialogs::CaptionFileIn(name, language.code);
            if (!toolkit::FirstFoundName({version}, toolkit::DataFolders(),
                                         [](const QString& path) { return QFileInfo::exists(path); }))
                continue;
            versions << version;
            ++check.filesChecked;
        }
        for (const QString& version : versions) {
            const QString problem = CaptionProblem(version);
            if (!problem.isEmpty()) check.problems.push_back({version, problem});
        }
    }
    return check;
}

void ShowFiles::CheckAtStartUp() {
    if (checked_) return;
    checked_ = true;
    const std::vector<toolkit::FileError> failures = CheckAll();
    if (failures.empty()) return;
    for (const toolkit::FileError& failure : failures) reported_.insert(failure.FileName());
    app_.ShowError(StartUpReport(failures));
}

QString ShowFiles::StartUpReport(const std::vector<toolkit::FileError>& failures) {
    //: The box at start-up that lists the pictures and sounds that cannot be used; the list follows it
    QString text = ShowFilesWords::tr("%n file(s) of the show cannot be used. The draw will go on without them.",
                                      nullptr, static_cast<int>(failures.size())) +
                   QLatin1Char('\n');
    const std::size_t listed = std::min<std::size_t>(failures.size(), kListedAtStartUp);
    for (std::size_t i = 0; i < listed; ++i) text += QLatin1Char('\n') + failures[i].Message();
    if (failures.size() > listed)
        //: After the first files listed: how many more there are
        text +=
            QLatin1Char('\n') + ShowFilesWords::tr("and %n more.", nullptr, static_cast<int>(failures.size() - listed));
    return text;
}

void ShowFiles::LoadPicture(toolkit::Picture& picture, const QString& programFileName) {
    // Whatever the file holds, the old pixels are never drawn again (a picture that cannot be
    // loaded stays empty): let them go first, rather than hold them beside the file's bytes and
    // the new pixels, which for the background at the start of a battle is a megabyte more.
    picture.Release();
    try {
        picture.LoadFromFile(programFileName, &app_.GetCaches().pictures);
    } catch (const toolkit::FileError& error) {
        Report(error);
    }
}

void ShowFiles::OpenSound(toolkit::MediaPlayer& player) {
    try {
        player.Open();
        soundLengths_[player.FileName()] = player.LengthMs();
    } catch (const toolkit::FileError& error) {
        player.OpenSilent(UsualLengthMs(player.FileName()));
        Report(error);
    }
}

toolkit::Tick ShowFiles::UsualLengthMs(const QString& programFileName) const {
    return soundLengths_.value(programFileName, kUnheardSoundMs);
}

void ShowFiles::Report(const toolkit::FileError& error) {
    if (!checked_ || reported_.contains(error.FileName())) return;
    reported_.insert(error.FileName());
    app_.ShowError(error.Message());
}

}  // namespace app
