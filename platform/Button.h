/*
 * Declares a push button with a changeable caption and a handler for clicks.
 */
#pragma once

#include "platform/Control.h"

class TButton : public TControl {
public:
    TButton(const TControl& parent, const std::string& name, const TRect& bounds,
            const std::string& caption);

    void SetCaption(const std::string& caption);

    TNotifyEvent OnClick;
};
