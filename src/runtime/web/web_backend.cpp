#include "runtime/web/web_backend.h"

#include <emscripten.h>

#include <cmath>

#include "runtime/reach.h"
#include "runtime/view/units.h"
#include "runtime/web/look_json.h"

// The page's side of the seam: stage.js defines Minus.stage.
// clang-format off
EM_JS(void, minus_stage_create, (int form, int width, int height, const char* font), {
    Minus.stage.createWindow(form, width, height, UTF8ToString(font));
});
EM_JS(void, minus_stage_form, (int form, const char* look), {
    Minus.stage.applyForm(form, JSON.parse(UTF8ToString(look)));
});
EM_JS(void, minus_stage_show, (int form), { Minus.stage.showWindow(form); });
EM_JS(void, minus_stage_hide, (int form), { Minus.stage.hideWindow(form); });
EM_JS(void, minus_stage_destroy, (int form), { Minus.stage.destroyWindow(form); });
EM_JS(void, minus_stage_control,
      (int form, int control, int parent, int under, const char* look), {
    Minus.stage.applyControl(form, control, parent, under, JSON.parse(UTF8ToString(look)));
});
EM_JS(void, minus_stage_focus, (int control), { Minus.stage.focus(control); });
EM_JS(int, minus_stage_width, (), { return Minus.stage.screenWidth(); });
EM_JS(int, minus_stage_height, (), { return Minus.stage.screenHeight(); });
EM_JS(int, minus_stage_title_height, (), { return Minus.stage.titleHeight; });
EM_JS(int, minus_stage_border, (), { return Minus.stage.border; });
EM_JS(void, minus_stage_quit, (), { Minus.stage.quit(); });
// clang-format on

namespace rtweb {

namespace {

WebBackend* current = nullptr;

int pixels(int twips) {
    return rt::twipsToPixels(twips);
}

}  // namespace

WebBackend::WebBackend() {
    current = this;
}

WebBackend::~WebBackend() {
    if (current == this)
        current = nullptr;
}

int WebBackend::idOf(const rt::Form& form) const {
    auto found = windows_.find(&form);
    return found == windows_.end() ? 0 : found->second.id;
}

int WebBackend::idOf(const rt::Control& control) {
    auto [at, made] = controlIds_.try_emplace(&control, nextId_);
    if (made) {
        controlsById_[nextId_] = const_cast<rt::Control*>(&control);
        ++nextId_;
    }
    return at->second;
}

void WebBackend::createWindow(rt::Form& form) {
    const int id = nextId_++;
    windows_[&form] = Window{id, &form, std::make_unique<WebCanvas>(id, form)};
    formsById_[id] = &form;
    // The size is known before the form loads, so that the stage is scaled for
    // it when the form asks for the screen to place itself.
    minus_stage_create(id, pixels(form.width), pixels(form.height),
                       cssFont(rt::fontLook(form.font)).c_str());
}

void WebBackend::applyForm(rt::Form& form, const rt::FormLook& look, const rt::FormLook*) {
    minus_stage_form(idOf(form), formLookJson(look).c_str());
}

void WebBackend::showWindow(rt::Form& form) {
    minus_stage_show(idOf(form));
}

void WebBackend::hideWindow(rt::Form& form) {
    minus_stage_hide(idOf(form));
}

void WebBackend::destroyWindow(rt::Form& form) {
    auto found = windows_.find(&form);
    if (found == windows_.end())
        return;
    minus_stage_destroy(found->second.id);
    formsById_.erase(found->second.id);
    for (const rt::Control* control : form.controls()) {
        auto known = controlIds_.find(control);
        if (known == controlIds_.end())
            continue;
        controlsById_.erase(known->second);
        controlIds_.erase(known);
    }
    windows_.erase(found);
}

void WebBackend::applyControl(rt::Form& form, rt::Control& control, const rt::ControlLook& look,
                              const rt::ControlLook*, const rt::Control* stackedUnder) {
    const int parent = control.container ? idOf(*control.container) : 0;
    const int under = stackedUnder ? idOf(*stackedUnder) : 0;
    minus_stage_control(idOf(form), idOf(control), parent, under, lookJson(look).c_str());
}

void WebBackend::setFocus(rt::Form&, rt::Control& control) {
    minus_stage_focus(idOf(control));
}

rt::Canvas& WebBackend::canvas(rt::Form& form) {
    auto found = windows_.find(&form);
    if (found == windows_.end())
        createWindow(form);
    return *windows_.at(&form).canvas;
}

rt::FrameMargins WebBackend::frameOf(const rt::Form&) {
    const int border = minus_stage_border();
    return {border, minus_stage_title_height() + border, border, border};
}

rt::ScreenSize WebBackend::screenSize() const {
    return {minus_stage_width(), minus_stage_height()};
}

void WebBackend::quit() {
    minus_stage_quit();
}

// The page reports the child's input by ids; an id that is gone (a window closed
// meanwhile) is ignored.
struct WebBackend::Input {
    static rt::Form* form(int id) {
        if (!current || !current->host_)
            return nullptr;
        auto found = current->formsById_.find(id);
        return found == current->formsById_.end() ? nullptr : found->second;
    }
    static rt::Control* control(int id) {
        if (!current || !current->host_)
            return nullptr;
        auto found = current->controlsById_.find(id);
        return found == current->controlsById_.end() ? nullptr : found->second;
    }
    static bool hostAttached() { return current && current->host_; }
    static rt::FormHost& host() { return *current->host_; }
    static int idOf(const rt::Control& control) { return current->idOf(control); }
};

}  // namespace rtweb

