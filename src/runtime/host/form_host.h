#pragma once
// The one place where the rules of how forms live are written: a form is made on
// first use and loaded, shown and hidden, activated when it becomes the active
// window of the program (closing a box or coming back from another program is
// not an activation), asked before it unloads, and forgotten by its owner after.
// Every handler runs through dispatch, which then brings every window in step
// with its form's data; no timer tick reaches a form while a modal box is open.
// A renderer is a WindowBackend under this host and reports input to it.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "runtime/host/window_backend.h"

namespace rt {

class FormHost : public Windows {
  public:
    explicit FormHost(WindowBackend& backend);
    ~FormHost() override;
    FormHost(const FormHost&) = delete;
    FormHost& operator=(const FormHost&) = delete;

    // The windows' service.
    int screenWidth() const override;
    int screenHeight() const override;
    int outerWidth(const Form& form) const override;
    int outerHeight(const Form& form) const override;
    void show(Form& form) override;
    void hide(Form& form) override;
    void unload(Form& form) override;
    void setFocus(Control& control) override;
    Canvas& canvas(Form& form) override;
    void quit() override;

    // Makes the form's window and runs its load, unless it is loaded already.
    void load(Form& form);
    bool isLoaded(const Form& form) const;
    bool isShown(const Form& form) const;
    // Loaded forms in the order they were first loaded.
    std::vector<Form*> loaded() const;
    std::vector<Form*> shown() const;
    // The form whose window was last the program's active window.
    const Form* activeForm() const { return active_; }
    bool ended() const { return ended_; }
    // The loaded form of that name, and a control of it.
    Form* formNamed(const std::string& name) const;
    Control* findControl(const std::string& formName, const std::string& controlName) const;
    // The loaded form a control belongs to.
    Form* formOf(const Control& control) const;

    // Runs a handler, then shows what it changed.
    void dispatch(const std::function<void()>& handler);
    void syncAll();

    // Held by a dialogs implementation while a modal box is open: the windows
    // are brought in step before it opens, and no timer tick runs until it closes.
    class ModalScope {
      public:
        explicit ModalScope(FormHost& host);
        ~ModalScope();
        ModalScope(const ModalScope&) = delete;
        ModalScope& operator=(const ModalScope&) = delete;

      private:
        FormHost& host_;
    };
    bool modalOpen() const { return modalDepth_ > 0; }
    // Where a box of that size (pixels) goes on the screen: clear of what the
    // active window keeps in view, or of the whole window.
    Point boxPlace(int width, int height) const;

    // Input, as the back-end reports it.
    // The window system made the form's window the active window.
    void windowActivated(Form& form);
    // The close button of the title bar; true when the window may go (it is gone
    // from the host then), false when the form cancelled.
    bool closeRequested(Form& form);
    // The user moved the window; the outer frame's position in pixels.
    void windowMoved(Form& form, int leftPx, int topPx);
    // Where the back-end plays the window manager itself (the page in a
    // browser), these keep its promises. The child drags the window by its title
    // bar towards that outer position (pixels): a grip of the title bar stays on
    // the screen, so the window can always be reached and dragged back.
    void windowDragged(Form& form, int leftPx, int topPx);
    // The screen changed its size (a tablet turned, a browser window resized):
    // every shown window that now reaches past it moves back inside, where it
    // fits, and otherwise to its top left corner.
    void screenResized();
    // How much of the title bar a drag leaves on the screen, across (pixels).
    static constexpr int kTitleGrip = 48;
    void clicked(Control& control);
    // A control of one of the program's windows was dropped on the target.
    void dropped(Control& target, const Control& source);
    // Every key reaches the form first, with its key code. A key held down sends
    // repeats; they reach the form as further presses until a box has answered
    // the key, so a held wrong digit gives one box and a held arrow keeps moving.
    // shift holds the masks of Shift, Ctrl and Alt held with it.
    void keyPressed(Form& form, int keyCode, bool autoRepeat, int shift = 0);
    // While a control is dragged no key reaches the windows, as in the desktop's
    // drag loop (whose Esc ends the drag without a drop).
    void dragBegan();
    void dragEnded();
    // A button that drags was pressed and let go in place (a tap): a digit on it
    // is typed into the active window, as a child at a tablet expects.
    void sourceTapped(Control& source);
    void timerTicked(Control& timer);
    // The user ticked a check box, or moved a scroll bar (while its thumb is
    // dragged, or let go).
    void checkChanged(Control& check, bool ticked);
    void scrolled(Control& bar, int value, bool thumbDragged);
    void scrollReleased(Control& bar);
    // A click on a scroll bar's end arrow or its track, or a key on the focused
    // bar, where the renderer's bar does not do it itself: the value moves by
    // that many small (or large) steps within the bar's range, and it changes.
    void scrollStepped(Control& bar, int steps, bool large);

  private:
    struct Entry;
    Entry* entryOf(const Form& form) const;
    void activate(Form& form);
    // Places the form's outer frame at that position (pixels) and shows it there.
    void moveTo(Entry& entry, int leftPx, int topPx);
    // Where the form's outer frame stands on the screen, title bar and border
    // included (pixels).
    Rect outerFrame(const Form& form) const;
    void destroy(Form& form);
    void sync(Entry& entry);
    void syncControls(Entry& entry);
    // The control's look now counts as applied: the user changed the widget
    // already, and the program writing the old value back must be shown.
    void takeAsApplied(Control& control);

    WindowBackend& backend_;
    std::vector<std::unique_ptr<Entry>> entries_;
    const Form* active_ = nullptr;
    bool ended_ = false;
    int modalDepth_ = 0;
    bool dragging_ = false;
    // How many boxes have opened so far; a held key stops repeating once one has.
    long boxesOpened_ = 0;
    struct HeldKey {
        const Form* form;
        int code;
        long boxesAtPress;
    };
    std::optional<HeldKey> held_;
};

}  // namespace rt
