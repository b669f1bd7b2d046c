/*
 * Turns a MessageBox into its German buttons, with the indices that Enter and Esc take, and maps a
 * button index back to an answer. It also places a box of a given size on the screen beside an
 * area, trying fixed sides in order.
 */
#include "runtime/view/dialog_rules.h"

#include <algorithm>

namespace rt {

BoxButtons buttonsOf(const MessageBox& box) {
    if (box.buttons == Buttons::YesNo)
        return BoxButtons{{{"Ja", Answer::Yes}, {"Nein", Answer::No}}, box.defaultNo ? 1 : 0, 1};
    return BoxButtons{{{kOkLabel, Answer::Ok}}, 0, 0};
}

Answer answerOf(const MessageBox& box, std::optional<int> chosen) {
    const BoxButtons shown = buttonsOf(box);
    // An index outside the shown buttons is treated like closing the box without a choice.
    if (chosen && *chosen >= 0 && *chosen < static_cast<int>(shown.buttons.size()))
        return shown.buttons[*chosen].answer;
    return box.buttons == Buttons::YesNo ? Answer::No : Answer::Ok;
}

namespace {

// The room a box keeps from what it leaves in view.
constexpr int kBoxGap = 8;

// Keeps [at, at + size) inside [start, start + length): at 950, size 100, start 0, length 1000
// gives 900. A box larger than the span ends up at start.
int clampTo(int at, int size, int start, int length) {
    return std::max(start, std::min(at, start + length - size));
}

bool holds(const Rect& screen, const Rect& box) {
    return box.x >= screen.x && box.y >= screen.y && box.x + box.width <= screen.x + screen.width &&
           box.y + box.height <= screen.y + screen.height;
}

}  // namespace

std::optional<Point> placeBelow(const Rect& area, int width, int height, const Rect& screen) {
    // Centred across the area: area x 100, width 401, box width 60 gives x 100 + 200 - 30 = 270.
    const Point at{area.x + (area.width - 1) / 2 - width / 2, area.y + area.height + kBoxGap};
    if (!holds(screen, Rect{at.x, at.y, width, height}))
        return std::nullopt;
    return at;
}

Point placeClearOf(const Rect& area, int width, int height, const Rect& screen) {
    const int acrossMiddle =
        clampTo(area.x + (area.width - 1) / 2 - width / 2, width, screen.x, screen.width);
    const int downMiddle =
        clampTo(area.y + (area.height - 1) / 2 - height / 2, height, screen.y, screen.height);
    // Only the two middles are clamped. A side position can still fall off the screen, in which
    // case holds rejects it and the next side is tried.
    const Point sides[] = {
        {acrossMiddle, area.y + area.height + kBoxGap},  // below
        {acrossMiddle, area.y - kBoxGap - height},       // above
        {area.x + area.width + kBoxGap, downMiddle},     // to the right
        {area.x - kBoxGap - width, downMiddle},          // to the left
    };
    for (const Point& at : sides) {
        if (holds(screen, Rect{at.x, at.y, width, height}))
            return at;
    }
    // The screen's middle, clamped, so a box larger than the screen starts at its top left.
    return Point{clampTo(screen.x + (screen.width - width) / 2, width, screen.x, screen.width),
                 clampTo(screen.y + (screen.height - height) / 2, height, screen.y, screen.height)};
}

}  // namespace rt
