#pragma once
// Message boxes and the input box as HTML dialogs. The handler that opens one
// waits for the answer (Asyncify suspends it while the page goes on); the form
// host holds every timer tick until the box is closed.

#include "runtime/host/form_host.h"
#include "runtime/services.h"

namespace rtweb {

class WebDialogs final : public rt::Dialogs {
  public:
    explicit WebDialogs(rt::FormHost& host) : host_(host) {}
    rt::Answer msgBox(const rt::MessageBox& box) override;
    std::string inputBox(const std::string& prompt, const std::string& title,
                         const std::string& preset) override;
    // The browser's printer never refuses a page (its print dialog saves PDFs
    // itself), so the program never asks where to save one; should it ask, the
    // answer is Cancel.
    std::string saveFileName(const std::string& title, const std::string& proposedName,
                             const std::string& fileType) override;

  private:
    rt::Point placeOf(int size) const;
    rt::FormHost& host_;
};

}  // namespace rtweb
