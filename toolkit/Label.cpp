#include "toolkit/Label.h"

#include "toolkit/Application.h"
#include "toolkit/Caches.h"
#include "toolkit/Form.h"
#include "toolkit/TextLayouts.h"

#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QRawFont>
#include <QStyle>
#include <QStyleOption>

#include <algorithm>
#include <cmath>

namespace toolkit {

namespace {
QLabel* AsLabel(QWidget* widget) { return static_cast<QLabel*>(widget); }

/**
 * A label that lays its text out and draws it once, then shows the drawing again until the text
 * or its look changes: the names over the battle are painted again at every frame of what moves
 * beneath them (the flags, the falling plane), and laying out the same text each time was most of
 * what painting a frame cost.
 */
class TextOnce final : public QLabel {
public:
    TextOnce() = default;

protected:
    void paintEvent(QPaintEvent* event) override {
        const qreal ratio = devicePixelRatioF();
        const Drawn now{text(), size(), ratio, alignment(), wordWrap()};
        if (!(drawnFor_ == now)) {
            drawing_ = QImage();
            drawnFor_ = now;
            keepable_ = InItsOwnFace();
        }
        // Faces that stand in for the label's own (a Chinese or Arabic name) come out a shade
        // lighter drawn apart than drawn onto the window; those names are laid out each time.
        if (!keepable_) {
            QLabel::paintEvent(event);
            return;
        }
        if (drawing_.isNull()) {
            drawing_ = QImage((QSizeF(size()) * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
            drawing_.setDevicePixelRatio(ratio);
            drawing_.fill(Qt::transparent);
            QPainter painter(&drawing_);
            painter.setFont(font());
            painter.setLayoutDirection(layoutDirection());
            DrawText(painter);
        }
        QPainter(this).drawImage(QPointF(0, 0), drawing_);
    }

    void changeEvent(QEvent* event) override {
        // Font, colour, enabled state and style change the drawing whatever the text.
        drawing_ = QImage();
        drawnFor_ = Drawn();
        QLabel::changeEvent(event);
    }

private:
    bool InItsOwnFace() const {
        const QRawFont face = QRawFont::fromFont(font());
        if (!face.isValid()) return false;
        const QString shown = text();
        for (const char32_t c : shown.toUcs4()) {
            if (c != U'\n' && !face.supportsCharacter(c)) return false;
        }
        return true;
    }

    /** The text as a label of plain text with no frame, margin or indent draws it. */
    void DrawText(QPainter& painter) const {
        const Qt::LayoutDirection direction = text().isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight;
        int flags = QStyle::visualAlignment(direction, alignment());
        if (wordWrap()) flags |= Qt::TextWordWrap;
        flags |= direction == Qt::LeftToRight ? Qt::TextForceLeftToRight : Qt::TextForceRightToLeft;
        QStyleOption option;
        option.initFrom(this);
        style()->drawItemText(&painter, contentsRect(), flags, option.palette, isEnabled(), text(), foregroundRole());
    }

    struct Drawn {
        QString text;
        QSize size;
        qreal ratio = 1;
        Qt::Alignment alignment;
        bool wordWrap = false;
        bool operator==(const Drawn&) const = default;
    };
    QImage drawing_;  // none until drawn for the text and look in drawnFor_
    Drawn drawnFor_;
    bool keepable_ = false;
};

bool SameShape(const Font& a, const Font& b) {
    return a.name == b.name && a.pixelSize == b.pixelSize && a.bold == b.bold && a.italic == b.italic;
}

bool Same(const Font& a, const Font& b) { return SameShape(a, b) && a.color == b.color; }

Font AtSize(Font font, int pixelSize) {
    font.pixelSize = pixelSize;
    return font;
}

bool Inside(const QSize& size, const TextFit& fit) {
    return size.width() <= fit.maxWidth && size.height() <= fit.maxHeight;
}
}  // namespace

Label::Label(Form& owner)
    : Control(owner, std::make_unique<TextOnce>()), form_(owner), layouts_(owner.App().GetCaches().layouts) {
    AsLabel(Widget())->setTextFormat(Qt::PlainText);
    placed_ = BoundsRect();
    SetAlignment(Alignment::Left);
}

void Label::SetCaption(const QString& caption) {
    caption_ = caption;
    FitText();
}

void Label::SetAlignment(Alignment alignment) {
    alignment_ = alignment;
    // No text direction is forced: a name in Arabic or Hebrew reads from the right.
    Qt::Alignment flags = Qt::AlignTop;
    flags |= alignment == Alignment::Center  ? Qt::AlignHCenter
             : alignment == Alignment::Right ? Qt::AlignRight
                                             : Qt::AlignLeft;
    AsLabel(Widget())->setAlignment(flags);
    FitText();
}

void Label::SetWordWrap(bool wordWrap) {
    wordWrap_ = wordWrap;
    FitText();
}

void Label::SetAutoSize(bool autoSize) {
    autoSize_ = autoSize;
    FitText();
}

void Label::SetTextFit(const TextFit& fit) {
    fit_ = fit;
    FitText();
}

Font Label::DesignFont() const { return designFont_ ? *designFont_ : form_.GetFont(); }

void Label::SetFont(const Font& font) {
    const bool colourOnly = designFont_ && SameShape(font, *designFont_);
    designFont_ = font;
    if (colourOnly && shownFont_ && fit_.maxWidth > 0) {
        // A flashing name changes only its colour: it keeps the size it was fitted at.
        shownFont_->color = font.color;
        Control::SetFont(*shownFont_);
        return;
    }
    shownFont_ = font;
    Control::SetFont(font);
    FitText();
}

void Label::SetBounds(int left, int top, int width, int height) {
    placed_ = QRect(left, top, width, height);
    Control::SetBounds(left, top, width, height);
    FitText();
}

void Label::SetWidth(int width) { SetBounds(placed_.left(), placed_.top(), width, placed_.height()); }

void Label::FitText() {
    const QString text = WithoutAccessMarks(caption_);
    if (fit_.maxWidth > 0) {
        FitToSpace();
        return;
    }
    if (!autoSize_) {
        AsLabel(Widget())->setWordWrap(wordWrap_);
        AsLabel(Widget())->setText(text);
        Control::SetBounds(placed_.left(), placed_.top(), placed_.width(), placed_.height());
        return;
    }
    const Font font = DesignFont();
    if (text.isEmpty()) {
        // Sized once it has a text: measuring nothing would load its face for nothing.
        Place(text, font, QSize(wordWrap_ ? placed_.width() : 1, placed_.height()), wordWrap_);
        return;
    }
    if (wordWrap_) {
        // Lines break between words only; a word wider than the label widens it rather than
        // being cut, as a long surname under a player's gauge would be.
        int width = placed_.width();
        for (const QString& word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts))
            width = std::max(width, layouts_.Measure(word, font).size.width());
        const TextBlock lines = layouts_.Broken(text, font, width, QTextOption::WordWrap);
        Place(lines.text, font, QSize(width, lines.size.height()), true);
        return;
    }
    const TextBlock line = layouts_.Measure(text, font);
    Place(line.text, font, line.size, false);
}

void Label::FitToSpace() {
    const QString text = WithoutAccessMarks(caption_);
    const Font design = DesignFont();
    const int largest = std::max(design.pixelSize, fit_.maxPixelSize);
    if (text.isEmpty()) {
        // Nothing to fit: a name's place waits for its name without measuring a face (loading a
        // face is most of what making the main window would cost).
        Place(text, AtSize(design, largest), QSize(1, placed_.height()), true);
        return;
    }
    const int smallest = std::clamp(fit_.minPixelSize, 1, design.pixelSize);
    for (int pixels = largest; pixels >= smallest; --pixels) {
        const Font font = AtSize(design, pixels);
        const TextBlock oneLine = layouts_.Measure(text, font);
        if (Inside(oneLine.size, fit_)) {
            Place(oneLine.text, font, oneLine.size, true);
            return;
        }
        const std::optional<TextBlock> atSpaces = layouts_.BrokenAtSpaces(text, font, fit_.maxWidth);
        if (atSpaces && Inside(atSpaces->size, fit_)) {
            Place(atSpaces->text, font, atSpaces->size, true);
            return;
        }
        // Then where the script allows a break: after a hyphen, between Chinese characters.
        const TextBlock lines = layouts_.Broken(text, font, fit_.maxWidth, QTextOption::WordWrap);
        if (Inside(lines.size, fit_)) {
            Place(lines.text, font, lines.size, true);
            return;
        }
    }
    // Too long for its space even at the smallest size: it takes the lines it needs, broken
    // inside a word if one is wider than the space, rather than being cut.
    const Font font = AtSize(design, smallest);
    TextBlock lines = layouts_.Broken(text, font, fit_.maxWidth, QTextOption::WrapAtWordBoundaryOrAnywhere);
    // Measured whole, the lines can come out a pixel wider than each was broken at.
    for (int width = fit_.maxWidth - 1; lines.size.width() > fit_.maxWidth && width > 0; --width)
        lines = layouts_.Broken(text, font, width, QTextOption::WrapAtWordBoundaryOrAnywhere);
    Place(lines.text, font, lines.size, true);
}

void Label::Place(const QString& text, const Font& font, const QSize& size, bool keepInside) {
    // A label given no font of its own keeps following its form's, until fitting resizes it.
    if (shownFont_ ? !Same(*shownFont_, font) : !Same(font, DesignFont())) {
        shownFont_ = font;
        Control::SetFont(font);
    }
    QLabel* label = AsLabel(Widget());
    label->setWordWrap(false);
    label->setText(text);

    const int spare = placed_.width() - size.width();
    int left = alignment_ == Alignment::Center  ? placed_.left() + spare / 2
               : alignment_ == Alignment::Right ? placed_.left() + spare
                                                : placed_.left();
    int top = placed_.top();
    // Widened by a long word, or fitted to a space near the form's edge, it stays inside the form.
    if (keepInside) {
        const int formWidth = form_.ClientWidth();
        const int formHeight = form_.ClientHeight();
        if (formWidth > 0) left = std::max(std::min(left, formWidth - size.width()), 0);
        if (formHeight > 0 && fit_.maxWidth > 0) top = std::max(std::min(top, formHeight - size.height()), 0);
    }
    Control::SetBounds(left, top, size.width(), size.height());
}

}  // namespace toolkit
