#pragma once
// What every printer makes of a document's lines, whether it lays out the pages
// itself (the desktop) or hands one long page to a print dialog (the browser).

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace rt {

// A line that puts no ink on paper: empty, or white space only.
bool blankLine(std::string_view text);

// How many of the lines are printed: up to the last line with text. Blank lines
// after it start no page, so a sheet ending in blank lines costs no blank sheet
// of paper; blank lines before it keep their room, since one may be the space
// left for an answer.
std::size_t linesWorthPrinting(const std::vector<std::string>& lines);

}  // namespace rt
