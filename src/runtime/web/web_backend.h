#pragma once
// The browser's renderer under the form host: every form is a panel of one page
// and every control an element placed at the desktop's pixels. The page's script
// (stage.js) makes and updates the elements; what the child does there comes back
// through the entry points at the end of web_backend.cpp and goes to the host.

#include <map>
#include <memory>

#include "runtime/host/form_host.h"
#include "runtime/host/window_backend.h"
#include "runtime/web/web_canvas.h"

namespace rtweb {

class WebBackend final : public rt::WindowBackend {
  public:
    WebBackend();
    ~WebBackend() override;
    WebBackend(const WebBackend&) = delete;
    WebBackend& operator=(const WebBackend&) = delete;

    // The host the page's input goes to; set once, before the first window.
    void attach(rt::FormHost& host) { host_ = &host; }

    void createWindow(rt::Form& form) override;
    void applyForm(rt::Form& form, const rt::FormLook& look, const rt::FormLook* before) override;
    void showWindow(rt::Form& form) override;
    void hideWindow(rt::Form& form) override;
    void destroyWindow(rt::Form& form) override;
    void applyControl(rt::Form& form, rt::Control& control, const rt::ControlLook& look,
                      const rt::ControlLook* before, const rt::Control* stackedUnder) override;
    void setFocus(rt::Form& form, rt::Control& control) override;
    rt::Canvas& canvas(rt::Form& form) override;
    rt::FrameMargins frameOf(const rt::Form& form) override;
    rt::ScreenSize screenSize() const override;
    void quit() override;

    // Input from the page, by the ids the page knows the forms and controls by.
    struct Input;

  private:
    int idOf(const rt::Form& form) const;
    int idOf(const rt::Control& control);

    rt::FormHost* host_ = nullptr;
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
};

}  // namespace rtweb
