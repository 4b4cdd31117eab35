// What a grid tells its key handlers.
#pragma once

#include <functional>

inline constexpr char32_t NoCharacter = 0;
inline constexpr char32_t Backspace = 8;
inline constexpr char32_t Enter = 13;

enum class TKey { None, Left, Up, Right, Down };

// What is held down together with a key.
struct TShiftState {
    bool shift = false;
    bool ctrl = false;
    bool alt = false;
    bool mouseButton = false;

    bool operator==(const TShiftState&) const = default;
};

// Runs once for each typed character, before it is used. NoCharacter drops it.
using TKeyPressEvent = std::function<void(char32_t& Key)>;

// Runs for each arrow key that reaches the grid. TKey::None keeps the grid from acting on it.
using TKeyEvent = std::function<void(TKey& Key, TShiftState Shift)>;
