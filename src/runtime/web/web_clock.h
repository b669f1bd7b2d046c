#pragma once
// The local time of day as the browser keeps it. The C library's local time
// would first read the time zone's names through the page (tzset), which costs
// the first window several milliseconds in a fresh page; the program only needs
// the hour, minute and second.

#include "runtime/services.h"

namespace rtweb {

class WebClock final : public rt::Clock {
  public:
    double secondsSinceMidnight() const override;
};

}  // namespace rtweb
