// A table of texts, addressed column first. Row 0 and column 0 hold labels: they stay in view and
// are never edited. A new grid has 5 columns and 5 rows.
#pragma once

#include "platform/Control.h"
#include "platform/Keys.h"

class GridModel;

inline constexpr int LongestCellText = 255;

enum class TGridEditing { Off, On };

class TStringGrid : public TControl {
public:
    TStringGrid(const TControl& parent, const std::string& name, TGridEditing editing,
                const std::string& accessibleName);

    int ColCount() const;
    int RowCount() const;
    // A count below 1 becomes 1. Texts that fall outside the grid are kept.
    void SetColCount(int count);
    void SetRowCount(int count);

    // Any cell can be read and written, also outside the grid; one never written is empty.
    // What the user types is in the cell at once, and what is written here shows in an open editor.
    const std::string& Cell(int col, int row) const;
    void SetCell(int col, int row, std::string text);

    // The current cell.
    int Col() const;
    int Row() const;
    void MoveTo(int col, int row);
    // Makes the first cell the current one and scrolls up to it.
    void MoveToTop();

    TKeyPressEvent OnKeyPress;
    TKeyEvent OnKeyDown;

private:
    GridModel& model_;
};
