// A name file as the operator opens it: decoded, laid out in the editor and counted as
// displayed, and, when it has the five lines a draw needs, drawn from.

#include "FuzzCheck.h"
#include "ToolkitHarness.h"
#include "evening/PlayerDraw.h"
#include "lists/NameFile.h"
#include "model/SeededRandom.h"
#include "toolkit/Form.h"
#include "toolkit/Memo.h"

#include <QApplication>

#include <cstddef>
#include <cstdint>

namespace {

using fuzzing::Require;

/** The editor as the main window has it: same width, same font. */
struct Editor {
    Editor() : form(harness.app), memo(form) {
        form.SetClientSize(640, 445);
        memo.SetBounds(168, 8, 313, 329);
    }
    testing_support::ToolkitHarness harness;
    toolkit::Form form;
    toolkit::Memo memo;
};

/** Qt and the editor, made once for all the inputs and taken down at exit, in that order. */
Editor& TheEditor() {
    static int argc = 1;
    static char name[] = "fuzz_name_file";
    static char* argv[] = {name, nullptr};
    static const bool platformChosen = [] {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        return true;
    }();
    (void)platformChosen;
    static QApplication app(argc, argv);
    static Editor editor;
    return editor;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const QString text = lists::DecodeNameFile(bytes);
    Require(!text.contains(QLatin1Char('\r')), "every line end becomes a line break");
    // What is saved opens as it was (a leading zero-width no-break space would be read back as
    // the byte-order mark the save writes in front of it).
    if (!text.startsWith(QChar(0xFEFF)))
        Require(lists::DecodeNameFile(lists::EncodeNameFile(text)) == text, "a saved list opens unchanged");

    Editor& editor = TheEditor();
    editor.memo.SetText(text);
    const QStringList lines = editor.memo.DisplayedLines();
    Require(lines.size() <= text.size() + 1, "no more displayed lines than characters");
    for (const QString& line : lines) Require(!line.contains(QLatin1Char('\n')), "a displayed line has no break");
    model::SeededRandom random(static_cast<std::uint32_t>(size));
    // The draw by names: one chance for each name, however it is shown.
    const QStringList names = evening::NamesOf(text);
    for (const QString& name : names)
        Require(name == name.trimmed() && !name.isEmpty(), "a name is trimmed, never blank");
    const evening::DrawOutcome byNames = evening::PickFromNames(names, random);
    Require(byNames.error.isEmpty() == (names.size() >= 5), "five names are always enough, fewer never");
    Require(byNames.names.size() == (names.size() >= 5 ? 5 : 0), "all five or none");
    for (const QString& name : byNames.names) {
        Require(names.contains(name), "a drawn name is a name of the list");
        Require(byNames.names.count(name) <= names.count(name), "no name is drawn more often than it is listed");
    }

    if (lines.size() < 5) return 0;
    const evening::DrawOutcome draw = evening::PickFromLines(lines, random);
    if (draw.error.isEmpty()) {
        Require(draw.names.size() == 5, "a draw that succeeds names five players");
    } else {
        Require(draw.names.size() < 5, "a draw that fails stops before the fifth name");
    }
    for (const QString& name : draw.names) {
        Require(!name.isEmpty(), "a drawn name is not blank");
        Require(lines.contains(name), "a drawn name is a line of the list");
    }
    return 0;
}
