// The reward games through the real renderer: ticks held back while a box is
// open, the title bar's close box, exact erasing on the drawing surface, and the
// speed bar.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include "box_buttons.h"
#include "fakes/fakes.h"
#include "rendered_demo.h"
#include "rendered_trainer.h"
#include "runtime/host/form_host.h"
#include "runtime/qt/form_renderer.h"
#include "runtime/qt/form_window.h"
#include "runtime/qt/qt_dialogs.h"
#include "trainer/trainer_window.h"

namespace {

using demo::press;

// Real boxes open during these tests. Each helper opens a game through the trainer's own click
// handler and settles the queued work before returning the game form.
class GamesRendered : public demo::RenderedTrainerTest {
  protected:
    GamesRendered() : RenderedTrainerTest(demo::Boxes::Real) {}
    void SetUp() override { rendered_.start(); }
    games::Form4& startCatching() {
        // The catching game first shows a box; it is answered with OK so that startCatching
        // returns once the game is up.
        demo::whenBoxOpens([](QWidget& box) { press(box, "OK"); });
        renderer_.dispatch([this] { trainer_.Bezeichnung26_Click(); });
        demo::settle();
        return trainer_.Form4.get();
    }
    games::Memo& startMemory() {
        renderer_.dispatch([this] { trainer_.Bezeichnung28_Click(); });
        demo::settle();
        return trainer_.memo.get();
    }
};

TEST_F(GamesRendered, NoTickReachesTheGameWhileTheQuitQuestionIsOpenAndTheTimerRunsOnAfterNo) {
    games::Form4& game = startCatching();
    ASSERT_TRUE(windowOf(game).isVisible());
    int delivered = 0;
    // The wrapper keeps the game's own handler, so the game still runs while delivered counts the
    // ticks that reached it.
    const auto original = game.Zeit1.onTimer;
    game.Zeit1.onTimer = [&] {
        ++delivered;
        original();
    };
    // At 20 ms the Qt timer fires three times well within the 5 s wait below.
    renderer_.dispatch([&] { game.Zeit1.interval = 20; });
    auto* timer = windowOf(game).findChild<QTimer*>();
    ASSERT_NE(timer, nullptr);

    // Start values the box lambda must overwrite, so the expectations fail if the box never
    // opened.
    bool timerFired = false;
    int deliveredWhileOpen = -1;
    bool surfaceStill = false;
    demo::whenBoxOpens([&](QWidget& box) {
        const int before = delivered;
        const QImage surface = windowOf(game).surface().copy();
        QSignalSpy fired(timer, &QTimer::timeout);
        // The spy watches the QTimer itself: it must keep firing under the box, yet no tick may
        // reach onTimer and the surface must not change.
        timerFired = QTest::qWaitFor([&] { return fired.count() >= 3; }, 5000);
        deliveredWhileOpen = delivered - before;
        surfaceStill = windowOf(game).surface() == surface;
        press(box, "Nein");
    });
    // Escape on the game window opens the quit question; the lambda above answers Nein from inside
    // its loop.
    QTest::keyClick(windowOf(game).windowHandle(), Qt::Key_Escape);

    EXPECT_TRUE(timerFired);
    EXPECT_EQ(deliveredWhileOpen, 0);
    EXPECT_TRUE(surfaceStill) << "nothing drawn behind the box";
    EXPECT_TRUE(windowOf(game).isVisible());
    const int after = delivered;
    // After Nein, the handler must be reached again within 5 s, and the timer must still be
    // active.
    EXPECT_TRUE(QTest::qWaitFor([&] { return delivered > after; }, 5000))
        << "the game goes on after No";
    EXPECT_TRUE(timer->isActive());
}

TEST_F(GamesRendered, NoTickReachesTheGameWhileTheEndMessageIsOpen) {
    games::Form4& game = startCatching();
    int delivered = 0;
    const auto original = game.Zeit1.onTimer;
    game.Zeit1.onTimer = [&] {
        ++delivered;
        original();
    };
    renderer_.dispatch([&] {
        game.Zeit1.interval = 20;
        // With the last digit placed at column 13, row 9, on the cross's left, the left-arrow
        // click below catches it and ends the game with a message.
        trainer_.modul1.fangzahlen = "9";  // the last digit, on the cross's left
        trainer_.modul1.zahlspalte[1] = 13;
        trainer_.modul1.zahlzeile[1] = 9;
    });
    auto* timer = windowOf(game).findChild<QTimer*>();
    bool timerFired = false;
    int deliveredWhileOpen = -1;
    demo::whenBoxOpens([&](QWidget& box) {
        const int before = delivered;
        QSignalSpy fired(timer, &QTimer::timeout);
        timerFired = QTest::qWaitFor([&] { return fired.count() >= 3; }, 5000);
        deliveredWhileOpen = delivered - before;
        press(box, "OK");
    });
    renderer_.dispatch([&] { game.Bild1_Click(); });
    demo::settle();

    EXPECT_TRUE(timerFired);
    EXPECT_EQ(deliveredWhileOpen, 0);
    // After OK, the game's timer is stopped, its window hidden and the trainer shown again.
    EXPECT_FALSE(timer->isActive());
    EXPECT_FALSE(windowOf(game).isVisible());
    EXPECT_TRUE(windowOf(trainer_).isVisible());
}

TEST_F(GamesRendered, TheCloseBoxOfTheCatchingGameAsksAndJaReturnsToTheTrainer) {
    games::Form4& game = startCatching();
    demo::whenBoxOpens([](QWidget& box) { press(box, "Nein"); });
    // close() goes through the window's close handling, which asks the quit question instead of
    // closing outright.
    windowOf(game).close();
    demo::settle();
    EXPECT_TRUE(windowOf(game).isVisible()) << "Nein: the game goes on";
    EXPECT_TRUE(game.Zeit1.enabled);

    demo::whenBoxOpens([](QWidget& box) { press(box, "Ja"); });
    windowOf(game).close();
    demo::settle();
    // After Ja the renderer still holds the window, so the game form keeps its widgets and only
    // the visibility changes.
    ASSERT_NE(renderer_.windowOf(game), nullptr) << "hidden, not closed";
    EXPECT_FALSE(windowOf(game).isVisible());
    EXPECT_FALSE(windowOf(game).findChild<QTimer*>()->isActive());
    EXPECT_TRUE(windowOf(trainer_).isVisible());
    EXPECT_EQ(renderer_.activeForm(), &trainer_);
}

TEST_F(GamesRendered, TheCloseBoxOfTheMemoryGameLeavesItAsEndeDoes) {
    games::Memo& game = startMemory();
    ASSERT_TRUE(windowOf(game).isVisible());
    EXPECT_FALSE(windowOf(trainer_).isVisible());
    // One card is turned before closing, so the state the game keeps can be checked afterwards.
    renderer_.dispatch([&] { game.Bezeichnung_Click(3); });
    windowOf(game).close();
    demo::settle();
    ASSERT_NE(renderer_.windowOf(game), nullptr);
    EXPECT_FALSE(windowOf(game).isVisible());
    EXPECT_TRUE(windowOf(trainer_).isVisible());
    EXPECT_EQ(game.Bezeichnung23, " 3") << "the game waits as it was left";
}

TEST_F(GamesRendered, AnErasedGlyphLeavesTheSurfaceAndTheWindowExactlyAsBefore) {
    games::Form4& game = startCatching();
    rtqt::FormWindow& window = windowOf(game);
    rt::Canvas& canvas = windows_.canvas(game);
    // The field covers the point where the glyphs are printed, so the grab checks the pixels on
    // screen as well as the surface.
    const QRect field(60, 60, 120, 120);
    demo::settle();
    const QImage before = window.surface().copy();
    const QImage shownBefore = window.grab(field).toImage();
    // Each glyph is drawn in dark blue, then printed again in Figur1's fill colour. The surface
    // must then equal the copy bit for bit, so the second print has to cover every pixel the first
    // one changed.
    for (const char* text : {"0", "3", "7", "8", "+"}) {
        canvas.setForeColor(0x800000);  // dark blue
        canvas.printAt(14 * 5, 14 * 5, text);
        ASSERT_NE(window.surface(), before) << text << " was drawn";
        canvas.setForeColor(game.Figur1.fillColor);
        canvas.printAt(14 * 5, 14 * 5, text);
        EXPECT_EQ(window.surface(), before) << text << " left a trace";
    }
    // settle lets the window repaint from the surface before the grab is compared.
    demo::settle();
    EXPECT_EQ(window.grab(field).toImage(), shownBefore);
}

TEST_F(GamesRendered, TheSpeedBarChangesTheIntervalAndHandsTheFocusToTheLeftArrow) {
    games::Form4& game = startCatching();
    auto* bar = static_cast<QScrollBar*>(windowOf(game).widgetOf(game.HBildlauf1));
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->value(), 7);
    // A click 3 pixels from the right end steps the bar once, from 7 to 8 as asserted below.
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, QPoint(bar->width() - 3, 8));
    demo::settle();
    EXPECT_EQ(game.HBildlauf1.value, 8);
    // The interval follows the value in thousands: 8 gives 8000 here, and the minimum gives 1000
    // below.
    EXPECT_EQ(game.Zeit1.interval, 8000);
    EXPECT_EQ(windowOf(game).findChild<QTimer*>()->interval(), 8000);
    EXPECT_EQ(QApplication::focusWidget(), windowOf(game).widgetOf(game.Bild1));

    // triggerAction moves the bar as user input would, so the change goes through the same
    // handling as the click.
    bar->triggerAction(QAbstractSlider::SliderToMinimum);
    demo::settle();
    EXPECT_EQ(game.Zeit1.interval, 1000);
}

TEST_F(GamesRendered, TheArrowKeysMoveTheCross) {
    games::Form4& game = startCatching();
    // Left moves the cross one column and Up one row, ending at column 13, row 8.
    QTest::keyClick(windowOf(game).windowHandle(), Qt::Key_Left);
    QTest::keyClick(windowOf(game).windowHandle(), Qt::Key_Up);
    demo::settle();
    EXPECT_EQ(trainer_.modul1.kreuzspalte, 13);
    EXPECT_EQ(trainer_.modul1.kreuzzeile, 8);
}

}  // namespace
