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

/** A side's country and the letters that name its flag's file. */
struct Country {
    QString name;
    QString flagFile;  // "flags2\Br.bmp"
};

/** The left side's country, always the same. */
Country HomeCountry();

/** The opponent's country, one of seven, by a draw of 0..6. */
Country OpponentCountry(int draw);

}  // namespace dialogs
