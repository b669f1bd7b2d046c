// Where the windows stand under a real window manager: the outer frame, title
// bar included, at the place the window chose, from the very first show.
#include <gtest/gtest.h>

#include <QApplication>
#include <QScreen>
#include <QTest>
#include <cmath>

#include "fakes/fakes.h"
#include "runtime/qt/form_renderer.h"
#include "runtime/qt/form_window.h"
#include "trainer/trainer_window.h"

namespace {

class Placement : public ::testing::Test {
  protected:
    // Until the window manager has framed the window; far beyond any machine's
    // slowness, so reaching the limit means it never was.
    bool framed(rtqt::FormWindow& window) {
        return QTest::qWaitFor(
            [&window] { return window.isVisible() && window.frameGeometry() != window.geometry(); },
            30000);
    }

    // The frame's corner at the place the rule gives (centred across, down at
    // the share of the free height), and where the form's left and top say.
    // While the window manager reparents a new window, Qt may for a moment
    // report it at the corner of the screen, so this waits for the place itself.
    void expectPlaced(const rt::Form& form, int shareOfFreeHeight) {
        rtqt::FormWindow& window = *renderer_.windowOf(form);
        ASSERT_TRUE(framed(window)) << form.name;
        const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
        auto atRulesPlace = [&] {
            const QRect outer = window.frameGeometry();
            // Twips round to the pixel: within one pixel of the exact place.
            return std::abs(outer.left() - (screen.width() - outer.width()) / 2.0) <= 1.0 &&
                   std::abs(outer.top() -
                            (screen.height() - outer.height()) / double(shareOfFreeHeight)) <= 1.0;
        };
        const bool placed = QTest::qWaitFor(atRulesPlace, 30000);
        const QRect outer = window.frameGeometry();
        EXPECT_TRUE(placed) << form.name << " stands at " << outer.left() << ", " << outer.top()
                            << " with its frame, " << outer.width() << " x " << outer.height();
        EXPECT_EQ(outer.topLeft(),
                  QPoint(rt::twipsToPixels(form.left), rt::twipsToPixels(form.top)))
            << form.name;
    }

    fakes::Fakes fakes_;
    rtqt::FormRenderer renderer_;
    rt::Services services_{fakes_.dialogs, fakes_.printer, fakes_.clipboard,
                           fakes_.random,  fakes_.clock,   renderer_.host()};
    trainer::Form2 form_{services_};
};

TEST_F(Placement, TheFirstWindowOfARunStandsCentredByItsFrame) {
    renderer_.show(form_);
    expectPlaced(form_, 2);
}

TEST_F(Placement, TheInfoWindowsTitleBarStandsAtAQuarterOfTheFreeHeight) {
    renderer_.show(form_);
    ASSERT_TRUE(framed(*renderer_.windowOf(form_)));
    renderer_.show(form_.ZOBLABEL.get());
    expectPlaced(form_.ZOBLABEL.get(), 4);
}

TEST_F(Placement, TheMemoryWindowStandsCentredWhenFirstLoaded) {
    renderer_.show(form_.memo.get());
    expectPlaced(form_.memo.get(), 2);
}

}  // namespace
