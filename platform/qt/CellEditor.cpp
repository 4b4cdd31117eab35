#include "platform/qt/CellEditor.h"

#include "platform/StringGrid.h"
#include "platform/qt/Keyboard.h"

namespace {

bool BelongsToGrid(const QKeyEvent& event) {
    const int key = event.key();
    return TypedCharacter(event) || key == Qt::Key_Up || key == Qt::Key_Down ||
           key == Qt::Key_PageUp || key == Qt::Key_PageDown || key == Qt::Key_Escape;
}

} // namespace

CellEditor::CellEditor(QWidget* viewport) : QLineEdit(viewport) {
    setMaxLength(LongestCellText);
    setFocusPolicy(Qt::ClickFocus);
    setContextMenuPolicy(Qt::NoContextMenu);
    setAcceptDrops(false);
    setAttribute(Qt::WA_InputMethodEnabled, false);
    hide();
}

void CellEditor::keyPressEvent(QKeyEvent* event) {
    if (BelongsToGrid(*event)) {
        event->ignore();
    } else if (!event->matches(QKeySequence::Paste)) {
        // Without its text, since Qt would insert the letter of a chord such as Alt+Q.
        QKeyEvent bare(event->type(), event->key(), event->modifiers());
        QLineEdit::keyPressEvent(&bare);
    }
}

// The middle button would paste.
void CellEditor::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::MiddleButton)
        QLineEdit::mouseReleaseEvent(event);
}

void CellEditor::inputMethodEvent(QInputMethodEvent* event) {
    event->ignore();
}

// A look at a menu or at another window does not end the edit.
void CellEditor::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    const Qt::FocusReason reason = event->reason();
    if (reason != Qt::PopupFocusReason && reason != Qt::MenuBarFocusReason &&
        reason != Qt::ActiveWindowFocusReason)
        hide();
}
