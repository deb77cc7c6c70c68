// Draws the pictures and sounds the program reads from its run folder.
// Usage: darivo-assetgen RUN_FOLDER

#include "assets/AssetWriter.h"
#include "assets/PictureCatalogue.h"
#include "assets/SoundCatalogue.h"

#include <QDir>
#include <QGuiApplication>

#include <cstdio>

int main(int argc, char* argv[]) {
    // Runs inside the build, where there may be no display; text still needs a font system.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    const QStringList args = QGuiApplication::arguments();
    if (args.size() != 2) {
        std::fprintf(stderr, "usage: darivo-assetgen RUN_FOLDER\n");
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
