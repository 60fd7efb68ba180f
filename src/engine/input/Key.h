#pragma once

namespace VEY {

/// The keys that the game and its input fields act on. Characters arrive as text instead.
enum class Key {
    Other,
    Escape,
    Return,
    Tab,
    Backspace,
    Delete,
    Left,
    Right,
    Home,
    End,
    LeftCtrl,
    LeftAlt,
    R
};

}  // namespace VEY
