#pragma once
// What a renderer does for the form host: it makes, places, shows and updates
// its own windows and widgets (or elements), and reports the user's input back
// to the host. Every rule of how forms live stays in the host; a back-end only
// carries out what the host decides.

#include <string>

#include "runtime/form.h"
#include "runtime/services.h"
#include "runtime/view/looks.h"

namespace rt {

// The frame a window system puts around a window's client area, in pixels.
struct FrameMargins {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    bool operator==(const FrameMargins&) const = default;
};

struct ScreenSize {
    int width = 0;  // pixels
    int height = 0;
};

class WindowBackend {
  public:
    virtual ~WindowBackend() = default;

    // The window of a form: made hidden, with its drawing surface.
    virtual void createWindow(Form& form) = 0;
    // The form's window look changed (all of it the first time: before is null).
    // left and top place the outer frame, from the very first show.
    virtual void applyForm(Form& form, const FormLook& look, const FormLook* before) = 0;
    // Shows the window (or raises it when shown) and makes it the active one.
    virtual void showWindow(Form& form) = 0;
    virtual void hideWindow(Form& form) = 0;
    // After an unload: the window goes (now or once its own handlers are done);
    // from this call on the back-end never touches the form again, which its
    // owner may delete.
    virtual void destroyWindow(Form& form) = 0;

    // A control's look changed. before is null the first time the control comes
    // into sight: the back-end makes its widget then, stacked under
    // stackedUnder (a control of the same parent that already has one), or in
    // front of its siblings when that is null.
    virtual void applyControl(Form& form, Control& control, const ControlLook& look,
                              const ControlLook* before, const Control* stackedUnder) = 0;
    // The host has passed on every change of the form's controls that one sync
    // found: a back-end that gathers them (the page takes them in one call)
    // hands them on now.
    virtual void controlsApplied(Form&) {}
    // Whether applyControl should be called at all (a headless back-end shows
    // nothing, and the host then computes no looks).
    virtual bool showsControls() const { return true; }

    virtual void setFocus(Form& form, Control& control) = 0;
    virtual Canvas& canvas(Form& form) = 0;

    // The frame around a window, also before its first show (a best guess then).
    virtual FrameMargins frameOf(const Form& form) = 0;
    virtual ScreenSize screenSize() const = 0;

    // Ends the program: every window disappears, without asking the forms.
    virtual void quit() = 0;
};

}  // namespace rt
