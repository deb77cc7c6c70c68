#include "dialogs/Captions.h"

#include "lists/NameFile.h"
#include "toolkit/DataFolders.h"
#include "toolkit/FileError.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <array>

namespace dialogs {

namespace {
// The messages quote the file's name as the program names it, whatever the language.
struct CaptionWords {
    Q_DECLARE_TR_FUNCTIONS(CaptionWords)
};

// Marked for the translators here; CountryCaption looks each up by its English name.
[[maybe_unused]] constexpr const char* kCountryNames[] = {
    //: A country's name, under its flag over the battle
    QT_TRANSLATE_NOOP("Countries", "United States"),
    //: A country's name, under its flag over the battle
    QT_TRANSLATE_NOOP("Countries", "Britain"),
    //: A country's name, under its flag over the battle
    QT_TRANSLATE_NOOP("Countries", "France"),
    //: A country's name, under its flag over the battle
    QT_TRANSLATE_NOOP("Countries", "Japan"),
    //: A country's name, under its flag over the battle
    QT_TRANSLATE_NOOP("Countries", "Germany"),
    //: A country's name, under its flag over the battle
    QT_TRANSLATE_NOOP("Countries", "Iraq"),
    //: A country's name, under its flag over the battle
    QT_TRANSLATE_NOOP("Countries", "Cuba"),
    //: A country's name, under its flag over the battle
    QT_TRANSLATE_NOOP("Countries", "China"),
};
}  // namespace

QStringList CaptionLines(const QByteArray& bytes) {
    const QString text = lists::DecodeTextFile(bytes);
    if (text.isEmpty()) return {};

    QStringList lines = text.split(QLatin1Char('\n'));
    // A final line break ends the last line; it does not start another one.
    if (text.endsWith(QLatin1Char('\n'))) lines.removeLast();
    for (QString& line : lines)
        if (line.endsWith(QLatin1Char('\r'))) line.chop(1);
    return lines;
}

QString ReadRandomLineOrDefault(const QString& fileName, model::RandomSource& random,
                                const std::function<void(const QString&)>& report) {
    QFile file(toolkit::SystemPath(fileName));
    if (!file.exists()) {
        report(CaptionWords::tr("File not found: %1.  Using default.").arg(fileName));
        return {};
    }
    if (!file.open(QIODevice::ReadOnly)) {
        report(CaptionWords::tr("The text file %1 cannot be read (%2).  Using default.")
                   .arg(fileName, file.errorString()));
        return {};
    }
    const QStringList lines = CaptionLines(file.readAll());
    if (lines.isEmpty()) {
        report(CaptionWords::tr("The text file %1 is empty.  Using default.").arg(fileName));
        return {};
    }
    const QString line = lines[random.Random(static_cast<int>(lines.size()))];
    if (line.isEmpty()) {
        report(CaptionWords::tr("File %1 contained a blank line!  Using default.").arg(fileName));
        return {};
    }
    return line;
}

QString CaptionFileIn(const QString& fileName, const QString& language) {
    const QFileInfo name(fileName);
    const QString folder = fileName.left(fileName.size() - name.fileName().size());
    return folder + name.completeBaseName() + QLatin1Char('.') + language + QLatin1Char('.') + name.suffix();
}

QString CaptionFileFor(const QString& fileName, const QString& language) {
    if (language.isEmpty() || language == QLatin1String("en")) return fileName;
    const QStringList versions{CaptionFileIn(fileName, language), fileName};
    return toolkit::FirstFoundName(versions, toolkit::DataFolders(),
                                   [](const QString& path) { return QFileInfo::exists(path); })
        .value_or(fileName);
}

QString CountryCaption(const QString& englishName) {
    return QCoreApplication::translate("Countries", englishName.toUtf8().constData());
}

Country HomeCountry() { return {QStringLiteral("United States"), QStringLiteral("flags2\\Un.bmp")}; }

Country OpponentCountry(int draw) {
    static const std::array<const char*, 7> kNames{"Britain", "France", "Japan", "Germany", "Iraq", "Cuba", "China"};
    const QString name = QString::fromLatin1(kNames.at(static_cast<std::size_t>(draw)));
    return {name, QStringLiteral("flags2\\") + name.left(2) + QStringLiteral(".bmp")};
}

}  // namespace dialogs
