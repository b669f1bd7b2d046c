#pragma once
// What every kind of widget reports the same way: a click, and a control of the
// program dropped on it. The host only hears of them while the window is not
// retired.

#include "runtime/qt/bindings/binding.h"
#include "runtime/qt/control_widgets.h"
#include "runtime/qt/form_renderer.h"
#include "runtime/qt/form_window.h"

namespace rtqt {

inline void reportClick(const BindingContext& context) {
    if (!context.window.retired())
        context.renderer.host().clicked(context.control);
}

template <class Widget>
void wireClicks(Widget& widget, const BindingContext& context) {
    widget.clicked = [context] { reportClick(context); };
}

template <class Widget>
void wireDrops(Widget& widget, const BindingContext& context) {
    // Asked at every step of a drag, since a handler may be set or cleared at any time.
    widget.takesDrops = [context] {
        return !context.window.retired() && static_cast<bool>(context.control.onDragDrop);
    };
    widget.dropped = [context](const ControlRef& source) {
        if (!context.window.retired())
            context.renderer.deferDrop(context.window, context.control, source);
    };
    widget.setAcceptDrops(true);
}

}  // namespace rtqt
