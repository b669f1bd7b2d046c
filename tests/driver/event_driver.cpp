/*
 * Turns seeded random numbers into a child's clicks, drops, keys, scrolls, timer ticks,
 * activations and closes, and plays them against a program made afresh by a factory. randomEvents
 * draws a weighted action and three raw numbers per event. apply hands each event to a handler,
 * which picks its window and control from those numbers by modulo, and the program's skilled moves
 * sometimes take the place of random ones. play restarts the program whenever its windows have
 * ended, tallies dialogs and shown windows, and stops at the first broken invariant. shrink cuts a
 * failing list down by replaying it with chunks left out, and failureReport joins the two into a
 * replayable report.
 */
#include "driver/event_driver.h"

#include <algorithm>
#include <cstdio>
#include <sstream>

#include "driver/split_mix.h"
#include "runtime/reach.h"

namespace driver {

namespace {

using rt::clickable;
using rt::dropTarget;
using rt::reachable;
using rt::ticking;

// Maps a raw number onto a list entry by modulo, so the same number picks the same entry while the
// list is unchanged: n = 7 over 3 entries picks index 1. On an empty list it gives null, which
// every caller takes as nothing to do.
template <class T>
T* pickOf(const std::vector<T*>& list, std::uint32_t n) {
    return list.empty() ? nullptr : list[n % list.size()];
}

// Keeps the form's own control order, so an index into the result depends on that order.
std::vector<rt::Control*> controlsWhere(const rt::Form& form,
                                        bool (*test)(const rt::Form&, const rt::Control&)) {
    std::vector<rt::Control*> found;
    for (rt::Control* c : form.controls()) {
        if (test(form, *c))
            found.push_back(c);
    }
    return found;
}

// A child who knows what to do now and then makes the right move instead of a
// random one; the program names it.
bool skilled(const Program& program, const Event& e) {
    // Bits 8 to 15 of where give 0 to 255: where = 0x1234 gives 0x12 = 18, which is skilled only
    // when the program's skill is above 18.
    return ((e.where >> 8) & 0xFF) < program.skill();
}

rt::Form* formOf(ProgramWindows& windows, const rt::Control& c) {
    return windows.formOf(c);
}

void clickOn(ProgramWindows& windows, rt::Form& form, rt::Control& target) {
    // The press into a window that is not the active one activates it first; the
    // activation may change what lies under the mouse.
    windows.activate(form);
    // The activation may end the program, hide the form or change what is clickable, so all three
    // are checked again before the click lands.
    if (windows.ended() || !windows.isShown(form) || !clickable(form, target))
        return;
    if (target.kind == rt::Kind::CheckBox) {
        // A checkbox reports a change to the opposite state: a value of 0 asks for checked, any
        // other value for unchecked.
        windows.checkChanged(target, static_cast<rt::CheckBox&>(target).value == 0);
        return;
    }
    windows.clicked(target);
}

void click(Program& program, const Event& e) {
    ProgramWindows& windows = program.windows();
    // A skilled click whose control is not shown or not clickable falls through to a random click
    // with the same numbers.
    if (skilled(program, e)) {
        // The program's move counts only where the mouse could make it.
        if (rt::Control* target = program.skilledClick()) {
            rt::Form* form = formOf(windows, *target);
            if (form && windows.isShown(*form) && clickable(*form, *target))
                return clickOn(windows, *form, *target);
        }
    }
    // where chooses the shown window and what chooses among its clickable controls.
    rt::Form* form = pickOf(windows.shown(), e.where);
    if (!form)
        return;
    if (rt::Control* target = pickOf(controlsWhere(*form, clickable), e.what))
        clickOn(windows, *form, *target);
}

// The dragged button: mostly one showing a single digit, else any button of any
// loaded window (a drop from outside may name any of them).
rt::CommandButton* dragSource(ProgramWindows& windows, const Event& e) {
    std::vector<rt::CommandButton*> digits, all;
    for (rt::Form* form : windows.loaded()) {
        for (rt::Control* c : form->controls()) {
            if (c->kind != rt::Kind::CommandButton)
                continue;
            auto* button = static_cast<rt::CommandButton*>(c);
            all.push_back(button);
            if (button->caption.size() == 1 && button->caption[0] >= '0' &&
                button->caption[0] <= '9')
                digits.push_back(button);
        }
    }
    // The top byte of where below 220 (220 of 256 cases) picks among the digit buttons, if there
    // are any. Dividing what by 7919 keeps this pick apart from the target pick, which uses what
    // directly.
    const bool digit = (e.where >> 24) < 220 && !digits.empty();
    return pickOf(digit ? digits : all, e.what / 7919);
}

// Pressing a button of a shown window to drag it activates that window; false if
// that leaves the target window gone.
bool pressToDrag(ProgramWindows& windows, const rt::CommandButton& source, const rt::Form& form) {
    // A source outside any shown window activates nothing, and the drop goes on.
    if (rt::Form* from = formOf(windows, source); from && windows.isShown(*from)) {
        windows.activate(*from);
        if (windows.ended() || !windows.isShown(form))
            return false;
    }
    return true;
}

void drop(Program& program, const Event& e) {
    ProgramWindows& windows = program.windows();
    if (skilled(program, e)) {
        const auto [source, target] = program.skilledDrop();
        rt::Form* form = target ? formOf(windows, *target) : nullptr;
        if (source && form && windows.isShown(*form) && dropTarget(*form, *target)) {
            // The target is checked again after the press, since activation may change it. A
            // skilled drop that fails here ends the event and is not replaced by a random one.
            if (pressToDrag(windows, *source, *form) && dropTarget(*form, *target))
                windows.dropped(*target, *source);
            return;
        }
    }
    rt::Form* form = pickOf(windows.shown(), e.where);
    if (!form)
        return;
    rt::CommandButton* source = dragSource(windows, e);
    if (!source || !pressToDrag(windows, *source, *form))
        return;
    // The target is chosen only after the press, since activation may change what accepts a drop.
    rt::Control* target = pickOf(controlsWhere(*form, dropTarget), e.what);
    if (!target)
        return;
    windows.dropped(*target, *source);
}

// The last decimal digit of what picks the kind. Kinds 0 to 5 give a digit key from the tens digit
// (what = 1234 gives '3'), kind 6 the space bar, and 7 to 9 any code 0 to 255 from what / 10 (what
// = 1237 gives 123).
int keyCode(std::uint32_t what) {
    const std::uint32_t kind = what % 10;
    if (kind < 6)
        return '0' + static_cast<int>((what / 10) % 10);
    if (kind == 6)
        return ' ';
    return static_cast<int>((what / 10) % 256);
}

// Shift, Ctrl and Alt, held with any key but a digit or the space bar.
int shiftOf(std::uint32_t what) {
    // Only kinds 7 to 9 get modifiers: three bits of what / 2560, so what = 5127 gives 2.
    return what % 10 < 7 ? 0 : static_cast<int>((what / 2560) % 8);
}

void key(Program& program, const Event& e) {
    ProgramWindows& windows = program.windows();
    const rt::Form* active = windows.activeForm();
    if (!active || !windows.isShown(*active))
        return;
    // A nonzero skilled key replaces the random key and is sent without modifiers.
    const int skilledKey = skilled(program, e) ? program.skilledKey() : 0;
    windows.keyPressed(*const_cast<rt::Form*>(active), skilledKey ? skilledKey : keyCode(e.what),
                       false, skilledKey ? 0 : shiftOf(e.what));
}

bool scrollable(const rt::Form& form, const rt::Control& c) {
    return c.kind == rt::Kind::ScrollBar && c.enabled && reachable(form, c);
}

void scroll(ProgramWindows& windows, const Event& e) {
    rt::Form* form = pickOf(windows.shown(), e.where);
    if (!form)
        return;
    auto* bar = static_cast<rt::ScrollBar*>(pickOf(controlsWhere(*form, scrollable), e.what));
    if (!bar)
        return;
    windows.activate(*form);
    if (windows.ended() || !windows.isShown(*form) || !scrollable(*form, *bar))
        return;
    // The span is computed in long so that max - min + 1 cannot overflow int. With min 0, max 9
    // and what = 31, the value is 31 / 3 % 10 = 0. A span of 0 or less keeps min.
    const long span = static_cast<long>(bar->max) - bar->min + 1;
    const int value = span > 0 ? bar->min + static_cast<int>((e.what / 3) % span) : bar->min;
    if (value == bar->value)
        return;
    // Dragging the thumb scrolls and changes on letting go; a click on the bar
    // changes at once.
    if (e.where & 1) {
        windows.scrolled(*bar, value, true);
        // The scroll handler may unload the form or end the program, so the release is sent only
        // while the form is still loaded.
        if (windows.ended() || !windows.isLoaded(*form))
            return;
        windows.scrollReleased(*bar);
    } else {
        windows.scrolled(*bar, value, false);
    }
}

// The renderer runs a timer while its window is loaded, shown or hidden.
void tick(ProgramWindows& windows, const Event& e) {
    // Timers come from every loaded window, shown or hidden, that rt::ticking accepts.
    std::vector<rt::Timer*> timers;
    for (rt::Form* form : windows.loaded()) {
        for (rt::Control* c : form->controls()) {
            if (ticking(*c))
                timers.push_back(static_cast<rt::Timer*>(c));
        }
    }
    if (rt::Timer* timer = pickOf(timers, e.what))
        windows.timerTicked(*timer);
}

void apply(Program& program, const Event& e) {
    ProgramWindows& windows = program.windows();
    // The dialogs learn this event's answers before anything the event may open asks for one.
    program.dialogs().beginEvent(e.answers);
    program.beforeEvent();
    switch (e.action) {
        case Action::Click:
            return click(program, e);
        case Action::Drop:
            return drop(program, e);
        case Action::Key:
            return key(program, e);
        case Action::Scroll:
            return scroll(windows, e);
        case Action::Tick:
            return tick(windows, e);
        case Action::Activate:
            if (rt::Form* form = pickOf(windows.shown(), e.where))
                windows.activate(*form);
            return;
        case Action::Close:
            if (rt::Form* form = pickOf(windows.shown(), e.where))
                windows.close(*form);
            return;
    }
}

// Only the first broken invariant in table order is reported, as "name: what is wrong". shrink and
// failureReport rely on that prefix.
std::string firstViolation(const std::vector<Invariant>& table) {
    for (const Invariant& invariant : table) {
        std::string wrong = invariant.violation();
        if (!wrong.empty())
            return invariant.name + ": " + wrong;
    }
    return "";
}

std::uint64_t instanceSeed(std::uint64_t seed, std::size_t instance) {
    // Each restart within one seed gets its own seed, mixed from the seed and the run number, so
    // the same seed and list replay the same runs.
    return SplitMix(seed * 1000003u + instance).next();
}

}  // namespace

std::vector<Event> randomEvents(std::uint64_t seed, std::size_t count) {
    // Mostly clicks and drops, as a child's hands go; the rest now and then.
    struct Weighted {
        Action action;
        std::uint32_t weight;
    };
    // The weights sum to 100, so a roll below 100 always lands. Roll 80 gives 80 - 38 = 42, then
    // 42 - 36 = 6, and 6 < 14 selects Key.
    static constexpr Weighted kMix[] = {
        {Action::Click, 38}, {Action::Drop, 36},    {Action::Key, 14},  {Action::Scroll, 3},
        {Action::Tick, 6},   {Action::Activate, 2}, {Action::Close, 1},
    };
    SplitMix random(seed);
    std::vector<Event> events;
    events.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        std::uint32_t roll = random.below(100);
        Action action = Action::Click;
        for (const Weighted& w : kMix) {
            if (roll < w.weight) {
                action = w.action;
                break;
            }
            roll -= w.weight;
        }
        // Every event draws where, what and answers in this order, whatever its action.
        const auto where = static_cast<std::uint32_t>(random.next());
        const auto what = static_cast<std::uint32_t>(random.next());
        events.push_back({action, where, what, random.next()});
    }
    return events;
}

