#pragma once
// The trainer window as the program has it: on the real form host over a
// back-end that shows nothing, with scripted services, started as main() starts
// it. Every window test that needs the trainer uses it: the trainer's own, the
// games', the worksheet's and the info window's, as a gtest fixture (TrainerTest)
// or as a plain object where a test wants several trainers.

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "fakes/fakes.h"
#include "runtime/conversions.h"
#include "trainer/trainer_window.h"

namespace trainer_test {

struct TrainerOnHost {
    // Draws from the scripted random source; with a seed, from the program's own
    // random source started at that seed.
    explicit TrainerOnHost(std::optional<std::uint64_t> seed = std::nullopt,
                           trainer::Verfahren verfahren = trainer::Verfahren::ErgaenzenMitErweitern)
        : f(seed), verfahren(verfahren) {}

    fakes::Fakes f;
    rt::Services& services = f.services;
    const trainer::Verfahren verfahren;
    trainer::Form2 form{services, verfahren};

    // Shows the trainer as main() does: its first activation lays out the first
    // exercise (532 - 174 from the scripted random source, which is then back
    // where it began). What the start asked of the windows is forgotten.
    void start() {
        if (f.scripted)
            queueSubtraction(532, 174);
        f.windows.show(form);
        f.backend.calls.clear();
    }

    // Queues the draws that make minuend a, subtrahend b and top row c.
    void queueSubtraction(int a, int b, int c = 999) { fakes::queueSubtraction(f.random, a, b, c); }

    // A new one-subtrahend exercise a - b on the board.
    void showSubtraction(int a, int b, int c = 999) {
        queueSubtraction(a, b, c);
        form.minusaufgabe();
    }

    // A key the child presses on the trainer.
    void press(int code, int shift = 0) { f.press(form, code, shift); }
    // The windows shown and hidden since the journal was last cleared, in order.
    std::vector<std::string> shownAndHidden() const { return f.backend.callsOf({"show", "hide"}); }

    const rt::CommandButton& digit(int d) { return *form.ziffern()[static_cast<std::size_t>(d)]; }
    // Gap cell n, 1 to 13.
    rt::Label& gapCell(int n) { return *form.luecken()[static_cast<std::size_t>(n - 1)]; }
    // The code the window keeps for a selected gap cell.
    static std::string gapCode(int n) { return std::to_string(trainer::kGapCodeOffset + n); }

    std::string shownPoints() const { return form.Bezeichnung22.caption; }
    std::string shownErrors() const { return form.Bezeichnung23.caption; }
    long long points() const { return static_cast<long long>(rt::val(form.Bezeichnung16)); }
    long long errors() const { return static_cast<long long>(rt::val(form.Bezeichnung15)); }
    int errorBoxes() const { return f.dialogs.count("Fehler"); }

    bool boardMarkerParked() const {
        return form.tasten.left == trainer::kMarkerParkedLeft &&
               form.tasten.top == trainer::kMarkerParkedTop;
    }
    bool panelMarkerParked() const {
        return form.ltasten.left == trainer::kPanelMarkerParkedLeft &&
               form.ltasten.top == trainer::kPanelMarkerParkedTop;
    }
};

// The trainer started, as the program starts it.
class TrainerTest : public ::testing::Test, protected TrainerOnHost {
  protected:
    TrainerTest() { start(); }
};

}  // namespace trainer_test
