/*
 * Puts the window's menu bar, its menus and their items on top of Qt's own objects. Each
 * constructor asks the parent's Qt object to create the child, so parents must be built first, and
 * the name becomes the object name by which the tests find an item. A click goes from the QAction
 * through RunHandler to OnClick.
 */
#include "platform/Menu.h"

#include "platform/qt/Handler.h"
#include "platform/qt/Text.h"

#include <QMainWindow>
#include <QMenuBar>

namespace {

QMenu* AddMenu(auto* parent, const std::string& name, const std::string& caption) {
    QMenu* menu = parent->addMenu(ToQt(caption));
    menu->setObjectName(ToQt(name));
    menu->setFont(parent->font());
    return menu;
}

} // namespace

// The cast is unchecked, so the form's widget must really be a QMainWindow.
TMainMenu::TMainMenu(const TForm& form, const std::string& name)
    : bar_(static_cast<QMainWindow*>(form.Widget())->menuBar()) {
    bar_->setObjectName(ToQt(name));
}

TMenu::TMenu(const TMainMenu& parent, const std::string& name, const std::string& caption)
    : menu_(AddMenu(parent.bar_, name, caption)) {}

TMenu::TMenu(const TMenu& parent, const std::string& name, const std::string& caption)
    : menu_(AddMenu(parent.menu_, name, caption)) {}

TMenuItem::TMenuItem(const TMenu& menu, const std::string& name, const std::string& caption)
    : action_(caption == "-" ? menu.menu_->addSeparator() : menu.menu_->addAction(ToQt(caption))) {
    action_->setObjectName(ToQt(name));
    // The lambda holds this, so the item must not move while its action can fire.
    QObject::connect(action_, &QAction::triggered, [this] { RunHandler(OnClick); });
}

void TMenuItem::SetEnabled(bool enabled) {
    action_->setEnabled(enabled);
}

void TMenuItem::SetChecked(bool checked) {
    // From then on each click toggles the mark before the handler runs, so a handler has to set
    // the mark it wants.
    action_->setCheckable(true);
    action_->setChecked(checked);
}
