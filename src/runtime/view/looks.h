#pragma once
// What a control looks like on a screen, in pixels and colours ready to paint:
// the view model every renderer shares. Each kind has its look here and one
// binding per renderer that makes and updates its widget or element; a look
// compares equal to the last one applied when nothing visible changed, and a
// renderer touches only the fields that differ.

#include <cstddef>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "runtime/form.h"
#include "runtime/geometry.h"
#include "runtime/view/units.h"

namespace rt {

struct FontLook {
    std::vector<std::string> families;  // best first, a generic family last
    int pixelSize = 1;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;
    bool operator==(const FontLook&) const = default;
};

// What every control that can be seen has.
struct CommonLook {
    // Shown: visible, and not wholly outside its window or picture box.
    bool inSight = false;
    Rect geometry;  // pixels
    bool enabled = true;
    // What a screen reader says: the given name, else the shown text (lines
    // joined), else the name for a blank control; and its role in a few words.
    std::string spokenName;
    std::string description;
    // Takes the keyboard focus by Tab, in the form's order.
    bool tabStop = false;
    bool operator==(const CommonLook&) const = default;
};

struct LabelLook {
    static constexpr Kind kind = Kind::Label;
    CommonLook common;
    std::string text;  // line feeds for line breaks
    Rgb fore, back;
    FontLook font;
    Align align = Align::Left;
    bool framed = false;
    bool operator==(const LabelLook&) const = default;
};

struct ButtonLook {
    static constexpr Kind kind = Kind::CommandButton;
    CommonLook common;
    std::string text;
    FontLook font;
    bool dragOnPress = false;
    // Where the text shows the Alt key underlined: a byte offset, or none.
    std::optional<std::size_t> keyPlace;
    bool operator==(const ButtonLook&) const = default;
};

struct PictureLook {
    static constexpr Kind kind = Kind::PictureBox;
    CommonLook common;
    Rgb back;
    std::string icon;  // the picture's name, or empty
    bool framed = false;
    bool operator==(const PictureLook&) const = default;
};

struct ListLook {
    static constexpr Kind kind = Kind::ListBox;
    CommonLook common;
    std::vector<std::string> lines;
    Rgb fore, back;
    FontLook font;
    bool operator==(const ListLook&) const = default;
};

struct CheckLook {
    static constexpr Kind kind = Kind::CheckBox;
    CommonLook common;
    std::string text;
    bool ticked = false;
    Rgb fore, back;
    FontLook font;
    bool operator==(const CheckLook&) const = default;
};

struct ScrollLook {
    static constexpr Kind kind = Kind::ScrollBar;
    CommonLook common;
    bool horizontal = true;
    int value = 0;
    int minimum = 0;
    int maximum = 0;
    int smallStep = 1;
    int largeStep = 1;
    bool operator==(const ScrollLook&) const = default;
};

struct ShapeLook {
    static constexpr Kind kind = Kind::Shape;
    CommonLook common;
    Rgb fill, border;
    bool filled = true;
    int borderWidth = 1;  // pixels, inside the shape's box
    bool operator==(const ShapeLook&) const = default;
};

// The common geometry covers the line and its width; the ends are in the
// parent's pixels.
struct LineLook {
    static constexpr Kind kind = Kind::Line;
    CommonLook common;
    Point from, to;
    int width = 1;
    Rgb colour;
    bool operator==(const LineLook&) const = default;
};

// A timer is never seen; its look is whether and how often it ticks.
struct TimerLook {
    static constexpr Kind kind = Kind::Timer;
    bool ticking = false;
    int interval = 0;  // milliseconds
    bool operator==(const TimerLook&) const = default;
};

using ControlLook = std::variant<LabelLook, ButtonLook, PictureLook, ListLook, CheckLook,
                                 ScrollLook, ShapeLook, LineLook, TimerLook>;

// The look of a control of the form as its data stands now.
ControlLook lookOf(const Form& form, const Control& control);

// The look of each kind, read from its data; a kind that is seen gets the
// common part from lookOf. One overload per kind, beside its look above.
LabelLook lookOfKind(const Label& label, CommonLook common);
ButtonLook lookOfKind(const CommandButton& button, CommonLook common);
PictureLook lookOfKind(const PictureBox& picture, CommonLook common);
ListLook lookOfKind(const ListBox& list, CommonLook common);
CheckLook lookOfKind(const CheckBox& check, CommonLook common);
ScrollLook lookOfKind(const ScrollBar& bar, CommonLook common);
ShapeLook lookOfKind(const Shape& shape, CommonLook common);
LineLook lookOfKind(const Line& line, CommonLook common);
TimerLook lookOfKind(const Timer& timer);

FontLook fontLook(const Font& font);
// The box a line of that width covers, in its parent's pixels.
Rect lineBounds(Point from, Point to, int width);

// The window's own look: client size in pixels, outer position in pixels.
struct FormLook {
    std::string caption;
    int left = 0;  // outer frame, pixels on the screen
    int top = 0;
    int width = 0;  // client area, pixels
    int height = 0;
    Rgb back;
    std::string icon;
    BorderStyle border = BorderStyle::Fixed;
    bool operator==(const FormLook&) const = default;
};
FormLook formLook(const Form& form);

}  // namespace rt
