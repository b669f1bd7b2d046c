#include "runtime/web/web_clipboard.h"

#include "runtime/web/page_calls.h"

namespace rtweb {

// The text that follows replaces whatever is there; a separate empty write would
// only be one more chance for the browser to refuse.
void WebClipboard::clear() {}

bool WebClipboard::setText(const std::string& text) {
    // The handler waits for the browser's answer, so that it never reports a copy
    // that did not happen.
    return page::writeClipboard(text);
}

}  // namespace rtweb
