#pragma once

#include <QString>

#include <functional>
#include <memory>
#include <vector>

class QAction;
class QMenu;
class QMenuBar;

namespace toolkit {

class Application;

/**
 * One entry of a menu bar: a menu of the bar, a command, or a separator. "&" in a caption marks
 * the access letter. A check mark is only changed by the program, never by the click itself.
 */
class MenuItem {
public:
    /** Adds a command to this menu. */
    MenuItem& AddItem(const QString& caption, std::function<void()> onClick = {});
    /** Adds a menu of its own to this menu, to hold a choice of several commands. */
    MenuItem& AddSubmenu(const QString& caption);
    void AddSeparator();
    /** Takes every item out of this menu, for a menu whose commands change (the screens there are). */
    void ClearItems();
    /** The items of this menu, in their order; separators are not among them. */
    const std::vector<std::unique_ptr<MenuItem>>& Items() const { return items_; }
    /** Runs each time this menu is about to open, so it can show what is so now. */
    std::function<void()> OnAboutToShow;

    void SetChecked(bool checked);
    bool Checked() const { return checked_; }
    void SetEnabled(bool enabled);
    bool Enabled() const;
    QString Caption() const;
    /** The item's caption, "&" marking its access letter; a menu's own too. */
    void SetCaption(const QString& caption);

    /** Chooses the command, as the operator would. Nothing happens when it is disabled. */
    void Click();

    std::function<void()> OnClick;

private:
    friend class MainMenu;
    MenuItem(Application& app, QAction* action, QMenu* menu);

    Application& app_;
    QAction* action_;
    QMenu* menu_;  // set for a menu of the bar
    bool checked_ = false;
    std::vector<std::unique_ptr<MenuItem>> items_;
};

/** The menu bar of a form. */
class MainMenu {
public:
    MainMenu(Application& app, class Form& form);
    ~MainMenu();

    MenuItem& AddMenu(const QString& caption);

private:
    Application& app_;
    QMenuBar* bar_;  // owned by the form's window
    std::vector<std::unique_ptr<MenuItem>> menus_;
};

}  // namespace toolkit
