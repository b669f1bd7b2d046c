#pragma once
// The key codes the windows expect (Windows virtual-key numbers) for Qt's keys.

#include <Qt>

namespace rtqt {

// Top-row digits 48-57 and keypad digits 96-105, letters 65-90, arrows 37-40,
// Esc 27, space 32, Return 13 and the other keys with a code of their own. Every
// other key (a dead key, Compose, a media key) still reaches the window, as
// kUnnamedKey, which is no digit.
inline constexpr int kUnnamedKey = 255;
int keyCodeFor(int qtKey, Qt::KeyboardModifiers modifiers);

// Shift, Ctrl and Alt held with a key, as the masks the windows expect.
int shiftMaskFor(Qt::KeyboardModifiers modifiers);

}  // namespace rtqt
