#include "toolkit/Memo.h"

#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextLayout>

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
}

void Memo::SetText(const QString& text) { AsEditor(Widget())->setPlainText(text); }

QString Memo::Text() const { return AsEditor(Widget())->toPlainText(); }

int Memo::DisplayedLineCount() const {
    const QPlainTextEdit* editor = AsEditor(Widget());
    const QTextDocument* document = editor->document();
    // The text area is the editor less its frame, its scroll bar and the document margins; the
    // viewport's own width is not kept up to date while the editor is hidden.
    const qreal width = editor->width() - 2 * editor->frameWidth() -
                        editor->verticalScrollBar()->sizeHint().width() - 2 * document->documentMargin();
    QTextOption option = document->defaultTextOption();
    option.setWrapMode(editor->wordWrapMode());
    int lines = 0;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        QTextLayout layout(block.text(), editor->font());
        layout.setTextOption(option);
        layout.beginLayout();
        int blockLines = 0;
        while (true) {
            QTextLine line = layout.createLine();
            if (!line.isValid()) break;
            line.setLineWidth(width);
            ++blockLines;
        }
        layout.endLayout();
        lines += std::max(blockLines, 1);
    }
    return lines;
}

}  // namespace toolkit
