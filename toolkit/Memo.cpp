#include "toolkit/Memo.h"

#include <QPlainTextEdit>
#include <QScrollBar>
#include <QStringView>
#include <QTextDocument>
#include <QTextLayout>

#include <vector>

namespace toolkit {

namespace {
QPlainTextEdit* AsEditor(QWidget* widget) { return static_cast<QPlainTextEdit*>(widget); }
const QPlainTextEdit* AsEditor(const QWidget* widget) { return static_cast<const QPlainTextEdit*>(widget); }
}  // namespace

Memo::Memo(Form& owner) : Control(owner, std::make_unique<QPlainTextEdit>()) {
    QPlainTextEdit* editor = AsEditor(Widget());
    editor->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    editor->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    editor->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    QObject::connect(editor->document(), &QTextDocument::contentsChanged, editor, [this] { displayedValid_ = false; });
}

void Memo::SetText(const QString& text) { AsEditor(Widget())->setPlainText(text); }

QString Memo::Text() const {
    // toPlainText would make every no-break space a plain space, and a saved list would lose
    // them; the raw text keeps every character and ends each line with U+2029 instead.
    QString text = AsEditor(Widget())->document()->toRawText();
    text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    return text;
}

namespace {

// Laid out together, a few hundred lines share what a layout costs before its first letter (its
// font engines, its buffers), which is most of what a short name costs.
constexpr int kParagraphsPerLayout = 256;

/**
 * Whether `paragraph` opens or closes a bidirectional embedding or isolate, whose effect would
 * reach into the next paragraph if they were laid out together.
 */
bool HasBidiControls(QStringView paragraph) {
    for (const QChar c : paragraph) {
        const char16_t u = c.unicode();
        if ((u >= 0x202A && u <= 0x202E) || (u >= 0x2066 && u <= 0x2069)) return true;
    }
    return false;
}

/**
 * Breaks `paragraphs` (one or more paragraphs of one direction, each but the last ended by a
 * paragraph separator) into the lines the editor shows. Inside one layout a line
 * separator ends a line as surely as a block ends in the editor, and line breaking and shaping
 * never reach across it, so each paragraph breaks as it would on its own.
 */
void AppendLines(QString paragraphs, const QFont& font, const QTextOption& option, qreal width, QStringList& lines) {
    // Where a paragraph ends, unlike the separators a paragraph may hold itself.
    std::vector<bool> ends(paragraphs.size(), false);
    for (qsizetype i = 0; i < paragraphs.size(); ++i) {
        if (paragraphs[i] != QChar::ParagraphSeparator) continue;
        ends[i] = true;
        paragraphs[i] = QChar::LineSeparator;
    }
    QTextLayout layout(paragraphs, font);
    layout.setTextOption(option);
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        const qsizetype start = line.textStart();
        qsizetype length = line.textLength();
        // Spaces past the width hang at the end of a line, but a separator after them finds no
        // room and takes a line of its own that a block, which ends without one, never shows.
        const bool startsParagraph = start == 0 || ends[start - 1];
        if (length == 1 && ends[start] && !startsParagraph) continue;
        if (length > 0 && ends[start + length - 1]) --length;
        lines << paragraphs.mid(start, length);
    }
    layout.endLayout();
}

}  // namespace

QStringList Memo::DisplayedLines() const {
    const QPlainTextEdit* editor = AsEditor(Widget());
    const QTextDocument* document = editor->document();
    // The text area is the editor less its frame, its scroll bar and the document margins; the
    // viewport's own width is not kept up to date while the editor is hidden.
    const qreal width = editor->width() - 2 * editor->frameWidth() - editor->verticalScrollBar()->sizeHint().width() -
                        2 * document->documentMargin();
    QTextOption option = document->defaultTextOption();
    option.setWrapMode(editor->wordWrapMode());
    const LineBreaking breaking{width, editor->font(), option.wrapMode()};
    if (displayedValid_ && breaking == displayedFor_) return displayed_;

    // The editor's blocks, each ended by a paragraph separator but the last. An empty last block
    // (after a final line break, or an empty text) is where the next line would go, not a line,
    // and the loop never reaches it.
    const QString text = document->toRawText();
    const Qt::LayoutDirection direction = option.textDirection();
    QStringList lines;
    // The paragraphs laid out next, from groupStart to the end of the last of them, groupStop.
    qsizetype groupStart = 0;
    qsizetype groupStop = 0;
    int groupSize = 0;
    bool groupRightToLeft = false;
    const auto layOutGroup = [&] {
        if (groupSize == 0) return;
        groupSize = 0;
        // A layout of no text has no line; an empty block still shows one.
        if (groupStop == groupStart) {
            lines << QString();
            return;
        }
        // Unless the editor sets one for all, each block takes its direction from its own first
        // strong letter; a group shares it.
        option.setTextDirection(groupRightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
        AppendLines(text.mid(groupStart, groupStop - groupStart), breaking.font, option, width, lines);
    };
    for (qsizetype start = 0; start < text.size();) {
        qsizetype stop = text.indexOf(QChar::ParagraphSeparator, start);
        if (stop < 0) stop = text.size();
        const QStringView paragraph = QStringView(text).sliced(start, stop - start);
        const bool rightToLeft =
            direction == Qt::LayoutDirectionAuto ? paragraph.isRightToLeft() : direction == Qt::RightToLeft;
        const bool alone = HasBidiControls(paragraph);
        if (groupSize > 0 && (rightToLeft != groupRightToLeft || groupSize == kParagraphsPerLayout || alone))
            layOutGroup();
        if (groupSize == 0) groupStart = start;
        groupRightToLeft = rightToLeft;
        groupStop = stop;
        ++groupSize;
        if (alone) layOutGroup();
        start = stop + 1;
    }
    layOutGroup();

    displayed_ = lines;
    displayedFor_ = breaking;
    displayedValid_ = true;
    return lines;
}

}  // namespace toolkit
