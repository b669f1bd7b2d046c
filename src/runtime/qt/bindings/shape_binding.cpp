// A shape: a filled or empty box with a border inside it; the pointer goes through.

#include "runtime/qt/bindings/binding.h"
#include "runtime/qt/control_widgets.h"
#include "runtime/qt/qt_conversions.h"

namespace rtqt {

QObject* make(const BindingContext& context, const rt::ShapeLook&) {
    return new ShapeWidget(context.parent);
}

void apply(QObject& object, const rt::ShapeLook& look, const rt::ShapeLook* before) {
    auto& shape = static_cast<ShapeWidget&>(object);
    applyCommon(shape, look, before);
    if (changed(look, before, &rt::ShapeLook::fill) ||
        changed(look, before, &rt::ShapeLook::border) ||
        changed(look, before, &rt::ShapeLook::filled) ||
        changed(look, before, &rt::ShapeLook::borderWidth))
        shape.setLook(toQColor(look.fill), toQColor(look.border), look.filled, look.borderWidth);
    applySight(shape, look, before);
}

}  // namespace rtqt
