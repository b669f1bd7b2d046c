#include "runtime/host/form_host.h"

#include <algorithm>

#include "runtime/keyboard.h"
#include "runtime/reach.h"

namespace rt {

// A loaded form: whether it is shown, and what its window and each of its
// controls last showed, so that a sync passes on only what changed.
struct FormHost::Entry {
    struct View {
        Control* control;
        std::optional<ControlLook> applied;
    };
    Form* form = nullptr;
    bool shown = false;
    std::optional<FormLook> applied;
    // Picture boxes before the controls inside them, so that a box has its
    // widget before what it holds.
    std::vector<View> views;

    explicit Entry(Form& f) : form(&f) {
        for (Control* c : f.controls()) views.push_back(View{c, std::nullopt});
        std::stable_sort(views.begin(), views.end(), [](const View& a, const View& b) {
            return nestingDepth(*a.control) < nestingDepth(*b.control);
        });
    }
    View* viewOf(const Control& control) {
        for (View& view : views) {
            if (view.control == &control)
                return &view;
        }
        return nullptr;
    }
};

FormHost::FormHost(WindowBackend& backend) : backend_(backend) {}

FormHost::~FormHost() = default;

FormHost::Entry* FormHost::entryOf(const Form& form) const {
    for (const auto& entry : entries_) {
        if (entry->form == &form)
            return entry.get();
    }
    return nullptr;
}

int FormHost::screenWidth() const {
    return pixelsToTwips(backend_.screenSize().width);
}

int FormHost::screenHeight() const {
    return pixelsToTwips(backend_.screenSize().height);
}

int FormHost::outerWidth(const Form& form) const {
    if (!entryOf(form))
        return form.width;
    const FrameMargins frame = backend_.frameOf(form);
    return pixelsToTwips(twipsToPixels(form.width) + frame.left + frame.right);
}

int FormHost::outerHeight(const Form& form) const {
    if (!entryOf(form))
        return form.height;
    const FrameMargins frame = backend_.frameOf(form);
    return pixelsToTwips(twipsToPixels(form.height) + frame.top + frame.bottom);
}

void FormHost::load(Form& form) {
    if (entryOf(form))
        return;
    entries_.push_back(std::make_unique<Entry>(form));
    backend_.createWindow(form);
    // The window has its own size before the load, which may measure it.
    Entry& entry = *entries_.back();
    const FormLook look = formLook(form);
    backend_.applyForm(form, look, nullptr);
    entry.applied = look;
    dispatch([&form] { form.Form_Load(); });
}

void FormHost::show(Form& form) {
    load(form);
    // Activated before it appears, so that its first frame already shows what
    // the activation puts there, at the place it chooses.
    if (active_ != &form && entryOf(form))
        activate(form);
    // The activation may have unloaded the form again.
    Entry* entry = entryOf(form);
    if (!entry || ended_)
        return;
    sync(*entry);
    entry->shown = true;
    backend_.showWindow(form);
}

void FormHost::hide(Form& form) {
    // Hiding a form not loaded yet loads it.
    load(form);
    if (Entry* entry = entryOf(form)) {
        entry->shown = false;
        backend_.hideWindow(form);
    }
}

void FormHost::unload(Form& form) {
    closeRequested(form);
}

bool FormHost::closeRequested(Form& form) {
    if (!entryOf(form))
        return true;
    bool cancel = false;
    dispatch([&form, &cancel] { form.Form_Unload(cancel); });
    if (cancel)
        return false;
    // The unload may have unloaded the form itself already.
    if (entryOf(form))
        destroy(form);
    return true;
}

void FormHost::destroy(Form& form) {
    entries_.erase(std::remove_if(entries_.begin(), entries_.end(),
                                  [&form](const auto& entry) { return entry->form == &form; }),
                   entries_.end());
    if (active_ == &form)
        active_ = nullptr;
    if (held_ && held_->form == &form)
        held_.reset();
    backend_.destroyWindow(form);
    // Last: whoever holds the form may let it go now.
    if (auto forget = form.whenUnloaded)
        forget();
}

void FormHost::setFocus(Control& control) {
    // The control's window makes its widget when it syncs, if it is in sight.
    syncAll();
    if (Form* form = formOf(control))
        backend_.setFocus(*form, control);
}

Canvas& FormHost::canvas(Form& form) {
    load(form);
    return backend_.canvas(form);
}

void FormHost::quit() {
    ended_ = true;
    for (const auto& entry : entries_) entry->shown = false;
    backend_.quit();
}

bool FormHost::isLoaded(const Form& form) const {
    return entryOf(form) != nullptr;
}

bool FormHost::isShown(const Form& form) const {
    const Entry* entry = entryOf(form);
    return entry && entry->shown && !ended_;
}

std::vector<Form*> FormHost::loaded() const {
    std::vector<Form*> forms;
    for (const auto& entry : entries_) forms.push_back(entry->form);
    return forms;
}

std::vector<Form*> FormHost::shown() const {
    std::vector<Form*> forms;
    for (const auto& entry : entries_) {
        if (isShown(*entry->form))
            forms.push_back(entry->form);
    }
    return forms;
}

Form* FormHost::formNamed(const std::string& name) const {
    for (const auto& entry : entries_) {
        if (entry->form->name == name)
            return entry->form;
    }
    return nullptr;
}

Control* FormHost::findControl(const std::string& formName, const std::string& controlName) const {
    const Form* form = formNamed(formName);
    return form ? form->findControl(controlName) : nullptr;
}

Form* FormHost::formOf(const Control& control) const {
    for (const auto& entry : entries_) {
        if (entry->viewOf(control))
            return entry->form;
    }
    return nullptr;
}

void FormHost::dispatch(const std::function<void()>& handler) {
    handler();
    syncAll();
}

void FormHost::syncAll() {
    // A sync runs no handler, so the list stays as it is while it runs.
    for (const auto& entry : entries_) sync(*entry);
}

void FormHost::sync(Entry& entry) {
    Form& form = *entry.form;
    const FormLook look = formLook(form);
    if (!entry.applied || *entry.applied != look) {
        backend_.applyForm(form, look, entry.applied ? &*entry.applied : nullptr);
        entry.applied = look;
    }
    if (backend_.showsControls())
        syncControls(entry);
}

void FormHost::syncControls(Entry& entry) {
    Form& form = *entry.form;
    for (Entry::View& view : entry.views) {
        Control& control = *view.control;
        ControlLook look = lookOf(form, control);
        if (view.applied) {
            if (*view.applied == look)
                continue;
            backend_.applyControl(form, control, look, &*view.applied, nullptr);
            view.applied = std::move(look);
            continue;
        }
        // A widget is made when its control first comes into sight, inside a
        // picture box that has one; controls parked outside for their data
        // never get one.
        if (traitsOf(control.kind).seen) {
            if (!inSight(form, control))
                continue;
            if (control.container) {
                const Entry::View* box = entry.viewOf(*control.container);
                if (!box || !box->applied)
                    continue;
            }
        }
        // The nearest sibling in front of it that already has a widget.
        const auto rank = stackingRank(form, control);
        const Control* above = nullptr;
        auto aboveRank = rank;
        for (const Entry::View& other : entry.views) {
            const Control& o = *other.control;
            if (&o == &control || !other.applied || !traitsOf(o.kind).seen ||
                o.container != control.container)
                continue;
            const auto otherRank = stackingRank(form, o);
            if (otherRank > rank && (!above || otherRank < aboveRank)) {
                above = &o;
                aboveRank = otherRank;
            }
        }
        backend_.applyControl(form, control, look, nullptr, above);
        view.applied = std::move(look);
    }
    backend_.controlsApplied(form);
}

void FormHost::takeAsApplied(Control& control) {
    for (const auto& entry : entries_) {
        if (Entry::View* view = entry->viewOf(control); view && view->applied) {
            view->applied = lookOf(*entry->form, control);
            return;
        }
    }
}

FormHost::ModalScope::ModalScope(FormHost& host) : host_(host) {
    // The child sees what the box is about.
    host_.syncAll();
    ++host_.modalDepth_;
    ++host_.boxesOpened_;
}

FormHost::ModalScope::~ModalScope() {
    --host_.modalDepth_;
}

void FormHost::windowActivated(Form& form) {
    // Back from a message box or from another program: the same form is still
    // the program's active one, and nothing happens.
    if (!entryOf(form) || active_ == &form)
        return;
    activate(form);
}

void FormHost::activate(Form& form) {
    active_ = &form;
    dispatch([&form] { form.Form_Activate(); });
}

void FormHost::windowMoved(Form& form, int leftPx, int topPx) {
    Entry* entry = entryOf(form);
    if (!entry)
        return;
    // The child dragged the window away; the form's position follows, but a
    // position written by the form keeps its exact twips.
    if (leftPx != twipsToPixels(form.left))
        form.left = pixelsToTwips(leftPx);
    if (topPx != twipsToPixels(form.top))
        form.top = pixelsToTwips(topPx);
    if (entry->applied) {
        entry->applied->left = leftPx;
        entry->applied->top = topPx;
    }
}

void FormHost::moveTo(Entry& entry, int leftPx, int topPx) {
    Form& form = *entry.form;
    // A position the form wrote keeps its exact twips while it is the same pixel.
    if (leftPx != twipsToPixels(form.left))
        form.left = pixelsToTwips(leftPx);
    if (topPx != twipsToPixels(form.top))
        form.top = pixelsToTwips(topPx);
    sync(entry);
}

void FormHost::clicked(Control& control) {
    if (!formOf(control))
        return;
    // A copy: the handler may set another one while it runs.
    if (auto handler = control.onClick)
        dispatch(handler);
}

void FormHost::dropped(Control& target, const Control& source) {
    if (!formOf(target) || !formOf(source))
        return;
    if (auto handler = target.onDragDrop)
        dispatch([&handler, &source] { handler(source); });
}

void FormHost::dragBegan() {
    dragging_ = true;
}

void FormHost::dragEnded() {
    dragging_ = false;
}

void FormHost::sourceTapped(Control& source) {
    const CommandButton* button = as<CommandButton>(source);
    Form* form = formOf(source);
    if (!button || !form || !button->dragOnPress || button->caption.size() != 1)
        return;
    const char digit = button->caption[0];
    if (digit >= '0' && digit <= '9')
        keyPressed(*form, kKeyDigit0 + (digit - '0'), false);
}

void FormHost::keyPressed(Form& form, int keyCode, bool autoRepeat, int shift) {
    if (!entryOf(form) || dragging_)
        return;
    if (autoRepeat) {
        // Only the repeats of a key whose press the form saw, and only until a
        // box has answered it.
        if (!held_ || held_->form != &form || held_->code != keyCode ||
            held_->boxesAtPress != boxesOpened_)
            return;
    } else {
        held_ = HeldKey{&form, keyCode, boxesOpened_};
    }
    dispatch([&form, keyCode, shift] { form.Form_KeyDown(keyCode, shift); });
}

void FormHost::timerTicked(Control& timer) {
    // A modal box holds the program: its window must not change underneath it.
    Timer* data = as<Timer>(timer);
    if (modalOpen() || !data || !formOf(timer))
        return;
    if (auto handler = data->onTimer)
        dispatch(handler);
}

void FormHost::checkChanged(Control& check, bool ticked) {
    CheckBox* data = as<CheckBox>(check);
    if (!data || !formOf(check))
        return;
    data->value = ticked ? 1 : 0;
    takeAsApplied(check);
    if (auto handler = check.onClick)
        dispatch(handler);
}

void FormHost::scrolled(Control& bar, int value, bool thumbDragged) {
    ScrollBar* data = as<ScrollBar>(bar);
    if (!data || !formOf(bar))
        return;
    data->value = value;
    takeAsApplied(bar);
    // While the thumb is dragged the bar scrolls; it changes when let go.
    if (auto handler = thumbDragged ? data->onScroll : data->onChange)
        dispatch(handler);
}

void FormHost::scrollStepped(Control& bar, int steps, bool large) {
    ScrollBar* data = as<ScrollBar>(bar);
    if (!data || !formOf(bar) || !enabledWithBoxes(bar))
        return;
    const int low = std::min(data->min, data->max);
    const int high = std::max(data->min, data->max);
    const int value = std::clamp(
        data->value + steps * (large ? data->largeChange : data->smallChange), low, high);
    if (value == data->value)
        return;
    data->value = value;
    if (auto handler = data->onChange)
        dispatch(handler);
    else
        syncAll();
}

void FormHost::scrollReleased(Control& bar) {
    ScrollBar* data = as<ScrollBar>(bar);
    if (!data || !formOf(bar))
        return;
    if (auto handler = data->onChange)
        dispatch(handler);
}

}  // namespace rt
