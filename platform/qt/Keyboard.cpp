/*
 * Translates Qt key events for the grid and its editor, which both ask TypedCharacter() whether a
 * key is typing, so that they agree on who handles it.
 */
#include "platform/qt/Keyboard.h"

#include <QGuiApplication>

char32_t TypedCharacter(const QKeyEvent& event) {
    // Tested first, so that Ctrl+Backspace or Alt+Enter does not count as typing either.
    if (event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return NoCharacter;
    if (event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter)
        return Enter;
    if (event.key() == Qt::Key_Backspace)
        return Backspace;
    // On a Serbian keyboard the keypad's decimal key sends a comma.
    if (event.key() == Qt::Key_Comma && event.modifiers().testFlag(Qt::KeypadModifier))
        return '.';
    // A surrogate pair becomes one character here, and a key without text gives 0, which is not
    // printable.
    const char32_t character = event.text().toUcs4().value(0);
    return QChar::isPrint(character) ? character : NoCharacter;
}

TKey ArrowKey(const QKeyEvent& event) {
    switch (event.key()) {
    case Qt::Key_Left:
        return TKey::Left;
    case Qt::Key_Up:
        return TKey::Up;
    case Qt::Key_Right:
        return TKey::Right;
    case Qt::Key_Down:
        return TKey::Down;
    default:
        return TKey::None;
    }
}

TShiftState ShiftState(const QKeyEvent& event) {
    return {.shift = event.modifiers().testFlag(Qt::ShiftModifier),
            .ctrl = event.modifiers().testFlag(Qt::ControlModifier),
            .alt = event.modifiers().testFlag(Qt::AltModifier),
            .mouseButton = QGuiApplication::mouseButtons() != Qt::NoButton};
}
