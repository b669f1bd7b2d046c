/*
 * Keyboard rules worked out from the form and its controls alone: which direction an arrow code
 * means, which button Alt with a key clicks and where that key sits in its caption, which control
 * lies nearest in an arrow's direction, and where a Tab step lands in a cycle. The functions keep
 * no state between calls. nearestInDirection measures every control through centreInWindow, so all
 * centres share the window's coordinates.
 */
#include "runtime/keyboard.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <limits>

#include "runtime/reach.h"

namespace rt {

namespace {

struct Centre {
    long x, y;
};

// Halves round down, then each enclosing container adds its own left and top: a control at left
// 100 with width 51, inside a box at left 40, has its centre at x 165.
Centre centreInWindow(const Control& c) {
    Centre at{c.left + c.width / 2, c.top + c.height / 2};
    for (const Control* box = c.container; box; box = box->container) {
        at.x += box->left;
        at.y += box->top;
    }
    return at;
}

}  // namespace

std::optional<Direction> arrowDirection(int keyCode) {
    switch (keyCode) {
        case kKeyLeft:
            return Direction::Left;
        case kKeyUp:
            return Direction::Up;
        case kKeyRight:
            return Direction::Right;
        case kKeyDown:
            return Direction::Down;
        default:
            return std::nullopt;
    }
}

CommandButton* accessKeyButton(const Form& form, int keyCode, int shift) {
    // Alt must be held without Ctrl, and a zero key code matches nothing; the first button in the
    // form's order that carries the key and is clickable wins.
    if ((shift & kAltMask) == 0 || (shift & kCtrlMask) != 0 || keyCode == 0)
        return nullptr;
    for (Control* c : form.controls()) {
        CommandButton* button = as<CommandButton>(*c);
        if (button && button->accessKey == keyCode && clickable(form, *button))
            return button;
    }
    return nullptr;
}

std::optional<std::size_t> accessKeyPlace(const std::string& caption, int accessKey) {
    if (accessKey <= 0 || accessKey > 127)
        return std::nullopt;
    // Bytes of a character beyond ASCII never equal an ASCII letter or digit.
    for (std::size_t i = 0; i < caption.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(caption[i]);
        // Only the caption is folded to upper case, so a letter key matches only in its upper-case
        // code: caption "Save" with key 65 gives place 1.
        if (std::toupper(c) == accessKey && c < 128)
            return i;
    }
    return std::nullopt;
}

const Control* nearestInDirection(const Control& from,
                                  const std::vector<const Control*>& candidates,
                                  Direction direction) {
    const Centre start = centreInWindow(from);
    const bool horizontal = direction == Direction::Left || direction == Direction::Right;
    const bool backwards = direction == Direction::Left || direction == Direction::Up;
    const Control* best = nullptr;
    long bestScore = std::numeric_limits<long>::max();
    for (const Control* c : candidates) {
        if (c == &from)
            continue;
        const Centre at = centreInWindow(*c);
        const long along = horizontal ? at.x - start.x : at.y - start.y;
        const long ahead = backwards ? -along : along;
        const long aside = horizontal ? at.y - start.y : at.x - start.x;
        // Only candidates strictly ahead count. Going right from (100,100), one at (130,110)
        // scores 30 + 2*10 = 50 and beats one at (120,140), which scores 20 + 2*40 = 100; on equal
        // scores the earlier candidate stays.
        if (ahead <= 0)
            continue;
        // A step to the side weighs twice a step ahead.
        const long score = ahead + 2 * std::labs(aside);
        if (score < bestScore) {
            bestScore = score;
            best = c;
        }
    }
    return best;
}

int nextInCycle(const std::vector<int>& cycle, int from, bool forward,
                const std::function<bool(int)>& free) {
    const int n = static_cast<int>(cycle.size());
    if (n == 0)
        return 0;
    const auto found = std::find(cycle.begin(), cycle.end(), from);
    // Starting "before the first" going forward, "after the last" going back.
    int at = found == cycle.end() ? (forward ? -1 : n) : static_cast<int>(found - cycle.begin());
    for (int step = 0; step < n; ++step) {
        at = forward ? at + 1 : at - 1;
        // Wraps both ways: with three places, index -1 becomes 2 and 3 becomes 0. The n-th step
        // lands on from itself, so from is returned only when no other place is free.
        at = (at % n + n) % n;
        if (free(cycle[static_cast<std::size_t>(at)]))
            return cycle[static_cast<std::size_t>(at)];
    }
    return 0;
}

}  // namespace rt
