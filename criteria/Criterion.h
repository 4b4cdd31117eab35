#pragma once

#include "platform/StringGrid.h"

namespace criteria {

// All that differs between maximax and maximin.
struct Criterion {
    const char* title;
    const char* icon;
    // The column of the value by which a row's action is judged.
    int (*rowExtreme)(const TStringGrid& grid, int row);
    const char* rowExtremesStatus;
    // Ends the message about a column that cannot be linearised.
    const char* failedColumnAdvice;
};

} // namespace criteria
