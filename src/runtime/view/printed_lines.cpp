/*
 * Finds how many of a document's lines are worth printing, by dropping trailing blank ones.
 */
#include "runtime/view/printed_lines.h"

#include <algorithm>

namespace rt {

bool blankLine(std::string_view text) {
    return text.find_first_not_of(" \t\r\n\f\v") == std::string_view::npos;
}

std::size_t linesWorthPrinting(const std::vector<std::string>& lines) {
    const auto lastText = std::find_if(lines.rbegin(), lines.rend(),
                                       [](const std::string& l) { return !blankLine(l); });
    // Example: {"a", "", "b", " ", ""} gives 3. If every line is blank, find_if reaches rend and
    // the count is 0.
    return static_cast<std::size_t>(lines.rend() - lastText);
}

}  // namespace rt
