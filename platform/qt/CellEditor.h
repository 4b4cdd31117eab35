// The line that opens over the current cell. It moves its cursor, selects and deletes by itself,
// but never takes text in: characters go on to the grid, which inserts those its rules let through.
#pragma once

#include <QLineEdit>

class CellEditor : public QLineEdit {
public:
    explicit CellEditor(QWidget* viewport);

private:
    void keyPressEvent(QKeyEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
};
