// Minuskolonne in the browser: builds the services over the page, opens the
// trainer window and returns; from then on the page's events drive the windows.

#include <emscripten.h>

#include <chrono>
#include <cstdint>
#include <string>

#include "app/web_program.h"
#include "runtime/clock_random.h"
#include "runtime/host/form_host.h"
#include "runtime/system_clock.h"
#include "runtime/web/web_backend.h"
#include "runtime/web/web_clipboard.h"
#include "runtime/web/web_dialogs.h"
#include "runtime/web/web_printer.h"
#include "trainer/trainer_window.h"

namespace {

// Different in every visit, also for two pages opened within one clock tick.
std::uint64_t startingState() {
    const auto now = std::chrono::steady_clock::now().time_since_epoch().count();
    const auto wall = std::chrono::system_clock::now().time_since_epoch().count();
    const auto chance = static_cast<std::uint64_t>(emscripten_random() * 4294967296.0);
    return static_cast<std::uint64_t>(now) * 0x9E3779B97F4A7C15ull ^
           static_cast<std::uint64_t>(wall) ^ (chance << 32);
}

// Everything lives as long as the page.
struct Program {
    rt::SystemClock clock;
    rt::ClockMixedRandom random{clock, startingState()};
    rtweb::WebBackend backend;
    rt::FormHost host{backend};
    rtweb::WebDialogs dialogs{host};
    rtweb::WebPrinter printer;
    rtweb::WebClipboard clipboard;
    rt::Services services{dialogs, printer, clipboard, random, clock, host};
    trainer::Form2 trainerWindow{services};
};

Program* program = nullptr;

}  // namespace

const trainer::Form2* webTrainer() {
    return program ? &program->trainerWindow : nullptr;
}

int main() {
    static Program instance;
    program = &instance;
    instance.backend.attach(instance.host);
    // The first show activates the window, which builds the first exercise.
    instance.host.show(instance.trainerWindow);
    return 0;
}
