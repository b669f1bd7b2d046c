#include "runtime/web/web_canvas.h"

#include "runtime/form.h"
#include "runtime/view/looks.h"
#include "runtime/web/page_calls.h"
#include "runtime/web/page_messages.h"

namespace rtweb {

void WebCanvas::cls() {
    page::canvasClear(formId_);
}

void WebCanvas::printAt(double x, double y, const std::string& text) {
    rt::Font font = form_.font;
    if (points_ > 0)
        font.size = points_;
    // Text in the window's back colour wipes what it covers, as on the desktop.
    const bool wipes = colour_ == form_.backColor;
    const CanvasItem item{rt::pointsToPixels(x), rt::pointsToPixels(y), text,
                          rt::toRgb(colour_),    rt::fontLook(font),    wipes};
    page::canvasPrint(formId_, canvasItemJson(item));
}

}  // namespace rtweb
