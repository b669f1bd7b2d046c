#pragma once
// Where the program's random source starts: different in every run, also for
// two runs started within one clock tick.

#include <chrono>
#include <cstdint>

namespace app {

// The clocks mixed with what tells two runs of the same moment apart (the
// process on the desktop, a random number in the browser), already shifted
// clear of the clocks' low bits.
inline std::uint64_t startingState(std::uint64_t distinctRun) {
    const auto now = std::chrono::steady_clock::now().time_since_epoch().count();
    const auto wall = std::chrono::system_clock::now().time_since_epoch().count();
    return static_cast<std::uint64_t>(now) * 0x9E3779B97F4A7C15ull ^
           static_cast<std::uint64_t>(wall) ^ distinctRun;
}

}  // namespace app
