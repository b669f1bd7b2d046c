/*
 * Each form gets one top-level widget, which turns the host's looks into window state and the
 * controls' bindings and reports activation, closing and moves back through the renderer. The
 * renderer creates the window, then passes the form's look and each control's look through
 * applyForm and applyControl, first with no earlier look and then with the one before, so only
 * changed fields are touched. Control widgets and timers live in shown_, and the form's drawing
 * lives in surface_, which paintEvent lays over the back colour. After retire() the form and
 * renderer pointers are null, and every handler checks for that before using them.
 */
#include "runtime/qt/form_window.h"

#include <QCloseEvent>
#include <QMoveEvent>
#include <QPainter>
#include <QTimer>

#include "runtime/qt/bindings/binding.h"
#include "runtime/qt/form_renderer.h"
#include "runtime/qt/icons.h"
#include "runtime/qt/own_look.h"
#include "runtime/qt/qt_canvas.h"
#include "runtime/qt/qt_conversions.h"

namespace rtqt {

namespace {

// CustomizeWindowHint keeps only the buttons asked for: every border gets a title and a close
// button, every border except Dialog gets minimize, and only Sizable gets maximize as well.
Qt::WindowFlags flagsFor(rt::BorderStyle border) {
    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                            Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (border != rt::BorderStyle::Dialog)
        flags |= Qt::WindowMinimizeButtonHint;
    if (border == rt::BorderStyle::Sizable)
        flags |= Qt::WindowMaximizeButtonHint;
    return flags;
}

}  // namespace

// With no parent the widget is a top-level window. It takes no focus itself, so Tab moves only
// among the control widgets. The canvas is made last and draws into surface_.
FormWindow::FormWindow(rt::Form& form, FormRenderer& renderer)
    : QWidget(nullptr, flagsFor(form.borderStyle)), form_(&form), renderer_(&renderer) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::NoFocus);
    giveOwnPalette(*this);
    canvas_ = std::make_unique<QtCanvas>(*this);
}

FormWindow::~FormWindow() = default;

// Hidden and disabled, the window gets no more input. Clearing both pointers makes retired() true,
// and event, paintEvent, closeEvent and moveEvent then stop using the form and the renderer.
void FormWindow::retire() {
    hide();
    setEnabled(false);
    // No tick reaches the form any more.
    for (const auto& [control, object] : shown_) {
        if (auto* timer = qobject_cast<QTimer*>(object.data()))
            timer->stop();
    }
    form_ = nullptr;
    renderer_ = nullptr;
}

void FormWindow::applyForm(const rt::FormLook& look, const rt::FormLook* before) {
    // Takes a pointer to a member. With no earlier look every field counts as changed, so the
    // first call applies all of them.
    auto changed = [&](auto member) { return !before || before->*member != look.*member; };
    if (changed(&rt::FormLook::caption))
        setWindowTitle(toQString(look.caption));
    if (changed(&rt::FormLook::border)) {
        const bool shown = isVisible();
        // Qt hides a visible window when its flags change, so it is shown again only if it was
        // visible before.
        setWindowFlags(flagsFor(look.border));
        if (shown)
            show();
    }
    // A border change also redoes the size, because a fixed border pins the minimum and maximum to
    // the size, while Sizable has to clear bounds left by an earlier setFixedSize.
    if (changed(&rt::FormLook::width) || changed(&rt::FormLook::height) ||
        changed(&rt::FormLook::border)) {
        const QSize size(look.width, look.height);
        if (look.border != rt::BorderStyle::Sizable) {
            setFixedSize(size);
        } else {
            setMinimumSize(0, 0);
            setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
            resize(size);
        }
        resizeSurface(size);
    }
    // left and top give the outer corner of the frame, not of the client area.
    if (changed(&rt::FormLook::left) || changed(&rt::FormLook::top))
        placeAt(QPoint(look.left, look.top));
    if (changed(&rt::FormLook::back)) {
        back_ = toQColor(look.back);
        update();
    }
    if (changed(&rt::FormLook::icon))
        setWindowIcon(rtqt::windowIcon(look.icon));
}

