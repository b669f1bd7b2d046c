#include "runtime/web/web_dialogs.h"

#include <emscripten.h>

#include <cstdlib>
#include <optional>

#include "runtime/view/dialog_rules.h"
#include "runtime/web/look_json.h"

// clang-format off
// The index of the button chosen, or -1 when the box was closed without one.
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

// The buttons, Enter's and Esc's choice come from the rules every renderer
// shares; the page only shows them and tells which was taken.
rt::Answer WebDialogs::msgBox(const rt::MessageBox& box) {
    const rt::BoxButtons shown = rt::buttonsOf(box);
    std::string labels;
    for (const rt::BoxButton& button : shown.buttons)
        labels += (labels.empty() ? "" : ",") + jsonString(button.label);
    const std::string json = "{\"prompt\":" + jsonString(rt::withLineBreaks(box.prompt)) +
                             ",\"title\":" + jsonString(box.title) + ",\"buttons\":[" + labels +
                             "],\"defaultIndex\":" + std::to_string(shown.defaultIndex) +
                             ",\"escapeIndex\":" + std::to_string(shown.escapeIndex) +
                             ",\"icon\":" + jsonString(iconName(box.icon)) + "}";
    rt::FormHost::ModalScope modal(host_);
    const int chosen = minus_message_box(json.c_str());
    return rt::answerOf(box, chosen < 0 ? std::nullopt : std::optional<int>(chosen));
}

std::string WebDialogs::inputBox(const std::string& prompt, const std::string& title,
                                 const std::string& preset) {
    const std::string json =
        "{\"prompt\":" + jsonString(rt::withLineBreaks(prompt)) +
        ",\"title\":" + jsonString(title) + ",\"preset\":" + jsonString(preset) +
        ",\"ok\":" + jsonString(rt::kOkLabel) + ",\"cancel\":" + jsonString(rt::kCancelLabel) + "}";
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
