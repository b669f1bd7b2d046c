#pragma once
// The system clipboard through the browser's asynchronous clipboard API, in the
// order the program writes to it.

#include "runtime/services.h"

namespace rtweb {

class WebClipboard final : public rt::Clipboard {
  public:
    void clear() override;
    void setText(const std::string& text) override;
};

}  // namespace rtweb
