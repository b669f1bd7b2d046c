#pragma once
// The desktop back-end of the form host: every form becomes a top-level window
// and every control a widget. The host decides what happens; this renderer makes
// and updates the windows and widgets and reports the user's input back to it.

#include <QMargins>
#include <QObject>
#include <QPointer>
#include <QWidget>
#include <memory>
#include <vector>

#include "runtime/host/form_host.h"
#include "runtime/host/window_backend.h"
#include "runtime/qt/control_mime.h"

namespace rtqt {

class FormWindow;

class FormRenderer final : public rt::WindowBackend {
  public:
    FormRenderer();
    ~FormRenderer() override;
    FormRenderer(const FormRenderer&) = delete;
    FormRenderer& operator=(const FormRenderer&) = delete;

    // The host the windows are handed as their window service.
    rt::FormHost& host() { return host_; }

    // Short ways to the host, for the program and its tests.
    void show(rt::Form& form) { host_.show(form); }
    void hide(rt::Form& form) { host_.hide(form); }
    void unload(rt::Form& form) { host_.unload(form); }
    void dispatch(const std::function<void()>& handler) { host_.dispatch(handler); }
    void syncAll() { host_.syncAll(); }
    const rt::Form* activeForm() const { return host_.activeForm(); }

    // The window of a loaded form, or null.
    FormWindow* windowOf(const rt::Form& form) const;
    // The widget showing a control of any loaded form, or null.
    QWidget* widgetOf(const rt::Control& control) const;
    // The window a modal box should stand over.
    QWidget* dialogParent() const;

    // What the windows report.
    void windowActivated(FormWindow& window);
    // A drop is handed on after the drag has finished, since its handler may
    // open a modal box.
    void deferDrop(FormWindow& window, rt::Control& target, const ControlRef& source);

    // The back-end's part.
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

    // The frame around a window: as it is on the screen, or the one the window
    // manager announces for a window it has not framed yet.
    QMargins frameOf(FormWindow& window);

  private:
    rt::FormHost host_;
    // The renderer owns every window until it is really gone: the loaded ones,
    // and the unloaded ones still waiting for their deletion (which go with the
    // renderer if the event loop never came round to them).
    std::vector<FormWindow*> windows_;
    std::vector<QPointer<FormWindow>> retired_;
    // The last frame a shown window had: the best guess for a window whose frame
    // the window system will only tell once it is shown.
    QMargins knownFrame_;
    std::unique_ptr<QObject> keyPreview_;
};

}  // namespace rtqt
