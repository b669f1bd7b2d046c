/*
 * Declares every call into the page's scripts with Emscripten: each EM_JS function has a
 * JavaScript body, and the rtweb::page wrappers below call them. Strings go out as UTF-8 pointers,
 * often holding JSON text that the script parses. Strings coming back are copies allocated with
 * _malloc in the module's heap, which the wrapper copies into a std::string and then releases with
 * free. The EM_ASYNC_JS functions await a promise, so their C++ caller does not return until the
 * page answers.
 */
#include "runtime/web/page_calls.h"

#include <emscripten.h>

#include <cstdlib>

// clang-format off
EM_JS(void, minus_page_create_window, (int form, int width, int height, const char* font), {
    Minus.windows.create(form, width, height, UTF8ToString(font));
});
// The look arrives as JSON text and is parsed on the page side before it is applied to the window.
EM_JS(void, minus_page_form, (int form, const char* look), {
    Minus.windows.apply(form, JSON.parse(UTF8ToString(look)));
});
EM_JS(void, minus_page_show, (int form), { Minus.windows.show(form); });
EM_JS(void, minus_page_hide, (int form), { Minus.windows.hide(form); });
EM_JS(void, minus_page_destroy, (int form), { Minus.windows.destroy(form); });
EM_JS(int, minus_page_screen_width, (), { return Minus.stage.screenWidth(); });
EM_JS(int, minus_page_screen_height, (), { return Minus.stage.screenHeight(); });
EM_JS(int, minus_page_title_height, (), { return Minus.stage.titleHeight; });
EM_JS(int, minus_page_border, (), { return Minus.stage.border; });
EM_JS(void, minus_page_quit, (), { Minus.quit(); });
// Returns 0 when the link has no such parameter; otherwise it returns a heap copy whose size
// counts the terminating NUL, and the C++ side must free it.
EM_JS(char*, minus_page_link_parameter, (const char* name), {
    const value = new URLSearchParams(location.search).get(UTF8ToString(name));
    if (value === null) return 0;
    const size = lengthBytesUTF8(value) + 1;
    const copy = _malloc(size);
    stringToUTF8(value, copy, size);
    return copy;
});
EM_JS(void, minus_page_notice, (const char* text), { Minus.notice.show(UTF8ToString(text)); });

// One parse for the whole batch of looks from a sync, not one page call per control.
EM_JS(void, minus_page_controls, (const char* looks), {
    Minus.controls.applyAll(JSON.parse(UTF8ToString(looks)));
});
EM_JS(void, minus_page_focus, (int control), { Minus.controls.focus(control); });

EM_JS(void, minus_page_canvas_clear, (int form), { Minus.canvas.clear(form); });
EM_JS(void, minus_page_canvas_print, (int form, const char* item), {
    Minus.canvas.print(form, JSON.parse(UTF8ToString(item)));
});

// The box's text and buttons go as JSON; the answer packs the prepared box's size into one int.
EM_JS(int, minus_page_prepare_box, (const char* kind, const char* box), {
    return Minus.boxes.prepare(UTF8ToString(kind), JSON.parse(UTF8ToString(box)));
});
// Waits for the person to choose; the result is the button index, or -1 when the box is closed.
EM_ASYNC_JS(int, minus_page_message_box, (int left, int top), {
    return await Minus.boxes.show(left, top);
});
// The text entered, or null on Cancel; the caller frees it.
EM_ASYNC_JS(char*, minus_page_input_box, (int left, int top), {
    const text = await Minus.boxes.show(left, top);
    if (text === null) return 0;
    const size = lengthBytesUTF8(text) + 1;
    const copy = _malloc(size);
    stringToUTF8(text, copy, size);
    return copy;
});

// Local time with the milliseconds as a fraction: 1:02:03.500 gives 3723.5.
EM_JS(double, minus_page_seconds_since_midnight, (), {
    const now = new Date();
    return now.getHours() * 3600 + now.getMinutes() * 60 + now.getSeconds() + now.getMilliseconds() / 1000;
});

EM_JS(void, minus_page_print, (const char* page), {
    Minus.print.page(JSON.parse(UTF8ToString(page)));
});
// The clipboard promise's truth value is turned into 1 or 0 for the C return type.
EM_ASYNC_JS(int, minus_page_clipboard_write, (const char* text), {
    return await Minus.clipboard.write(UTF8ToString(text)) ? 1 : 0;
});
// clang-format on

namespace rtweb::page {

// The font text is passed through as it is, for the window's creation.
void createWindow(int form, int width, int height, const std::string& font) {
    minus_page_create_window(form, width, height, font.c_str());
}
void applyForm(int form, const std::string& look) {
    minus_page_form(form, look.c_str());
}
void showWindow(int form) {
    minus_page_show(form);
}
void hideWindow(int form) {
    minus_page_hide(form);
}
void destroyWindow(int form) {
    minus_page_destroy(form);
}
int screenWidth() {
    return minus_page_screen_width();
}
int screenHeight() {
    return minus_page_screen_height();
}
int titleHeight() {
    return minus_page_title_height();
}
int border() {
    return minus_page_border();
}
void quit() {
    minus_page_quit();
}

// The value is copied before it is freed; the free pairs with the _malloc in the script.
std::optional<std::string> linkParameter(const char* name) {
    char* value = minus_page_link_parameter(name);
    if (!value)
        return std::nullopt;
    std::string copy(value);
    std::free(value);
    return copy;
}
void showNotice(const std::string& text) {
    minus_page_notice(text.c_str());
}

void applyControls(const std::string& looks) {
    minus_page_controls(looks.c_str());
}
void focus(int control) {
    minus_page_focus(control);
}

void canvasClear(int form) {
    minus_page_canvas_clear(form);
}
void canvasPrint(int form, const std::string& item) {
    minus_page_canvas_print(form, item.c_str());
}

// The kind goes to the script as a raw C string, and the box description as JSON text.
int prepareBox(const char* kind, const std::string& box) {
    return minus_page_prepare_box(kind, box.c_str());
}
int showMessageBox(int left, int top) {
    return minus_page_message_box(left, top);
}
// On Cancel, entered is left untouched and the result is false. An empty entry still gets a
// one-byte heap copy, so it returns true with an empty text.
bool showInputBox(int left, int top, std::string& entered) {
    char* text = minus_page_input_box(left, top);
    if (!text)
        return false;
    entered = text;
    std::free(text);
    return true;
}

double secondsSinceMidnight() {
    return minus_page_seconds_since_midnight();
}

void printPage(const std::string& page) {
    minus_page_print(page.c_str());
}
// Any nonzero answer from the page counts as success.
bool writeClipboard(const std::string& text) {
    return minus_page_clipboard_write(text.c_str()) != 0;
}

}  // namespace rtweb::page
