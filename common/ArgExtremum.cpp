/*
 * One scan serves all the searches: each public function chooses how far it goes, how a cell is
 * read and which comparison wins. Cells hold text, so a candidate's value comes from TextToReal,
 * which makes unreadable text count as 0. The scan starts at 1 because index 0 holds the labels.
 */
#include "common/ArgExtremum.h"

#include "common/NumberText.h"

#include <functional>

namespace {

int ArgBest(int last, auto valueAt, auto beats) {
    int result = 1;
    double best = valueAt(1);
    for (int index = 2; index <= last; ++index) {
        const double value = valueAt(index);
        // Both comparisons in use are strict, so among 3, 7, 7 the maximum stays at index 2.
        if (beats(value, best)) {
            best = value;
            result = index;
        }
    }
    return result;
}

// The returned reader refers to the grid and does not copy it, so it must not outlive the grid.
auto DownColumn(const TStringGrid& grid, int col) {
    return [&grid, col](int row) { return TextToReal(grid.Cell(col, row)); };
}

auto AcrossRow(const TStringGrid& grid, int row) {
    return [&grid, row](int col) { return TextToReal(grid.Cell(col, row)); };
}

} // namespace

int ArgMaxDownColumn(const TStringGrid& grid, int col) {
    return ArgBest(grid.RowCount() - 1, DownColumn(grid, col), std::greater());
}

int ArgMaxDownColumnSkipLast(const TStringGrid& grid, int col) {
    return ArgBest(grid.RowCount() - 2, DownColumn(grid, col), std::greater());
}

int ArgMinDownColumnSkipLast(const TStringGrid& grid, int col) {
    return ArgBest(grid.RowCount() - 2, DownColumn(grid, col), std::less());
}

int ArgMaxAcrossRow(const TStringGrid& grid, int row) {
    return ArgBest(grid.ColCount() - 1, AcrossRow(grid, row), std::greater());
}

int ArgMinAcrossRow(const TStringGrid& grid, int row) {
    return ArgBest(grid.ColCount() - 1, AcrossRow(grid, row), std::less());
}
