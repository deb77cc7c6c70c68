// A file of separated values (CSV, TSV) as an import reads it: decoded as a text file is, its
// separator found, its rows read, its names taken by the guess; or refused with a message.

#include "FuzzCheck.h"
#include "ListChecks.h"
#include "lists/NameFile.h"
#include "lists/SeparatedValues.h"
#include "toolkit/FileError.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const QString text = lists::DecodeNameFile(bytes);
    for (const lists::Separator separator :
         {lists::GuessSeparator(text), lists::Separator::Comma, lists::Separator::Semicolon, lists::Separator::Tab}) {
        try {
            fuzzing::CheckSheetGivesNames(lists::ReadSeparatedValues(text, separator, QStringLiteral("list.csv")));
        } catch (const toolkit::FileError& error) {
            fuzzing::Require(error.Message().contains(QStringLiteral("list.csv")), "a refusal names the file");
        }
    }
    lists::StartsWithHeaderRow(text);
    return 0;
}
