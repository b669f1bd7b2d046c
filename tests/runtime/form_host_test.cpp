// The form host's rules on a back-end that shows nothing: what it passes on to
// a renderer and when, and how it answers the input a renderer reports.
#include "runtime/host/form_host.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "fakes/demo_form.h"
#include "fakes/headless_backend.h"

namespace {

struct Hosted {
    Hosted() {
        backend.drawControls = true;
        backend.recording = true;
    }
    fakes::HeadlessBackend backend;
    rt::FormHost host{backend};
    demo::DemoForm form;
    int count(const std::string& call) const {
        return static_cast<int>(std::count(backend.calls.begin(), backend.calls.end(), call));
    }
};

TEST(FormHost, AWindowHasItsOwnSizeBeforeItsLoadMeasuresIt) {
    Hosted h;
    int widthAtLoad = 0;
    h.form.whenLoaded = [&h, &widthAtLoad] { widthAtLoad = h.host.outerWidth(h.form); };
    h.host.show(h.form);
    // 200 px of client and 4 + 4 px of frame.
    EXPECT_EQ(widthAtLoad, (200 + 8) * 15);
    const std::vector<std::string> first(h.backend.calls.begin(), h.backend.calls.begin() + 2);
    EXPECT_EQ(first, (std::vector<std::string>{"create:Demo", "look:Demo"}));
}

TEST(FormHost, ControlsGetAWidgetWhenTheyFirstComeIntoSightAndOnlyChangesFollow) {
    Hosted h;
    h.form.box.left = 9000;  // out of sight, and the label inside it with it
    h.host.show(h.form);
    EXPECT_EQ(h.count("make:Demo.cell"), 1);
    EXPECT_EQ(h.count("make:Demo.parked"), 0) << "parked outside the window for its data";
    EXPECT_EQ(h.count("make:Demo.inner"), 0) << "its picture box is out of sight";
    // A picture box stands in front of the label it covers, whatever their order.
    EXPECT_EQ(h.backend.stackedUnder["cell"], "marker");

    h.host.dispatch([] {});
    EXPECT_EQ(h.count("update:Demo.cell"), 0) << "nothing changed, nothing passed on";
    h.host.dispatch([&] { h.form.cell.caption = "8"; });
    EXPECT_EQ(h.count("update:Demo.cell"), 1);
    EXPECT_EQ(h.count("update:Demo.marker"), 0);

    h.host.dispatch([&] { h.form.box.left = 1500; });
    EXPECT_EQ(h.count("make:Demo.box"), 1);
    EXPECT_EQ(h.count("make:Demo.inner"), 1);
}

TEST(FormHost, NoTickReachesAFormWhileAModalBoxIsOpen) {
    Hosted h;
    h.host.show(h.form);
    h.host.timerTicked(h.form.tick);
    {
        const rt::FormHost::ModalScope box(h.host);
        h.host.timerTicked(h.form.tick);
        EXPECT_TRUE(h.host.modalOpen());
    }
    h.host.timerTicked(h.form.tick);
    EXPECT_EQ(h.form.ticks, 2);
}

TEST(FormHost, AHeldKeyRepeatsUntilABoxHasAnsweredIt) {
    Hosted h;
    h.host.show(h.form);
    h.form.whenKey = [&h](int code) {
        if (code == 53) {
            const rt::FormHost::ModalScope box(h.host);
        }
    };
    for (bool repeat : {false, true, true}) h.host.keyPressed(h.form, 39, repeat);
    for (bool repeat : {false, true, true}) h.host.keyPressed(h.form, 53, repeat);
    // A repeat whose press the form never saw (the press went to a box).
    h.host.keyPressed(h.form, 13, true);
    h.host.keyPressed(h.form, 53, false);
    EXPECT_EQ(h.form.keys, (std::vector<int>{39, 39, 39, 53, 53}));
}

TEST(FormHost, NoKeyReachesTheWindowsWhileAControlIsDragged) {
    Hosted h;
    h.host.show(h.form);
    h.host.dragBegan();
    h.host.keyPressed(h.form, 53, false);
    h.host.dragEnded();
    h.host.keyPressed(h.form, 54, false);
    EXPECT_EQ(h.form.keys, (std::vector<int>{54}));
}

// A digit button tapped without a drag types its digit into its window; a button
// that does not drag, or carries no digit, types nothing.
TEST(FormHost, ATapOnADigitThatDragsTypesThatDigit) {
    struct Case {
        const char* caption;
        bool drags;
        std::vector<int> typed;
    };
    for (const Case& c : {Case{"7", true, {55}}, {"-", true, {}}, {"3", false, {}}}) {
        Hosted h;
        h.form.digit.caption = c.caption;
        h.form.digit.dragOnPress = c.drags;
        h.host.show(h.form);
        h.host.sourceTapped(h.form.digit);
        EXPECT_EQ(h.form.keys, c.typed) << c.caption << (c.drags ? ", drags" : "");
    }
}

TEST(FormHost, AKeyReachesTheFormWithTheShiftCtrlAndAltHeldWithIt) {
    Hosted h;
    h.host.show(h.form);
    h.host.keyPressed(h.form, 9, false, rt::kShiftMask);
    h.host.keyPressed(h.form, 69, false, rt::kAltMask);
    h.host.keyPressed(h.form, 69, true, rt::kAltMask);
    h.host.keyPressed(h.form, 39, false);
    EXPECT_EQ(h.form.keys, (std::vector<int>{9, 69, 69, 39}));
    EXPECT_EQ(h.form.shifts, (std::vector<int>{rt::kShiftMask, rt::kAltMask, rt::kAltMask, 0}));
}

TEST(FormHost, WhatTheUserChangedCountsAsShownSoTheProgramCanSetItBack) {
    Hosted h;
    h.host.show(h.form);
    h.host.scrolled(h.form.bar, 7, true);
    h.host.scrollReleased(h.form.bar);
    h.host.scrolled(h.form.bar, 9, false);
    EXPECT_EQ(h.form.scrolls, (std::vector<int>{7}));
    EXPECT_EQ(h.form.changes, (std::vector<int>{7, 9}));
    EXPECT_EQ(h.count("update:Demo.bar"), 0) << "the bar shows the user's value already";
    h.host.dispatch([&] { h.form.bar.value = 0; });
    EXPECT_EQ(h.count("update:Demo.bar"), 1);

    h.host.checkChanged(h.form.check, true);
    EXPECT_EQ(h.form.check.value, 1);
    h.host.dispatch([&] { h.form.check.value = 0; });
    EXPECT_EQ(h.count("update:Demo.check"), 1);
}

TEST(FormHost, AMovedWindowKeepsTheExactTwipsItsFormWrote) {
    Hosted h;
    h.host.show(h.form);
    h.host.dispatch([&] { h.form.left = 1507; });
    h.host.windowMoved(h.form, 100, 0);  // the same pixel: 1507 twips stays
    EXPECT_EQ(h.form.left, 1507);
    h.host.windowMoved(h.form, 120, 40);  // the child dragged it
    EXPECT_EQ(h.form.left, 1800);
    EXPECT_EQ(h.form.top, 600);
}

// Where the page plays the window manager. The demo's outer frame is 208 x 180
// px (a 4 px frame and a 26 px title bar) on a 1280 x 1024 screen.
TEST(FormHost, ADraggedWindowKeepsAGripOfItsTitleBarOnTheScreenAndIsPlacedAgainAfter) {
    Hosted h;
    h.host.show(h.form);
    const int grip = rt::FormHost::kTitleGrip;
    struct Case {
        int left, top;  // where the drag takes it
        int placedLeft, placedTop;
    } const cases[] = {
        {100, 50, 100, 50},           // anywhere inside
        {-500, 50, grip - 208, 50},   // off the left edge: a grip stays
        {2000, 50, 1280 - grip, 50},  // off the right edge
        {100, -40, 100, 0},           // the title bar never goes above the top
        {100, 5000, 100, 1024 - 26},  // nor below the bottom
    };
    for (const Case& c : cases) {
        h.host.windowDragged(h.form, c.left, c.top);
        EXPECT_EQ(rt::twipsToPixels(h.form.left), c.placedLeft) << c.left << "," << c.top;
        EXPECT_EQ(rt::twipsToPixels(h.form.top), c.placedTop) << c.left << "," << c.top;
    }
    // The form places itself again (as at an activation): the window goes there.
    const int looks = h.count("look:Demo");
    h.host.dispatch([&] { h.form.left = h.form.top = 1500; });
    EXPECT_EQ(h.count("look:Demo"), looks + 1);
}

TEST(FormHost, AScreenThatShrinksMovesEveryShownWindowBackInsideWhereItFits) {
    Hosted h;
    h.host.show(h.form);
    h.host.dispatch(
        [&] { h.form.left = rt::pixelsToTwips(1000), h.form.top = rt::pixelsToTwips(700); });
    h.backend.screen = {800, 600};
    h.host.screenResized();
    EXPECT_EQ(rt::twipsToPixels(h.form.left), 800 - 208);
    EXPECT_EQ(rt::twipsToPixels(h.form.top), 600 - 180);
    // Too small for the window: its top left corner stays in sight.
    h.backend.screen = {150, 100};
    h.host.screenResized();
    EXPECT_EQ(h.form.left, 0);
    EXPECT_EQ(h.form.top, 0);
    // A hidden window is placed when it shows again, by its form.
    h.host.hide(h.form);
    h.host.dispatch([&] { h.form.left = h.form.top = 30000; });
    h.host.screenResized();
    EXPECT_EQ(h.form.left, 30000);
}

TEST(FormHost, AScrollBarSteppedByItsArrowsTrackOrKeysChangesWithinItsRange) {
    Hosted h;
    h.form.bar.min = 1;
    h.form.bar.max = 10;
    h.form.bar.value = 5;
    h.form.bar.largeChange = 3;
    h.host.show(h.form);
    h.host.scrollStepped(h.form.bar, 1, false);  // the far arrow
    h.host.scrollStepped(h.form.bar, -1, true);  // the track before the thumb
    h.host.scrollStepped(h.form.bar, 1, true);   // the track after it
    h.host.scrollStepped(h.form.bar, 1, true);   // up to the end, and no further
    h.host.scrollStepped(h.form.bar, 1, false);
    EXPECT_EQ(h.form.changes, (std::vector<int>{6, 3, 6, 9, 10}));
    h.host.scrollStepped(h.form.bar, 1, false);  // at the end: nothing changes
    EXPECT_EQ(h.form.changes.size(), 5u);
    EXPECT_TRUE(h.form.scrolls.empty());
}

TEST(FormHost, InputForAFormThatIsGoneIsIgnored) {
    Hosted h;
    h.host.show(h.form);
    h.host.unload(h.form);
    h.host.clicked(h.form.marker);
    h.host.timerTicked(h.form.tick);
    h.host.keyPressed(h.form, 48, false);
    EXPECT_EQ(h.form.count("click:marker"), 0);
    EXPECT_EQ(h.form.ticks, 0);
    EXPECT_TRUE(h.form.keys.empty());
    EXPECT_EQ(h.count("destroy:Demo"), 1);
}

}  // namespace
