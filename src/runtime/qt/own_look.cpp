#include "runtime/qt/own_look.h"

#include <QApplication>
#include <QPalette>
#include <QStyle>
#include <QWidget>

#include "runtime/qt/qt_conversions.h"
#include "runtime/view/units.h"

namespace rtqt {

namespace {

QPalette buildOwnPalette() {
    // Built from colours, not from the style's standard palette, which follows
    // a dark desktop theme: light grey buttons and windows, white fields, black
    // text, and the blue of Fusion's selection.
    using P = rt::OwnPalette;
    QPalette light(toQColor(P::window));
    light.setColor(QPalette::Base, toQColor(P::base));
    light.setColor(QPalette::Text, toQColor(P::text));
    light.setColor(QPalette::WindowText, toQColor(P::text));
    light.setColor(QPalette::ButtonText, toQColor(P::text));
    light.setColor(QPalette::Highlight, toQColor(P::highlight));
    light.setColor(QPalette::HighlightedText, toQColor(P::highlightedText));
    light.setColor(QPalette::Dark, toQColor(P::dark));
    light.setColor(QPalette::Light, toQColor(P::light));
    for (QPalette::ColorRole grey : {QPalette::Text, QPalette::WindowText, QPalette::ButtonText})
        light.setColor(QPalette::Disabled, grey, toQColor(P::disabledText));
    // Every role set, so that it wins over what a theme gives widget classes.
    QPalette own;
    for (int group = 0; group < QPalette::NColorGroups; ++group) {
        for (int role = 0; role < QPalette::NColorRoles; ++role) {
            const auto g = static_cast<QPalette::ColorGroup>(group);
            const auto r = static_cast<QPalette::ColorRole>(role);
            if (r != QPalette::NoRole)
                own.setBrush(g, r, light.brush(g, r));
        }
    }
    return own;
}

}  // namespace

const QPalette& ownPalette() {
    static const QPalette own = buildOwnPalette();
    return own;
}

void useOwnLook() {
    if (QApplication::style()->name().compare(QStringLiteral("fusion"), Qt::CaseInsensitive) != 0)
        QApplication::setStyle(QStringLiteral("Fusion"));
    QApplication::setPalette(ownPalette());
}

void giveOwnPalette(QWidget& window) {
    window.setPalette(ownPalette());
}

}  // namespace rtqt
