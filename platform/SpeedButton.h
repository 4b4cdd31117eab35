#pragma once

#include "platform/Control.h"

enum class TGlyph { Back, Forward, End };

// A picture button. It never takes the keyboard focus; its hint is also its accessible name.
class TSpeedButton : public TControl {
public:
    TSpeedButton(const TControl& parent, const std::string& name, const TRect& bounds, TGlyph glyph,
                 const std::string& hint);

    TNotifyEvent OnClick;
};
