/*
 * Dispatch from a control's look to the per-kind make and apply overloads, and the properties
 * shared by the kinds that are seen. std::visit picks the overload by the alternative the look
 * holds. The changed test lets each setter run only when its field differs from the last look.
 */
#include "runtime/qt/bindings/binding.h"

#include <type_traits>
#include <variant>

#include "runtime/qt/qt_conversions.h"

namespace rtqt {

QObject* makeBinding(const BindingContext& context, const rt::ControlLook& look) {
    return std::visit([&context](const auto& now) { return make(context, now); }, look);
}

void applyBinding(QObject& object, const rt::ControlLook& look, const rt::ControlLook* before) {
    std::visit(
        [&object, before](const auto& now) {
            using Look = std::decay_t<decltype(now)>;
            // If before holds another kind of look, get_if gives null and the kind's apply sets
            // everything as on a first look.
            apply(object, now, before ? std::get_if<Look>(before) : nullptr);
        },
        look);
}

void applyCommon(QWidget& widget, const rt::CommonLook& look, const rt::CommonLook* before,
                 const rt::KindTraits& kind, bool placeByGeometry) {
    // Kinds that place themselves pass false and skip this step.
    if (placeByGeometry && changed(look, before, &rt::CommonLook::geometry)) {
        const rt::Rect& r = look.geometry;
        widget.setGeometry(r.x, r.y, r.width, r.height);
    }
    if (changed(look, before, &rt::CommonLook::enabled))
        widget.setEnabled(look.enabled);
    if (changed(look, before, &rt::CommonLook::spokenName))
        widget.setAccessibleName(toQString(look.spokenName));
    if (changed(look, before, &rt::CommonLook::description))
        widget.setAccessibleDescription(toQString(look.description));
    // The kind's own binding says whether a control that is no tab stop takes the focus.
    if (kind.holdsFocus && look.tabStop && changed(look, before, &rt::CommonLook::tabStop))
        widget.setFocusPolicy(Qt::StrongFocus);
}

void applySight(QWidget& widget, const rt::CommonLook& look, const rt::CommonLook* before) {
    if (changed(look, before, &rt::CommonLook::inSight))
        widget.setVisible(look.inSight);
}

}  // namespace rtqt
