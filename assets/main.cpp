// Draws the pictures and sounds the program reads from its run folder, or, with --resources,
// the pictures compiled into the program.
// Usage: darivo-assetgen RUN_FOLDER
//        darivo-assetgen --resources OUT_FOLDER

#include "assets/AssetWriter.h"
#include "assets/PictureCatalogue.h"
#include "assets/SoundCatalogue.h"
#include "assets/resources/ResourceCatalogue.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QSaveFile>

#include <cstdio>

namespace {

/** Writes every resource picture as PNG under `folder`; the resource compiler picks them up there. */
int WriteResources(const QDir& folder) {
    int failures = 0;
    for (const resources::ResourceSpec& spec : resources::BuildResourceCatalogue()) {
        const QString path = folder.filePath(spec.path);
        QSaveFile file(path);
        const bool ok = QDir().mkpath(QFileInfo(path).absolutePath()) && file.open(QIODevice::WriteOnly) &&
                        resources::RenderResource(spec).save(&file, "PNG") && file.commit();
        if (!ok) {
            std::fprintf(stderr, "darivo-assetgen: cannot write %s\n", qPrintable(path));
            ++failures;
        }
    }
    return failures == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char* argv[]) {
    // Runs inside the build, where there may be no display; text still needs a font system.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    const QStringList args = QGuiApplication::arguments();
    if (args.size() == 3 && args.at(1) == "--resources") return WriteResources(QDir(args.at(2)));
    if (args.size() != 2) {
        std::fprintf(stderr, "usage: darivo-assetgen RUN_FOLDER\n       darivo-assetgen --resources OUT_FOLDER\n");
        return 2;
    }

    assetgen::AssetWriter writer{QDir(args.at(1))};
    int failures = 0;
    const auto report = [&](bool ok) {
        if (!ok) {
            std::fprintf(stderr, "darivo-assetgen: %s\n", qPrintable(writer.Error()));
            ++failures;
        }
    };
    for (const assetgen::PictureSpec& picture : assetgen::BuildPictureCatalogue()) {
        report(writer.WritePicture(picture));
    }
    for (const assetgen::SoundSpec& sound : assetgen::BuildSoundCatalogue()) {
        report(writer.WriteSound(sound));
    }
    return failures == 0 ? 0 : 1;
}
