/*
 * Collects the texts a window shows, each with a description of where it is and whether it is
 * shown whole, so a test can find text cut off by a small widget or by the window's edge. Form
 * controls, a plain widget tree or a menu bar are walked, and each text widget goes to a helper.
 * The helper measures the text in the widget's font against the room the widget's style leaves for
 * it, allowing half a pixel of rounding. Labels and buttons are also checked against their
 * parent's bounds.
 */
#include "ShownTexts.h"

#include "toolkit/Button.h"
#include "toolkit/CheckBox.h"
#include "toolkit/ComboBox.h"
#include "toolkit/EditTable.h"
#include "toolkit/Form.h"
#include "toolkit/ItemViewParts.h"
#include "toolkit/Label.h"
#include "toolkit/ListView.h"
#include "toolkit/TextLayouts.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetricsF>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QTableWidget>
#include <QTextLayout>
#include <QTreeWidget>

#include <cmath>

namespace testing_support {

namespace {

// Half a pixel either way is the rounding of a text's advance, not a letter cut off.
constexpr qreal kRounding = 0.5;

// Describes a widget for a failure message by kind and geometry in its parent. For example, a
// 80x20 button at 10,5 gives "button at 10,5 80x20".
std::string Place(const char* kind, const QWidget& widget) {
    const QRect at = widget.geometry();
    return std::string(kind) + " at " + std::to_string(at.x()) + "," + std::to_string(at.y()) + " " +
           std::to_string(at.width()) + "x" + std::to_string(at.height());
}

/** Whether the widget lies inside its parent, where the window shows it. */
bool InsideParent(const QWidget& widget) {
    const QWidget* parent = widget.parentWidget();
    // A widget with no parent is a window itself and counts as inside.
    if (!parent) return true;
    const QRect at = widget.geometry();
    return at.left() >= 0 && at.top() >= 0 && at.right() <= parent->width() && at.bottom() <= parent->height();
}

/** Whether `span`, in the widget's own pixels, lies inside the widget's parent, where the window shows it. */
bool InsideParent(const QWidget& widget, const QRectF& span) {
    const QWidget* parent = widget.parentWidget();
    if (!parent) return true;
    // The span is moved by the widget's position into the parent's pixels. Unlike the integer
    // check above, it allows half a pixel of rounding on each side.
    const QRectF at = span.translated(widget.pos());
    return at.left() >= -kRounding && at.top() >= -kRounding && at.right() <= parent->width() + kRounding &&
           at.bottom() <= parent->height() + kRounding;
}

/**
 * A label's text as it paints it: its own lines, or broken between words to its width. Each line
 * fits the label, and what is painted lies inside the window (a label may reach past its window
 * where its text does not).
 */
ShownText LabelText(const QLabel& label) {
    const QString text = label.text();
    const QFontMetricsF metrics(label.font());
    const QRect room = label.contentsRect();
    // Stays true only while every check below passes, so one overlong line marks the whole label
    // as cut.
    bool whole = true;
    if (label.wordWrap()) {
        // Broken as Qt breaks it: between words, or between Chinese and Japanese characters.
        QTextLayout layout(text, label.font());
        QTextOption option;
        option.setWrapMode(QTextOption::WordWrap);
        layout.setTextOption(option);
        qreal height = 0;
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            // Each line is laid out at the width of the contents rect.
            line.setLineWidth(room.width());
            // naturalTextWidth is the width of the line's own text. A word too long to break
            // therefore shows up here as a line wider than the room.
            whole = whole && line.naturalTextWidth() <= room.width() + kRounding;
            height += line.height();
        }
        layout.endLayout();
        // After all lines are laid out, their summed height must fit the room. Whether the room
        // lies inside the parent is checked once for the whole contents rect, not line by line.
        whole = whole && height <= room.height() + kRounding && InsideParent(label, QRectF(room));
    } else {
        const QStringList lines = text.split(QLatin1Char('\n'));
        qreal top = room.top();
        for (const QString& line : lines) {
            const qreal advance = metrics.horizontalAdvance(line);
            // visualAlignment turns leading and trailing alignment into left and right for the
            // layout direction.
            const Qt::Alignment alignment = QStyle::visualAlignment(label.layoutDirection(), label.alignment());
            // For example, with a room at left 0 and width 100 and an advance of 60, a centred
            // line starts at 20 and a right-aligned one at 99 + 1 - 60 = 40.
            const qreal left = alignment & Qt::AlignHCenter ? room.left() + (room.width() - advance) / 2
                               : alignment & Qt::AlignRight ? room.right() + 1 - advance
                                                            : room.left();
            whole = whole && advance <= room.width() + kRounding &&
                    InsideParent(label, QRectF(left, top, advance, metrics.height()));
            // Negative leading is clamped to zero, so lines are never drawn closer than the font's
            // height.
            top += metrics.height() + std::max<qreal>(0, metrics.leading());
        }
        // The last line's leading is taken back off, since no line follows it. The bottom of the
        // text is then compared with the room's bottom, with a little slack.
        whole = whole && top - std::max<qreal>(0, metrics.leading()) <= room.bottom() + 2 + kRounding;
    }
    return {text, Place("label", label), whole};
}

ShownText ButtonText(const QAbstractButton& button) {
    // Access marks are removed for measuring, while the style options below are given the button's
    // raw text.
    const QString text = toolkit::WithoutAccessMarks(button.text());
    QRect room;
    qreal needed = QFontMetricsF(button.font()).horizontalAdvance(text);
    if (const auto* check = qobject_cast<const QCheckBox*>(&button)) {
        QStyleOptionButton option;
        option.initFrom(check);
        option.text = check->text();
        // For a check box, the room is the contents area the style leaves beside the indicator.
        room = check->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, check);
    } else {
        QStyleOptionButton option;
        option.initFrom(&button);
        option.text = button.text();
        option.icon = button.icon();
        option.iconSize = button.iconSize();
        // The default-button flag is passed so the style computes the contents rect for the frame
        // it draws on a default button.
        if (const auto* push = qobject_cast<const QPushButton*>(&button); push && push->isDefault())
            option.features |= QStyleOptionButton::DefaultButton;
        room = button.style()->subElementRect(QStyle::SE_PushButtonContents, &option, &button);
        // The style puts the icon before the text, with a gap of its own.
        if (!button.icon().isNull()) needed += button.iconSize().width() + 4;
    }
    // A button is whole only when it lies inside its parent and its text, plus any icon, fits the
    // contents rect.
    return {text, Place(qobject_cast<const QCheckBox*>(&button) ? "check box" : "button", button),
            InsideParent(button) && needed <= room.width() + kRounding};
}

