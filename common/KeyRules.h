// What the keys do in the grids that the user fills in. Editing itself is the grid's business.
#pragma once

#include "platform/StringGrid.h"

// Lets through digits, Backspace, Enter, and a point if the current cell has none yet.
void FilterNumberKey(const TStringGrid& grid, char32_t& Key);

// Turns the current cell's "MAX" into "MIN" and back, and leaves any other text alone.
void ToggleMark(TStringGrid& matrix);

// Shift with an arrow moves the current cell instead of selecting a range.
void MoveOnShiftArrow(TStringGrid& grid, TKey& Key, TShiftState Shift);
