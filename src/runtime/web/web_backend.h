#pragma once
// The browser's renderer under the form host: every form is a panel of one page
// and every control an element placed at the desktop's pixels. The page's script
// (page/*.js) makes and updates the elements; what the child does there comes back
// through the entry points of web_input.cpp and goes to the host.

#include <map>
#include <memory>

#include "runtime/host/form_host.h"
#include "runtime/host/window_backend.h"
#include "runtime/web/page_messages.h"
#include "runtime/web/web_canvas.h"

namespace rtweb {

class WebBackend final : public rt::WindowBackend {
  public:
    WebBackend();
    ~WebBackend() override;
    WebBackend(const WebBackend&) = delete;
    WebBackend& operator=(const WebBackend&) = delete;

    // The host it renders for, which the windows are handed as their window
    // service and the page's input goes to.
    rt::FormHost& host() { return host_; }

    void createWindow(rt::Form& form) override;
    void applyForm(rt::Form& form, const rt::FormLook& look, const rt::FormLook* before) override;
    void showWindow(rt::Form& form) override;
    void hideWindow(rt::Form& form) override;
    void destroyWindow(rt::Form& form) override;
    void applyControl(rt::Form& form, rt::Control& control, const rt::ControlLook& look,
                      const rt::ControlLook* before, const rt::Control* stackedUnder) override;
    void controlsApplied(rt::Form& form) override;
    void setFocus(rt::Form& form, rt::Control& control) override;
    rt::Canvas& canvas(rt::Form& form) override;
    rt::FrameMargins frameOf(const rt::Form& form) override;
    rt::ScreenSize screenSize() const override;
    void quit() override;

    // The back-end the page's input goes to.
    static WebBackend* current();
    // The form or control the page knows by that id; null once it is gone.
    rt::Form* formById(int id) const;
    rt::Control* controlById(int id) const;
    int idOf(const rt::Control& control);

  private:
    static WebBackend* current_;
    int idOf(const rt::Form& form) const;

    int nextId_ = 1;
    struct Window {
        int id;
        rt::Form* form;
        std::unique_ptr<WebCanvas> canvas;
    };
    std::map<const rt::Form*, Window> windows_;
    std::map<int, rt::Form*> formsById_;
    std::map<const rt::Control*, int> controlIds_;
    std::map<int, rt::Control*> controlsById_;
    // The looks of the sync under way, handed to the page when it is done: one
    // call and one message for a whole new window instead of one per control.
    ControlLooks controlLooks_;
    // Last: it goes first, while the windows' records are still there.
    rt::FormHost host_{*this};
};

}  // namespace rtweb
