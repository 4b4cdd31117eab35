#pragma once

#include "platform/Control.h"

// A fixed bold text, as large as it needs to be.
class TLabel : public TControl {
public:
    TLabel(const TControl& parent, const std::string& name, int left, int top,
           const std::string& caption);
};
