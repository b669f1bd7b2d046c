// A command button: clicked, or, for a digit button, dragged from the moment it
// is pressed, carrying the name of its control.

#include "runtime/qt/bindings/binding.h"
#include "runtime/qt/bindings/wiring.h"
#include "runtime/qt/qt_conversions.h"

namespace rtqt {

QObject* make(const BindingContext& context, const rt::ButtonLook&) {
    auto* button = new CommandButtonWidget(context.parent);
    wireDrops(*button, context);
    button->dragData = [context]() -> std::unique_ptr<QMimeData> {
        if (context.window.retired())
            return nullptr;
        return makeControlMimeData({context.window.form().name, context.control.name});
    };
    QObject::connect(button, &QPushButton::clicked, [context] { reportClick(context); });
    return button;
}

void apply(QObject& object, const rt::ButtonLook& look, const rt::ButtonLook* before) {
    auto& button = static_cast<CommandButtonWidget&>(object);
    applyCommon(button, look.common, before ? &before->common : nullptr);
    if (changed(look, before, &rt::ButtonLook::text))
        button.setText(toQString(look.text));
    if (changed(look, before, &rt::ButtonLook::font))
        button.setFont(toQFont(look.font));
    if (changed(look, before, &rt::ButtonLook::dragOnPress))
        button.setDragOnPress(look.dragOnPress);
    applySight(button, look.common, before ? &before->common : nullptr);
}

}  // namespace rtqt
