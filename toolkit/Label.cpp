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
    placed_ = Widget()->geometry();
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
    FitText();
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

void Label::SetBounds(int left, int top, int width, int height) {
    placed_ = QRect(left, top, width, height);
    Control::SetBounds(left, top, width, height);
    FitText();
}

void Label::SetWidth(int width) {
    SetBounds(placed_.left(), placed_.top(), width, placed_.height());
}

void Label::FitText() {
    if (!autoSize_) {
        Control::SetBounds(placed_.left(), placed_.top(), placed_.width(), placed_.height());
        return;
    }
    QLabel* label = AsLabel(Widget());
    const auto anchoredLeft = [this](int width) {
        const int spare = placed_.width() - width;
        return alignment_ == Alignment::Center  ? placed_.left() + spare / 2
               : alignment_ == Alignment::Right ? placed_.left() + spare
                                                : placed_.left();
    };
    if (wordWrap_) {
        // Lines break between words only; a word wider than the label widens it rather than
        // being cut, as a long surname under a player's gauge would be.
        int width = placed_.width();
        for (const QString& word : label->text().split(QLatin1Char(' '), Qt::SkipEmptyParts))
            width = std::max(width, label->fontMetrics().horizontalAdvance(word) + 2);
        const int height = std::max(label->heightForWidth(width), label->fontMetrics().height());
        // Widened by a long word, it still stays inside the window.
        int left = anchoredLeft(width);
        if (const QWidget* parent = label->parentWidget()) left = std::min(left, parent->width() - width);
        Control::SetBounds(std::max(left, 0), placed_.top(), width, height);
        return;
    }
    const QSize hint = label->sizeHint();
    Control::SetBounds(anchoredLeft(hint.width()), placed_.top(), hint.width(), hint.height());
}

}  // namespace toolkit
