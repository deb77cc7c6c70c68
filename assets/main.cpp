// Draws the pictures and sounds the program reads from its run folder, or, with --resources,
// the pictures compiled into the program.
// Usage: darivo-assetgen RUN_FOLDER
//        darivo-assetgen --resources OUT_FOLDER
//        darivo-assetgen --icons OUT_FOLDER   (the program's icon as OUT_FOLDER/<size>.png)

#include "assets/AssetWriter.h"
#include "assets/PictureCatalogue.h"
#include "assets/ProgramIconPicture.h"
#include "assets/ScaledVariants.h"
#include "assets/SoundCatalogue.h"
#include "assets/resources/ResourceCatalogue.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QSaveFile>

#include <cstdio>
#include <utility>
#include <vector>

namespace {

bool WritePng(const QString& path, const QImage& image) {
    QSaveFile file(path);
    return QDir().mkpath(QFileInfo(path).absolutePath()) && file.open(QIODevice::WriteOnly) &&
           image.save(&file, "PNG") && file.commit();
}

/**
 * Writes every resource picture as PNG under `folder`, and its larger variants beside it; the
 * resource compiler picks them up there.
 */
int WriteResources(const QDir& folder) {
    int failures = 0;
    for (const resources::ResourceSpec& spec : resources::BuildResourceCatalogue()) {
        std::vector<std::pair<QString, int>> sizes{{spec.path, 1}};
        for (const int scale : assetgen::kVariantScales)
            sizes.emplace_back(assetgen::VariantPath(spec.path, scale), scale);
        for (const auto& [relative, scale] : sizes) {
            const QString path = folder.filePath(relative);
            if (!WritePng(path, resources::RenderResource(spec, scale))) {
                std::fprintf(stderr, "darivo-assetgen: cannot write %s\n", qPrintable(path));
                ++failures;
            }
        }
    }
    return failures == 0 ? 0 : 1;
}

/** Writes the program's icon at every size the desktop asks for as `folder`/<size>.png. */
int WriteIcons(const QDir& folder) {
    int failures = 0;
    for (const int side : assetgen::kProgramIconSizes) {
        const QString path = folder.filePath(QStringLiteral("%1.png").arg(side));
        if (!WritePng(path, assetgen::DrawProgramIcon(side))) {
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
    if (args.size() == 3 && args.at(1) == "--icons") return WriteIcons(QDir(args.at(2)));
    if (args.size() != 2) {
        std::fprintf(stderr,
                     "usage: darivo-assetgen RUN_FOLDER\n       darivo-assetgen --resources OUT_FOLDER\n"
                     "       darivo-assetgen --icons OUT_FOLDER\n");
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
