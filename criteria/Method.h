// The arithmetic of maximax and maximin, from grid to grid. What is on screen is left to Steps.h.
#pragma once

#include "criteria/Criterion.h"

namespace criteria {

// The second matrix: the input without its marks, every column scaled. Each column that fails gets
// an error box, and the answer is then false.
bool Linearize(const TStringGrid& input, TStringGrid& target, const Criterion& criterion);

// Copies each row's extreme into column 1 of the extremes grid.
void CollectRowExtremes(const TStringGrid& source, TStringGrid& extremes,
                        const Criterion& criterion);

// The extended third matrix: the source with only its row extremes left.
void MaskNonExtremeCells(const TStringGrid& source, const TStringGrid& extremes,
                         TStringGrid& target);

} // namespace criteria
