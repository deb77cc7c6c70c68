/*
 * Helpers size item views' text and columns to the design. The delegate fits each cell's text,
 * first by shrinking the font and then by eliding. SizeColumns gives fixed columns their scaled
 * design width, but never less than HeadingWidth, which measures the heading through
 * HeadingOption. The scroll bar widens its hint by the form's view scale.
 */
#include "toolkit/ItemViewParts.h"

#include "toolkit/Form.h"

#include <QFontMetrics>
#include <QStyle>
#include <QStyleOptionHeader>

#include <cmath>

namespace toolkit {

void ElidingDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const {
    // The base call fills in the model's text and font first; the lines below then replace them
    // with the fitted ones.
    QStyledItemDelegate::initStyleOption(option, index);
    const QStyle* style = option->widget ? option->widget->style() : nullptr;
    if (!style || option->rect.width() <= 0) return;
    const int width = option->rect.width() - 2 * CellMargin(style, option, option->widget);
    auto [text, font] =
        FitCellText(option->text, option->font, width, minPixels_ ? minPixels_() : 0, option->textElideMode);
    option->text = text;
    option->font = font;
    // The metrics are reset to match the shrunk font, so later measuring uses it.
    option->fontMetrics = QFontMetrics(font);
}

namespace {
QStyleOptionHeader HeadingOption(const QHeaderView& header, int section, int width) {
    QStyleOptionHeader option;
    option.initFrom(&header);
    option.section = section;
    option.orientation = header.orientation();
    option.text = header.model() ? header.model()->headerData(section, header.orientation()).toString() : QString();
    option.textAlignment = header.defaultAlignment();
    // A header not yet laid out has height 0, so the size hint gives the height instead.
    option.rect = QRect(0, 0, width, header.height() > 0 ? header.height() : header.sizeHint().height());
    return option;
}
}  // namespace

QRect HeadingLabelRect(const QHeaderView& header, int section) {
    QStyleOptionHeader option = HeadingOption(header, section, header.sectionSize(section));
    return header.style()->subElementRect(QStyle::SE_HeaderLabel, &option, &header);
}

int HeadingWidth(const QHeaderView& header, int section) {
    // What the style leaves around the label, read off a section of a known width.
    constexpr int kProbe = 1000;
    QStyleOptionHeader option = HeadingOption(header, section, kProbe);
    const QRect label = header.style()->subElementRect(QStyle::SE_HeaderLabel, &option, &header);
    // For example, if the label rectangle is 980 wide inside the 1000 probe, the style leaves 20
    // around it. A 57-pixel heading then needs 57 + 20 + 1 = 78.
    return QFontMetrics(header.font()).horizontalAdvance(option.text) + (kProbe - label.width()) + 1;
}

void SizeColumns(QHeaderView& header, const std::vector<int>& widths, double scale) {
    for (int column = 0; column < static_cast<int>(widths.size()); ++column) {
        const int width = widths[static_cast<std::size_t>(column)];
        // A width of 0 marks the column that stretches to take the room left.
        if (width == 0) {
            header.setSectionResizeMode(column, QHeaderView::Stretch);
            continue;
        }
        // Fixed, not dragged wider by the operator: the widths are the design's, at any scale.
        header.setSectionResizeMode(column, QHeaderView::Fixed);
        // For example, a design width of 80 at scale 1.5 gives 120, unless the heading needs more.
        header.resizeSection(column,
                             std::max(static_cast<int>(std::lround(width * scale)), HeadingWidth(header, column)));
    }
}

int CellMargin(const QStyle* style, const QStyleOption* option, const QWidget* widget) {
    return style->pixelMetric(QStyle::PM_FocusFrameHMargin, option, widget) + 1;
}

std::pair<QString, QFont> FitCellText(const QString& text, QFont font, int width, int minPixels,
                                      Qt::TextElideMode mode) {
    // The font shrinks a pixel at a time down to the smallest size allowed; only what is still
    // too wide is cut.
    if (minPixels > 0 && font.pixelSize() > 0) {
        // For example, 14-pixel text measuring 130 in a 100-pixel cell with a minimum of 10 drops
        // a pixel at a time until it fits or reaches 10. Fonts set in points have no pixel size
        // and are never shrunk.
        while (font.pixelSize() > minPixels && QFontMetrics(font).horizontalAdvance(text) > width)
            font.setPixelSize(font.pixelSize() - 1);
    }
    return {QFontMetrics(font).elidedText(text, mode, width), font};
}

QSize ScaledScrollBar::sizeHint() const {
    QSize size = QScrollBar::sizeHint();
    // Only the width is scaled; the height stays as Qt's hint gives it.
    size.setWidth(static_cast<int>(std::lround(size.width() * owner_.ViewScale())));
    return size;
}

}  // namespace toolkit