Outcome play(const ProgramFactory& start, std::uint64_t seed, const std::vector<Event>& events) {
    Outcome outcome;
    std::unique_ptr<Program> program;
    std::vector<Invariant> table;
    // Adds the current program's dialog tallies. It runs before each restart and before the
    // returns that follow a run.
    const auto finish = [&] {
        if (program) {
            outcome.boxes += program->dialogs().boxesShown();
            for (const auto& [text, count] : program->dialogs().messages())
                outcome.messages[text] += count;
        }
    };
    for (std::size_t i = 0; i < events.size(); ++i) {
        // A program is made before the first event and after any event that ended it. Its
        // invariant table is kept for that whole run, since some invariants remember what they
        // saw.
        if (!program || program->windows().ended()) {
            // The child starts the program again after it ended.
            finish();
            table.clear();
            program = start(instanceSeed(seed, outcome.programs++));
            table = program->invariants();
            // A program broken at start fails at the event that would have run first, and that
            // event is not counted.
            if (std::string wrong = firstViolation(table); !wrong.empty()) {
                outcome.failed = true;
                outcome.failedAt = i;
                outcome.message = "at start: " + wrong;
                return outcome;
            }
        }
        apply(*program, events[i]);
        ++outcome.events;
        if (program->windows().ended())
            continue;  // the program is over; nothing of it is left to check
        // Counts, per window name, how many events left that window shown.
        for (const rt::Form* form : program->windows().shown()) ++outcome.shownAfter[form->name];
        if (std::string wrong = firstViolation(table); !wrong.empty()) {
            outcome.failed = true;
            outcome.failedAt = i;
            outcome.message = wrong;
            finish();
            return outcome;
        }
    }
    finish();
    return outcome;
}

