#include "runtime/web/web_dialogs.h"

#include <emscripten.h>

#include <cstdlib>

#include "runtime/web/look_json.h"

// clang-format off
// Answers 0 for OK, 1 for Yes, 2 for No.
EM_ASYNC_JS(int, minus_message_box, (const char* box), {
    return await Minus.dialogs.messageBox(JSON.parse(UTF8ToString(box)));
});
// The text entered, or null on Cancel; the caller frees it.
EM_ASYNC_JS(char*, minus_input_box, (const char* box), {
    const text = await Minus.dialogs.inputBox(JSON.parse(UTF8ToString(box)));
    if (text === null) return 0;
    const size = lengthBytesUTF8(text) + 1;
    const copy = _malloc(size);
    stringToUTF8(text, copy, size);
    return copy;
});
// clang-format on

namespace rtweb {

namespace {

const char* iconName(rt::Icon icon) {
    switch (icon) {
        case rt::Icon::Critical:
            return "critical";
        case rt::Icon::Question:
            return "question";
        case rt::Icon::Exclamation:
            return "exclamation";
        case rt::Icon::Information:
            return "information";
        case rt::Icon::None:
            break;
    }
    return "";
}

}  // namespace

rt::Answer WebDialogs::msgBox(const rt::MessageBox& box) {
    const std::string json = "{\"prompt\":" + jsonString(rt::withLineBreaks(box.prompt)) +
                             ",\"title\":" + jsonString(box.title) + ",\"yesNo\":" +
                             (box.buttons == rt::Buttons::YesNo ? "true" : "false") +
                             ",\"icon\":" + jsonString(iconName(box.icon)) +
                             ",\"defaultNo\":" + (box.defaultNo ? "true" : "false") + "}";
    rt::FormHost::ModalScope modal(host_);
    switch (minus_message_box(json.c_str())) {
        case 1:
            return rt::Answer::Yes;
        case 2:
            return rt::Answer::No;
        default:
            // Closing a Yes/No box without choosing answers No, the safe choice.
            return box.buttons == rt::Buttons::YesNo ? rt::Answer::No : rt::Answer::Ok;
    }
}

std::string WebDialogs::inputBox(const std::string& prompt, const std::string& title,
                                 const std::string& preset) {
    const std::string json = "{\"prompt\":" + jsonString(rt::withLineBreaks(prompt)) +
                             ",\"title\":" + jsonString(title) +
                             ",\"preset\":" + jsonString(preset) + "}";
    rt::FormHost::ModalScope modal(host_);
    char* entered = minus_input_box(json.c_str());
    if (!entered)
        return "";
    std::string text(entered);
    std::free(entered);
    return text;
}

std::string WebDialogs::saveFileName(const std::string&, const std::string&, const std::string&) {
    return "";
}

}  // namespace rtweb
