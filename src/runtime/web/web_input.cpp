// The program's entry points that the page calls (declared in page_calls.h):
// what the child does on the page, by the ids the page knows the forms and
// controls by, passed on to the host. An id that is gone (a window closed
// meanwhile) is ignored.

#include <emscripten.h>

#include <cmath>

#include "runtime/host/form_host.h"
#include "runtime/reach.h"
#include "runtime/view/units.h"
#include "runtime/web/page_calls.h"
#include "runtime/web/web_backend.h"

namespace {

rtweb::WebBackend* backend() {
    return rtweb::WebBackend::current();
}

rt::FormHost* host() {
    return backend() ? &backend()->host() : nullptr;
}

rt::Form* form(int id) {
    return backend() ? backend()->formById(id) : nullptr;
}

rt::Control* control(int id) {
    return backend() ? backend()->controlById(id) : nullptr;
}

// The page measures in fractions of a pixel; a twip is finer still.
int twips(double pixels) {
    return static_cast<int>(std::floor(pixels * rt::kTwipsPerPixel));
}

// What the pointer reaches at a point of a window's client area: a fingertip
// reaches a control `reach` pixels across even where it is drawn smaller.
rt::Control* reached(rt::Form& f, double x, double y, double reach, rt::Accepts takes) {
    return rt::reachedBy(f, twips(x), twips(y), twips(reach), takes);
}

}  // namespace

extern "C" {

// --- windows ---

EMSCRIPTEN_KEEPALIVE void minus_activated(int formId) {
    if (rt::Form* f = form(formId))
        host()->windowActivated(*f);
}

EMSCRIPTEN_KEEPALIVE void minus_close(int formId) {
    if (rt::Form* f = form(formId))
        host()->closeRequested(*f);
}

// The child drags a window by its title bar; the host keeps it within reach and
// places it.
EMSCRIPTEN_KEEPALIVE void minus_dragged(int formId, int left, int top) {
    if (rt::Form* f = form(formId))
        host()->windowDragged(*f, left, top);
}

EMSCRIPTEN_KEEPALIVE void minus_screen_resized() {
    if (rt::FormHost* h = host())
        h->screenResized();
}

// --- the pointer ---

// The button under the pointer that starts a drag when pressed, or 0.
EMSCRIPTEN_KEEPALIVE int minus_drag_source(int formId, double x, double y, double reach) {
    rt::Form* f = form(formId);
    rt::Control* c = f ? reached(*f, x, y, reach, rt::draggable) : nullptr;
    return c ? backend()->idOf(*c) : 0;
}

EMSCRIPTEN_KEEPALIVE void minus_drag_began() {
    if (rt::FormHost* h = host())
        h->dragBegan();
}

EMSCRIPTEN_KEEPALIVE void minus_drag_ended() {
    if (rt::FormHost* h = host())
        h->dragEnded();
}

// A button that drags was pressed and let go in place.
EMSCRIPTEN_KEEPALIVE void minus_source_tapped(int sourceId) {
    if (rt::Control* source = control(sourceId))
        host()->sourceTapped(*source);
}

// A press at one point and its release at another (the pointer may have wandered
// between): a click on the control under both.
EMSCRIPTEN_KEEPALIVE void minus_click(int formId, double pressX, double pressY, double releaseX,
                                      double releaseY, double reach) {
    rt::Form* f = form(formId);
    if (!f)
        return;
    const rt::Point press{twips(pressX), twips(pressY)};
    const rt::Point release{twips(releaseX), twips(releaseY)};
    if (rt::Control* c = rt::clickedBy(*f, press, release, twips(reach)))
        host()->clicked(*c);
}

EMSCRIPTEN_KEEPALIVE void minus_drop(int formId, double x, double y, int sourceId, double reach) {
    rt::Form* f = form(formId);
    const rt::Control* source = control(sourceId);
    if (!f || !source)
        return;
    if (rt::Control* target = reached(*f, x, y, reach, rt::dropTarget))
        host()->dropped(*target, *source);
}

// --- keys, and a control activated by assistive technology or its key ---

EMSCRIPTEN_KEEPALIVE void minus_key(int formId, int keyCode, int autoRepeat, int shift) {
    if (rt::Form* f = form(formId))
        host()->keyPressed(*f, keyCode, autoRepeat != 0, shift);
}

EMSCRIPTEN_KEEPALIVE void minus_activate(int controlId) {
    rt::Control* c = control(controlId);
    if (!c)
        return;
    if (rt::Form* f = host()->formOf(*c); f && rt::clickable(*f, *c))
        host()->clicked(*c);
}

// --- controls with input of their own, and timers ---

EMSCRIPTEN_KEEPALIVE void minus_check(int checkId, int ticked) {
    if (rt::Control* check = control(checkId))
        host()->checkChanged(*check, ticked != 0);
}

EMSCRIPTEN_KEEPALIVE void minus_scroll(int barId, int value, int thumbDragged) {
    if (rt::Control* bar = control(barId))
        host()->scrolled(*bar, value, thumbDragged != 0);
}

EMSCRIPTEN_KEEPALIVE void minus_scroll_step(int barId, int steps, int large) {
    if (rt::Control* bar = control(barId))
        host()->scrollStepped(*bar, steps, large != 0);
}

EMSCRIPTEN_KEEPALIVE void minus_scroll_released(int barId) {
    if (rt::Control* bar = control(barId))
        host()->scrollReleased(*bar);
}

EMSCRIPTEN_KEEPALIVE void minus_tick(int timerId) {
    if (rt::Control* timer = control(timerId))
        host()->timerTicked(*timer);
}

}  // extern "C"
