/*
 * Passes the page's local seconds since midnight straight through.
 */
#include "runtime/web/web_clock.h"

#include "runtime/web/page_calls.h"

namespace rtweb {

double WebClock::secondsSinceMidnight() const {
    return page::secondsSinceMidnight();
}

}  // namespace rtweb
