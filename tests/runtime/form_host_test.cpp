// The form host's rules on a back-end that shows nothing: what it passes on to
// a renderer and when, and how it answers the input a renderer reports.
#include "runtime/host/form_host.h"

#include <gtest/gtest.h>

#include "fakes/headless_backend.h"
#include "runtime/make_controls.h"

namespace {

class Board : public rt::Form {
  public:
    explicit Board(rt::Windows& w) : rt::Form("Board", 3000, 3000), windows(w) {
        marker.onClick = [this] { ++clicks; };
        tick.interval = 100;
        tick.onTimer = [this] { ++ticks; };
        bar.onChange = [this] { changes.push_back(bar.value); };
        bar.onScroll = [this] { scrolls.push_back(bar.value); };
        inner.container = &box;
        // The marker is listed before the cell it covers.
        addControls({&marker, &cell, &parked, &box, &inner, &check, &bar, &tick});
    }
    void Form_Load() override { widthAtLoad = windows.outerWidth(*this); }
    void Form_KeyDown(int code, int shift = 0) override {
        keys.push_back(code);
        shifts.push_back(shift);
        if (code == 53 && onFive)
            onFive();
    }

    rt::Windows& windows;
    rt::PictureBox marker = rt::makePicture("marker", 600, 600, 495, 495, 0xFFFF80);
    rt::Label cell = rt::makeLabel("cell", 600, 600, 495, 495, 24, 0x800000, 0xFF8080, "7");
    rt::Label parked = rt::makeLabel("parked", 9000, 0, 495, 495, 12, 0, 0, "5");
    rt::PictureBox box = rt::makePicture("box", 9000, 1500, 900, 900, 0);
    rt::Label inner = rt::makeLabel("inner", 60, 60, 300, 300, 8, 0, 0, "");
    rt::CheckBox check{"check", 2250, 1050, 600, 255};
    rt::ScrollBar bar{"bar", 150, 1200, 1200, 255};
    rt::Timer tick{"tick"};