ShownText ComboText(const QComboBox& box) {
    QStyleOptionComboBox option;
    option.initFrom(&box);
    option.editable = box.isEditable();
    // The room is the edit field subcontrol, which leaves out the drop-down arrow. Only the
    // current text is measured, not the other items.
    const QRect room = box.style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, &box);
    const qreal needed = QFontMetricsF(box.font()).horizontalAdvance(box.currentText());
    return {box.currentText(), Place("combo box", box), InsideParent(box) && needed <= room.width() + kRounding};
}

void HeadingTexts(const QHeaderView& header, std::vector<ShownText>& texts) {
    const QFontMetricsF metrics(header.font());
    for (int section = 0; section < header.count(); ++section) {
        // Hidden sections and sections without a heading text are skipped. The place names the
        // section by index.
        if (header.isSectionHidden(section)) continue;
        const QString text = header.model()->headerData(section, header.orientation()).toString();
        if (text.isEmpty()) continue;
        const QRect room = toolkit::HeadingLabelRect(header, section);
        texts.push_back({text, Place("column heading", header) + " section " + std::to_string(section),
                         metrics.horizontalAdvance(text) <= room.width() + kRounding});
    }
}

void ListViewTexts(toolkit::ListView& view, std::vector<ShownText>& texts) {
    // The view's widget is taken to be a QTreeWidget so its header can be reached.
    auto* tree = static_cast<QTreeWidget*>(view.Widget());
    HeadingTexts(*tree->header(), texts);
    for (int row = 0; row < view.Count(); ++row)
        for (int column = 0; column < view.ColumnCount(); ++column) {
            const QString text = view.Cell(row, column);
            if (text.isEmpty()) continue;
            texts.push_back(
                {text, Place("list cell", *tree) + " row " + std::to_string(row) + " column " + std::to_string(column),
                 view.Shown(row, column).text == text});
        }
}

void EditTableTexts(toolkit::EditTable& table, std::vector<ShownText>& texts) {
    auto* widget = static_cast<QTableWidget*>(table.Widget());
    HeadingTexts(*widget->horizontalHeader(), texts);
    for (int row = 0; row < table.Count(); ++row)
        for (int column = 0; column < table.ColumnCount(); ++column) {
            const QTableWidgetItem* item = widget->item(row, column);
            if (!item || item->text().isEmpty()) continue;
            // The table's font is used with only the item's boldness taken over.
            QFont font = widget->font();
            font.setBold(item->font().bold());
            // The room is the column width minus the cell margin on both sides. For example, a
            // 120-pixel column with a margin of 4 leaves 112.
            const int room = widget->columnWidth(column) - 2 * toolkit::CellMargin(widget->style(), nullptr, widget);
            texts.push_back(
                {item->text(),
                 Place("table cell", *widget) + " row " + std::to_string(row) + " column " + std::to_string(column),
                 QFontMetricsF(font).horizontalAdvance(item->text()) <= room + kRounding});
        }
}

}  // namespace

