#include "runtime/qt/cups_answer.h"

#include <dlfcn.h>

namespace rtqt {

namespace {

// IPP status codes below this are successes ("successful-ok" and its variants);
// client errors start at 0x0400, server errors at 0x0500, CUPS' own at 0x1000.
constexpr int kFirstIppError = 0x0100;

}  // namespace

bool cupsRefusedLastRequest() {
    // Only looked up, never loaded: the program does not link libcups, and when
    // Qt's print support has not loaded it, no job went to CUPS.
    void* cups = dlopen("libcups.so.2", RTLD_LAZY | RTLD_NOLOAD);
    if (cups == nullptr)
        return false;
    using LastError = int (*)();
    const auto lastError = reinterpret_cast<LastError>(dlsym(cups, "cupsLastError"));
    const bool refused = lastError != nullptr && lastError() >= kFirstIppError;
    dlclose(cups);
    return refused;
}

}  // namespace rtqt
