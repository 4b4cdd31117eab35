/*
 * Scales the input and then reduces each row to its extreme value. Linearize fills the grid that
 * the other two functions read as their source. MaskNonExtremeCells compares against what
 * CollectRowExtremes wrote, so collecting has to come first.
 */
#include "criteria/Method.h"

#include "common/CheckedMath.h"
#include "common/LinearizeColumn.h"
#include "common/NumberText.h"
#include "platform/ErrorBox.h"

namespace criteria {
namespace {

void LabelLikeInput(const TStringGrid& input, TStringGrid& target) {
    for (int col = 1; col < target.ColCount(); ++col)
        target.SetCell(col, 0, input.Cell(col, 0));
    for (int row = 1; row < target.RowCount(); ++row)
        target.SetCell(0, row, input.Cell(0, row));
    target.SetCell(0, 0, "II Matrica");
}

} // namespace

bool Linearize(const TStringGrid& input, TStringGrid& target, const Criterion& criterion) {
    // The input's last row holds the marks and is left out: 6 rows become 5.
    target.SetRowCount(input.RowCount() - 1);
    target.SetColCount(input.ColCount());
    bool ok = true;
    for (int col = 1; col < input.ColCount(); ++col) {
        try {
            LinearizeColumn(input, col, target);
        } catch (const FloatingPointError&) {
            ShowErrorBox(FailedColumnText(col) + criterion.failedColumnAdvice);
            ok = false;
        }
    }
    LabelLikeInput(input, target);
    return ok;
}

// Does not size the extremes grid; values can be written outside its current rows, and the caller
// sets the row count.
void CollectRowExtremes(const TStringGrid& source, TStringGrid& extremes,
                        const Criterion& criterion) {
    // With the label column alone there is no value to copy, so the cell is emptied.
    const bool hasValues = source.ColCount() > 1;
    for (int row = 1; row < source.RowCount(); ++row) {
        const int col = criterion.rowExtreme(source, row);
        extremes.SetCell(1, row, hasValues ? source.Cell(col, row) : "");
    }
}

void MaskNonExtremeCells(const TStringGrid& source, const TStringGrid& extremes,
                         TStringGrid& target) {
    target.SetColCount(source.ColCount());
    target.SetRowCount(source.RowCount());
    for (int row = 1; row < source.RowCount(); ++row) {
        for (int col = 1; col < source.ColCount(); ++col) {
            const std::string& text = source.Cell(col, row);
            // Ties all stay: with maximum 1, a row of 0.5, 1, 1 keeps both ones. The empty text
            // also clears what an earlier run left in the cell.
            target.SetCell(col, row, Tied(text, extremes.Cell(1, row)) ? text : "");
        }
    }
}

} // namespace criteria
