// The widget of a TStringGrid: its current cell, its keys and its editor. The texts are in
// GridModel and the painting in GridLook. Columns and rows are counted as TStringGrid counts them.
#pragma once

#include "platform/StringGrid.h"
#include "platform/qt/CellEditor.h"
#include "platform/qt/GridModel.h"

#include <QTableView>

class GridView : public QTableView {
public:
    GridView(const TStringGrid& grid, TGridEditing editing);

    GridModel& Model() const { return *model_; }
    void SetSize(int colCount, int rowCount);

    int Col() const { return currentIndex().column() + 1; }
    int Row() const { return currentIndex().row() + 1; }
    void MoveTo(int col, int row);

    // Brings the editor up to date, if it is open on that cell.
    void ShowInEditor(int col, int row);

private:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void updateEditorGeometries() override;
    bool focusNextPrevChild(bool next) override;

    bool CanEdit() const;
    bool HandlerTakes(const QKeyEvent& event);
    void Type(char32_t character);
    void OpenEditor();
    void CloseEditor();

    const TStringGrid& grid_;
    TGridEditing editing_;
    GridModel* model_ = new GridModel(this);
    CellEditor* editor_ = new CellEditor(viewport());
};
