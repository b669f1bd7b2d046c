// A timer: a QTimer that reports every tick to the host, which holds ticks back
// while a modal box is open.

#include <QTimer>

#include "runtime/qt/bindings/binding.h"
#include "runtime/qt/bindings/wiring.h"

namespace rtqt {

QObject* make(const BindingContext& context, const rt::TimerLook&) {
    auto* timer = new QTimer(&context.window);
    QObject::connect(timer, &QTimer::timeout, [context] {
        if (!context.window.retired())
            context.renderer.host().timerTicked(context.control);
    });
    return timer;
}

void apply(QObject& object, const rt::TimerLook& look, const rt::TimerLook* before) {
    auto& timer = static_cast<QTimer&>(object);
    if (changed(look, before, &rt::TimerLook::interval) && look.interval > 0)
        timer.setInterval(look.interval);
    if (!look.ticking) {
        timer.stop();
    } else if (!before || !before->ticking) {
        timer.start();
    }
}

}  // namespace rtqt
