#pragma once

#include <QString>

#include <string>
#include <vector>

class QWidget;

namespace toolkit {
class Form;
}  // namespace toolkit

namespace testing_support {

/** A text a window shows now, where, and whether it shows whole. */
struct ShownText {
    /** As the window shows it, its access letter's mark taken out. */
    QString text;
    /** The kind of control and its place, to name it in a failure. */
    std::string where;
    /** False when part of it is cut, left out for an ellipsis, or runs out of its window. */
    bool whole = true;
};

/**
 * Every text `form`'s visible controls show, measured as the style paints it with the font the
 * control has on the screen: labels (each line inside the label, the label inside the form),
 * buttons, check boxes, the chosen item of a combo box, the headings of tables and their cells.
 */
std::vector<ShownText> ShownTexts(toolkit::Form& form);

/** Every text of a window Qt lays out itself (a message box): its labels and buttons. */
std::vector<ShownText> ShownTexts(QWidget& window);

/** The menu bar's menus and every item of each: a menu bar too narrow hides the menus it has no room for. */
std::vector<ShownText> MenuTexts(QWidget& window);

}  // namespace testing_support
