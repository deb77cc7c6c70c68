#include "dialogs/Captions.h"

#include "lists/NameFile.h"
#include "toolkit/FileError.h"

#include <QFile>

#include <array>

namespace dialogs {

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
        report(QStringLiteral("File not found: ") + fileName + QStringLiteral(".  Using default."));
        return {};
    }
    if (!file.open(QIODevice::ReadOnly)) {
        report(QStringLiteral("The text file ") + fileName + QStringLiteral(" cannot be read (") + file.errorString() +
               QStringLiteral(").  Using default."));
        return {};
    }
    const QStringList lines = CaptionLines(file.readAll());
    if (lines.isEmpty()) {
        report(QStringLiteral("The text file ") + fileName + QStringLiteral(" is empty.  Using default."));
        return {};
    }
    const QString line = lines[random.Random(static_cast<int>(lines.size()))];
    if (line.isEmpty()) {
        report(QStringLiteral("File ") + fileName + QStringLiteral(" contained a blank line!  Using default."));
        return {};
    }
    return line;
}

Country HomeCountry() { return {QStringLiteral("United States"), QStringLiteral("flags2\\Un.bmp")}; }

Country OpponentCountry(int draw) {
    static const std::array<const char*, 7> kNames{"Britain", "France", "Japan", "Germany", "Iraq", "Cuba", "China"};
    const QString name = QString::fromLatin1(kNames.at(static_cast<std::size_t>(draw)));
    return {name, QStringLiteral("flags2\\") + name.left(2) + QStringLiteral(".bmp")};
}

}  // namespace dialogs
