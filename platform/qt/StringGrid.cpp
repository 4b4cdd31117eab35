/*
 * A grid of byte strings, with the texts kept in a model and the current cell, the size and the
 * scrolling left to a GridView. Calls here go to one or the other, and SetCell to both.
 */
#include "platform/StringGrid.h"

#include "platform/qt/GridView.h"
#include "platform/qt/Text.h"

// GridView gets *this before the grid is constructed, so its constructor may keep the reference
// but not use the grid.
TStringGrid::TStringGrid(const TControl& parent, const std::string& name, TGridEditing editing,
                         const std::string& accessibleName)
    : TControl(std::make_unique<GridView>(*this, editing), &parent, name),
      model_(As<GridView>().Model()) {
    Widget()->setAccessibleName(ToQt(accessibleName));
}

int TStringGrid::ColCount() const {
    return model_.ColCount();
}

int TStringGrid::RowCount() const {
    return model_.RowCount();
}

void TStringGrid::SetColCount(int count) {
    As<GridView>().SetSize(count, RowCount());
}

void TStringGrid::SetRowCount(int count) {
    As<GridView>().SetSize(ColCount(), count);
}

const std::string& TStringGrid::Cell(int col, int row) const {
    return model_.Cell(col, row);
}

void TStringGrid::SetCell(int col, int row, std::string text) {
    model_.SetCell(col, row, std::move(text));
    As<GridView>().ShowInEditor(col, row);
}

int TStringGrid::Col() const {
    return As<GridView>().Col();
}

int TStringGrid::Row() const {
    return As<GridView>().Row();
}

void TStringGrid::MoveTo(int col, int row) {
    As<GridView>().MoveTo(col, row);
}

void TStringGrid::MoveToTop() {
    // Moving alone is not enough: after use of the scroll bar, cell (1, 1) may be current already
    // but out of sight.
    MoveTo(1, 1);
    As<GridView>().scrollToTop();
}
