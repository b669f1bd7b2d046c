#pragma once
// What keys do where no window gives them a meaning of its own: Alt with a
// button's key, and moving a choice with Tab and the arrow keys.

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "runtime/form.h"

namespace rt {

inline constexpr int kKeyTab = 9;
inline constexpr int kKeyReturn = 13;
inline constexpr int kKeyShift = 16;
inline constexpr int kKeyEscape = 27;
inline constexpr int kKeySpace = 32;
inline constexpr int kKeyLeft = 37;
inline constexpr int kKeyUp = 38;
inline constexpr int kKeyRight = 39;
inline constexpr int kKeyDown = 40;
// The digits of the main rows: 48 for "0" to 57 for "9".
inline constexpr int kKeyDigit0 = 48;

enum class Direction { Left, Up, Right, Down };

// The direction of an arrow key; none for any other key.
std::optional<Direction> arrowDirection(int keyCode);

// The button that Alt with this key clicks: the one carrying the key that a
// click could reach now. Null when Ctrl is held too, or no such button is there.
CommandButton* accessKeyButton(const Form& form, int keyCode, int shift);

// Where a button shows its key underlined: the first place in the caption that
// holds the key's letter (either case) or digit; none where the caption lacks it.
// A byte offset into the caption's text.
std::optional<std::size_t> accessKeyPlace(const std::string& caption, int accessKey);

// Of the candidates, the nearest one whose centre lies in that direction from the
// centre of from, a candidate in line counting before one off to the side; null
// if there is none. Positions are taken in the window, through the picture boxes.
const Control* nearestInDirection(const Control& from,
                                  const std::vector<const Control*>& candidates,
                                  Direction direction);

// The next (or, backwards, the previous) place of the cycle after from that is
// free, going round once; from 0 or a place not in the cycle starts at its first
// (or last) place. 0 when no place is free.
int nextInCycle(const std::vector<int>& cycle, int from, bool forward,
                const std::function<bool(int)>& free);

}  // namespace rt
