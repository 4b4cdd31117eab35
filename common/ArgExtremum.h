// Where the greatest or the smallest value of a column or a row stands. Labels take no part, the
// first of equal values wins, and with nothing to compare the answer is 1.
#pragma once

#include "platform/StringGrid.h"

int ArgMaxDownColumn(const TStringGrid& grid, int col);

// For a grid whose last row holds the marks.
int ArgMaxDownColumnSkipLast(const TStringGrid& grid, int col);
int ArgMinDownColumnSkipLast(const TStringGrid& grid, int col);

int ArgMaxAcrossRow(const TStringGrid& grid, int row);
int ArgMinAcrossRow(const TStringGrid& grid, int row);
