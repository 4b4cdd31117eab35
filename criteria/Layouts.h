// The sizes and labels of the third and the fourth matrix.
#pragma once

#include "platform/StringGrid.h"

namespace criteria {

void SetupThirdMatrixExtended(TStringGrid& grid, int actions);
void SetupThirdMatrixSimple(TStringGrid& grid, int actions);
void SetupFourthMatrix(TStringGrid& grid);

} // namespace criteria
