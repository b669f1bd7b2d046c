#pragma once
// How a message box or an input box is put together, for every renderer: the
// German buttons in their order, which one Enter takes and which one Esc (or the
// title bar's close) takes, and what the box then answers.

#include <optional>
#include <string>
#include <vector>

#include "runtime/geometry.h"
#include "runtime/services.h"

namespace rt {

struct BoxButton {
    std::string label;
    Answer answer;
};

struct BoxButtons {
    std::vector<BoxButton> buttons;  // left to right
    int defaultIndex = 0;            // Enter
    int escapeIndex = 0;             // Esc and the close button
};

// "Ja" and "Nein" with No as the escape (and as the default where asked), or "OK".
BoxButtons buttonsOf(const MessageBox& box);
// The answer of a box closed with the button at that index, or closed without one
// (nullopt): only Yes is a yes, anything else answers No (or OK).
Answer answerOf(const MessageBox& box, std::optional<int> chosen);

// Where a box of that size goes so that it covers nothing of `area` (a window,
// or what a window keeps in view), all in the screen's pixels: below the area,
// centred across it, when the screen has room there; nothing otherwise.
std::optional<Point> placeBelow(const Rect& area, int width, int height, const Rect& screen);
// Below the area, else above it, else to its right, else to its left, each
// centred on it and moved along its side to stay on the screen; where no side
// has room, in the middle of the screen.
Point placeClearOf(const Rect& area, int width, int height, const Rect& screen);

inline constexpr char kOkLabel[] = "OK";
inline constexpr char kCancelLabel[] = "Abbrechen";

}  // namespace rt
