// The arithmetic of simple additive weighting, from grid to grid. What is on screen, and every
// label, is left to Steps.h.
#pragma once

#include "common/CheckedMath.h"
#include "platform/Panel.h"
#include "platform/StringGrid.h"

namespace weighting {

// A division that failed in LinearizeMatrix.
class ColumnError : public FloatingPointError {
public:
    ColumnError(const FloatingPointError& cause, int col) : FloatingPointError(cause), col(col) {}

    int col;
};

// False, after an error box, if the weights add up to 0.
bool WeightsEntered(const TStringGrid& weights);

// Scales the weights to add up to 1. A failed division gets an error box and raises nothing.
void NormalizeWeights(const TStringGrid& weights, TStringGrid& normalized);

// The work grid takes the matrix's size, marks row included, and its scaled values. Raises a
// ColumnError at the first column that fails.
void LinearizeMatrix(const TStringGrid& matrix, TStringGrid& work);

// Drops the marks row and multiplies every value by the weight of its column.
void WeightMatrix(TStringGrid& work, const TStringGrid& normalized);

// Leaves two columns: the labels and the sum of each row.
void SumRows(TStringGrid& work);

void ListBestActions(const TStringGrid& work, TStringGrid& result, TPanel& status);

} // namespace weighting
