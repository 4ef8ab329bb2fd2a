#pragma once
// Mouse buttons, shift keys and key codes as the program's event handlers receive them: buttons 1 left,
// 2 right, 4 middle; shift state 1 Shift, 2 Ctrl, 4 Alt; keys as Windows virtual-key codes (Left 37,
// F1 112, the backslash key 220), whatever the Qt key that produced them.

#include <QKeyEvent>
#include <Qt>

namespace sundrel {

inline constexpr int vbLeftButton = 1;
inline constexpr int vbRightButton = 2;
inline constexpr int vbMiddleButton = 4;

inline constexpr int vbShiftMask = 1;
inline constexpr int vbCtrlMask = 2;
inline constexpr int vbAltMask = 4;

// The button that changed in a press or release, as 1, 2 or 4 (0 for any other button).
int MouseButtonCode(Qt::MouseButton button);
// The buttons held during a move, as a sum of 1, 2 and 4.
int MouseButtonsCode(Qt::MouseButtons buttons);
// Shift + Ctrl + Alt as 1 + 2 + 4.
int ShiftState(Qt::KeyboardModifiers modifiers);

// The virtual-key code of a Qt key; shifted symbols give the code of their key (":" and ";" both 186),
// keys of the number pad (KeypadModifier) their pad codes. 0 for a key without a code.
int VirtualKeyCode(int qtKey, Qt::KeyboardModifiers modifiers);

// The character code a key press hands to the key-press handler (13 for Enter, 8 for Backspace, 27
// for Escape, the character otherwise); 0 when the key types no character.
int KeyAsciiOf(const QKeyEvent& event);

}  // namespace sundrel