    int widthAtLoad = 0;
    int clicks = 0;
    int ticks = 0;
    std::vector<int> keys, shifts, changes, scrolls;
    std::function<void()> onFive;
};

struct Hosted {
    Hosted() {
        backend.drawControls = true;
        backend.recording = true;
    }
    fakes::HeadlessBackend backend;
    rt::FormHost host{backend};
    Board board{host};
    int count(const std::string& call) const {
        return static_cast<int>(std::count(backend.calls.begin(), backend.calls.end(), call));
    }
};

TEST(FormHost, AWindowHasItsOwnSizeBeforeItsLoadMeasuresIt) {
    Hosted h;
    h.host.show(h.board);
    // 200 px of client and 4 + 4 px of frame.
    EXPECT_EQ(h.board.widthAtLoad, (200 + 8) * 15);
    const std::vector<std::string> first(h.backend.calls.begin(), h.backend.calls.begin() + 2);
    EXPECT_EQ(first, (std::vector<std::string>{"create:Board", "look:Board"}));
}

TEST(FormHost, ControlsGetAWidgetWhenTheyFirstComeIntoSightAndOnlyChangesFollow) {
    Hosted h;
    h.host.show(h.board);
    EXPECT_EQ(h.count("make:Board.cell"), 1);
    EXPECT_EQ(h.count("make:Board.parked"), 0) << "parked outside the window for its data";
    EXPECT_EQ(h.count("make:Board.inner"), 0) << "its picture box is out of sight";
    // A picture box stands in front of the label it covers, whatever their order.
    EXPECT_EQ(h.backend.stackedUnder["cell"], "marker");

    h.host.dispatch([] {});
    EXPECT_EQ(h.count("update:Board.cell"), 0) << "nothing changed, nothing passed on";
    h.host.dispatch([&] { h.board.cell.caption = "8"; });
    EXPECT_EQ(h.count("update:Board.cell"), 1);
    EXPECT_EQ(h.count("update:Board.marker"), 0);

    h.host.dispatch([&] { h.board.box.left = 1500; });
    EXPECT_EQ(h.count("make:Board.box"), 1);
    EXPECT_EQ(h.count("make:Board.inner"), 1);
}

TEST(FormHost, NoTickReachesAFormWhileAModalBoxIsOpen) {
    Hosted h;
    h.host.show(h.board);
    h.host.timerTicked(h.board.tick);
    {
        const rt::FormHost::ModalScope box(h.host);
        h.host.timerTicked(h.board.tick);
        EXPECT_TRUE(h.host.modalOpen());
    }
    h.host.timerTicked(h.board.tick);
    EXPECT_EQ(h.board.ticks, 2);
}

TEST(FormHost, AHeldKeyRepeatsUntilABoxHasAnsweredIt) {
    Hosted h;
    h.host.show(h.board);
    h.board.onFive = [&] { const rt::FormHost::ModalScope box(h.host); };
    for (bool repeat : {false, true, true}) h.host.keyPressed(h.board, 39, repeat);
    for (bool repeat : {false, true, true}) h.host.keyPressed(h.board, 53, repeat);
    // A repeat whose press the form never saw (the press went to a box).
    h.host.keyPressed(h.board, 13, true);
    h.host.keyPressed(h.board, 53, false);
    EXPECT_EQ(h.board.keys, (std::vector<int>{39, 39, 39, 53, 53}));
}

TEST(FormHost, NoKeyReachesTheWindowsWhileAControlIsDragged) {
    Hosted h;
    h.host.show(h.board);
    h.host.dragBegan();
    h.host.keyPressed(h.board, 53, false);
    h.host.dragEnded();
    h.host.keyPressed(h.board, 54, false);
    EXPECT_EQ(h.board.keys, (std::vector<int>{54}));
}

// A digit button tapped without a drag types its digit into its window; a button
// that does not drag, or carries no digit, types nothing.
TEST(FormHost, ATapOnADigitThatDragsTypesThatDigit) {
    struct Digits : rt::Form {
        Digits() : rt::Form("Digits", 3000, 3000) {
            seven.dragOnPress = true;
            sign.dragOnPress = true;
            addControls({&seven, &sign, &plain});
        }
        void Form_KeyDown(int code, int) override { keys.push_back(code); }
        rt::CommandButton seven = rt::makeButton("seven", "7", 0, 0, 495, 495, 8);
        rt::CommandButton sign = rt::makeButton("sign", "-", 600, 0, 495, 495, 8);
        rt::CommandButton plain = rt::makeButton("plain", "3", 1200, 0, 495, 495, 8);
        std::vector<int> keys;
    };
    fakes::HeadlessBackend backend;
    rt::FormHost host{backend};
    Digits digits;
    host.show(digits);
    for (rt::CommandButton* tapped : {&digits.seven, &digits.sign, &digits.plain})
        host.sourceTapped(*tapped);
    EXPECT_EQ(digits.keys, (std::vector<int>{55}));
}

TEST(FormHost, AKeyReachesTheFormWithTheShiftCtrlAndAltHeldWithIt) {
    Hosted h;
    h.host.show(h.board);
    h.host.keyPressed(h.board, 9, false, rt::kShiftMask);
    h.host.keyPressed(h.board, 69, false, rt::kAltMask);
    h.host.keyPressed(h.board, 69, true, rt::kAltMask);
    h.host.keyPressed(h.board, 39, false);
    EXPECT_EQ(h.board.keys, (std::vector<int>{9, 69, 69, 39}));
    EXPECT_EQ(h.board.shifts, (std::vector<int>{rt::kShiftMask, rt::kAltMask, rt::kAltMask, 0}));
}

TEST(FormHost, WhatTheUserChangedCountsAsShownSoTheProgramCanSetItBack) {
    Hosted h;
    h.host.show(h.board);
    h.host.scrolled(h.board.bar, 7, true);
    h.host.scrollReleased(h.board.bar);
    h.host.scrolled(h.board.bar, 9, false);
    EXPECT_EQ(h.board.scrolls, (std::vector<int>{7}));
    EXPECT_EQ(h.board.changes, (std::vector<int>{7, 9}));
    EXPECT_EQ(h.count("update:Board.bar"), 0) << "the bar shows the user's value already";
    h.host.dispatch([&] { h.board.bar.value = 0; });
    EXPECT_EQ(h.count("update:Board.bar"), 1);

    h.host.checkChanged(h.board.check, true);
    EXPECT_EQ(h.board.check.value, 1);
    h.host.dispatch([&] { h.board.check.value = 0; });
    EXPECT_EQ(h.count("update:Board.check"), 1);
}

TEST(FormHost, AMovedWindowKeepsTheExactTwipsItsFormWrote) {
    Hosted h;
    h.host.show(h.board);
    h.host.dispatch([&] { h.board.left = 1507; });
    h.host.windowMoved(h.board, 100, 0);  // the same pixel: 1507 twips stays
    EXPECT_EQ(h.board.left, 1507);
    h.host.windowMoved(h.board, 120, 40);  // the child dragged it
    EXPECT_EQ(h.board.left, 1800);
    EXPECT_EQ(h.board.top, 600);
}

// Where the page plays the window manager. The board's outer frame is 208 x 230
// px (a 4 px frame and a 26 px title bar) on a 1280 x 1024 screen.
TEST(FormHost, ADraggedWindowKeepsAGripOfItsTitleBarOnTheScreenAndIsPlacedAgainAfter) {
    Hosted h;
    h.host.show(h.board);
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
        h.host.windowDragged(h.board, c.left, c.top);
        EXPECT_EQ(rt::twipsToPixels(h.board.left), c.placedLeft) << c.left << "," << c.top;
        EXPECT_EQ(rt::twipsToPixels(h.board.top), c.placedTop) << c.left << "," << c.top;
    }
    // The form places itself again (as at an activation): the window goes there.
    const int looks = h.count("look:Board");
    h.host.dispatch([&] { h.board.left = h.board.top = 1500; });
    EXPECT_EQ(h.count("look:Board"), looks + 1);
}

