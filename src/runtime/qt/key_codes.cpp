/*
 * Turns Qt key numbers into the Windows virtual-key codes the windows expect. keyCodeFor first
 * checks three number ranges, then searches the tables in a fixed order and takes the first hit.
 * Because of that order a key found in two tables gets its keypad code only when the keypad
 * modifier is set. shiftMaskFor turns the modifiers into the host's mask bits.
 */
#include "runtime/qt/key_codes.h"

#include <array>
#include <optional>
#include <utility>

#include "runtime/form.h"

namespace rtqt {

namespace {

// Keys with the same code wherever they sit on the keyboard.
constexpr std::array<std::pair<int, int>, 33> kNamedKeys{{
    {Qt::Key_Backspace, 8},    {Qt::Key_Tab, 9},       {Qt::Key_Backtab, 9},
    {Qt::Key_Return, 13},      {Qt::Key_Enter, 13},    {Qt::Key_Shift, 16},
    {Qt::Key_Control, 17},     {Qt::Key_Alt, 18},      {Qt::Key_AltGr, 18},
    {Qt::Key_Pause, 19},       {Qt::Key_CapsLock, 20}, {Qt::Key_Escape, 27},
    {Qt::Key_Space, 32},       {Qt::Key_PageUp, 33},   {Qt::Key_PageDown, 34},
    {Qt::Key_End, 35},         {Qt::Key_Home, 36},     {Qt::Key_Left, 37},
    {Qt::Key_Up, 38},          {Qt::Key_Right, 39},    {Qt::Key_Down, 40},
    {Qt::Key_Print, 44},       {Qt::Key_Insert, 45},   {Qt::Key_Delete, 46},
    {Qt::Key_Help, 47},        {Qt::Key_Meta, 91},     {Qt::Key_Super_L, 91},
    {Qt::Key_Super_R, 92},     {Qt::Key_Menu, 93},     {Qt::Key_NumLock, 144},
    {Qt::Key_ScrollLock, 145}, {Qt::Key_Clear, 12},    {Qt::Key_Sleep, 95},
}};

// The arithmetic keys of the keypad.
constexpr std::array<std::pair<int, int>, 6> kKeypadKeys{{
    {Qt::Key_Asterisk, 106},
    {Qt::Key_Plus, 107},
    {Qt::Key_Minus, 109},
    {Qt::Key_Period, 110},
    {Qt::Key_Comma, 110},  // the decimal key of a German keypad
    {Qt::Key_Slash, 111},
}};

// Punctuation keys of the German layout, by the character they type unshifted;
// "^" and "´" are dead keys there, waiting for the letter they go on.
constexpr std::array<std::pair<int, int>, 14> kPunctuationKeys{{
    {Qt::Key_Udiaeresis, 186},
    {Qt::Key_Plus, 187},
    {Qt::Key_Comma, 188},
    {Qt::Key_Minus, 189},
    {Qt::Key_Period, 190},
    {Qt::Key_NumberSign, 191},
    {Qt::Key_Odiaeresis, 192},
    {Qt::Key_ssharp, 219},
    {Qt::Key_AsciiCircum, 220},
    {Qt::Key_Dead_Circumflex, 220},
    {Qt::Key_acute, 221},
    {Qt::Key_Dead_Acute, 221},
    {Qt::Key_Adiaeresis, 222},
    {Qt::Key_Less, 226},
}};

// The media keys of multimedia keyboards.
constexpr std::array<std::pair<int, int>, 7> kMediaKeys{{
    {Qt::Key_VolumeMute, 173},
    {Qt::Key_VolumeDown, 174},
    {Qt::Key_VolumeUp, 175},
    {Qt::Key_MediaNext, 176},
    {Qt::Key_MediaPrevious, 177},
    {Qt::Key_MediaStop, 178},
    {Qt::Key_MediaTogglePlayPause, 179},
}};

// A linear search of a small table. When a key appears twice, the first entry wins.
template <std::size_t N>
std::optional<int> lookUp(const std::array<std::pair<int, int>, N>& table, int qtKey) {
    for (const auto& [key, code] : table) {
        if (key == qtKey)
            return code;
    }
    return std::nullopt;
}

}  // namespace

int keyCodeFor(int qtKey, Qt::KeyboardModifiers modifiers) {
    const bool keypad = modifiers.testFlag(Qt::KeypadModifier);
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) {
        // Example: Key_5 gives 48 + 5 = 53 from the top row, or 96 + 5 = 101 with the keypad
        // modifier.
        return (keypad ? 96 : 48) + (qtKey - Qt::Key_0);
    }
    // Qt has a single code per letter key, so case does not change the result: Key_Q gives 65 + 16
    // = 81.
    if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z)
        return 65 + (qtKey - Qt::Key_A);
    // F1 gives 112, and F24 gives 112 + 23 = 135.
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24)
        return 112 + (qtKey - Qt::Key_F1);
    // Named keys come first, so Enter on the keypad stays 13 whatever the modifiers.
    if (auto code = lookUp(kNamedKeys, qtKey))
        return *code;
    // Only keypad keys reach this table. Key_Comma gives 110 here, but without the keypad flag it
    // falls through to 188.
    if (keypad) {
        if (auto code = lookUp(kKeypadKeys, qtKey))
            return *code;
    }
    if (auto code = lookUp(kPunctuationKeys, qtKey))
        return *code;
    if (auto code = lookUp(kMediaKeys, qtKey))
        return *code;
    // Anything still unmatched gets kUnnamedKey.
    return kUnnamedKey;
}

// Each of Shift, Ctrl and Alt adds its own bit, so Shift+Ctrl gives kShiftMask | kCtrlMask. Meta
// and the keypad flag add nothing.
int shiftMaskFor(Qt::KeyboardModifiers modifiers) {
    int shift = 0;
    if (modifiers.testFlag(Qt::ShiftModifier))
        shift |= rt::kShiftMask;
    if (modifiers.testFlag(Qt::ControlModifier))
        shift |= rt::kCtrlMask;
    if (modifiers.testFlag(Qt::AltModifier))
        shift |= rt::kAltMask;
    return shift;
}

}  // namespace rtqt
