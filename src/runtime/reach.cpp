/*
 * Computes where controls show in a window, in twips, and which one the pointer reaches. boxOf
 * gives a control's own box. shownArea clips that box through each enclosing picture box and
 * shifts it into window coordinates. controlAt keeps the frontmost control that takes the pointer
 * there, with inFront comparing the two controls' container paths and stackingRank ordering
 * controls that share a container. reachedBy adds a fingertip tolerance, and clickable, dropTarget
 * and draggable are the Accepts predicates it and clickedBy use.
 */
#include "runtime/reach.h"

#include <algorithm>
#include <cstdlib>
#include <utility>
#include <vector>

namespace rt {

namespace {

// Rectangles here are twips in the window's client area. A line's box is the
// one its two ends span.
Rect boxOf(const Control& c) {
    // The ends are inclusive: x1 10 and x2 4 give x 4 and width 7, and a horizontal line still
    // gets height 1.
    if (const Line* line = as<Line>(c)) {
        return Rect{std::min(line->x1, line->x2), std::min(line->y1, line->y2),
                    std::abs(line->x2 - line->x1) + 1, std::abs(line->y2 - line->y1) + 1};
    }
    return Rect{c.left, c.top, c.width, c.height};
}

// Starts at 0,0 because a control's position is relative to the client area of its container.
Rect areaOf(const Form& form, const Control* container) {
    if (!container)
        return Rect{0, 0, form.width, form.height};
    return Rect{0, 0, container->width, container->height};
}

Rect clip(const Rect& a, const Rect& b) {
    const int left = std::max(a.x, b.x);
    const int top = std::max(a.y, b.y);
    const int right = std::min(a.x + a.width, b.x + b.width);
    const int bottom = std::min(a.y + a.height, b.y + b.height);
    // Rectangles that do not overlap give zero width or height, never a negative one.
    return Rect{left, top, std::max(0, right - left), std::max(0, bottom - top)};
}

// The control and the picture boxes around it, outermost first.
std::vector<const Control*> pathOf(const Control& c) {
    std::vector<const Control*> path;
    for (const Control* at = &c; at; at = at->container) path.push_back(at);
    std::reverse(path.begin(), path.end());
    return path;
}

// Whether a stands in front of b: inside it, or in front of it (or of a picture
// box around it) among the controls of one container.
bool inFront(const Form& form, const Control& a, const Control& b) {
    const auto pa = pathOf(a);
    const auto pb = pathOf(b);
    std::size_t i = 0;
    while (i < pa.size() && i < pb.size() && pa[i] == pb[i]) ++i;
    if (i == pa.size())
        return false;  // a is b or a picture box around it
    if (i == pb.size())
        return true;  // a lies inside b
    return stackingRank(form, *pa[i]) > stackingRank(form, *pb[i]);
}

}  // namespace

bool enabledWithBoxes(const Control& c) {
    for (const Control* at = &c; at; at = at->container) {
        if (!at->enabled)
            return false;
    }
    return true;
}

std::pair<bool, long> stackingRank(const Form& form, const Control& control) {
    const auto& all = form.controls();
    // Pairs compare the windowed flag first, then the position in the form's list.
    return {traitsOf(control.kind).windowed,
            std::find(all.begin(), all.end(), &control) - all.begin()};
}

int nestingDepth(const Control& control) {
    int depth = 0;
    for (const Control* c = control.container; c; c = c->container) ++depth;
    return depth;
}

bool inSight(const Form& form, const Control& c) {
    return traitsOf(c.kind).seen && c.visible && boxOf(c).intersects(areaOf(form, c.container));
}

std::optional<Rect> shownArea(const Form& form, const Control& c) {
    if (!traitsOf(c.kind).seen)
        return std::nullopt;
    Rect shown = boxOf(c);
    // Each step clips to the container in that container's coordinates, then shifts by its left
    // and top. For example, 10,10,100,100 in a 50×50 box at 500,200 becomes 10,10,40,40 and then
    // 510,210,40,40; the next step clips against the form.
    for (const Control* at = &c; at; at = at->container) {
        if (!at->visible)
            return std::nullopt;
        shown = clip(shown, areaOf(form, at->container));
        if (at->container) {
            shown.x += at->container->left;
            shown.y += at->container->top;
        }
    }
    if (shown.width <= 0 || shown.height <= 0)
        return std::nullopt;
    return shown;
}

Control* controlAt(const Form& form, int x, int y) {
    Control* front = nullptr;
    for (Control* c : form.controls()) {
        if (!traitsOf(c->kind).takesPointer)
            continue;
        const auto area = shownArea(form, *c);
        if (!area || !area->contains(x, y))
            continue;
        // Only a control strictly in front replaces the current one.
        if (!front || inFront(form, *c, *front))
            front = c;
    }
    return front;
}

std::optional<Point> aimPoint(const Form& form, const Control& control) {
    const auto area = shownArea(form, control);
    if (!area)
        return std::nullopt;
    return Point{area->x + area->width / 2, area->y + area->height / 2};
}

bool reachable(const Form& form, const Control& control) {
    const auto aim = aimPoint(form, control);
    // The control must be frontmost at its own middle; covering only its edges does not stop it.
    return aim && controlAt(form, aim->x, aim->y) == &control;
}

bool clickable(const Form& form, const Control& c) {
    // A check box counts even without a click handler.
    if ((!c.onClick && c.kind != Kind::CheckBox) || !enabledWithBoxes(c))
        return false;
    if (const CommandButton* button = as<CommandButton>(c); button && button->dragOnPress)
        return false;
    return reachable(form, c);
}

bool dropTarget(const Form& form, const Control& c) {
    return c.onDragDrop && enabledWithBoxes(c) && reachable(form, c);
}

bool draggable(const Form& form, const Control& c) {
    const CommandButton* button = as<CommandButton>(c);
    return button && button->dragOnPress && enabledWithBoxes(c) && reachable(form, c);
}

namespace {

// How far the point lies outside the rectangle, squared (0 inside it).
long distanceSquared(const Rect& r, int x, int y) {
    // The right and bottom edges are inclusive: for r.x 100, width 50 and x 160, dx is 160 - 149 =
    // 11.
    const long dx = x < r.x ? r.x - x : (x >= r.x + r.width ? x - (r.x + r.width - 1) : 0);
    const long dy = y < r.y ? r.y - y : (y >= r.y + r.height ? y - (r.y + r.height - 1) : 0);
    return dx * dx + dy * dy;
}

// Grows evenly about the middle, and an odd difference puts the extra twip on the far side: width
// 41 and least 120 give x - 39 and width 120.
Rect grownTo(Rect r, int least) {
    if (r.width < least) {
        r.x -= (least - r.width) / 2;
        r.width = least;
    }
    if (r.height < least) {
        r.y -= (least - r.height) / 2;
        r.height = least;
    }
    return r;
}

}  // namespace

Control* reachedBy(const Form& form, int x, int y, int least, Accepts takes) {
    Control* under = controlAt(form, x, y);
    if (under && takes(form, *under))
        return under;
    // A mouse (least 0) reaches only what lies exactly under it.
    if (least <= 0)
        return nullptr;
    Control* nearest = nullptr;
    long nearestDistance = 0;
    for (Control* c : form.controls()) {
        const auto area = shownArea(form, *c);
        // The grown area only admits a control; distance is measured to the real area. A point
        // inside a larger control therefore scores 0 and beats its small neighbours.
        if (!area || !grownTo(*area, least).contains(x, y) || !takes(form, *c))
            continue;
        const long distance = distanceSquared(*area, x, y);
        // Equal distances go to the control in front.
        if (!nearest || distance < nearestDistance ||
            (distance == nearestDistance && inFront(form, *c, *nearest))) {
            nearest = c;
            nearestDistance = distance;
        }
    }
    return nearest;
}

Control* clickedBy(const Form& form, Point press, Point release, int least) {
    Control* pressed = reachedBy(form, press.x, press.y, least, clickable);
    // The release must reach the very control the press did; no control at the press means no
    // click.
    return pressed && reachedBy(form, release.x, release.y, least, clickable) == pressed ? pressed
                                                                                         : nullptr;
}

bool ticking(const Control& c) {
    const Timer* timer = as<Timer>(c);
    return timer && timer->enabled && timer->interval > 0 && timer->onTimer;
}

}  // namespace rt
