/*
 * Finds the column's best value according to its mark, then writes a checked quotient for each
 * action as text. Values 10 and 5 become 1.000000 and 0.500000 under "MAX", but 0.500000 and
 * 1.000000 under "MIN".
 */
#include "common/LinearizeColumn.h"

#include "common/ArgExtremum.h"
#include "common/CheckedMath.h"
#include "common/MatrixGrid.h"
#include "common/NumberText.h"

void LinearizeColumn(const TStringGrid& matrix, int col, TStringGrid& target) {
    const int marks = ExtremumRow(matrix);
    const bool isMax = matrix.Cell(col, marks) == MaxMark;
    const int bestRow =
        isMax ? ArgMaxDownColumnSkipLast(matrix, col) : ArgMinDownColumnSkipLast(matrix, col);
    const double best = TextToReal(matrix.Cell(col, bestRow));

    // Stops before the marks, so the target's cell in that row keeps its content.
    for (int row = 1; row < marks; ++row) {
        const double value = TextToReal(matrix.Cell(col, row));
        target.SetCell(col, row, RealToText(isMax ? Divide(value, best) : Divide(best, value)));
    }
}

std::string FailedColumnText(int col) {
    return "Minimum ili maksimum je 0 u koloni " + std::to_string(col);
}
