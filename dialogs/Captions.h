#pragma once

#include "model/RandomSource.h"

#include <QString>
#include <QStringList>

#include <functional>

namespace dialogs {

/**
 * The lines of a small caption file: a line ends at a line feed, with or without a carriage
 * return before it, and an empty line before the end of the file counts. The characters are
 * read as DecodeTextFile reads them (UTF-16 or UTF-32 by their mark, UTF-8, else Windows-1252).
 */
QStringList CaptionLines(const QByteArray& bytes);

/**
 * One line of `fileName` (found where toolkit::SystemPath finds it) chosen at random, or an empty text
 * when the caller is to use its default; then `report` has been told why, in the words the
 * operator sees. A line of spaces is a line like any other.
 */
QString ReadRandomLineOrDefault(const QString& fileName, model::RandomSource& random,
                                const std::function<void(const QString&)>& report);

/**
 * The caption file a battle reads for `fileName` ("captions.txt") in `language` ("de"): folder by
 * folder as the program looks for its files, in each the language's own ("captions.de.txt") before
 * the English one, so an operator's own captions.txt in the current folder still wins over an
 * installed captions.de.txt. `fileName` itself when no folder has either, or for English.
 */
QString CaptionFileFor(const QString& fileName, const QString& language);

/** The caption files of `fileName` in other languages, as CaptionFileFor names them: "captions.de.txt" for "de". */
QString CaptionFileIn(const QString& fileName, const QString& language);

/** A side's country and the letters that name its flag's file. */
struct Country {
    QString name;      // in English, which chose the flag: "Britain"
    QString flagFile;  // "flags2\Br.bmp"
};

/** The words under a country's flag, from its English name, in the program's language. */
QString CountryCaption(const QString& englishName);

/** The left side's country, always the same. */
Country HomeCountry();

/** The opponent's country, one of seven, by a draw of 0..6. */
Country OpponentCountry(int draw);

}  // namespace dialogs
