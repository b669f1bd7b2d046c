// A scroll bar: while its thumb is dragged it scrolls, and it changes when let
// go or moved by a click or a key.

#include <QSignalBlocker>

#include "runtime/qt/bindings/binding.h"
#include "runtime/qt/bindings/wiring.h"

namespace rtqt {

QObject* make(const BindingContext& context, const rt::ScrollLook& look) {
    // Orientation is fixed here from the first look; apply never changes it.
    auto* bar =
        new ScrollBarWidget(look.horizontal ? Qt::Horizontal : Qt::Vertical, context.parent);
    bar->setFocusPolicy(Qt::NoFocus);
    wireDrops(*bar, context);
    // Each value change tells the host whether the thumb is held, so it can tell scrolling apart
    // from a change.
    QObject::connect(bar, &QScrollBar::valueChanged, [context, bar](int value) {
        if (!context.window.retired())
            context.renderer.host().scrolled(context.control, value, bar->isSliderDown());
    });
    // Letting go of the thumb is reported on its own, after the scrolled calls of the drag.
    QObject::connect(bar, &QScrollBar::sliderReleased, [context] {
        if (!context.window.retired())
            context.renderer.host().scrollReleased(context.control);
    });
    return bar;
}

void apply(QObject& object, const rt::ScrollLook& look, const rt::ScrollLook* before) {
    auto& bar = static_cast<ScrollBarWidget&>(object);
    applyCommon(bar, look, before);
    {
        // Blocking signals keeps the program's own settings from coming back to the host as user
        // moves.
        const QSignalBlocker quiet(&bar);
        // Range goes before value, so a value inside a new range is not first clamped to the old
        // one.
        if (changed(look, before, &rt::ScrollLook::minimum) ||
            changed(look, before, &rt::ScrollLook::maximum))
            bar.setRange(look.minimum, look.maximum);
        if (changed(look, before, &rt::ScrollLook::smallStep))
            bar.setSingleStep(look.smallStep);
        if (changed(look, before, &rt::ScrollLook::largeStep))
            bar.setPageStep(look.largeStep);
        if (changed(look, before, &rt::ScrollLook::value))
            bar.setValue(look.value);
    }
    applySight(bar, look, before);
}

}  // namespace rtqt
