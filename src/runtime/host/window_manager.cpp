// The promises a window manager keeps, for a back-end that plays one itself (the
// page in a browser): a dragged window keeps a grip of its title bar on the
// screen, a screen that changes its size keeps every shown window inside, and a
// box goes clear of what the active window keeps in view.
#include <algorithm>

#include "runtime/host/form_host.h"
#include "runtime/view/dialog_rules.h"

namespace rt {

void FormHost::windowDragged(Form& form, int leftPx, int topPx) {
    Entry* entry = entryOf(form);
    if (!entry)
        return;
    const ScreenSize screen = backend_.screenSize();
    const int outerWidth = outerFrame(form).width;
    const int grip = std::min(kTitleGrip, outerWidth);
    leftPx = std::clamp(leftPx, grip - outerWidth, std::max(0, screen.width - grip));
    topPx = std::clamp(topPx, 0, std::max(0, screen.height - backend_.frameOf(form).top));
    moveTo(*entry, leftPx, topPx);
}

void FormHost::screenResized() {
    const ScreenSize screen = backend_.screenSize();
    for (Form* form : shown()) {
        const Rect outer = outerFrame(*form);
        moveTo(*entryOf(*form), std::max(0, std::min(outer.x, screen.width - outer.width)),
               std::max(0, std::min(outer.y, screen.height - outer.height)));
    }
}

Rect FormHost::outerFrame(const Form& form) const {
    const FrameMargins frame = backend_.frameOf(form);
    return Rect{twipsToPixels(form.left), twipsToPixels(form.top),
                twipsToPixels(form.width) + frame.left + frame.right,
                twipsToPixels(form.height) + frame.top + frame.bottom};
}

Point FormHost::boxPlace(int width, int height) const {
    const ScreenSize size = backend_.screenSize();
    const Rect screen{0, 0, size.width, size.height};
    const Form* form = active_;
    if (!form || !isShown(*form))
        return Point{std::max(0, (size.width - width) / 2),
                     std::max(0, (size.height - height) / 2)};
    Rect area = outerFrame(*form);
    if (const auto kept = form->keptInView()) {
        const FrameMargins frame = backend_.frameOf(*form);
        area = Rect{area.x + frame.left + twipsToPixels(kept->x),
                    area.y + frame.top + twipsToPixels(kept->y), twipsToPixels(kept->width),
                    twipsToPixels(kept->height)};
    }
    return placeClearOf(area, width, height, screen);
}

}  // namespace rt
