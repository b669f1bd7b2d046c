#pragma once
// What the pointer can reach on a window, written once for the host, the view
// model, every renderer, the windows' own keys and the random-event driver. It
// knows only forms, controls and geometry.
//
// A control is in sight when it is visible and its box is not wholly outside its
// window or picture box. It shows where it and every picture box around it are
// visible, clipped by those boxes. At a point of the window, the control under
// the pointer is the frontmost one that shows there: a control inside a picture
// box stands in front of the box, windowed controls stand in front of labels,
// and otherwise later controls in front of earlier ones. The pointer goes
// through shapes and lines. Which kinds are windowed and which take the pointer
// stands in control_kinds.h.

#include <optional>
#include <utility>

#include "runtime/form.h"
#include "runtime/geometry.h"

namespace rt {

// Visible and not wholly outside its window or picture box (the box itself may
// be hidden).
bool inSight(const Form& form, const Control& control);
// Where the control shows in the window, in twips; nothing when it does not.
std::optional<Rect> shownArea(const Form& form, const Control& control);
// The control under the pointer at that window point (twips), or null.
Control* controlAt(const Form& form, int x, int y);
// Where a child aims at a control: the middle of where it shows (twips).
std::optional<Point> aimPoint(const Form& form, const Control& control);
// Under the pointer at its aim point.
bool reachable(const Form& form, const Control& control);
// Enabled, and so is every picture box around it.
bool enabledWithBoxes(const Control& control);
// Reachable, enabled with every picture box around it, and clicking it runs a
// handler (a button that drags on press never clicks; a check box ticks itself).
bool clickable(const Form& form, const Control& control);
// Reachable, enabled with every picture box around it, and takes drops.
bool dropTarget(const Form& form, const Control& control);
// Reachable, enabled with every picture box around it, and a button that starts
// a drag of itself when pressed.
bool draggable(const Form& form, const Control& control);
// What a fingertip at that window point (twips) reaches among the controls that
// `takes` accepts: the one under it, when that one is accepted; otherwise the
// nearest accepted control whose shown area, grown to at least `least` twips
// each way about its middle, holds the point. A fingertip covers more than the
// point under it, and a cell smaller than it must still be hit; a mouse passes 0
// and reaches exactly what is under it.
using Accepts = bool (*)(const Form&, const Control&);
Control* reachedBy(const Form& form, int x, int y, int least, Accepts takes);
// A click is a press and a release over the same control, however far the
// pointer wandered in between: the clickable control reached at both, or null.
Control* clickedBy(const Form& form, Point press, Point release, int least);
// A timer that ticks.
bool ticking(const Control& control);
// Picture boxes before the controls inside them; otherwise the form's order.
int nestingDepth(const Control& control);
// Among the controls of one container, the greater stands in front: windowed
// controls before labels, and otherwise later ones before earlier ones.
std::pair<bool, long> stackingRank(const Form& form, const Control& control);

}  // namespace rt
