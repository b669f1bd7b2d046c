// A command button: clicked, or, for a digit button, dragged from the moment it
// is pressed, carrying the name of its control.

#include <QKeySequence>

#include "runtime/qt/bindings/binding.h"
#include "runtime/qt/bindings/wiring.h"
#include "runtime/qt/qt_conversions.h"

namespace rtqt {

namespace {

// The way the desktop shows an Alt key: its letter underlined (marked by "&").
QString withKeyUnderlined(const std::string& text, std::optional<std::size_t> keyPlace) {
    const auto escaped = [](const std::string& part) {
        return toQString(part).replace(QLatin1Char('&'), QStringLiteral("&&"));
    };
    if (!keyPlace)
        return escaped(text);
    return escaped(text.substr(0, *keyPlace)) + QLatin1Char('&') + escaped(text.substr(*keyPlace));
}

}  // namespace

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
    applyCommon(button, look, before);
    if (changed(look, before, &rt::ButtonLook::text) ||
        changed(look, before, &rt::ButtonLook::keyPlace)) {
        button.setText(withKeyUnderlined(look.text, look.keyPlace));
        // The window decides what Alt with the key does: while a cell is selected
        // it is an answer like any other key.
        button.setShortcut(QKeySequence());
    }
    if (changed(look, before, &rt::ButtonLook::font))
        button.setFont(toQFont(look.font));
    if (changed(look, before, &rt::ButtonLook::dragOnPress))
        button.setDragOnPress(look.dragOnPress);
    applySight(button, look, before);
}

}  // namespace rtqt
