/*
 * Checks how Qt key presses become the numeric codes the windows' key handlers compare against,
 * and how modifier flags become a shift mask. The case table pairs a Qt key and its modifiers with
 * the expected code, pinning down keypad against main-row keys, letters of either case, arrows,
 * and named, dead and media keys. Keys with no code of their own must give kUnnamedKey.
 */
#include "runtime/qt/key_codes.h"

#include <gtest/gtest.h>

#include <optional>

#include "runtime/form.h"

namespace {

// One row of the table: code is what keyCodeFor must return for qtKey pressed with modifiers.
struct KeyCase {
    int qtKey;
    Qt::KeyboardModifiers modifiers;
    int code;
};

constexpr auto kNone = Qt::NoModifier;
constexpr auto kPad = Qt::KeypadModifier;

// The same Qt key can give different codes by modifier. Key_0 gives 48 on the top row but 96 with
// KeypadModifier; keypad digits run 96 to 105 as top-row digits run 48 to 57, while Shift leaves 3
// at 51.
const KeyCase kCases[] = {
    // Top-row digits and keypad digits differ.
    KeyCase{Qt::Key_0, kNone, 48}, KeyCase{Qt::Key_7, kNone, 55}, KeyCase{Qt::Key_9, kNone, 57},
    KeyCase{Qt::Key_0, kPad, 96}, KeyCase{Qt::Key_5, kPad, 101}, KeyCase{Qt::Key_9, kPad, 105},
    KeyCase{Qt::Key_3, Qt::ShiftModifier, 51},
    // Letters whatever the case.
    KeyCase{Qt::Key_A, kNone, 65}, KeyCase{Qt::Key_Z, Qt::ShiftModifier, 90},
    // Arrows: left, up, right, down; also from the keypad without NumLock.
    KeyCase{Qt::Key_Left, kNone, 37}, KeyCase{Qt::Key_Up, kNone, 38},
    KeyCase{Qt::Key_Right, kNone, 39}, KeyCase{Qt::Key_Down, kNone, 40},
    KeyCase{Qt::Key_Up, kPad, 38},
    // Named keys.
    KeyCase{Qt::Key_Escape, kNone, 27}, KeyCase{Qt::Key_Space, kNone, 32},
    KeyCase{Qt::Key_Return, kNone, 13}, KeyCase{Qt::Key_Enter, kPad, 13},
    KeyCase{Qt::Key_Backspace, kNone, 8}, KeyCase{Qt::Key_Tab, kNone, 9},
    KeyCase{Qt::Key_Shift, Qt::ShiftModifier, 16}, KeyCase{Qt::Key_Control, kNone, 17},
    KeyCase{Qt::Key_Alt, kNone, 18}, KeyCase{Qt::Key_Delete, kNone, 46},
    KeyCase{Qt::Key_F1, kNone, 112}, KeyCase{Qt::Key_F12, kNone, 123},
    // The keypad's arithmetic keys against the same characters elsewhere.
    KeyCase{Qt::Key_Minus, kPad, 109}, KeyCase{Qt::Key_Minus, kNone, 189},
    KeyCase{Qt::Key_Plus, kPad, 107}, KeyCase{Qt::Key_Plus, kNone, 187},
    KeyCase{Qt::Key_Comma, kPad, 110}, KeyCase{Qt::Key_Comma, kNone, 188},
    KeyCase{Qt::Key_Asterisk, kPad, 106}, KeyCase{Qt::Key_Adiaeresis, kNone, 222},
    KeyCase{Qt::Key_ssharp, kNone, 219},
    // The German layout's dead keys and the media keys have codes of their own.
    KeyCase{Qt::Key_Dead_Circumflex, kNone, 220}, KeyCase{Qt::Key_Dead_Acute, kNone, 221},
    KeyCase{Qt::Key_VolumeUp, kNone, 175}, KeyCase{Qt::Key_MediaTogglePlayPause, kNone, 179},
    // Every other key still reaches the window, with a code that is no digit.
    KeyCase{Qt::Key_Exclam, Qt::ShiftModifier, rtqt::kUnnamedKey},
    KeyCase{Qt::Key_Asterisk, kNone, rtqt::kUnnamedKey},
    KeyCase{Qt::Key_Multi_key, kNone, rtqt::kUnnamedKey},
    KeyCase{Qt::Key_unknown, kNone, rtqt::kUnnamedKey}};

TEST(KeyCodes, MapQtKeysToTheCodesTheWindowsExpect) {
    const int unnamed = rtqt::kUnnamedKey;
    // kUnnamedKey must lie outside both digit ranges, so a key without a code of its own is never
    // read as a digit.
    EXPECT_FALSE((unnamed >= 48 && unnamed <= 57) || (unnamed >= 96 && unnamed <= 105));
    for (const KeyCase& c : kCases) {
        EXPECT_EQ(rtqt::keyCodeFor(c.qtKey, c.modifiers), c.code)
            << "Qt key 0x" << std::hex << c.qtKey << ", modifiers 0x" << c.modifiers.toInt();
    }
}

}  // namespace

namespace {

TEST(ShiftMask, TellsShiftCtrlAndAltAndNothingElse) {
    struct Case {
        Qt::KeyboardModifiers modifiers;
        int shift;
    };
    // Only Shift, Ctrl and Alt contribute bits, and together they OR their masks. Keypad and Meta
    // give 0, alone or combined.
    for (const Case& c : {Case{Qt::NoModifier, 0},
                          {Qt::ShiftModifier, rt::kShiftMask},
                          {Qt::ControlModifier, rt::kCtrlMask},
                          {Qt::AltModifier, rt::kAltMask},
                          {Qt::ShiftModifier | Qt::AltModifier, rt::kShiftMask | rt::kAltMask},
                          {Qt::KeypadModifier, 0},
                          {Qt::MetaModifier | Qt::KeypadModifier, 0},
                          {Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier,
                           rt::kShiftMask | rt::kCtrlMask | rt::kAltMask}}) {
        EXPECT_EQ(rtqt::shiftMaskFor(c.modifiers), c.shift) << c.modifiers.toInt();
    }
}

}  // namespace
