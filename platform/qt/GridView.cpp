/*
 * Turns keys and clicks into moves and edits of the current cell. A typed character goes through
 * Type() to OnKeyPress, which may change or drop it, and then into the editor, whose textEdited
 * signal writes each change to the model. Closing the editor therefore neither saves nor takes
 * back anything, not even on Esc. A change of the current cell closes the editor, so an open one
 * belongs to the current cell.
 */
#include "platform/qt/GridView.h"

#include "platform/qt/GridLook.h"
#include "platform/qt/Handler.h"
#include "platform/qt/Keyboard.h"
#include "platform/qt/Text.h"

#include <QHeaderView>

#include <algorithm>

GridView::GridView(const TStringGrid& grid, TGridEditing editing) : grid_(grid), editing_(editing) {
    // The model comes first, because the corner connects to it.
    QTableView::setModel(model_);
    ApplyGridLook(*this);
    setSelectionMode(ContiguousSelection);
    setEditTriggers(NoEditTriggers);
    setTabKeyNavigation(false);
    MoveTo(1, 1);
    // setText() does not send this signal, so ShowInEditor() writes nothing back.
    connect(editor_, &QLineEdit::textEdited, this,
            [this](const QString& text) { model_->SetCell(Col(), Row(), text.toStdString()); });
    // Qt would put this off until it is painting, and then paint everything a second time.
    connect(model_, &GridModel::headerDataChanged, this, [this] {
        horizontalHeader()->doItemsLayout();
        verticalHeader()->doItemsLayout();
        doItemsLayout();
    });
}

void GridView::SetSize(int colCount, int rowCount) {
    model_->SetColCount(std::max(colCount, 1));
    model_->SetRowCount(std::max(rowCount, 1));
    // With labels alone there is no current cell, and Col() and Row() are 0; the first cell
    // becomes current once it exists.
    if (!currentIndex().isValid())
        MoveTo(1, 1);
}

void GridView::MoveTo(int col, int row) {
    // Qt takes the row first and leaves out the labels: column 3, row 2 is index(1, 2).
    selectionModel()->setCurrentIndex(model_->index(row - 1, col - 1),
                                      QItemSelectionModel::ClearAndSelect);
}

void GridView::ShowInEditor(int col, int row) {
    if (editor_->isHidden() || col != Col() || row != Row())
        return;
    editor_->setText(ToQt(model_->Cell(col, row)));
    editor_->selectAll();
}

// Also gets the keys that the editor leaves to the grid.
void GridView::keyPressEvent(QKeyEvent* event) {
    if (const char32_t character = TypedCharacter(*event))
        Type(character);
    else if (event->key() == Qt::Key_F2)
        OpenEditor();
    else if (event->key() == Qt::Key_Escape)
        CloseEditor();
    else if (!HandlerTakes(*event))
        QTableView::keyPressEvent(event);
}

void GridView::inputMethodEvent(QInputMethodEvent* event) {
    event->ignore();
}

void GridView::mouseDoubleClickEvent(QMouseEvent* event) {
    QTableView::mouseDoubleClickEvent(event);
    if (event->button() == Qt::LeftButton && indexAt(event->pos()) == currentIndex())
        OpenEditor();
}

void GridView::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    CloseEditor();
    QTableView::currentChanged(current, previous);
}

void GridView::updateEditorGeometries() {
    editor_->setGeometry(visualRect(currentIndex()));
}

// Tab goes on from the grid's place in the order, not from the editor's.
bool GridView::focusNextPrevChild(bool next) {
    CloseEditor();
    return QTableView::focusNextPrevChild(next);
}

// Tab also reaches a grid that another one covers, and nobody should change what they cannot see.
bool GridView::CanEdit() const {
    // childAt() finds the topmost visible widget at the grid's centre; if it finds none, the grid
    // counts as covered too.
    const bool covered = !isAncestorOf(parentWidget()->childAt(geometry().center()));
    return editing_ == TGridEditing::On && currentIndex().isValid() && !covered;
}

bool GridView::HandlerTakes(const QKeyEvent& event) {
    TKey key = ArrowKey(event);
    if (key == TKey::None)
        return false;
    // The handler can set key to None, which keeps the arrow from moving the current cell.
    RunHandler(grid_.OnKeyDown, key, ShiftState(event));
    return key == TKey::None;
}

void GridView::Type(char32_t character) {
    if (!CanEdit())
        return;
    scrollTo(currentIndex());
    RunHandler(grid_.OnKeyPress, character);
    if (character == NoCharacter)
        return;
    if (character == Enter && !editor_->isHidden()) {
        CloseEditor();
        return;
    }
    // Typing 5 on a closed cell with 12 selects the 12 and leaves 5; a 7 after that makes 57,
    // since an open editor keeps its cursor. Backspace on a closed cell empties it.
    OpenEditor();
    if (character == Backspace)
        editor_->backspace();
    else if (character != Enter)
        editor_->insert(QString::fromUcs4(&character, 1));
}

// The whole text is selected, so that the first character replaces it.
void GridView::OpenEditor() {
    if (!CanEdit() || !editor_->isHidden())
        return;
    scrollTo(currentIndex());
    updateEditorGeometries();
    editor_->show();
    editor_->setFocus();
    // Comes after show(), because ShowInEditor() leaves a hidden editor alone.
    ShowInEditor(Col(), Row());
}

void GridView::CloseEditor() {
    // The focus moves first, since hiding a focused widget makes Qt pass the focus on to another
    // one.
    if (window()->focusWidget() == editor_)
        setFocus();
    editor_->hide();
}
