#include "toolkit/Label.h"

#include <QLabel>

namespace toolkit {

namespace {
QString WithoutAccessMarks(const QString& caption) {
    QString shown;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] != QLatin1Char('&')) {
            shown += caption[i];
        } else if (i + 1 < caption.size() && caption[i + 1] == QLatin1Char('&')) {
            shown += QLatin1Char('&');
            ++i;
        }
    }
    return shown;
}

QLabel* AsLabel(QWidget* widget) { return static_cast<QLabel*>(widget); }
}  // namespace

Label::Label(Form& owner) : Control(owner, std::make_unique<QLabel>()) {
    AsLabel(Widget())->setTextFormat(Qt::PlainText);
    SetAlignment(Alignment::Left);
}

void Label::SetCaption(const QString& caption) {
    caption_ = caption;
    AsLabel(Widget())->setText(WithoutAccessMarks(caption));
    FitText();
}

void Label::SetAlignment(Alignment alignment) {
    alignment_ = alignment;
    Qt::Alignment flags = Qt::AlignTop;
    flags |= alignment == Alignment::Center ? Qt::AlignHCenter
             : alignment == Alignment::Right ? Qt::AlignRight
                                             : Qt::AlignLeft;
    AsLabel(Widget())->setAlignment(flags);
}

void Label::SetWordWrap(bool wordWrap) {
    wordWrap_ = wordWrap;
    AsLabel(Widget())->setWordWrap(wordWrap);
    FitText();
}

void Label::SetAutoSize(bool autoSize) {
    autoSize_ = autoSize;
    FitText();
}

void Label::SetFont(const Font& font) {
    Control::SetFont(font);
    FitText();
}

void Label::SetWidth(int width) {
    Control::SetWidth(width);
    FitText();
}

void Label::FitText() {
    if (!autoSize_) return;
    QLabel* label = AsLabel(Widget());
    if (wordWrap_) {
        Control::SetHeight(std::max(label->heightForWidth(Width()), label->fontMetrics().height()));
    } else {
        const QSize hint = label->sizeHint();
        label->resize(hint);
    }
}

}  // namespace toolkit
