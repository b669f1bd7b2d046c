#include "runtime/view/dialog_rules.h"

namespace rt {

BoxButtons buttonsOf(const MessageBox& box) {
    if (box.buttons == Buttons::YesNo)
        return BoxButtons{{{"Ja", Answer::Yes}, {"Nein", Answer::No}}, box.defaultNo ? 1 : 0, 1};
    return BoxButtons{{{kOkLabel, Answer::Ok}}, 0, 0};
}

Answer answerOf(const MessageBox& box, std::optional<int> chosen) {
    const BoxButtons shown = buttonsOf(box);
    if (chosen && *chosen >= 0 && *chosen < static_cast<int>(shown.buttons.size()))
        return shown.buttons[*chosen].answer;
    return box.buttons == Buttons::YesNo ? Answer::No : Answer::Ok;
}

}  // namespace rt
