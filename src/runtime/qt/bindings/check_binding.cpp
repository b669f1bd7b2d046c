// A check box: the user's tick goes to the host, which keeps the control's value.

#include <QSignalBlocker>

#include "runtime/qt/bindings/binding.h"
#include "runtime/qt/bindings/wiring.h"
#include "runtime/qt/qt_conversions.h"

namespace rtqt {

QObject* make(const BindingContext& context, const rt::CheckLook&) {
    auto* check = new CheckBoxWidget(context.parent);
    // Without the focus the space bar reaches the window, which ticks it.
    check->setFocusPolicy(Qt::NoFocus);
    wireDrops(*check, context);
    check->setAutoFillBackground(true);
    // A button's background is its button colour; a check box shows its own.
    check->setBackgroundRole(QPalette::Window);
    QObject::connect(check, &QCheckBox::clicked, [context](bool ticked) {
        if (!context.window.retired())
            context.renderer.host().checkChanged(context.control, ticked);
    });
    return check;
}

void apply(QObject& object, const rt::CheckLook& look, const rt::CheckLook* before) {
    auto& check = static_cast<CheckBoxWidget&>(object);
    applyCommon(check, look, before);
    if (changed(look, before, &rt::CheckLook::text))
        check.setText(toQString(look.text));
    if (changed(look, before, &rt::CheckLook::ticked)) {
        const QSignalBlocker quiet(&check);
        check.setChecked(look.ticked);
    }
    if (changed(look, before, &rt::CheckLook::fore) || changed(look, before, &rt::CheckLook::back))
        setColours(check, QPalette::Window, look.back, QPalette::WindowText, look.fore);
    if (changed(look, before, &rt::CheckLook::font))
        check.setFont(toQFont(look.font));
    applySight(check, look, before);
}

}  // namespace rtqt
