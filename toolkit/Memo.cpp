#include "toolkit/Memo.h"

#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>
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

QString Memo::Text() const {
    // toPlainText would make every no-break space a plain space, and a saved list would lose
    // them; the raw text keeps every character and ends each line with U+2029 instead.
    QString text = AsEditor(Widget())->document()->toRawText();
    text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    return text;
}

QStringList Memo::DisplayedLines() const {
    const QPlainTextEdit* editor = AsEditor(Widget());
    const QTextDocument* document = editor->document();
    // The text area is the editor less its frame, its scroll bar and the document margins; the
    // viewport's own width is not kept up to date while the editor is hidden.
    const qreal width = editor->width() - 2 * editor->frameWidth() -
                        editor->verticalScrollBar()->sizeHint().width() - 2 * document->documentMargin();
    QTextOption option = document->defaultTextOption();
    option.setWrapMode(editor->wordWrapMode());
    QStringList lines;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        const QString text = block.text();
        if (text.isEmpty() && !block.next().isValid()) break;
        QTextLayout layout(text, editor->font());
        layout.setTextOption(option);
        layout.beginLayout();
        bool any = false;
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(width);
            lines << text.mid(line.textStart(), line.textLength());
            any = true;
        }
        layout.endLayout();
        if (!any) lines << QString();
    }
    return lines;
}

}  // namespace toolkit
