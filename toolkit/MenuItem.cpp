/*
 * Wraps Qt menus and actions as a tree of MenuItem objects whose handlers run through the
 * application's Guard. An item built with a QMenu is a menu: it adds commands, submenus and
 * separators and reports when it is about to open. An item built without one is a command: its
 * triggered signal puts back the program's check state, then calls OnClick. Each item owns the
 * items added under it, and MainMenu owns the top menus of a bar placed inside the form's window.
 */
#include "toolkit/MenuItem.h"

#include "toolkit/Application.h"
#include "toolkit/Form.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPalette>

namespace toolkit {

// A menu wires only aboutToShow and returns, so triggered on its own action is never connected; a
// command wires only triggered.
MenuItem::MenuItem(Application& app, QAction* action, QMenu* menu) : app_(app), action_(action), menu_(menu) {
    if (menu_) {
        QObject::connect(menu_, &QMenu::aboutToShow, [this] {
            if (OnAboutToShow) app_.Guard(OnAboutToShow);
        });
        return;
    }
    QObject::connect(action_, &QAction::triggered, [this] {
        // Qt flips a checkable action on its own; the program decides about check marks.
        action_->setChecked(checked_);
        app_.Guard([this] {
            if (OnClick) OnClick();
        });
    });
}

MenuItem& MenuItem::AddItem(const QString& caption, std::function<void()> onClick) {
    QAction* action = menu_->addAction(caption);
    // The constructor is private, so the item is built with new rather than std::make_unique.
    items_.push_back(std::unique_ptr<MenuItem>(new MenuItem(app_, action, nullptr)));
    items_.back()->OnClick = std::move(onClick);
    return *items_.back();
}

MenuItem& MenuItem::AddSubmenu(const QString& caption) {
    QMenu* menu = menu_->addMenu(caption);
    items_.push_back(std::unique_ptr<MenuItem>(new MenuItem(app_, menu->menuAction(), menu)));
    return *items_.back();
}

void MenuItem::AddSeparator() { menu_->addSeparator(); }

void MenuItem::ClearItems() {
    // Both go together: the menu's entries and the MenuItem objects wrapping them, so Items()
    // keeps matching what the menu shows.
    menu_->clear();
    items_.clear();
}

void MenuItem::SetChecked(bool checked) {
    checked_ = checked;
    // An item becomes checkable only once the program first sets its check state.
    action_->setCheckable(true);
    action_->setChecked(checked);
}

void MenuItem::SetEnabled(bool enabled) {
    action_->setEnabled(enabled);
    // A submenu is disabled both as an entry of its parent and as a menu.
    if (menu_) menu_->setEnabled(enabled);
}

bool MenuItem::Enabled() const { return action_->isEnabled(); }

QString MenuItem::Caption() const { return action_->text(); }

void MenuItem::SetCaption(const QString& caption) {
    action_->setText(caption);
    if (menu_) menu_->setTitle(caption);
}

void MenuItem::Click() {
    // A menu is never triggered this way.
    if (Enabled() && !menu_) action_->trigger();
}

MainMenu::MainMenu(Application& app, Form& form) : app_(app), bar_(new QMenuBar(form.Window())) {
    // Inside the window on every desktop, so the client area keeps its size below it.
    bar_->setNativeMenuBar(false);
    // The style's greyed text is nearly the silver of the bar; a disabled menu must still read
    // as there, only unavailable.
    QPalette palette = bar_->palette();
    palette.setColor(QPalette::Disabled, QPalette::WindowText, QColor(0x80, 0x80, 0x80));
    palette.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(0x80, 0x80, 0x80));
    palette.setColor(QPalette::Disabled, QPalette::Text, QColor(0x80, 0x80, 0x80));
    bar_->setPalette(palette);
    form.SetMenuBar(bar_);
}

MainMenu::~MainMenu() = default;

MenuItem& MainMenu::AddMenu(const QString& caption) {
    QMenu* menu = bar_->addMenu(caption);
    menus_.push_back(std::unique_ptr<MenuItem>(new MenuItem(app_, menu->menuAction(), menu)));
    return *menus_.back();
}

}  // namespace toolkit
