#include "runtime/web/web_canvas.h"

#include <emscripten.h>

#include "runtime/form.h"
#include "runtime/view/looks.h"
#include "runtime/web/look_json.h"

// clang-format off
EM_JS(void, minus_canvas_clear, (int form), { Minus.stage.canvasClear(form); });
EM_JS(void, minus_canvas_print, (int form, const char* item), {
    Minus.stage.canvasPrint(form, JSON.parse(UTF8ToString(item)));
});
// clang-format on

namespace rtweb {

void WebCanvas::cls() {
    minus_canvas_clear(formId_);
}

void WebCanvas::printAt(double x, double y, const std::string& text) {
    rt::Font font = form_.font;
    if (points_ > 0)
        font.size = points_;
    // Text in the window's back colour wipes what it covers, as on the desktop.
    const bool wipes = colour_ == form_.backColor;
    const std::string item = "{\"x\":" + std::to_string(rt::pointsToPixels(x)) +
                             ",\"y\":" + std::to_string(rt::pointsToPixels(y)) +
                             ",\"text\":" + jsonString(text) +
                             ",\"colour\":" + jsonString(cssColour(rt::toRgb(colour_))) +
                             ",\"font\":" + jsonString(cssFont(rt::fontLook(font))) +
                             ",\"wipe\":" + (wipes ? "true" : "false") + "}";
    minus_canvas_print(formId_, item.c_str());
}

}  // namespace rtweb
