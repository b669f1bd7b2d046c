// A list box: its lines, cut at the right edge as a classic list box cuts them.

#include "runtime/qt/bindings/binding.h"
#include "runtime/qt/bindings/wiring.h"
#include "runtime/qt/qt_conversions.h"

namespace rtqt {

QObject* make(const BindingContext& context, const rt::ListLook&) {
    auto* list = new ListBoxWidget(context.parent);
    // A list holds no focus, as in the page: a click on it leaves the keys with
    // the control that had them, and arrows and letters never move its lines.
    list->setFocusPolicy(Qt::NoFocus);
    wireDrops(*list, context);
    list->viewport()->setAcceptDrops(true);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setTextElideMode(Qt::ElideNone);
    // The style draws the frame half transparent at a high pixel ratio; filled
    // first, the list hides the controls it lies over to the edge.
    list->setAutoFillBackground(true);
    QObject::connect(list, &QListWidget::itemClicked, [context] { reportClick(context); });
    return list;
}

void apply(QObject& object, const rt::ListLook& look, const rt::ListLook* before) {
    auto& list = static_cast<ListBoxWidget&>(object);
    applyCommon(list, look, before);
    if (changed(look, before, &rt::ListLook::lines)) {
        list.clear();
        for (const std::string& line : look.lines) list.addItem(toQString(line));
    }
    if (changed(look, before, &rt::ListLook::fore) || changed(look, before, &rt::ListLook::back))
        setColours(list, QPalette::Base, look.back, QPalette::Text, look.fore);
    if (changed(look, before, &rt::ListLook::font))
        list.setFont(toQFont(look.font));
    applySight(list, look, before);
}

}  // namespace rtqt
