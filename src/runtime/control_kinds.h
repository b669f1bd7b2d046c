#pragma once
// What each kind of control is, written once: the host, the reach rules, the
// view model and every back-end ask this table instead of listing kinds of their
// own. A new kind adds its row here, its struct, its look and one binding per
// back-end.

#include <array>
#include <cstddef>
#include <string_view>

namespace rt {

enum class Kind {
    Label,
    CommandButton,
    PictureBox,
    ListBox,
    CheckBox,
    ScrollBar,
    Timer,
    Shape,
    Line
};

struct KindTraits {
    Kind kind;
    // The kind as the page names it in the looks it is sent.
    std::string_view pageName;
    // A widget of its own: it stands in front of the labels, shapes and lines of
    // its container, whatever their order.
    bool windowed;
    // A click or a drop can land on it; the pointer goes through the others.
    bool takesPointer;
    // Takes the keyboard focus where its window makes it a tab stop.
    bool holdsFocus;
    // Ever shown: it gets a widget or an element when it comes into sight. A
    // timer only ticks.
    bool seen;
};

// In the order of Kind. A kind without its row does not compile: the looks ask
// for every kind's row while they are compiled.
// clang-format off
inline constexpr std::array<KindTraits, 9> kKindTraits{{
    // kind                page name  windowed takesPointer holdsFocus seen
    {Kind::Label,          "label",   false,   true,        false,     true},
    {Kind::CommandButton,  "button",  true,    true,        true,      true},
    {Kind::PictureBox,     "picture", true,    true,        true,      true},
    {Kind::ListBox,        "list",    true,    true,        false,     true},
    {Kind::CheckBox,       "check",   true,    true,        true,      true},
    {Kind::ScrollBar,      "scroll",  true,    true,        true,      true},
    {Kind::Timer,          "timer",   false,   false,       false,     false},
    {Kind::Shape,          "shape",   false,   false,       false,     true},
    {Kind::Line,           "line",    false,   false,       false,     true},
}};
// clang-format on

constexpr const KindTraits& traitsOf(Kind kind) {
    return kKindTraits[static_cast<std::size_t>(kind)];
}

namespace detail {
constexpr bool everyKindInItsRow() {
    for (std::size_t i = 0; i < kKindTraits.size(); ++i) {
        if (static_cast<std::size_t>(kKindTraits[i].kind) != i)
            return false;
    }
    return true;
}
constexpr bool pageNamesDistinct() {
    for (std::size_t i = 0; i < kKindTraits.size(); ++i) {
        for (std::size_t j = i + 1; j < kKindTraits.size(); ++j) {
            if (kKindTraits[i].pageName == kKindTraits[j].pageName)
                return false;
        }
    }
    return true;
}
}  // namespace detail
static_assert(detail::everyKindInItsRow(), "the rows of kKindTraits follow the order of Kind");
static_assert(detail::pageNamesDistinct(), "the page tells the kinds apart by their names");

}  // namespace rt
