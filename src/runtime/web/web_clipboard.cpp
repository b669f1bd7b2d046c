#include "runtime/web/web_clipboard.h"

#include <emscripten.h>

// clang-format off
EM_JS(void, minus_clipboard_write, (const char* text), {
    Minus.clipboard.write(UTF8ToString(text));
});
// clang-format on

namespace rtweb {

void WebClipboard::clear() {
    minus_clipboard_write("");
}

void WebClipboard::setText(const std::string& text) {
    minus_clipboard_write(text.c_str());
}

}  // namespace rtweb