TEST(FormHost, AScreenThatShrinksMovesEveryShownWindowBackInsideWhereItFits) {
    Hosted h;
    h.host.show(h.board);
    h.host.dispatch(
        [&] { h.board.left = rt::pixelsToTwips(1000), h.board.top = rt::pixelsToTwips(700); });
    h.backend.screen = {800, 600};
    h.host.screenResized();
    EXPECT_EQ(rt::twipsToPixels(h.board.left), 800 - 208);
    EXPECT_EQ(rt::twipsToPixels(h.board.top), 600 - 230);
    // Too small for the window: its top left corner stays in sight.
    h.backend.screen = {150, 100};
    h.host.screenResized();
    EXPECT_EQ(h.board.left, 0);
    EXPECT_EQ(h.board.top, 0);
    // A hidden window is placed when it shows again, by its form.
    h.host.hide(h.board);
    h.host.dispatch([&] { h.board.left = h.board.top = 30000; });
    h.host.screenResized();
    EXPECT_EQ(h.board.left, 30000);
}

TEST(FormHost, AScrollBarSteppedByItsArrowsTrackOrKeysChangesWithinItsRange) {
    Hosted h;
    h.board.bar.min = 1;
    h.board.bar.max = 10;
    h.board.bar.value = 5;
    h.board.bar.largeChange = 3;
    h.host.show(h.board);
    h.host.scrollStepped(h.board.bar, 1, false);  // the far arrow
    h.host.scrollStepped(h.board.bar, -1, true);  // the track before the thumb
    h.host.scrollStepped(h.board.bar, 1, true);   // the track after it
    h.host.scrollStepped(h.board.bar, 1, true);   // up to the end, and no further
    h.host.scrollStepped(h.board.bar, 1, false);
    EXPECT_EQ(h.board.changes, (std::vector<int>{6, 3, 6, 9, 10}));
    h.host.scrollStepped(h.board.bar, 1, false);  // at the end: nothing changes
    EXPECT_EQ(h.board.changes.size(), 5u);
    EXPECT_TRUE(h.board.scrolls.empty());
}

TEST(FormHost, InputForAFormThatIsGoneIsIgnored) {
    Hosted h;
    h.host.show(h.board);
    h.host.unload(h.board);
    h.host.clicked(h.board.marker);
    h.host.timerTicked(h.board.tick);
    h.host.keyPressed(h.board, 48, false);
    EXPECT_EQ(h.board.clicks, 0);
    EXPECT_EQ(h.board.ticks, 0);
    EXPECT_TRUE(h.board.keys.empty());
    EXPECT_EQ(h.count("destroy:Board"), 1);
}

}  // namespace
