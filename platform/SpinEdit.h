#pragma once

#include "platform/Control.h"

struct TSpinRange {
    int MinValue;
    int MaxValue;
};

// A number that the user moves by one with its buttons or with Up and Down, and in no other way.
class TSpinEdit : public TControl {
public:
    TSpinEdit(const TControl& parent, const std::string& name, const TRect& bounds,
              const TSpinRange& range, int value, const std::string& accessibleName);

    int Value() const;
    // Holds the value within the range, and runs OnChange before returning if the number changes.
    void SetValue(int value);

    TNotifyEvent OnChange;
};
