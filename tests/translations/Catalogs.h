#pragma once

#include <QString>
#include <QStringList>

#include <vector>

namespace testing_support {

/** One text of a translators' catalog, as the catalog holds it. */
struct CatalogMessage {
    QString context;
    QString source;
    /** The text that tells two same sources apart, if any. */
    QString disambiguation;
    QString translatorComment;
    /** "unfinished", "vanished", "obsolete", or empty for a finished translation. */
    QString type;
    bool numerus = false;
    /** The translation; a text with a count has one form a plural form of its language. */
    QStringList forms;
};

/** A catalog: its language and every text in it. */
struct Catalog {
    QString file;
    QString language;
    std::vector<CatalogMessage> messages;
    /** The finished translation of a text, its first form; empty when it has none. */
    QString Translation(const QString& context, const QString& source) const;
};

/** Reads a catalog (darivo_de.ts); an unreadable one has no messages and says why in `error`. */
Catalog ReadCatalog(const QString& path, QString* error = nullptr);

/** The catalogs of a folder, darivo_*.ts, in the order of their names. */
std::vector<Catalog> ReadCatalogs(const QString& folder);

/** A caption with its access letter and any "(&F)" after it taken out, and a shortcut after a tab: as a message names
 * it. */
QString AsNamed(const QString& caption);

/** The access letter of a caption, lower case; empty when it has none. "&&" shows an ampersand, it marks nothing. */
QString AccessLetter(const QString& caption);

}  // namespace testing_support
