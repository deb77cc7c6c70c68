// An office workbook (XLSX, or ODS when built with DARIVO_FUZZ_ODS) as an import reads it. The
// first byte chooses what the rest is: the whole archive, or the XML of one part that the target
// packs into an otherwise sound workbook, so that the fuzzer reaches the XML readers past the
// archive's checksums.

#include "FuzzCheck.h"
#include "ListChecks.h"
#include "Workbook.h"
#include "lists/Workbooks.h"
#include "toolkit/FileError.h"

#include <QtGlobal>

#include <cstddef>
#include <cstdint>

namespace {

QByteArray Archive(char mode, const QByteArray& rest) {
#ifdef DARIVO_FUZZ_ODS
    if (mode % 2 == 1) return testing_support::Zipped(testing_support::OdsParts(rest), true);
#else
    switch (mode % 3) {
        case 1:
            return testing_support::Zipped(
                testing_support::XlsxParts({{QStringLiteral("S"), rest}}, {"<t>Ann</t>", "<t>First Name</t>"}), true);
        case 2:
            return testing_support::Zipped(
                testing_support::XlsxParts(
                    {{QStringLiteral("S"), "<row r=\"1\"><c r=\"A1\" t=\"s\"><v>0</v></c></row>"}}, {rest}),
                true);
        default:
            break;
    }
#endif
    return rest;
}

}  // namespace

// QuaZip tells of every seek past the end of a broken archive; a million of them are no news.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const QByteArray rest(reinterpret_cast<const char*>(data) + 1, static_cast<qsizetype>(size) - 1);
    const QByteArray archive = Archive(static_cast<char>(data[0]), rest);
    try {
#ifdef DARIVO_FUZZ_ODS
        const lists::Workbook book = lists::ReadOds(archive, QStringLiteral("list.ods"));
#else
        const lists::Workbook book = lists::ReadXlsx(archive, QStringLiteral("list.xlsx"));
#endif
        for (const lists::Sheet& sheet : book.sheets) fuzzing::CheckSheetGivesNames(sheet);
    } catch (const toolkit::FileError& error) {
        fuzzing::Require(error.Message().contains(QStringLiteral("list.")), "a refusal names the file");
    }
    return 0;
}
