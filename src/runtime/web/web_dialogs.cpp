#include "runtime/web/web_dialogs.h"

#include <optional>

#include "runtime/view/dialog_rules.h"
#include "runtime/web/page_calls.h"
#include "runtime/web/page_messages.h"

namespace rtweb {

// A box goes where the host's rule puts a box of its size.
rt::Point WebDialogs::placeOf(int size) const {
    return host_.boxPlace(size / 65536, size % 65536);
}

// The buttons, Enter's and Esc's choice come from the rules every renderer
// shares; the page only shows them and tells which was taken.
rt::Answer WebDialogs::msgBox(const rt::MessageBox& box) {
    rt::FormHost::ModalScope modal(host_);
    const rt::Point at = placeOf(page::prepareBox("message", messageBoxJson(box)));
    const int chosen = page::showMessageBox(at.x, at.y);
    return rt::answerOf(box, chosen < 0 ? std::nullopt : std::optional<int>(chosen));
}

std::string WebDialogs::inputBox(const std::string& prompt, const std::string& title,
                                 const std::string& preset) {
    rt::FormHost::ModalScope modal(host_);
    const rt::Point at = placeOf(page::prepareBox("input", inputBoxJson(prompt, title, preset)));
    std::string entered;
    page::showInputBox(at.x, at.y, entered);
    return entered;
}

std::string WebDialogs::saveFileName(const std::string&, const std::string&, const std::string&) {
    return "";
}

}  // namespace rtweb
