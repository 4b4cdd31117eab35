/*
 * Sizes and labels the grids, with the width of the weights following that of the matrix.
 */
#include "weighting/Layouts.h"

#include "common/MatrixGrid.h"

namespace weighting {

void RebuildInputGrids(TStringGrid& matrix, TStringGrid& weights, const TSpinEdit& actions,
                       const TSpinEdit& criteria) {
    BuildInputGrid(matrix, actions, criteria);

    // A cell that enters the grid may still hold a weight of an earlier document.
    for (int col = 1; col < matrix.ColCount(); ++col)
        if (!HasWeightCell(weights, col))
            weights.SetCell(col, WeightsRow, "");
    // Comes after the loop, which needs the old width to tell which cells are new. From 3 columns
    // to 5, columns 3 and 4 are emptied, and LayOutWeights then gives them "0".
    weights.SetColCount(matrix.ColCount());
    LayOutWeights(weights);
    weights.SetVisible(true);
}

void LayOutWeights(TStringGrid& weights) {
    weights.SetRowCount(WeightsRow + 1);
    weights.SetCell(0, WeightsRow, " TEZINE");
    LabelCriteria(weights);
    FillEmptyCells(weights, WeightsRow, "0");
}

void LabelSecondMatrix(TStringGrid& grid) {
    grid.SetCell(0, 0, "II Matrica");
    grid.SetCell(1, 0, " Opt.");
    LabelActions(grid);
}

void LabelResultGrid(TStringGrid& grid) {
    grid.SetCell(0, 0, "IV Matrica");
    grid.SetCell(1, 0, " Opt.");
}

} // namespace weighting
