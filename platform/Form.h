// The main window. Its controls lie in the client area, below the menu bar. Closing it ends the
// program.
#pragma once

#include "platform/Control.h"

class TForm : public TControl {
public:
    // The window opens in this size, menu bar included, and cannot be made smaller.
    TForm(const std::string& name, int width, int height);

    // Runs OnCreate, then shows the window in the middle of the screen, even if OnCreate failed.
    void Show();

    // Shows the first 255 characters.
    void SetCaption(const std::string& caption);

    int ClientWidth() const;
    int ClientHeight() const;

    QWidget* ChildArea() const override;

    TNotifyEvent OnCreate;
    TNotifyEvent OnResize;
};
