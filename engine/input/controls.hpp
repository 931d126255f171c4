#pragma once

namespace engine {

/// A key by its place on the keyboard, named as on a US layout. Those before Return write a character.
enum class Key {
    // clang-format off
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9, Digit0,
    Space, Backquote,
    Return, KeypadEnter, Escape, Tab, Backspace, Delete, Home, End, PageUp, PageDown,
    UpArrow, DownArrow, LeftArrow, RightArrow,
    LeftShift, RightShift, LeftControl, RightControl, LeftAlt, RightAlt,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    // clang-format on
};

/// A notch of the wheel is a short press; MoveX and MoveY are pixels travelled, right and up.
enum class MouseControl { Left, Right, Middle, WheelUp, WheelDown, MoveX, MoveY };

/// Sticks run from -1 to 1, right and up; triggers and buttons from 0 to 1.
enum class PadControl {
    // clang-format off
    LeftStickX, LeftStickY, RightStickX, RightStickY, LeftTrigger, RightTrigger,
    South, East, West, North, Back, Start, LeftStickClick, RightStickClick, LeftShoulder, RightShoulder,
    Up, Down, Left, Right,
    // clang-format on
};

enum class ControllerKind { Keyboard, Mouse, Joystick, Touch };

}