void FormWindow::placeAt(QPoint outer) {
    // The frame's corner goes there, also before the window manager has framed
    // the window once: the client area is placed inside the frame it will get.
    // Set as the client's geometry, which Qt never shifts by a frame it learns
    // later.
    const QMargins frame = renderer_->frameOf(*this);
    // WA_Moved marks the position as chosen, so Qt does not pick one itself at the first show.
    // Example: outer (100, 50) with a frame of left 4 and top 24 puts the client area at (104,
    // 74).
    setAttribute(Qt::WA_Moved);
    setGeometry(QRect(outer + QPoint(frame.left(), frame.top()), size()));
}

// The image is sized in device pixels: 400×300 at ratio 2 gives 800×600. Old drawing is copied to
// the top-left corner, growing leaves the new area transparent, and shrinking crops it.
void FormWindow::resizeSurface(QSize size) {
    const qreal ratio = devicePixelRatioF();
    QImage grown(size * ratio, QImage::Format_ARGB32_Premultiplied);
    grown.setDevicePixelRatio(ratio);
    grown.fill(Qt::transparent);
    if (!surface_.isNull()) {
        QPainter painter(&grown);
        painter.drawImage(0, 0, surface_);
    }
    surface_ = std::move(grown);
}

void FormWindow::applyControl(rt::Control& control, const rt::ControlLook& look,
                              const rt::ControlLook* before, const rt::Control* stackedUnder) {
    // operator[] adds an empty entry for a control seen for the first time. A binding is made for
    // a new control, or again when the QPointer has gone null because its object was deleted.
    QPointer<QObject>& object = shown_[&control];
    if (!before || !object) {
        QWidget* parent = this;
        if (control.container) {
            parent = widgetOf(*control.container);
            // The container has no widget yet. The entry stays empty, so a later apply tries
            // again.
            if (!parent)
                return;
        }
        object = makeBinding(BindingContext{*renderer_, *this, control, parent}, look);
        if (auto* widget = qobject_cast<QWidget*>(object.data())) {
            QWidget* above = stackedUnder ? widgetOf(*stackedUnder) : nullptr;
            if (above) {
                widget->stackUnder(above);
            } else {
                widget->raise();
            }
            if (control.tabStop)
                chainTabStops();
        }
        // A new binding gets the whole look, not just a difference from the earlier one.
        before = nullptr;
    }
    if (object)
        applyBinding(*object, look, before);
}

// The chain is rebuilt across the whole form, in the order of form_->controls(), each time a
// tab-stop widget appears.
void FormWindow::chainTabStops() {
    QWidget* previous = nullptr;
    for (const rt::Control* c : form_->controls()) {
        QWidget* widget = c->tabStop ? widgetOf(*c) : nullptr;
        if (!widget)
            continue;
        if (previous)
            QWidget::setTabOrder(previous, widget);
        previous = widget;
    }
}

QWidget* FormWindow::widgetOf(const rt::Control& control) const {
    auto found = shown_.find(&control);
    // Null also when the control's object is a timer rather than a widget, or has been deleted.
    return found == shown_.end() ? nullptr : qobject_cast<QWidget*>(found->second.data());
}

bool FormWindow::event(QEvent* event) {
    const bool handled = QWidget::event(event);
    if (event->type() == QEvent::WindowActivate && renderer_)
        renderer_->windowActivated(*this);
    return handled;
}

void FormWindow::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    // A retired window has no form colour of its own, so it fills with the palette's window
    // colour.
    painter.fillRect(event->rect(), form_ ? back_ : palette().window().color());
    painter.drawImage(QPointF(0, 0), surface_);
}

void FormWindow::closeEvent(QCloseEvent* event) {
    // A retired window closes without asking anyone.
    if (!renderer_) {
        event->accept();
        return;
    }
    // The host asks the form; when it lets the window go, the window is already
    // retired.
    if (renderer_->host().closeRequested(*form_)) {
        event->accept();
    } else {
        event->ignore();
    }
}

void FormWindow::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    // Only a window on the screen has a position of its own: before its first
    // show the window system may not know its frame yet.
    if (retired() || !isVisible())
        return;
    // For a top-level widget pos() includes the frame, so the host gets the same outer corner that
    // placeAt takes.
    const QPoint at = pos();
    renderer_->host().windowMoved(*form_, at.x(), at.y());
}

}  // namespace rtqt
