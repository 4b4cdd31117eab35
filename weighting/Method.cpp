/*
 * Works out the ranking in grids whose cells are text, so numbers are parsed, computed and written
 * back at each step. NormalizeWeights and LinearizeMatrix fill their targets from the input.
 * WeightMatrix and SumRows then change the work grid in place, so they must run once each, in that
 * order, before ListBestActions reads the sums.
 */
#include "weighting/Method.h"

#include "common/BestActions.h"
#include "common/LinearizeColumn.h"
#include "common/NumberText.h"
#include "platform/ErrorBox.h"
#include "weighting/Layouts.h"
#include "weighting/Real48.h"

namespace weighting {
namespace {

// A document can make the grid too small, and the texts beyond it are leftovers, not weights.
double Weight(const TStringGrid& weights, int col) {
    return HasWeightCell(weights, col) ? TextToReal(weights.Cell(col, WeightsRow)) : 0;
}

void CopyGrid(const TStringGrid& source, TStringGrid& target) {
    target.SetColCount(source.ColCount());
    target.SetRowCount(source.RowCount());
    for (int col = 0; col < source.ColCount(); ++col)
        for (int row = 0; row < source.RowCount(); ++row)
            target.SetCell(col, row, source.Cell(col, row));
}

} // namespace

bool WeightsEntered(const TStringGrid& weights) {
    long double total = 0;
    // Each partial sum is rounded to 40 bits, so the total can differ from the one in
    // NormalizeWeights. Weights 3 and -3 give 0 and are refused.
    for (int col = 1; col < weights.ColCount(); ++col)
        total = ToReal48(total + Weight(weights, col));
    if (total == 0)
        ShowErrorBox("Niste uneli vektor tezina! Molim vas unesite ih.");
    return total != 0;
}

void NormalizeWeights(const TStringGrid& weights, TStringGrid& normalized) {
    CopyGrid(weights, normalized);
    double total = 0;
    // Weights 3 and 1 total 4 and become 0.75 and 0.25.
    for (int col = 1; col < weights.ColCount(); ++col)
        total = Add(total, Weight(weights, col));
    // A total that WeightsEntered took as nonzero may be 0 here: 1 + 2^-45 and its negative leave
    // -2^-45 there. The copied weights then stay as typed.
    try {
        for (int col = 1; col < weights.ColCount(); ++col)
            normalized.SetCell(col, WeightsRow, RealToText(Divide(Weight(weights, col), total)));
    } catch (const FloatingPointError&) {
        ShowErrorBox("Deljenje sa nulom ! Promenite vektor tezina !");
    }
}

void LinearizeMatrix(const TStringGrid& matrix, TStringGrid& work) {
    work.SetColCount(matrix.ColCount());
    work.SetRowCount(matrix.RowCount());
    for (int col = 1; col < matrix.ColCount(); ++col) {
        try {
            LinearizeColumn(matrix, col, work);
        } catch (const FloatingPointError& error) {
            // Adds the column, so that ShowStep can name it in its error box.
            throw ColumnError(error, col);
        }
    }
}

void WeightMatrix(TStringGrid& work, const TStringGrid& normalized) {
    // The marks in the last row are not values to multiply. A second call would cut off an action.
    work.SetRowCount(work.RowCount() - 1);
    for (int col = 1; col < work.ColCount(); ++col) {
        const double weight = Weight(normalized, col);
        for (int row = 1; row < work.RowCount(); ++row)
            work.SetCell(col, row, RealToText(Multiply(TextToReal(work.Cell(col, row)), weight)));
    }
}

void SumRows(TStringGrid& work) {
    for (int row = 1; row < work.RowCount(); ++row) {
        // Kept as text, so that it is rounded to six decimals after every addition.
        std::string sum = work.ColCount() > 1 ? work.Cell(1, row) : "";
        // Column 1 is already the start of the sum: 0.25, 0.5 and 0.125 give 0.75, then 0.875.
        for (int col = 2; col < work.ColCount(); ++col)
            sum = RealToText(Add(TextToReal(sum), TextToReal(work.Cell(col, row))));
        work.SetCell(1, row, sum);
    }
    // Waits for the last row, since the loop still reads the other columns.
    work.SetColCount(2);
}

void ListBestActions(const TStringGrid& work, TStringGrid& result, TPanel& status) {
    ::ListBestActions(work, result);
    AnnounceResult(result, status, "   Najbolja je gore navedena akcija (jedinstveno resenje)",
                   "   Najbolje su gore navedene alternative (visestruko resenje)");
}

} // namespace weighting
