#include "runtime/web/web_printer.h"

#include "runtime/view/printed_lines.h"
#include "runtime/view/units.h"
#include "runtime/web/page_calls.h"
#include "runtime/web/page_messages.h"

namespace rtweb {

void WebPrinter::setFont(const std::string& name, double size) {
    font_ = name;
    size_ = size;
}

bool WebPrinter::endDoc() {
    // The browser breaks the page itself, so blank lines at the end would only
    // carry onto a blank sheet of paper.
    lines_.resize(rt::linesWorthPrinting(lines_));
    // Twips are 1/20 point: the page keeps the desktop's points and positions.
    const PrintPage sheet{jobName_, rt::familiesFor(font_), size_, x_ / 20.0, y_ / 20.0, lines_};
    lines_.clear();
    page::printPage(printPageJson(sheet));
    return true;
}

bool WebPrinter::saveAsPdf(const std::string&) {
    // The browser's own print dialog is where a page is saved as a PDF.
    return false;
}

}  // namespace rtweb
