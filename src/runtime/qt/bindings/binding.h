#pragma once
// How each kind of control becomes a widget (or a timer) and follows its look.
// One file per kind holds both halves: make, which builds the widget and wires
// its input to the host, and apply, which passes on what changed since the
// last look (all of it when before is null).

#include <QObject>
#include <QWidget>

#include "runtime/control_kinds.h"
#include "runtime/controls.h"
#include "runtime/view/looks.h"

namespace rtqt {

class FormRenderer;
class FormWindow;

struct BindingContext {
    FormRenderer& renderer;
    FormWindow& window;
    rt::Control& control;
    QWidget* parent;
};

QObject* makeBinding(const BindingContext& context, const rt::ControlLook& look);
void applyBinding(QObject& object, const rt::ControlLook& look, const rt::ControlLook* before);

// One pair per kind.
QObject* make(const BindingContext& context, const rt::LabelLook& look);
void apply(QObject& object, const rt::LabelLook& look, const rt::LabelLook* before);
QObject* make(const BindingContext& context, const rt::ButtonLook& look);
void apply(QObject& object, const rt::ButtonLook& look, const rt::ButtonLook* before);
QObject* make(const BindingContext& context, const rt::PictureLook& look);
void apply(QObject& object, const rt::PictureLook& look, const rt::PictureLook* before);
QObject* make(const BindingContext& context, const rt::ListLook& look);
void apply(QObject& object, const rt::ListLook& look, const rt::ListLook* before);
QObject* make(const BindingContext& context, const rt::CheckLook& look);
void apply(QObject& object, const rt::CheckLook& look, const rt::CheckLook* before);
QObject* make(const BindingContext& context, const rt::ScrollLook& look);
void apply(QObject& object, const rt::ScrollLook& look, const rt::ScrollLook* before);
QObject* make(const BindingContext& context, const rt::ShapeLook& look);
void apply(QObject& object, const rt::ShapeLook& look, const rt::ShapeLook* before);
QObject* make(const BindingContext& context, const rt::LineLook& look);
void apply(QObject& object, const rt::LineLook& look, const rt::LineLook* before);
QObject* make(const BindingContext& context, const rt::TimerLook& look);
void apply(QObject& object, const rt::TimerLook& look, const rt::TimerLook* before);

// Shared by the kinds that are seen: place, enabled state, spoken name and the
// focus of a tab stop (where its kind can hold it) first; whether the control is
// in sight last, so that it appears complete.
void applyCommon(QWidget& widget, const rt::CommonLook& look, const rt::CommonLook* before,
                 const rt::KindTraits& kind, bool placeByGeometry);
void applySight(QWidget& widget, const rt::CommonLook& look, const rt::CommonLook* before);

template <class Look>
void applyCommon(QWidget& widget, const Look& look, const Look* before,
                 bool placeByGeometry = true) {
    applyCommon(widget, look.common, before ? &before->common : nullptr, rt::traitsOf(Look::kind),
                placeByGeometry);
}
template <class Look>
void applySight(QWidget& widget, const Look& look, const Look* before) {
    applySight(widget, look.common, before ? &before->common : nullptr);
}

// Whether the field differs from the last look, or there was none.
template <class Look, class Field>
bool changed(const Look& look, const Look* before, Field Look::*field) {
    return !before || before->*field != look.*field;
}

}  // namespace rtqt
