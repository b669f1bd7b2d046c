// A line between two points; its widget covers the line and its width.

#include "runtime/qt/bindings/binding.h"
#include "runtime/qt/control_widgets.h"
#include "runtime/qt/qt_conversions.h"

namespace rtqt {

QObject* make(const BindingContext& context, const rt::LineLook&) {
    return new LineWidget(context.parent);
}

void apply(QObject& object, const rt::LineLook& look, const rt::LineLook* before) {
    auto& line = static_cast<LineWidget&>(object);
    // Passing false keeps applyCommon from placing the widget; the rect goes to setLine instead,
    // together with the end points, width and colour.
    applyCommon(line, look, before, false);
    // Only the four line fields are tested here; a change of geometry alone does not reach
    // setLine.
    if (changed(look, before, &rt::LineLook::from) || changed(look, before, &rt::LineLook::to) ||
        changed(look, before, &rt::LineLook::width) || changed(look, before, &rt::LineLook::colour))
        line.setLine(toQRect(look.common.geometry), QPoint(look.from.x, look.from.y),
                     QPoint(look.to.x, look.to.y), look.width, toQColor(look.colour));
    applySight(line, look, before);
}

}  // namespace rtqt
