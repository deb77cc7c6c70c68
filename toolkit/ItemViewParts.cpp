#include "toolkit/ItemViewParts.h"

#include "toolkit/Form.h"

#include <QStyle>

#include <cmath>

namespace toolkit {

void ElidingDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const {
    QStyledItemDelegate::initStyleOption(option, index);
    const QStyle* style = option->widget ? option->widget->style() : nullptr;
    if (!style || option->rect.width() <= 0) return;
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, option, option->widget) + 1;
    option->text =
        option->fontMetrics.elidedText(option->text, option->textElideMode, option->rect.width() - 2 * margin);
}

QSize ScaledScrollBar::sizeHint() const {
    QSize size = QScrollBar::sizeHint();
    size.setWidth(static_cast<int>(std::lround(size.width() * owner_.ViewScale())));
    return size;
}

}  // namespace toolkit
