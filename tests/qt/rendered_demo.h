#pragma once
// The demo form through the real renderer with the real Qt services.

#include <QWidget>

#include "event_loop.h"
#include "fakes/demo_form.h"
#include "runtime/host/form_host.h"
#include "runtime/qt/form_renderer.h"
#include "runtime/qt/form_window.h"
#include "runtime/qt/qt_dialogs.h"

namespace demo {

// The renderer and the window services around one demo form.
struct Rendered {
    rtqt::FormRenderer renderer;
    rt::FormHost& windows = renderer.host();
    rtqt::QtDialogs dialogs{renderer};
    DemoForm form;

    rtqt::FormWindow& window() { return *renderer.windowOf(form); }
    QWidget* widget(const rt::Control& control) { return window().widgetOf(control); }
};

}  // namespace demo
