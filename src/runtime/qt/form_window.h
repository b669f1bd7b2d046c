#pragma once
// The window of one form: a fixed-size top-level widget holding the widgets of
// its controls and a drawing surface under them. The host tells it what changed;
// it reports activation, the close button and moves back.

#include <QImage>
#include <QPointer>
#include <QWidget>
#include <memory>
#include <optional>
#include <unordered_map>

#include "runtime/form.h"
#include "runtime/view/looks.h"

namespace rtqt {

class FormRenderer;
class QtCanvas;

class FormWindow : public QWidget {
  public:
    FormWindow(rt::Form& form, FormRenderer& renderer);
    ~FormWindow() override;

    // Only while the window is not retired.
    rt::Form& form() const { return *form_; }
    // After an unload that was not cancelled the window only waits for its
    // deletion: hidden and deaf, it touches neither its form, which its owner may
    // delete from now on, nor the renderer.
    void retire();
    bool retired() const { return form_ == nullptr; }

    void applyForm(const rt::FormLook& look, const rt::FormLook* before);
    void applyControl(rt::Control& control, const rt::ControlLook& look,
                      const rt::ControlLook* before, const rt::Control* stackedUnder);

    // The widget showing a control; null while it has never been in sight.
    QWidget* widgetOf(const rt::Control& control) const;
    FormRenderer& renderer() const { return *renderer_; }
    // The frame the window manager said it will give the window, once asked.
    std::optional<QMargins> announcedFrame;

    // What the form draws on: kept while the window lives, shown under the controls.
    QImage& surface() { return surface_; }
    QtCanvas& canvas() { return *canvas_; }

  protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

  private:
    void placeAt(QPoint outer);
    // Tab goes round the tab stops that have a widget, in the form's order.
    void chainTabStops();
    void resizeSurface(QSize size);

    rt::Form* form_;
    FormRenderer* renderer_;
    QColor back_;
    // The widget, or the timer, of every control that has come into sight.
    std::unordered_map<const rt::Control*, QPointer<QObject>> shown_;
    QImage surface_;
    std::unique_ptr<QtCanvas> canvas_;
};

}  // namespace rtqt
