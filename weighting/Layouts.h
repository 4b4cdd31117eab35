// The sizes and labels of the grids. The weights grid is one row under its labels:
//
//                1. Krit.   2. Krit.
//      TEZINE    3          1
#pragma once

#include "platform/SpinEdit.h"
#include "platform/StringGrid.h"

namespace weighting {

inline constexpr int WeightsRow = 1;

inline bool HasWeightCell(const TStringGrid& weights, int col) {
    return col < weights.ColCount() && WeightsRow < weights.RowCount();
}

// Sizes both grids for the two counts, labels them, fills their empty cells and shows them.
void RebuildInputGrids(TStringGrid& matrix, TStringGrid& weights, const TSpinEdit& actions,
                       const TSpinEdit& criteria);

// Cuts the grid to its one row of weights, labels it and gives empty weights "0".
void LayOutWeights(TStringGrid& weights);

void LabelSecondMatrix(TStringGrid& grid);
void LabelResultGrid(TStringGrid& grid);

} // namespace weighting
