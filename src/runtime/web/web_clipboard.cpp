#include "runtime/web/web_clipboard.h"

#include <emscripten.h>

// clang-format off
// 1 once the text is on the clipboard, 0 when the browser refused it.
EM_ASYNC_JS(int, minus_clipboard_write, (const char* text), {
    return await Minus.clipboard.write(UTF8ToString(text)) ? 1 : 0;
});
// clang-format on

namespace rtweb {

// The text that follows replaces whatever is there; a separate empty write would
// only be one more chance for the browser to refuse.
void WebClipboard::clear() {}

bool WebClipboard::setText(const std::string& text) {
    // The handler waits for the browser's answer, so that it never reports a copy
    // that did not happen.
    return minus_clipboard_write(text.c_str()) != 0;
}

}  // namespace rtweb
