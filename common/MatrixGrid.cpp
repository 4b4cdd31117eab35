/*
 * Sizes a decision matrix, labels it and fills its gaps. BuildInputGrid must resize first, because
 * the labels and the default marks go by where the extremum row then stands. Numbers and marks
 * that survive the resize are kept, since the defaults only go into empty cells.
 */
#include "common/MatrixGrid.h"

#include <algorithm>

namespace {

// The marks stay in the last row, and whatever enters or leaves the grid is emptied, so that
// neither a number becomes a mark nor a text from long ago comes back.
void ResizeMatrix(TStringGrid& matrix, int colCount, int rowCount) {
    const int keptCols = std::min(matrix.ColCount(), colCount);
    // The header and the marks are the two rows that are no actions. Growing from 4 actions to 6
    // compares 6 rows with 8 and keeps 4; the outer maximum covers grids of a single row.
    const int keptActions = std::max(std::min(matrix.RowCount(), rowCount) - 2, 0);
    const int allCols = std::max(matrix.ColCount(), colCount);
    const int allRows = std::max(matrix.RowCount(), rowCount);
    // In a grid of one row the extremum row would be the header, whose labels must not be taken
    // for marks.
    const bool hasMarks = ExtremumRow(matrix) > 0;

    for (int col = 1; col < allCols; ++col) {
        const bool kept = col < keptCols;
        // Copied before the loop below empties the old row of marks.
        const std::string mark = kept && hasMarks ? matrix.Cell(col, ExtremumRow(matrix)) : "";
        // A kept column is emptied from below its kept actions, any other one from row 1.
        for (int row = kept ? keptActions + 1 : 1; row < allRows; ++row)
            matrix.SetCell(col, row, "");
        matrix.SetCell(col, rowCount - 1, mark);
    }
    matrix.SetColCount(colCount);
    matrix.SetRowCount(rowCount);
}

} // namespace

void BuildInputGrid(TStringGrid& matrix, const TSpinEdit& actions, const TSpinEdit& states) {
    // Four states and four actions give 5 columns and 6 rows.
    ResizeMatrix(matrix, states.Value() + 1, actions.Value() + 2);
    LabelMatrix(matrix);
    for (int row = 1; row < ExtremumRow(matrix); ++row)
        FillEmptyCells(matrix, row, "0");
    FillEmptyCells(matrix, ExtremumRow(matrix), MaxMark);
    matrix.SetVisible(true);
}

void LabelMatrix(TStringGrid& matrix) {
    // This labels the last row as an action too, so "Ekstrem." has to be written after it.
    LabelActions(matrix);
    matrix.SetCell(0, ExtremumRow(matrix), "Ekstrem.");
    for (int col = 1; col < matrix.ColCount(); ++col)
        matrix.SetCell(col, 0, "  " + std::to_string(col) + ". Kriter.");
    matrix.SetCell(0, 0, "POCETNO");
}

void LabelActions(TStringGrid& grid) {
    for (int row = 1; row < grid.RowCount(); ++row)
        grid.SetCell(0, row, std::to_string(row) + ". Akcija");
}

void LabelCriteria(TStringGrid& grid) {
    for (int col = 1; col < grid.ColCount(); ++col)
        grid.SetCell(col, 0, std::to_string(col) + ". Krit.");
}

void ClearValues(TStringGrid& grid) {
    for (int col = 1; col < grid.ColCount(); ++col)
        for (int row = 1; row < grid.RowCount(); ++row)
            grid.SetCell(col, row, "");
}

void FillEmptyCells(TStringGrid& grid, int row, const std::string& text) {
    for (int col = 1; col < grid.ColCount(); ++col)
        if (grid.Cell(col, row).empty())
            grid.SetCell(col, row, text);
}
