#pragma once
// Rectangles and points, used by every layer: the windows, the pointer's reach,
// the looks and the renderers.

#include <algorithm>

namespace rt {

// A rectangle in its parent's coordinates, in the unit those are in: pixels in a
// look, twips where the pointer's reach is worked out on the form itself.
struct Rect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool operator==(const Rect&) const = default;
    bool intersects(const Rect& other) const {
        if (width <= 0 || height <= 0 || other.width <= 0 || other.height <= 0)
            return false;
        return x < other.x + other.width && other.x < x + width && y < other.y + other.height &&
               other.y < y + height;
    }
    bool contains(int px, int py) const {
        return px >= x && py >= y && px < x + width && py < y + height;
    }
    // The smallest rectangle that holds both (an empty one adds nothing).
    Rect united(const Rect& other) const {
        if (other.width <= 0 || other.height <= 0)
            return *this;
        if (width <= 0 || height <= 0)
            return other;
        const int left = std::min(x, other.x);
        const int top = std::min(y, other.y);
        const int right = std::max(x + width, other.x + other.width);
        const int bottom = std::max(y + height, other.y + other.height);
        return Rect{left, top, right - left, bottom - top};
    }
};

struct Point {
    int x = 0;
    int y = 0;
    bool operator==(const Point&) const = default;
};

}  // namespace rt
