/*
 * Reads Qt Linguist .ts catalogs into plain structs so tests can check translations without
 * loading them into Qt, and offers caption helpers that match how messages name menu commands and
 * buttons. ReadCatalogs lists darivo_*.ts files by name and hands each to ReadCatalog, which walks
 * the XML once. While walking, it tracks the current context name and builds one CatalogMessage at
 * a time. Catalog::Translation then looks texts up by context and source.
 */
#include "Catalogs.h"

#include "toolkit/TextLayouts.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QXmlStreamReader>

namespace testing_support {

// The first message with a matching context and source wins; an unfinished, vanished or obsolete
// one, or one without forms, is passed over.
QString Catalog::Translation(const QString& context, const QString& source) const {
    for (const CatalogMessage& message : messages)
        if (message.context == context && message.source == source && message.type.isEmpty() &&
            !message.forms.isEmpty())
            return message.forms.first();
    return {};
}

Catalog ReadCatalog(const QString& path, QString* error) {
    Catalog catalog;
    catalog.file = QFileInfo(path).fileName();
    QFile file(path);
    // An unopenable file still yields a Catalog carrying its file name, with no language and no
    // messages.
    if (!file.open(QIODevice::ReadOnly)) {
        if (error) *error = file.errorString();
        return catalog;
    }
    QXmlStreamReader xml(&file);
    QString context;
    CatalogMessage message;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            const auto name = xml.name();
            if (name == QLatin1String("TS")) {
                catalog.language = xml.attributes().value(QLatin1String("language")).toString();
            } else if (name == QLatin1String("context")) {
                // Cleared so that a context without a name element does not inherit the previous
                // context's name.
                context.clear();
            } else if (name == QLatin1String("name")) {
                context = xml.readElementText();
            } else if (name == QLatin1String("message")) {
                message = CatalogMessage{};
                message.context = context;
                message.numerus = xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
            } else if (name == QLatin1String("source")) {
                message.source = xml.readElementText();
            } else if (name == QLatin1String("comment")) {
                message.disambiguation = xml.readElementText();
            } else if (name == QLatin1String("translatorcomment")) {
                message.translatorComment = xml.readElementText();
            } else if (name == QLatin1String("translation")) {
                message.type = xml.attributes().value(QLatin1String("type")).toString();
                // A numerus translation's text is left unread, so the loop goes on to its
                // numerusform children, each adding one form.
                if (!message.numerus) message.forms << xml.readElementText();
            } else if (name == QLatin1String("numerusform")) {
                message.forms << xml.readElementText();
            }
        } else if (xml.isEndElement() && xml.name() == QLatin1String("message")) {
            catalog.messages.push_back(message);
        }
    }
    // Messages read before an XML error stay in the catalog.
    if (xml.hasError() && error) *error = xml.errorString();
    return catalog;
}

std::vector<Catalog> ReadCatalogs(const QString& folder) {
    std::vector<Catalog> catalogs;
    const QDir dir(folder);
    for (const QString& name : dir.entryList({QStringLiteral("darivo_*.ts")}, QDir::Files, QDir::Name))
        catalogs.push_back(ReadCatalog(dir.filePath(name)));
    return catalogs;
}

QString AsNamed(const QString& caption) {
    // Only the text before a tab counts: "&Full Screen\tF11" keeps "&Full Screen".
    QString named = caption.section(QLatin1Char('\t'), 0, 0);
    // "ファイル(&F)": the letter in brackets is the access key of a script without Latin letters.
    static const QRegularExpression bracketed(QStringLiteral("[(（]&[^)）][)）]"));
    named.remove(bracketed);
    return toolkit::WithoutAccessMarks(named).trimmed();
}

QString AccessLetter(const QString& caption) {
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != QLatin1Char('&')) continue;
        // "&&" is skipped as a pair: "Save && &Quit" gives "q". A lone "&" at the very end marks
        // nothing.
        if (caption[i + 1] == QLatin1Char('&')) {
            ++i;
            continue;
        }
        return caption.mid(i + 1, 1).toLower();
    }
    return {};
}

}  // namespace testing_support
