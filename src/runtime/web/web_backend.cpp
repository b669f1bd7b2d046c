/*
 * Gives each form and control an integer id from one counter, kept in maps both ways, so page
 * calls name them by id and the page's input can find them again. A form gets its id when its
 * window is created, and a control gets one the first time idOf sees it. Control looks are
 * gathered during a sync and sent in one call when controlsApplied ends it. Destroying a window
 * drops its form's and its controls' ids, so later input carrying those ids finds nothing.
 */
#include "runtime/web/web_backend.h"

#include "runtime/view/units.h"
#include "runtime/web/page_calls.h"
#include "runtime/web/page_messages.h"

namespace rtweb {

// The backend constructed last; the destructor clears it only while it still points at that
// backend.
WebBackend* WebBackend::current_ = nullptr;

namespace {

int pixels(int twips) {
    return rt::twipsToPixels(twips);
}

}  // namespace

WebBackend::WebBackend() {
    current_ = this;
}

WebBackend::~WebBackend() {
    if (current_ == this)
        current_ = nullptr;
}

// A form with no window record gives 0, and that 0 goes to the page as its id.
int WebBackend::idOf(const rt::Form& form) const {
    auto found = windows_.find(&form);
    return found == windows_.end() ? 0 : found->second.id;
}

int WebBackend::idOf(const rt::Control& control) {
    // try_emplace leaves a known control's id and the counter alone; only a new control takes
    // nextId_ and advances it, so with nextId_ at 5 a new control gets 5 and asking again still
    // gives 5.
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
    page::createWindow(id, pixels(form.width), pixels(form.height),
                       cssFont(rt::fontLook(form.font)));
}

void WebBackend::applyForm(rt::Form& form, const rt::FormLook& look, const rt::FormLook*) {
    page::applyForm(idOf(form), formLookJson(look));
}

void WebBackend::showWindow(rt::Form& form) {
    page::showWindow(idOf(form));
}

void WebBackend::hideWindow(rt::Form& form) {
    page::hideWindow(idOf(form));
}

void WebBackend::destroyWindow(rt::Form& form) {
    auto found = windows_.find(&form);
    if (found == windows_.end())
        return;
    page::destroyWindow(found->second.id);
    formsById_.erase(found->second.id);
    // Only controls that were ever given an id have entries here; the rest are skipped.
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
    controlLooks_.add(idOf(form), idOf(control), parent, under, look);
}

void WebBackend::controlsApplied(rt::Form&) {
    // take() empties the list for the next sync; a sync that changed nothing never calls the page.
    if (!controlLooks_.empty())
        page::applyControls(controlLooks_.take());
}

void WebBackend::setFocus(rt::Form&, rt::Control& control) {
    page::focus(idOf(control));
}

rt::Canvas& WebBackend::canvas(rt::Form& form) {
    auto found = windows_.find(&form);
    // A form asked for its canvas before it has a window gets its window made first, so at() finds
    // the record.
    if (found == windows_.end())
        createWindow(form);
    return *windows_.at(&form).canvas;
}

rt::FrameMargins WebBackend::frameOf(const rt::Form&) {
    const int border = page::border();
    return {border, page::titleHeight() + border, border, border};
}

rt::ScreenSize WebBackend::screenSize() const {
    return {page::screenWidth(), page::screenHeight()};
}

void WebBackend::quit() {
    page::quit();
}

WebBackend* WebBackend::current() {
    return current_;
}

rt::Form* WebBackend::formById(int id) const {
    auto found = formsById_.find(id);
    return found == formsById_.end() ? nullptr : found->second;
}

rt::Control* WebBackend::controlById(int id) const {
    auto found = controlsById_.find(id);
    return found == controlsById_.end() ? nullptr : found->second;
}

}  // namespace rtweb