namespace {

using In = rtweb::WebBackend::Input;

// What the pointer reaches at a point of a window's client area, in the desktop's
// pixels: a fingertip reaches a control `least` pixels across even where it is
// drawn smaller, a mouse (least 0) exactly what is under it.
// The page measures in fractions of a pixel; a twip is finer still.
int twips(double pixels) {
    return static_cast<int>(std::floor(pixels * rt::kTwipsPerPixel));
}

rt::Control* reached(rt::Form& form, double x, double y, double least, rt::Accepts takes) {
    return rt::reachedBy(form, twips(x), twips(y), twips(least), takes);
}

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE void minus_activated(int formId) {
    if (rt::Form* form = In::form(formId))
        In::host().windowActivated(*form);
}

EMSCRIPTEN_KEEPALIVE void minus_close(int formId) {
    if (rt::Form* form = In::form(formId))
        In::host().closeRequested(*form);
}

// The child drags a window by its title bar; the host keeps it within reach and
// places it.
EMSCRIPTEN_KEEPALIVE void minus_dragged(int formId, int left, int top) {
    if (rt::Form* form = In::form(formId))
        In::host().windowDragged(*form, left, top);
}

EMSCRIPTEN_KEEPALIVE void minus_screen_resized() {
    if (In::hostAttached())
        In::host().screenResized();
}

// The button under the pointer that starts a drag when pressed, or 0.
EMSCRIPTEN_KEEPALIVE int minus_drag_source(int formId, double x, double y, double least) {
    rt::Form* form = In::form(formId);
    if (!form)
        return 0;
    rt::Control* c = reached(*form, x, y, least, rt::draggable);
    return c ? In::idOf(*c) : 0;
}

// A press at one point and its release at another (the pointer may have wandered
// between): a click on the control under both.
EMSCRIPTEN_KEEPALIVE void minus_click(int formId, double pressX, double pressY, double releaseX,
                                      double releaseY, double least) {
    rt::Form* form = In::form(formId);
    if (!form)
        return;
    const rt::Point press{twips(pressX), twips(pressY)};
    const rt::Point release{twips(releaseX), twips(releaseY)};
    if (rt::Control* c = rt::clickedBy(*form, press, release, twips(least)))
        In::host().clicked(*c);
}

// An element activated by assistive technology (or by the keyboard on it).
EMSCRIPTEN_KEEPALIVE void minus_activate(int controlId) {
    rt::Control* c = In::control(controlId);
    if (!c)
        return;
    if (rt::Form* form = In::host().formOf(*c); form && rt::clickable(*form, *c))
        In::host().clicked(*c);
}

EMSCRIPTEN_KEEPALIVE void minus_drop(int formId, double x, double y, int sourceId, double least) {
    rt::Form* form = In::form(formId);
    const rt::Control* source = In::control(sourceId);
    if (!form || !source)
        return;
    if (rt::Control* target = reached(*form, x, y, least, rt::dropTarget))
        In::host().dropped(*target, *source);
}

EMSCRIPTEN_KEEPALIVE void minus_drag_began() {
    if (In::hostAttached())
        In::host().dragBegan();
}

EMSCRIPTEN_KEEPALIVE void minus_drag_ended() {
    if (In::hostAttached())
        In::host().dragEnded();
}

EMSCRIPTEN_KEEPALIVE void minus_key(int formId, int keyCode, int autoRepeat, int shift) {
    if (rt::Form* form = In::form(formId))
        In::host().keyPressed(*form, keyCode, autoRepeat != 0, shift);
}

EMSCRIPTEN_KEEPALIVE void minus_tick(int timerId) {
    if (rt::Control* timer = In::control(timerId))
        In::host().timerTicked(*timer);
}

EMSCRIPTEN_KEEPALIVE void minus_check(int checkId, int ticked) {
    if (rt::Control* check = In::control(checkId))
        In::host().checkChanged(*check, ticked != 0);
}

EMSCRIPTEN_KEEPALIVE void minus_scroll(int barId, int value, int thumbDragged) {
    if (rt::Control* bar = In::control(barId))
        In::host().scrolled(*bar, value, thumbDragged != 0);
}

EMSCRIPTEN_KEEPALIVE void minus_scroll_step(int barId, int steps, int large) {
    if (rt::Control* bar = In::control(barId))
        In::host().scrollStepped(*bar, steps, large != 0);
}

EMSCRIPTEN_KEEPALIVE void minus_scroll_released(int barId) {
    if (rt::Control* bar = In::control(barId))
        In::host().scrollReleased(*bar);
}

}  // extern "C"
