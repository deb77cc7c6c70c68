#pragma once

#include <QScrollBar>
#include <QStyledItemDelegate>

namespace toolkit {

class Form;

/**
 * Draws a cell's text cut to its column before the style lays it out: the style centres a cell
 * by the height of every face its whole text needs, so a row whose hidden part is Chinese would
 * sit higher than the rest. Only the faces of what shows count.
 */
class ElidingDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;
};

/**
 * A vertical scroll bar as wide as the view scale makes the rows beside it: a hairline beside
 * rows twice the size would be hard to take hold of. A view makes room for its scroll bar by
 * the size hint, so that is what grows.
 */
class ScaledScrollBar final : public QScrollBar {
public:
    explicit ScaledScrollBar(const Form& owner) : QScrollBar(Qt::Vertical), owner_(owner) {}

    QSize sizeHint() const override;

private:
    const Form& owner_;
};

}  // namespace toolkit
