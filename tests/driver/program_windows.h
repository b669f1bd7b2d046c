#pragma once
// The windows of one running program: the real form host on a back-end that
// shows nothing. What the child does to the windows themselves reaches the host
// as the renderer reports it.

#include "fakes/headless_backend.h"
#include "runtime/host/form_host.h"

namespace driver {

// Made before the host that uses it.
struct HeadlessScreen {
    fakes::HeadlessBackend backend;
};

class ProgramWindows : private HeadlessScreen, public rt::FormHost {
  public:
    ProgramWindows() : rt::FormHost(backend) {}

    // A click into a shown window that is not the active one.
    void activate(rt::Form& form) { windowActivated(form); }
    // The close button in the title bar: the form may cancel.
    void close(rt::Form& form) { closeRequested(form); }
};

}  // namespace driver
