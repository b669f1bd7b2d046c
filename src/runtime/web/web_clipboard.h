#pragma once
// The system clipboard through the browser's asynchronous clipboard API; the
// handler that writes waits until the browser has taken the text or refused it.

#include "runtime/services.h"

namespace rtweb {

class WebClipboard final : public rt::Clipboard {
  public:
    void clear() override;
    bool setText(const std::string& text) override;
};

}  // namespace rtweb
