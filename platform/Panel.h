#pragma once

#include "platform/Control.h"

// A raised strip with a bold caption in its middle. It can hold other controls.
class TPanel : public TControl {
public:
    TPanel(const TControl& parent, const std::string& name, const std::string& caption);

    void SetCaption(const std::string& caption);
};
