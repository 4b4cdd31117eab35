// The menu bar, its menus and their items, each in the order in which they are made. In a caption,
// "&" goes before the underlined letter.
#pragma once

#include "platform/Form.h"

class QAction;
class QMenu;
class QMenuBar;

class TMainMenu {
public:
    TMainMenu(const TForm& form, const std::string& name);

private:
    friend class TMenu;
    QMenuBar* bar_;
};

class TMenu {
public:
    TMenu(const TMainMenu& parent, const std::string& name, const std::string& caption);
    TMenu(const TMenu& parent, const std::string& name, const std::string& caption);

private:
    friend class TMenuItem;
    QMenu* menu_;
};

class TMenuItem {
public:
    // The caption "-" makes a separator.
    TMenuItem(const TMenu& menu, const std::string& name, const std::string& caption);
    TMenuItem(const TMenuItem&) = delete;
    TMenuItem& operator=(const TMenuItem&) = delete;

    void SetEnabled(bool enabled);
    void SetChecked(bool checked);

    TNotifyEvent OnClick;

private:
    QAction* action_;
};
