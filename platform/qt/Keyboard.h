// Qt's key events in the terms of Keys.h.
#pragma once

#include "platform/Keys.h"

#include <QKeyEvent>

// NoCharacter for a key that types nothing: a modifier, Delete, Esc, a chord with Ctrl or Alt.
char32_t TypedCharacter(const QKeyEvent& event);

TKey ArrowKey(const QKeyEvent& event);

TShiftState ShiftState(const QKeyEvent& event);
