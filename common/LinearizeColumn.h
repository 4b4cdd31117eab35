#pragma once

#include "platform/StringGrid.h"

// Scales one column of a decision matrix so that its best value becomes 1, and writes it to the
// same cells of the target: value / greatest under the mark "MAX", smallest / value under any
// other. A failed division raises FloatingPointError, with the rows above it already written.
void LinearizeColumn(const TStringGrid& matrix, int col, TStringGrid& target);

// How each program's message about such a column begins.
std::string FailedColumnText(int col);
