#pragma once
// The browser's print dialog on a print-only page: the lines gathered since the
// last page are laid out as the desktop prints them, and ending the document
// opens the dialog. From there the page can go to any printer or be saved as a
// PDF; whether it was printed, the page can never learn.

#include <string>
#include <vector>

#include "runtime/services.h"

namespace rtweb {

class WebPrinter final : public rt::Printer {
  public:
    // The page's title while it prints: browsers name the job and the PDF file by it.
    void setJobName(const std::string& name) override { jobName_ = name; }
    void setFont(const std::string& name, double size) override;
    void setCurrentX(int x) override { x_ = x; }
    void setCurrentY(int y) override { y_ = y; }
    void printLine(const std::string& text) override { lines_.push_back(text); }
    // Opens the print dialog on the page; always true, since the dialog takes
    // every page.
    bool endDoc() override;
    bool saveAsPdf(const std::string& path) override;
    bool knowsWhenPrinted() const override { return false; }

  private:
    std::string jobName_;
    std::string font_ = "Courier New";
    double size_ = 12;
    int x_ = 0;
    int y_ = 0;
    std::vector<std::string> lines_;
};

}  // namespace rtweb
