/*
 * Gives the third and fourth matrices their headings; the values come from elsewhere.
 */
#include "criteria/Layouts.h"

#include "common/MatrixGrid.h"

namespace criteria {

void SetupThirdMatrixExtended(TStringGrid& grid, int actions) {
    // Row 0 holds headings, so 4 actions need 5 rows.
    grid.SetRowCount(actions + 1);
    grid.SetCell(0, 0, "III Matrica");
    LabelActions(grid);
    LabelCriteria(grid);
}

void SetupThirdMatrixSimple(TStringGrid& grid, int actions) {
    grid.SetColCount(2);
    SetupThirdMatrixExtended(grid, actions);
    // Written last, to replace any heading from LabelCriteria.
    grid.SetCell(1, 0, "OPT.");
}

void SetupFourthMatrix(TStringGrid& grid) {
    grid.SetCell(0, 0, "IV Matrica");
    grid.SetCell(1, 0, " OPT.");
}

} // namespace criteria