std::vector<Event> shrink(const ProgramFactory& start, std::uint64_t seed,
                          std::vector<Event> events, const std::string& invariantName) {
    const auto fails = [&](const std::vector<Event>& list) {
        const Outcome o = play(start, seed, list);
        // A list counts as failing only when it breaks the same invariant, matched by the message
        // prefix, so shrinking cannot drift to another fault.
        return o.failed && o.message.rfind(invariantName, 0) == 0;
    };
    // Complements of ever smaller chunks, as long as one still fails.
    std::size_t parts = 2;
    while (events.size() >= 2) {
        // Ceiling division: 7 events in 2 parts give chunks of 4, and the last chunk has 3.
        const std::size_t chunk = (events.size() + parts - 1) / parts;
        bool reduced = false;
        for (std::size_t from = 0; from < events.size(); from += chunk) {
            std::vector<Event> rest(events.begin(), events.begin() + static_cast<long>(from));
            rest.insert(rest.end(),
                        events.begin() + static_cast<long>(std::min(events.size(), from + chunk)),
                        events.end());
            if (fails(rest)) {
                events = std::move(rest);
                // After a successful cut the search goes one step coarser, but never below halves.
                parts = std::max<std::size_t>(parts - 1, 2);
                reduced = true;
                break;
            }
        }
        if (!reduced) {
            // Once chunks are single events and none can be left out, the list is as short as this
            // search gets. Otherwise the chunks halve: 8 events go from 2 parts to 4, then to 8.
            if (parts >= events.size())
                break;
            parts = std::min(events.size(), parts * 2);
        }
    }
    return events;
}

