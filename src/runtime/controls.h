#pragma once
// Controls are plain data: what a window shows is read from these structs by the
// renderer after every event, and tests read them directly. Positions and sizes
// are twips (15 twips per pixel at 96 dpi) and read back exactly as written.

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "runtime/control_kinds.h"

namespace rt {

// 24-bit colour written 0x00BBGGRR; the two system colours have the high bit set.
using Colour = std::uint32_t;
inline constexpr Colour kWindowBackground = 0x80000005;
inline constexpr Colour kWindowText = 0x80000008;

struct Font {
    std::string name = "MS Sans Serif";
    double size = 8.25;
    bool bold = true;
    bool italic = false;
    bool underline = false;
    // A digit given up for another written above it is crossed out.
    bool strikeOut = false;
};

enum class Align { Left, Right, Centre };

struct Control;
using ClickHandler = std::function<void()>;
using DropHandler = std::function<void(const Control& source)>;

struct Control {
    Control(Kind k, std::string controlName, int l, int t, int w, int h)
        : kind(k), name(std::move(controlName)), left(l), top(t), width(w), height(h) {}
    virtual ~Control() = default;
    Control(const Control&) = default;
    Control& operator=(const Control&) = default;

    Kind kind;
    std::string name;
    int left;
    int top;
    int width;
    int height;
    bool visible = true;
    bool enabled = true;
    // Takes the keyboard focus by Tab, in the order of the window's control list.
    bool tabStop = false;
    // The picture box this control sits in; positions are then relative to it.
    Control* container = nullptr;
    // What a screen reader says: the name is the shown text, or this given name
    // for a control whose text is a sign or that shows none (a picture, a list);
    // the description is its short role ("Ergebnis, Zehner").
    std::string accessibleName;
    std::string description;
    // Spoken as the name while the control shows no text and has no given name:
    // a face-down card is still "Karte 7, verdeckt".
    std::string blankName;

    ClickHandler onClick;
    // Set only on controls that take drops: a drop anywhere else has no effect.
    DropHandler onDragDrop;
};

struct Label : Control {
    static constexpr Kind tag = Kind::Label;
    Label(std::string n, int l, int t, int w, int h) : Control(tag, std::move(n), l, t, w, h) {}
    std::string caption;
    Colour foreColor = kWindowText;
    Colour backColor = kWindowBackground;
    Font font;
    Align alignment = Align::Left;
    bool border = false;
};

struct CommandButton : Control {
    static constexpr Kind tag = Kind::CommandButton;
    CommandButton(std::string n, int l, int t, int w, int h)
        : Control(tag, std::move(n), l, t, w, h) {}
    std::string caption;
    Font font;
    // A drag starts as soon as the button is pressed (four-way-arrow pointer);
    // such a button never raises a click.
    bool dragOnPress = false;
    // Alt with this key (its key code: a capital letter or a top-row digit)
    // clicks the button; shown underlined in the caption where the caption holds
    // the letter. 0 for none.
    int accessKey = 0;
};

struct PictureBox : Control {
    static constexpr Kind tag = Kind::PictureBox;
    PictureBox(std::string n, int l, int t, int w, int h)
        : Control(tag, std::move(n), l, t, w, h) {}
    Colour backColor = kWindowBackground;
    // Resource name of a 32 x 32 icon drawn at the top left, or empty.
    std::string icon;
    bool border = false;
};

struct ListBox : Control {
    static constexpr Kind tag = Kind::ListBox;
    ListBox(std::string n, int l, int t, int w, int h) : Control(tag, std::move(n), l, t, w, h) {}
    std::vector<std::string> lines;
    Font font;
    Colour foreColor = kWindowText;
    Colour backColor = kWindowBackground;
    void clear() { lines.clear(); }
    void addItem(std::string line) { lines.push_back(std::move(line)); }
    int listCount() const { return static_cast<int>(lines.size()); }
};

struct CheckBox : Control {
    static constexpr Kind tag = Kind::CheckBox;
    CheckBox(std::string n, int l, int t, int w, int h) : Control(tag, std::move(n), l, t, w, h) {}
    std::string caption;
    int value = 0;  // 0 unticked, 1 ticked
    Font font;
    Colour foreColor = kWindowText;
    Colour backColor = kWindowBackground;
};

struct ScrollBar : Control {
    static constexpr Kind tag = Kind::ScrollBar;
    ScrollBar(std::string n, int l, int t, int w, int h) : Control(tag, std::move(n), l, t, w, h) {}
    int min = 0;
    int max = 32767;
    int value = 0;
    int smallChange = 1;
    int largeChange = 1;
    ClickHandler onChange;  // value changed and the thumb was let go
    ClickHandler onScroll;  // the thumb is being dragged
};

struct Timer : Control {
    static constexpr Kind tag = Kind::Timer;
    explicit Timer(std::string n) : Control(tag, std::move(n), 0, 0, 0, 0) { visible = false; }
    int interval = 0;  // milliseconds; 0 never ticks
    ClickHandler onTimer;
};

struct Shape : Control {
    static constexpr Kind tag = Kind::Shape;
    Shape(std::string n, int l, int t, int w, int h) : Control(tag, std::move(n), l, t, w, h) {}
    Colour fillColor = 0x000000;
    Colour borderColor = 0x000000;
    int borderWidth = 1;  // pixels
    bool filled = true;
};

// A line from (x1, y1) to (x2, y2); its box fields are derived by the renderer.
struct Line : Control {
    static constexpr Kind tag = Kind::Line;
    Line(std::string n, int fromX, int fromY, int toX, int toY)
        : Control(tag, std::move(n), 0, 0, 0, 0), x1(fromX), y1(fromY), x2(toX), y2(toY) {}
    int x1, y1, x2, y2;
    int borderWidth = 1;  // pixels
    Colour borderColor = 0x000000;
};

// The control as the kind it is, or null when it is of another kind: a drop
// handler takes only what a digit button carries.
template <class KindOfControl>
const KindOfControl* as(const Control& control) {
    return control.kind == KindOfControl::tag ? static_cast<const KindOfControl*>(&control)
                                              : nullptr;
}
template <class KindOfControl>
KindOfControl* as(Control& control) {
    return control.kind == KindOfControl::tag ? static_cast<KindOfControl*>(&control) : nullptr;
}

// Calls visit with the control as the kind it is; every call returns the same type.
template <class Visitor>
decltype(auto) visitKind(const Control& control, Visitor&& visit) {
    switch (control.kind) {
        case Kind::Label:
            return visit(static_cast<const Label&>(control));
        case Kind::CommandButton:
            return visit(static_cast<const CommandButton&>(control));
        case Kind::PictureBox:
            return visit(static_cast<const PictureBox&>(control));
        case Kind::ListBox:
            return visit(static_cast<const ListBox&>(control));
        case Kind::CheckBox:
            return visit(static_cast<const CheckBox&>(control));
        case Kind::ScrollBar:
            return visit(static_cast<const ScrollBar&>(control));
        case Kind::Timer:
            return visit(static_cast<const Timer&>(control));
        case Kind::Shape:
            return visit(static_cast<const Shape&>(control));
        case Kind::Line:
            break;
    }
    return visit(static_cast<const Line&>(control));
}

}  // namespace rt
