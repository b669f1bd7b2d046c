#include "runtime/web/web_dialogs.h"

#include <emscripten.h>

#include <cstdlib>
#include <optional>

#include "runtime/view/dialog_rules.h"
#include "runtime/web/look_json.h"

// clang-format off
// Makes the box, unseen yet, and answers its size in the stage's pixels as
// width * 65536 + height, so that the host can say where it goes.
EM_JS(int, minus_box_prepare, (const char* kind, const char* box), {
    return Minus.dialogs.prepare(UTF8ToString(kind), JSON.parse(UTF8ToString(box)));
});
// Shows the prepared box there; the index of the button chosen, or -1 when the
// box was closed without one.
EM_ASYNC_JS(int, minus_message_box, (int left, int top), {
    return await Minus.dialogs.show(left, top);
});
// Shows the prepared box there; the text entered, or null on Cancel; the caller
// frees it.
EM_ASYNC_JS(char*, minus_input_box, (int left, int top), {
    const text = await Minus.dialogs.show(left, top);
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

// A box goes where the host's rule puts a box of its size.
rt::Point WebDialogs::placeOf(int size) const {
    return host_.boxPlace(size / 65536, size % 65536);
}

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
    const rt::Point at = placeOf(minus_box_prepare("message", json.c_str()));
    const int chosen = minus_message_box(at.x, at.y);
    return rt::answerOf(box, chosen < 0 ? std::nullopt : std::optional<int>(chosen));
}

std::string WebDialogs::inputBox(const std::string& prompt, const std::string& title,
                                 const std::string& preset) {
    const std::string json =
        "{\"prompt\":" + jsonString(rt::withLineBreaks(prompt)) +
        ",\"title\":" + jsonString(title) + ",\"preset\":" + jsonString(preset) +
        ",\"ok\":" + jsonString(rt::kOkLabel) + ",\"cancel\":" + jsonString(rt::kCancelLabel) + "}";
    rt::FormHost::ModalScope modal(host_);
    const rt::Point at = placeOf(minus_box_prepare("input", json.c_str()));
    char* entered = minus_input_box(at.x, at.y);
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
