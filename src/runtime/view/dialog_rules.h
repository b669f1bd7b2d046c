#pragma once
// How a message box or an input box is put together, for every renderer: the
// German buttons in their order, which one Enter takes and which one Esc (or the
// title bar's close) takes, and what the box then answers.

#include <optional>
#include <string>
#include <vector>

#include "runtime/services.h"

namespace rt {

struct BoxButton {
    std::string label;
    Answer answer;
};

struct BoxButtons {
    std::vector<BoxButton> buttons;  // left to right
    int defaultIndex = 0;            // Enter
    int escapeIndex = 0;             // Esc and the close button
};

// "Ja" and "Nein" with No as the escape (and as the default where asked), or "OK".
BoxButtons buttonsOf(const MessageBox& box);
// The answer of a box closed with the button at that index, or closed without one
// (nullopt): only Yes is a yes, anything else answers No (or OK).
Answer answerOf(const MessageBox& box, std::optional<int> chosen);

inline constexpr char kOkLabel[] = "OK";
inline constexpr char kCancelLabel[] = "Abbrechen";

}  // namespace rt
