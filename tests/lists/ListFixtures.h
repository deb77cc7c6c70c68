#pragma once

// The lists the reader tests and the fuzzers' seeds share: exports as registration systems,
// form tools and office suites write them, with the structure that matters to a reader.

#include "Workbook.h"

#include <QByteArray>
#include <QStringEncoder>

namespace testing_support {

// A ticketing export: a header row, every value quoted, a comma inside a name, and a row left
// empty by a refund.
inline QByteArray TicketCsv() {
    return "\"Order #\",\"Order Date\",\"First Name\",\"Last Name\",\"Email\"\r\n"
           "\"10234501\",\"2026-11-02\",\"J\xC3\xBCrgen\",\"Wei\xC3\x9F\",\"p1@example.org\"\r\n"
           "\"10234502\",\"2026-11-02\",\"Ann\",\"O'Neil, Jr.\",\"ann@example.org\"\r\n"
           "\"10234503\",\"2026-11-03\",\"\",\"\",\"\"\r\n"
           "\"10234504\",\"2026-11-04\",\"Li \"\"Lily\"\"\",\"Wang\",\"lw@example.org\"\r\n";
}

/** Semicolons and Windows-1252, as a spreadsheet on a German system saves. */
inline QByteArray GermanCsv() {
    QStringEncoder encoder("windows-1252");
    return encoder.encode(
        QStringLiteral("Nr.;Vorname;Nachname;E-Mail\r\n1;Jürgen;Weiß;j@example.de\r\n"
                       "2;Ånja;Müller-Lüdenscheidt;a@example.de\r\n"));
}

/** An online form's responses as tab-separated values, a line break inside a quoted answer. */
inline QByteArray FormResponsesTsv() {
    return "Timestamp\tFull Name\tEmail address\n2026/11/02 10:15:00\tZo\xC3\xAB Marchetti\tz@example.org\n"
           "2026/11/02 10:16:12\t\"Bj\xC3\xB6rn\nTallqvist\"\tb@example.org\n";
}

// A survey tool's workbook: its first sheet is a summary, the guests are on the second, with
// shared strings (one in rich text, one with a Japanese reading guide), an inline string,
// dates and numbers beside the names, a gap in the cells and a row number skipped.
inline QByteArray SurveyXlsx() {
    const QByteArrayList shared{
        "<t>Summary</t>",
        "<t>First Name</t>",
        "<t>Last Name</t>",
        "<t>Registered</t>",
        "<r><t>Zo</t></r><r><rPr><b/></rPr><t xml:space=\"preserve\">\xC3\xAB</t></r>",
        "<t>Marchetti</t>",
        "<t>\xE7\x94\xB0\xE4\xB8\xAD</t><rPh sb=\"0\" eb=\"2\"><t>\xE3\x82\xBF\xE3\x83\x8A\xE3\x82\xAB</t></rPh>",
        "<t>Lars-Erik</t>",
        "<t>Tickets</t>",
    };
    const XlsxSheet summary{QStringLiteral("Summary"),
                            "<row r=\"1\"><c r=\"A1\" t=\"s\"><v>0</v></c><c r=\"B1\"><v>3</v></c></row>"};
    const XlsxSheet guests{
        QStringLiteral("Guests"),
        "<row r=\"1\"><c r=\"A1\" t=\"s\"><v>8</v></c><c r=\"B1\" t=\"s\"><v>1</v></c><c r=\"C1\" t=\"s\"><v>2</v></c>"
        "<c r=\"D1\" t=\"s\"><v>3</v></c></row>"
        "<row r=\"2\"><c r=\"A2\"><v>2</v></c><c r=\"B2\" t=\"s\"><v>4</v></c><c r=\"C2\" t=\"s\"><v>5</v></c>"
        "<c r=\"D2\" s=\"1\"><v>46328</v></c></row>"
        "<row r=\"4\"><c r=\"A4\"><v>1.5</v></c><c r=\"B4\" t=\"inlineStr\"><is><t>Yuki</t></is></c>"
        "<c r=\"C4\" t=\"s\"><v>6</v></c><c r=\"D4\" s=\"2\"><v>46329.5</v></c></row>"
        "<row r=\"5\"><c r=\"B5\" t=\"s\"><v>7</v></c><c r=\"D5\" t=\"b\"><v>1</v></c></row>"};
    return Zipped(XlsxParts({summary, guests}, shared));
}

// An office suite's spreadsheet: a million empty rows declared at the end, repeated columns,
// a cell of two paragraphs, a run of spaces, a note on a cell, a float beside the names.
inline QByteArray GuestsOdsTable() {
    return "<table:table table:name=\"G\xC3\xA4ste\"><table:table-column table:number-columns-repeated=\"3\"/>"
           "<table:table-row><table:table-cell office:value-type=\"string\"><text:p>Name</text:p></table:table-cell>"
           "<table:table-cell office:value-type=\"string\"><text:p>Betrag</text:p></table:table-cell></table:table-row>"
           "<table:table-row><table:table-cell office:value-type=\"string\"><text:p>Ann<text:s text:c=\"3\"/>Lee"
           "</text:p><office:annotation><text:p>paid late</text:p></office:annotation></table:table-cell>"
           "<table:table-cell office:value-type=\"float\" office:value=\"12.5\"><text:p>12,50</text:p>"
           "</table:table-cell></table:table-row>"
           "<table:table-row table:number-rows-repeated=\"2\"><table:table-cell table:number-columns-repeated=\"5\"/>"
           "</table:table-row>"
           "<table:table-row><table:table-cell "
           "office:value-type=\"string\"><text:p>Marie-Th\xC3\xA9r\xC3\xA8se</text:p>"
           "<text:p>Dubois</text:p></table:table-cell><table:table-cell table:number-columns-repeated=\"1020\"/>"
           "</table:table-row>"
           "<table:table-row table:number-rows-repeated=\"1048571\"><table:table-cell "
           "table:number-columns-repeated=\"1024\"/></table:table-row></table:table>";
}

inline QByteArray GuestsOds() { return Zipped(OdsParts(GuestsOdsTable())); }

}  // namespace testing_support
