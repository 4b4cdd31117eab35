/*
 * Decides what a typed character or a shifted arrow does to the current cell of a grid. The answer
 * goes back through the caller's Key, which is overwritten when the key is refused or used up.
 */
#include "common/KeyRules.h"

#include "common/MatrixGrid.h"

void FilterNumberKey(const TStringGrid& grid, char32_t& Key) {
    const bool digit = Key >= '0' && Key <= '9';
    const bool firstPoint =
        Key == '.' && grid.Cell(grid.Col(), grid.Row()).find('.') == std::string::npos;
    if (!digit && !firstPoint && Key != Backspace && Key != Enter)
        Key = NoCharacter;
}

void ToggleMark(TStringGrid& matrix) {
    const std::string& mark = matrix.Cell(matrix.Col(), matrix.Row());
    if (mark == MaxMark || mark == MinMark)
        matrix.SetCell(matrix.Col(), matrix.Row(), mark == MaxMark ? MinMark : MaxMark);
}

void MoveOnShiftArrow(TStringGrid& grid, TKey& Key, TShiftState Shift) {
    // The state is compared as a whole, so Shift must be the only thing set in it.
    if (Shift != TShiftState{.shift = true})
        return;
    // Each comparison counts as 0 or 1, so Right adds one column and Left takes one off.
    const int col = grid.Col() + (Key == TKey::Right) - (Key == TKey::Left);
    const int row = grid.Row() + (Key == TKey::Down) - (Key == TKey::Up);
    if (col < 1 || col >= grid.ColCount() || row < 1 || row >= grid.RowCount())
        return;
    grid.MoveTo(col, row);
    Key = TKey::None;
}
