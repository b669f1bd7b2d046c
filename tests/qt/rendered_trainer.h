#pragma once
// The trainer window on the real renderer, shown as the program shows it at
// start. The printer, clipboard, random source and clock are fakes; the boxes are
// fakes too, or Qt's real ones where a test wants to meet them as the child does.

#include <gtest/gtest.h>

#include <QWidget>
#include <cstdint>
#include <optional>

#include "event_loop.h"
#include "fakes/fakes.h"
#include "runtime/host/form_host.h"
#include "runtime/qt/form_renderer.h"
#include "runtime/qt/form_window.h"
#include "runtime/qt/qt_dialogs.h"
#include "trainer/trainer_window.h"

namespace demo {

enum class Boxes { Fake, Real };

struct RenderedTrainer {
    // With a seed the windows draw from the program's own random source.
    explicit RenderedTrainer(
        Boxes boxes = Boxes::Fake, std::optional<std::uint64_t> seed = std::nullopt,
        trainer::Verfahren verfahren = trainer::Verfahren::ErgaenzenMitErweitern)
        : fakes(seed),
          services{boxes == Boxes::Real ? static_cast<rt::Dialogs&>(qtDialogs) : fakes.dialogs,
                   fakes.printer,
                   fakes.clipboard,
                   fakes.draws(),
                   fakes.clock,
                   windows},
          verfahren(verfahren) {}

    // Shown, as main() shows it; its first activation puts up an exercise.
    void start() {
        windows.show(form);
        settle();
    }
    rtqt::FormWindow& windowOf(const rt::Form& shown) { return *renderer.windowOf(shown); }
    QWidget* widgetOf(const rt::Form& shown, const rt::Control& control) {
        return windowOf(shown).widgetOf(control);
    }

    fakes::ScriptedServices fakes;
    rtqt::FormRenderer renderer;
    rt::FormHost& windows = renderer.host();
    rtqt::QtDialogs qtDialogs{renderer};
    rt::Services services;
    const trainer::Verfahren verfahren;
    trainer::Form2 form{services, verfahren};
};

// A test of the trainer as the program shows it at start, under the names the
// tests use for its parts.
class RenderedTrainerTest : public ::testing::Test {
  protected:
    explicit RenderedTrainerTest(Boxes boxes = Boxes::Fake,
                                 std::optional<std::uint64_t> seed = std::nullopt)
        : rendered_{boxes, seed} {}
    rtqt::FormWindow& windowOf(const rt::Form& form) { return rendered_.windowOf(form); }

    RenderedTrainer rendered_;
    fakes::ScriptedServices& fakes_ = rendered_.fakes;
    rtqt::FormRenderer& renderer_ = rendered_.renderer;
    rt::FormHost& windows_ = rendered_.windows;
    rtqt::QtDialogs& dialogs_ = rendered_.qtDialogs;
    trainer::Form2& trainer_ = rendered_.form;
};

}  // namespace demo
