#include "runtime/qt/form_renderer.h"

#include <QApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QTimer>
#include <QWindow>
#include <algorithm>

#include "runtime/qt/accessible_roles.h"
#include "runtime/qt/form_window.h"
#include "runtime/qt/key_codes.h"
#include "runtime/qt/key_repeats.h"
#include "runtime/qt/own_look.h"
#include "runtime/qt/qt_canvas.h"
#include "runtime/qt/x11_frame.h"

namespace rtqt {

namespace {

// A form sees every key before its controls do, with the key codes the windows
// expect; the control with the focus still gets the key afterwards.
class KeyPreview : public QObject {
  public:
    explicit KeyPreview(FormRenderer& renderer) : renderer_(renderer) {}

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const bool press = event->type() == QEvent::KeyPress;
        if ((!press && event->type() != QEvent::KeyRelease) || !watched->isWidgetType())
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        // The keys of every window, the boxes' among them, so that a repeat is known
        // by the release just before it wherever that went.
        const bool repeat = repeats_.repeats(*key);
        if (!press)
            return false;
        auto* widget = static_cast<QWidget*>(watched);
        auto* window = dynamic_cast<FormWindow*>(widget->window());
        if (!window || window->retired())
            return false;
        // A key the focused control passes on reaches its parents too; the form
        // sees it once, on its first delivery.
        QWidget* firstReceiver = window->focusWidget() ? window->focusWidget() : window;
        if (widget != firstReceiver)
            return false;
        renderer_.host().keyPressed(window->form(), keyCodeFor(key->key(), key->modifiers()),
                                    repeat, shiftMaskFor(key->modifiers()));
        return false;
    }

  private:
    FormRenderer& renderer_;
    KeyRepeats repeats_;
};

}  // namespace

FormRenderer::FormRenderer() : host_(*this), keyPreview_(std::make_unique<KeyPreview>(*this)) {
    useOwnLook();
    announceRenderedRoles();
    qApp->installEventFilter(keyPreview_.get());
}

FormRenderer::~FormRenderer() {
    qApp->removeEventFilter(keyPreview_.get());
    for (FormWindow* window : windows_) delete window;
    for (const QPointer<FormWindow>& window : retired_) delete window.data();
}

FormWindow* FormRenderer::windowOf(const rt::Form& form) const {
    for (FormWindow* window : windows_) {
        if (&window->form() == &form)
            return window;
    }
    return nullptr;
}

QWidget* FormRenderer::widgetOf(const rt::Control& control) const {
    for (FormWindow* window : windows_) {
        if (QWidget* widget = window->widgetOf(control))
            return widget;
    }
    return nullptr;
}

QWidget* FormRenderer::dialogParent() const {
    if (const rt::Form* active = host_.activeForm()) {
        FormWindow* window = windowOf(*active);
        if (window && window->isVisible())
            return window;
    }
    return QApplication::activeWindow();
}

void FormRenderer::windowActivated(FormWindow& window) {
    if (window.retired())
        return;
    // Learnt while it is shown, for the windows that are not yet.
    frameOf(window);
    host_.windowActivated(window.form());
}

void FormRenderer::deferDrop(FormWindow& window, rt::Control& target, const ControlRef& source) {
    QPointer<FormWindow> alive(&window);
    QTimer::singleShot(0, &window, [this, alive, &target, source] {
        if (!alive || alive->retired())
            return;
        if (const rt::Control* from = host_.findControl(source.form, source.control))
            host_.dropped(target, *from);
    });
}

void FormRenderer::createWindow(rt::Form& form) {
    windows_.push_back(new FormWindow(form, *this));
}

void FormRenderer::applyForm(rt::Form& form, const rt::FormLook& look, const rt::FormLook* before) {
    if (FormWindow* window = windowOf(form))
        window->applyForm(look, before);
}

void FormRenderer::showWindow(rt::Form& form) {
    FormWindow* window = windowOf(form);
    if (!window)
        return;
    if (window->isMinimized())
        window->showNormal();
    if (window->isVisible()) {
        window->raise();
    } else {
        window->show();
    }
    window->activateWindow();
}

void FormRenderer::hideWindow(rt::Form& form) {
    if (FormWindow* window = windowOf(form))
        window->hide();
}

void FormRenderer::destroyWindow(rt::Form& form) {
    FormWindow* window = windowOf(form);
    if (!window)
        return;
    windows_.erase(std::remove(windows_.begin(), windows_.end(), window), windows_.end());
    window->retire();
    retired_.erase(std::remove_if(retired_.begin(), retired_.end(),
                                  [](const QPointer<FormWindow>& gone) { return gone.isNull(); }),
                   retired_.end());
    retired_.emplace_back(window);
    // Not at once: the window may be inside one of its own event handlers.
    window->deleteLater();
}

void FormRenderer::applyControl(rt::Form& form, rt::Control& control, const rt::ControlLook& look,
                                const rt::ControlLook* before, const rt::Control* stackedUnder) {
    if (FormWindow* window = windowOf(form))
        window->applyControl(control, look, before, stackedUnder);
}

void FormRenderer::setFocus(rt::Form& form, rt::Control& control) {
    if (FormWindow* window = windowOf(form)) {
        if (QWidget* widget = window->widgetOf(control))
            widget->setFocus(Qt::OtherFocusReason);
    }
}

rt::Canvas& FormRenderer::canvas(rt::Form& form) {
    return windowOf(form)->canvas();
}

rt::FrameMargins FormRenderer::frameOf(const rt::Form& form) {
    FormWindow* window = windowOf(form);
    if (!window)
        return {};
    const QMargins frame = frameOf(*window);
    return rt::FrameMargins{frame.left(), frame.top(), frame.right(), frame.bottom()};
}

QMargins FormRenderer::frameOf(FormWindow& window) {
    const QRect outer = window.frameGeometry();
    const QRect inner = window.geometry();
    const QMargins framed(inner.left() - outer.left(), inner.top() - outer.top(),
                          outer.right() - inner.right(), outer.bottom() - inner.bottom());
    if (!framed.isNull()) {
        knownFrame_ = framed;
        return framed;
    }
    if (window.isVisible())
        return framed;
    // Asked once per window, before its first show, so that a form placing
    // itself counts the frame it will have.
    if (!window.announcedFrame)
        window.announcedFrame = announcedFrame(window).value_or(knownFrame_);
    return *window.announcedFrame;
}

rt::ScreenSize FormRenderer::screenSize() const {
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QSize size = screen ? screen->geometry().size() : QSize(1024, 768);
    return rt::ScreenSize{size.width(), size.height()};
}

void FormRenderer::quit() {
    for (FormWindow* window : windows_) window->hide();
    // Not QApplication::quit(): that asks every window to close first, and a
    // window that refuses (one that asks before it closes) would keep the
    // program alive.
    QCoreApplication::exit(0);
}

}  // namespace rtqt
