// The layout of a decision matrix, and the labels that the other grids share with it:
//
//     POCETNO      1. Kriter.   2. Kriter.
//     1. Akcija    10           4
//     2. Akcija    5            2.5
//     Ekstrem.     MAX          MIN          <- the extremum row, with a mark for each column
//
// A document can give the grid any size, so whatever reads it asks the grid, not the spin edits.
#pragma once

#include "platform/SpinEdit.h"
#include "platform/StringGrid.h"

inline constexpr const char* MaxMark = "MAX";
inline constexpr const char* MinMark = "MIN";

inline int ExtremumRow(const TStringGrid& matrix) {
    return matrix.RowCount() - 1;
}

// Sizes the matrix for the two counts, labels it, gives empty cells "0" or "MAX", and shows it.
void BuildInputGrid(TStringGrid& matrix, const TSpinEdit& actions, const TSpinEdit& states);

void LabelMatrix(TStringGrid& matrix);

// "1. Akcija" and so on, down the whole of column 0.
void LabelActions(TStringGrid& grid);

// "1. Krit." and so on, across the whole of row 0.
void LabelCriteria(TStringGrid& grid);

// Empties every cell but the labels.
void ClearValues(TStringGrid& grid);

// Gives the text to the empty cells of one row.
void FillEmptyCells(TStringGrid& grid, int row, const std::string& text);