std::string asSource(const std::vector<Event>& events) {
    static const char* const kNames[] = {"Click", "Drop",     "Key",  "Scroll",
                                         "Tick",  "Activate", "Close"};
    std::ostringstream out;
    for (const Event& e : events) {
        char line[160];
        // Writes each event as an initializer that can be pasted into a call of play. kNames is
        // indexed by the Action value, so it must follow Action's order.
        std::snprintf(line, sizeof line, "    {driver::Action::%s, %uu, %uu, 0x%016llxull},\n",
                      kNames[static_cast<int>(e.action)], e.where, e.what,
                      static_cast<unsigned long long>(e.answers));
        out << line;
    }
    return out.str();
}

std::string failureReport(const ProgramFactory& start, std::uint64_t seed,
                          const std::vector<Event>& events, const Outcome& outcome) {
    // The invariant name is the message up to its first colon, matching firstViolation's prefix. A
    // failure at start gives "at start".
    const std::string name = outcome.message.substr(0, outcome.message.find(':'));
    // Only the events up to and including the failing one are shrunk.
    std::vector<Event> failing(events.begin(),
                               events.begin() + static_cast<long>(outcome.failedAt + 1));
    const std::vector<Event> shortest = shrink(start, seed, std::move(failing), name);
    const Outcome again = play(start, seed, shortest);
    std::ostringstream out;
    out << "seed " << seed << ": " << outcome.message << "\nafter event " << outcome.failedAt
        << "; shrunk to " << shortest.size() << " events, which fail with: " << again.message
        << "\nreplay with play(start, " << seed << "u, {\n"
        << asSource(shortest) << "})\n";
    return out.str();
}

}  // namespace driver