std::vector<ShownText> ShownTexts(toolkit::Form& form) {
    std::vector<ShownText> texts;
    for (toolkit::Control* control : form.Controls()) {
        QWidget* widget = control->Widget();
        // Controls hidden from the window are skipped, as are controls of any kind not matched
        // below.
        if (!widget->isVisibleTo(form.Window())) continue;
        if (auto* label = dynamic_cast<toolkit::Label*>(control)) {
            // Emptiness is judged on the control's Caption, while LabelText measures the QLabel's
            // own text.
            if (!label->Caption().isEmpty()) texts.push_back(LabelText(*static_cast<QLabel*>(widget)));
        } else if (dynamic_cast<toolkit::Button*>(control) || dynamic_cast<toolkit::CheckBox*>(control)) {
            if (!static_cast<QAbstractButton*>(widget)->text().isEmpty())
                texts.push_back(ButtonText(*static_cast<QAbstractButton*>(widget)));
        } else if (dynamic_cast<toolkit::ComboBox*>(control)) {
            if (!static_cast<QComboBox*>(widget)->currentText().isEmpty())
                texts.push_back(ComboText(*static_cast<QComboBox*>(widget)));
        } else if (auto* view = dynamic_cast<toolkit::ListView*>(control)) {
            // The push buttons placed in the view's columns are its children, so they are found
            // and measured as buttons as well.
            ListViewTexts(*view, texts);
            // The buttons in a column of the view.
            for (QPushButton* button : widget->findChildren<QPushButton*>())
                if (button->isVisibleTo(form.Window()) && !button->text().isEmpty())
                    texts.push_back(ButtonText(*button));
        } else if (auto* table = dynamic_cast<toolkit::EditTable*>(control)) {
            EditTableTexts(*table, texts);
        }
    }
    return texts;
}

std::vector<ShownText> ShownTexts(QWidget& window) {
    std::vector<ShownText> texts;
    // Every visible labelled QLabel and QAbstractButton below the window is measured. Labels
    // showing a pixmap are skipped, and check boxes take the check-box branch of ButtonText.
    for (QLabel* label : window.findChildren<QLabel*>())
        if (label->isVisibleTo(&window) && !label->text().isEmpty() && label->pixmap().isNull())
            texts.push_back(LabelText(*label));
    for (QAbstractButton* button : window.findChildren<QAbstractButton*>())
        if (button->isVisibleTo(&window) && !button->text().isEmpty()) texts.push_back(ButtonText(*button));
    return texts;
}

std::vector<ShownText> MenuTexts(QWidget& window) {
    std::vector<ShownText> texts;
    for (QMenuBar* bar : window.findChildren<QMenuBar*>()) {
        // adjustSize is called first so that actionGeometry and width describe the bar at its
        // laid-out size.
        bar->adjustSize();
        for (QAction* action : bar->actions()) {
            const QRect at = bar->actionGeometry(action);
            // A bar entry is whole when it has a geometry and ends before the bar's right edge.
            texts.push_back({toolkit::WithoutAccessMarks(action->text()), "the menu bar",
                             at.isValid() && at.right() < bar->width()});
            QMenu* menu = action->menu();
            if (!menu) continue;
            for (QAction* item : menu->actions()) {
                if (item->isSeparator()) continue;
                // A menu is as wide as its widest item: an item is cut only when it would be wider than the screen.
                const QString text = toolkit::WithoutAccessMarks(item->text().section(QLatin1Char('\t'), 0, 0));
                texts.push_back({text, "the menu " + toolkit::WithoutAccessMarks(action->text()).toStdString(),
                                 menu->sizeHint().width() <= window.screen()->availableGeometry().width()});
                // Submenus are walked only one level deep, and each is judged by its own width
                // hint against the screen.
                if (QMenu* sub = item->menu())
                    for (QAction* subItem : sub->actions())
                        if (!subItem->isSeparator())
                            texts.push_back({toolkit::WithoutAccessMarks(subItem->text()),
                                             "the menu " + text.toStdString(),
                                             sub->sizeHint().width() <= window.screen()->availableGeometry().width()});
            }
        }
    }
    return texts;
}

}  // namespace testing_support
