// A label: text on its back colour, clickable, and a drop target where its
// control takes drops.

#include "runtime/qt/bindings/binding.h"
#include "runtime/qt/bindings/wiring.h"
#include "runtime/qt/control_widgets.h"
#include "runtime/qt/qt_conversions.h"

namespace rtqt {

namespace {

// Every alignment keeps the text at the top; Left, and any value the switch does not list, falls
// through to left alignment.
Qt::Alignment alignmentOf(rt::Align align) {
    switch (align) {
        case rt::Align::Right:
            return Qt::AlignRight | Qt::AlignTop;
        case rt::Align::Centre:
            return Qt::AlignHCenter | Qt::AlignTop;
        case rt::Align::Left:
            break;
    }
    return Qt::AlignLeft | Qt::AlignTop;
}

}  // namespace

QObject* make(const BindingContext& context, const rt::LabelLook&) {
    auto* label = new LabelWidget(context.parent);
    // Clicks and drops are both wired through the shared helpers; the label gets no focus setting
    // of its own.
    wireClicks(*label, context);
    wireDrops(*label, context);
    return label;
}

void apply(QObject& object, const rt::LabelLook& look, const rt::LabelLook* before) {
    // The object must be the LabelWidget that make built for this kind; the cast is not checked.
    auto& label = static_cast<LabelWidget&>(object);
    applyCommon(label, look, before);
    if (changed(look, before, &rt::LabelLook::text))
        label.setText(toQString(look.text));
    // Either colour changing resets both roles, since setColours writes back and fore together
    // into one palette.
    if (changed(look, before, &rt::LabelLook::fore) || changed(look, before, &rt::LabelLook::back))
        setColours(label, QPalette::Window, look.back, QPalette::WindowText, look.fore);
    if (changed(look, before, &rt::LabelLook::font))
        label.setFont(toQFont(look.font));
    if (changed(look, before, &rt::LabelLook::align))
        label.setAlignment(alignmentOf(look.align));
    if (changed(look, before, &rt::LabelLook::framed))
        label.setFramed(look.framed);
    applySight(label, look, before);
}

}  // namespace rtqt
