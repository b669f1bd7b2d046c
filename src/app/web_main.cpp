// Minuskolonne in the browser: builds the services over the page, opens the
// trainer window and returns; from then on the page's events drive the windows.

#include <emscripten.h>

#include <cstdint>
#include <string>

#include "app/starting_state.h"
#include "app/web_program.h"
#include "runtime/clock_random.h"
#include "runtime/web/page_calls.h"
#include "runtime/web/web_backend.h"
#include "runtime/web/web_clipboard.h"
#include "runtime/web/web_clock.h"
#include "runtime/web/web_dialogs.h"
#include "runtime/web/web_printer.h"
#include "trainer/trainer_window.h"

namespace {

// What tells two pages opened within one clock tick apart.
std::uint64_t thisVisit() {
    return static_cast<std::uint64_t>(emscripten_random() * 4294967296.0) << 32;
}

// The way of subtraction the link names (?verfahren=abziehen). A link that names
// none we know gets a notice for the teacher who handed it out, and the trainer
// starts as it does without a choice.
trainer::Verfahren verfahrenDesLinks() {
    const auto value = rtweb::page::linkParameter("verfahren");
    if (!value)
        return trainer::Verfahren::ErgaenzenMitErweitern;
    if (const auto verfahren = trainer::verfahrenAus(*value))
        return *verfahren;
    rtweb::page::showNotice("Der Link nennt ein unbekanntes Verfahren: „" + *value +
                            "“. Möglich sind " + trainer::erlaubteVerfahren() +
                            ". Geübt wird jetzt " +
                            trainer::nameOf(trainer::Verfahren::ErgaenzenMitErweitern) + ".");
    return trainer::Verfahren::ErgaenzenMitErweitern;
}

// Everything lives as long as the page.
struct Program {
    rtweb::WebClock clock;
    rt::ClockMixedRandom random{clock, app::startingState(thisVisit())};
    rtweb::WebBackend renderer;
    rtweb::WebDialogs dialogs{renderer.host()};
    rtweb::WebPrinter printer;
    rtweb::WebClipboard clipboard;
    rt::Services services{dialogs, printer, clipboard, random, clock, renderer.host()};
    trainer::Form2 trainerWindow{services, verfahrenDesLinks()};
};

Program* program = nullptr;

}  // namespace

const trainer::Form2* webTrainer() {
    return program ? &program->trainerWindow : nullptr;
}

int main() {
    static Program instance;
    program = &instance;
    // The first show activates the window, which builds the first exercise.
    instance.renderer.host().show(instance.trainerWindow);
    return 0;
}
