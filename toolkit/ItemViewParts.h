#pragma once

#include <QHeaderView>
#include <QScrollBar>
#include <QStyledItemDelegate>

#include <functional>
#include <utility>
#include <vector>

namespace toolkit {

class Form;

/**
 * Draws a cell's text cut to its column before the style lays it out: the style centres a cell
 * by the height of every face its whole text needs, so a row whose hidden part is Chinese would
 * sit higher than the rest. Only the faces of what shows count.
 */
class ElidingDelegate : public QStyledItemDelegate {
public:
    /**
     * `minPixels`, when given, is how small (in widget pixels) a cell's text may shrink before
     * it is cut; 0 or none cuts it at its own size.
     */
    explicit ElidingDelegate(QObject* parent, std::function<int()> minPixels = {})
        : QStyledItemDelegate(parent), minPixels_(std::move(minPixels)) {}

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;

private:
    std::function<int()> minPixels_;
};

/**
 * Gives each column its design width (`widths`, in design pixels) at `scale`, fixed so the operator
 * cannot drag it, and never narrower than its heading needs: a language that names a column at
 * length takes the room from the column that has no width of its own (0), which takes whatever
 * room the others leave.
 */
void SizeColumns(QHeaderView& header, const std::vector<int>& widths, double scale);

/** The width of the header's section `section` in which its heading shows whole, in the header's pixels. */
int HeadingWidth(const QHeaderView& header, int section);

/** Where the style draws the heading of `section` within the header, as it paints it. */
QRect HeadingLabelRect(const QHeaderView& header, int section);

/** The room the style leaves on each side of a cell's text. */
int CellMargin(const QStyle* style, const QStyleOption* option, const QWidget* widget);

/**
 * What of a cell's `text` shows in `width` widget pixels, and at which size of `font`: it shrinks
 * down to `minPixels` (0: not at all) before the rest is cut with `mode`.
 */
std::pair<QString, QFont> FitCellText(const QString& text, QFont font, int width, int minPixels,
                                      Qt::TextElideMode mode);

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
