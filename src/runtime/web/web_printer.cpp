#include "runtime/web/web_printer.h"

#include <emscripten.h>

#include "runtime/view/printed_lines.h"
#include "runtime/view/units.h"
#include "runtime/web/look_json.h"

// clang-format off
EM_JS(void, minus_print_page, (const char* page), {
    Minus.print.page(JSON.parse(UTF8ToString(page)));
});
// clang-format on

namespace rtweb {

void WebPrinter::setFont(const std::string& name, double size) {
    font_ = name;
    size_ = size;
}

bool WebPrinter::endDoc() {
    // The browser breaks the page itself, so blank lines at the end would only
    // carry onto a blank sheet of paper.
    lines_.resize(rt::linesWorthPrinting(lines_));
    std::string lines = "[";
    for (const std::string& line : lines_) {
        if (lines.size() > 1)
            lines += ",";
        lines += jsonString(line);
    }
    lines += "]";
    std::string families;
    for (const std::string& family : rt::familiesFor(font_))
        families += (families.empty() ? "" : ",") + jsonString(family);
    // Twips are 1/20 point: the page keeps the desktop's points and positions.
    const std::string page = "{\"title\":" + jsonString(jobName_) + ",\"families\":[" + families +
                             "],\"points\":" + std::to_string(size_) +
                             ",\"x\":" + std::to_string(x_ / 20.0) +
                             ",\"y\":" + std::to_string(y_ / 20.0) + ",\"lines\":" + lines + "}";
    lines_.clear();
    minus_print_page(page.c_str());
    return true;
}

bool WebPrinter::saveAsPdf(const std::string&) {
    // The browser's own print dialog is where a page is saved as a PDF.
    return false;
}

}  // namespace rtweb
