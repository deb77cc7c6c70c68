#pragma once

#include "presentation/ShowFile.h"
#include "toolkit/Clock.h"
#include "toolkit/FileError.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

#include <vector>

namespace toolkit {
class Application;
class MediaPlayer;
class Picture;
}  // namespace toolkit

namespace app {

/** A file of the show that cannot be used, and why, in the words the operator reads. */
struct ShowFileProblem {
    QString fileName;
    QString message;
};

/** What the operator's check before an event found. */
struct ShowFilesCheck {
    int filesChecked = 0;
    std::vector<ShowFileProblem> problems;
};

/**
 * The pictures and sounds the show is made of. They are the show, not the draw: a file that
 * cannot be used never stops a draw. The operator is told once per run, and the show goes on
 * without it, a picture not drawn and a sound silent for as long as it usually lasts.
 */
class ShowFiles {
public:
    /** How long a sound lasts that has never been heard whole in this run. */
    static constexpr toolkit::Tick kUnheardSoundMs = 1000;
    /** How many failures the start-up box lists by name before it only counts the rest. */
    static constexpr int kListedAtStartUp = 10;

    explicit ShowFiles(toolkit::Application& app);

    /** A file of the show, named the program's way, and what it is. */
    struct Listed {
        QString name;
        presentation::FileKind kind;
    };
    /**
     * Every file of the show, in the order it is checked: the battle area's pictures, the ships
     * and the flags; the sounds; the caption files.
     */
    static std::vector<Listed> List();
    /** The names of List's files of one kind. */
    static QStringList Files(presentation::FileKind kind);

    /**
     * Loads and decodes every picture and sound as the show would, from where it finds them,
     * and tells which failed. Each sound's length is remembered on the way.
     */
    std::vector<toolkit::FileError> CheckAll();

    /**
     * The operator's check before an event, with no window: what CheckAll loads, and every line
     * of every caption file read as a battle reads it, so a line that would fall back to the
     * default name or saying is found too.
     */
    static ShowFilesCheck CheckBeforeEvent();

    /**
     * The check, run once, before the guests arrive: every file that failed is listed in one
     * box, and not reported again in this run.
     */
    void CheckAtStartUp();

    /** The start-up box's text for `failures`, which is not empty. */
    static QString StartUpReport(const std::vector<toolkit::FileError>& failures);

    /** Loads `picture`; one that fails is reported and left empty, so that it draws nothing. */
    void LoadPicture(toolkit::Picture& picture, const QString& programFileName);

    /**
     * Opens the player on its file name; one that fails is reported and the player opens
     * silence of the sound's usual length in its place.
     */
    void OpenSound(toolkit::MediaPlayer& player);

    /** The length of a sound as last heard whole, or kUnheardSoundMs. */
    toolkit::Tick UsualLengthMs(const QString& programFileName) const;

private:
    /** Once per file per run; before the start-up check, the check will list it. */
    void Report(const toolkit::FileError& error);

    toolkit::Application& app_;
    bool checked_ = false;
    QSet<QString> reported_;
    QHash<QString, toolkit::Tick> soundLengths_;
};

}  // namespace app
