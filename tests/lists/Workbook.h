/*
 * Builds in-memory ZIP packages for the list readers' tests. XlsxParts and OdsParts return an
 * ordered list of part names and contents, and Zipped packs any such list into the bytes of a ZIP
 * file. Because that list is plain data, a test can add, change or remove parts before zipping, as
 * the hostile cases do. XlsxParts ties its sheets to the workbook through numbered relationship
 * ids and always writes a shared-strings table and the same three cell styles. OdsParts wraps the
 * given tables in a content part beside a mimetype and a manifest.
 */
#pragma once

// Workbooks for the tests, made as the office suites make them: an XLSX with its content types,
// relationships, shared strings and styles, an ODS with its manifest and content, both zipped.
// Only the parts a reader needs are written, each with the structure its writers give it.

#include <QBuffer>
#include <QByteArray>
#include <QString>
#include <QStringList>

#include <quazip.h>
#include <quazipfile.h>
#include <quazipnewinfo.h>

#include <utility>
#include <vector>

namespace testing_support {

using Parts = std::vector<std::pair<QString, QByteArray>>;

/** The parts zipped, deflated unless `stored`. */
inline QByteArray Zipped(const Parts& parts, bool stored = false) {
    // The ZIP is written through a QBuffer straight into bytes, and is complete only after
    // zip.close() has written its closing records.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    QuaZip zip(&buffer);
    zip.open(QuaZip::mdCreate);
    for (const auto& [name, content] : parts) {
        QuaZipFile file(&zip);
        // No password and no checksum are given; method 0 stores the content as it is, while
        // Z_DEFLATED compresses it.
        file.open(QIODevice::WriteOnly, QuaZipNewInfo(name), nullptr, 0, stored ? 0 : Z_DEFLATED);
        file.write(content);
        file.close();
    }
    zip.close();
    return bytes;
}

// HTML escaping covers the characters an XML attribute cannot hold as they are: a sheet named A&B
// is written A&amp;B.
inline QByteArray Escaped(const QString& text) { return text.toHtmlEscaped().toUtf8(); }

/** An XLSX sheet as its XML: `rows` of already written cells (`<c>` elements), each row given its number. */
struct XlsxSheet {
    // The sheet's name as the workbook lists it, escaped when written.
    QString name;
    QByteArray sheetData;  ///< the `<row>` elements
};

/**
 * An XLSX of `sheets` with `sharedStrings` (each an `<si>` body) and cell styles whose number
 * formats are `cellFormats` (style 0 first: 0 General, 14 a date, 164 the custom `customDate`).
 */
inline Parts XlsxParts(const std::vector<XlsxSheet>& sheets, const QByteArrayList& sharedStrings,
                       bool date1904 = false) {
    // Namespaces shared by the workbook, the sheets and the shared strings.
    const QByteArray main = "http://schemas.openxmlformats.org/spreadsheetml/2006/main";
    const QByteArray relNs = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";
    QByteArray types =
        "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
        "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
        "<Default Extension=\"rels\" ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
        "<Default Extension=\"xml\" ContentType=\"application/xml\"/>"
        "<Override PartName=\"/xl/workbook.xml\" "
        "ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml\"/>";
    // date1904 adds the flag that makes date serials count from 1904.
    QByteArray workbook = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n<workbook xmlns=\"" + main +
                          "\" xmlns:r=\"" + relNs + "\"><workbookPr" + (date1904 ? " date1904=\"1\"" : "") +
                          "/><bookViews><workbookView/></bookViews><sheets>";
    QByteArray rels =
        "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n<Relationships "
        "xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">";
    Parts parts;
    // Sheet i is numbered i + 1 everywhere: its sheetId, its relationship id rIdN and its part
    // sheetN.xml. The second sheet, for example, is rId2 at xl/worksheets/sheet2.xml.
    for (std::size_t i = 0; i < sheets.size(); ++i) {
        const QByteArray n = QByteArray::number(static_cast<int>(i) + 1);
        workbook += "<sheet name=\"" + Escaped(sheets[i].name) + "\" sheetId=\"" + n + "\" r:id=\"rId" + n + "\"/>";
        rels += "<Relationship Id=\"rId" + n +
                "\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet\" "
                "Target=\"worksheets/sheet" +
                n + ".xml\"/>";
        // Each sheet part gets its own content-type Override.
        types += "<Override PartName=\"/xl/worksheets/sheet" + n +
                 ".xml\" ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml\"/>";
        // The dimension is always A1, whatever cells the rows hold.
        parts.emplace_back(QStringLiteral("xl/worksheets/sheet%1.xml").arg(i + 1),
                           "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n<worksheet xmlns=\"" + main +
                               "\" xmlns:r=\"" + relNs + "\"><dimension ref=\"A1\"/><sheetData>" + sheets[i].sheetData +
                               "</sheetData><pageMargins/></worksheet>");
    }
    workbook += "</sheets><calcPr calcId=\"191029\"/></workbook>";
    // rIdS and rIdT cannot clash with the numbered sheet ids.
    rels +=
        "<Relationship Id=\"rIdS\" "
        "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/sharedStrings\" "
        "Target=\"sharedStrings.xml\"/>"
        "<Relationship Id=\"rIdT\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles\" "
        "Target=\"styles.xml\"/></Relationships>";
    types +=
        "<Override PartName=\"/xl/sharedStrings.xml\" "
        "ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.sharedStrings+xml\"/></Types>";
    // count and uniqueCount are both the number of items, since each item is listed once.
    QByteArray shared = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n<sst xmlns=\"" + main +
                        "\" count=\"" + QByteArray::number(sharedStrings.size()) + "\" uniqueCount=\"" +
                        QByteArray::number(sharedStrings.size()) + "\">";
    // Each item goes inside <si> as given, so rich-text runs and reading guides pass through
    // unchanged.
    for (const QByteArray& item : sharedStrings) shared += "<si>" + item + "</si>";
    shared += "</sst>";
    // Three cell styles by index: 0 is general, 1 the built-in format 14, 2 the custom format 164;
    // a cell's s attribute picks one.
    const QByteArray styles = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n<styleSheet xmlns=\"" +
                              main +
                              "\"><numFmts count=\"1\"><numFmt numFmtId=\"164\" formatCode=\"dd/mm/yyyy;@\"/>"
                              "</numFmts><cellXfs count=\"3\"><xf numFmtId=\"0\"/><xf numFmtId=\"14\" "
                              "applyNumberFormat=\"1\"/><xf numFmtId=\"164\" applyNumberFormat=\"1\"/></cellXfs>"
                              "</styleSheet>";
    // The package parts go in front of the sheets in this fixed order, so parts.back() is always
    // the last sheet.
    parts.insert(parts.begin(),
                 {{QStringLiteral("[Content_Types].xml"), types},
                  {QStringLiteral("_rels/.rels"),
                   "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n<Relationships "
                   "xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\"><Relationship Id=\"rId1\" "
                   "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument\" "
                   "Target=\"xl/workbook.xml\"/></Relationships>"},
                  {QStringLiteral("xl/workbook.xml"), workbook},
                  {QStringLiteral("xl/_rels/workbook.xml.rels"), rels},
                  {QStringLiteral("xl/sharedStrings.xml"), shared},
                  {QStringLiteral("xl/styles.xml"), styles}});
    return parts;
}

/** An ODS whose content's spreadsheet body is `tables` (the `<table:table>` elements). */
inline Parts OdsParts(const QByteArray& tables, bool encrypted = false) {
    // The tables sit inside office:body and office:spreadsheet, with the three namespaces they use
    // declared on the root.
    const QByteArray content =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<office:document-content "
        "xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\" "
        "xmlns:table=\"urn:oasis:names:tc:opendocument:xmlns:table:1.0\" "
        "xmlns:text=\"urn:oasis:names:tc:opendocument:xmlns:text:1.0\" office:version=\"1.3\">"
        "<office:body><office:spreadsheet>" +
        tables + "</office:spreadsheet></office:body></office:document-content>";
    // encrypted only adds encryption data to the manifest's content.xml entry; the content itself
    // is still written as plain XML.
    const QByteArray manifest =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<manifest:manifest "
        "xmlns:manifest=\"urn:oasis:names:tc:opendocument:xmlns:manifest:1.0\" manifest:version=\"1.3\">"
        "<manifest:file-entry manifest:full-path=\"/\" "
        "manifest:media-type=\"application/vnd.oasis.opendocument.spreadsheet\"/>"
        "<manifest:file-entry manifest:full-path=\"content.xml\" manifest:media-type=\"text/xml\">" +
        QByteArray(encrypted ? "<manifest:encryption-data manifest:checksum-type=\"SHA1/1K\"/>" : "") +
        "</manifest:file-entry></manifest:manifest>";
    // The mimetype part comes first and names the spreadsheet media type, followed by the content
    // and the manifest.
    return {{QStringLiteral("mimetype"), "application/vnd.oasis.opendocument.spreadsheet"},
            {QStringLiteral("content.xml"), content},
            {QStringLiteral("META-INF/manifest.xml"), manifest}};
}

}  // namespace testing_support
