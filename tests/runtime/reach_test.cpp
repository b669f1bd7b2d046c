// Which button a press may pick up and drag: the rule every renderer asks.
#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>

#include "runtime/form.h"
#include "runtime/make_controls.h"
#include "runtime/reach.h"

namespace {

class Digits : public rt::Form {
  public:
    Digits() : rt::Form("D", 3000, 3000) {
        for (rt::CommandButton* b : {&free, &hidden, &disabled, &inBox, &inDisabledBox, &covered})
            b->dragOnPress = true;
        hidden.visible = false;
        disabled.enabled = false;
        inBox.container = &box;
        inDisabledBox.container = &disabledBox;
        disabledBox.enabled = false;
        plain.onClick = [] {};
        addControls({&free, &hidden, &disabled, &box, &inBox, &disabledBox, &inDisabledBox,
                     &covered, &cover, &plain, &label});
    }
    rt::CommandButton free = rt::makeButton("free", "1", 0, 0, 300, 300, 8);
    rt::CommandButton hidden = rt::makeButton("hidden", "2", 300, 0, 300, 300, 8);
    rt::CommandButton disabled = rt::makeButton("disabled", "3", 600, 0, 300, 300, 8);
    rt::PictureBox box = rt::makePicture("box", 0, 600, 900, 900, 0);
    rt::CommandButton inBox = rt::makeButton("inBox", "4", 60, 60, 300, 300, 8);
    rt::PictureBox disabledBox = rt::makePicture("disabledBox", 1200, 600, 900, 900, 0);
    rt::CommandButton inDisabledBox = rt::makeButton("inDisabledBox", "5", 60, 60, 300, 300, 8);
    // A later button stands in front of the earlier one it covers.
    rt::CommandButton covered = rt::makeButton("covered", "6", 0, 2000, 300, 300, 8);
    rt::CommandButton cover = rt::makeButton("cover", "x", 0, 2000, 600, 600, 8);
    rt::CommandButton plain = rt::makeButton("plain", "OK", 1200, 0, 300, 300, 8);
    rt::Label label = rt::makeLabel("label", 1800, 0, 300, 300, 8, 0, 0, "7");
};

TEST(Reach, OnlyAButtonThatDragsOnPressInSightEnabledAndInFrontIsPickedUp) {
    Digits d;
    const std::pair<const rt::Control*, bool> cases[] = {
        {&d.free, true},           {&d.hidden, false},  {&d.disabled, false}, {&d.inBox, true},
        {&d.inDisabledBox, false}, {&d.covered, false}, {&d.cover, false},    {&d.plain, false},
        {&d.label, false},         {&d.box, false}};
    for (auto [control, expected] : cases)
        EXPECT_EQ(rt::draggable(d, *control), expected) << control->name;
}

TEST(Reach, ADraggingButtonIsNeverAClickAndAClickButtonNeverADrag) {
    Digits d;
    for (const rt::Control* c : d.controls())
        EXPECT_FALSE(rt::draggable(d, *c) && rt::clickable(d, *c)) << c->name;
    d.plain.dragOnPress = true;
    EXPECT_TRUE(rt::draggable(d, d.plain));
    EXPECT_FALSE(rt::clickable(d, d.plain));
}

// Two small cells side by side above a big one, with a label that takes no click
// between them and the big cell: a fingertip 600 twips across.
class Cells : public rt::Form {
  public:
    Cells() : rt::Form("C", 6000, 6000) {
        for (rt::Label* cell : {&left, &right, &big, &off}) cell->onClick = [] {};
        off.enabled = false;
        addControls({&left, &right, &note, &big, &off});
    }
    rt::Label left = rt::makeLabel("left", 1000, 1000, 495, 375, 12, 0, 0);
    rt::Label right = rt::makeLabel("right", 1555, 1000, 495, 375, 12, 0, 0);
    rt::Label note = rt::makeLabel("note", 1000, 1400, 1050, 200, 12, 0, 0);
    rt::Label big = rt::makeLabel("big", 1000, 2000, 2000, 1000, 12, 0, 0);
    rt::Label off = rt::makeLabel("off", 4000, 1000, 100, 100, 12, 0, 0);
    static constexpr int kFingertip = 600;
};

TEST(Reach, AFingertipReachesTheNearestSmallCellAroundItAndAMouseOnlyWhatIsUnderIt) {
    Cells c;
    struct Case {
        int x, y;
        const rt::Control* finger;  // reached with a fingertip
        const rt::Control* mouse;   // reached with a mouse
    };
    const Case cases[] = {
        {1200, 1100, &c.left, &c.left},   // on the cell
        {1200, 950, &c.left, nullptr},    // just above it, within the fingertip
        {1200, 1420, &c.left, nullptr},   // just below it
        {1520, 1100, &c.left, nullptr},   // in the gap, nearer the left cell
        {1540, 1100, &c.right, nullptr},  // in the gap, nearer the right cell
        {1200, 1450, &c.left, nullptr},   // on a label that takes no click, within reach
        {1200, 800, nullptr, nullptr},    // beyond the fingertip's reach
        {1200, 1980, nullptr, nullptr},   // a cell as big as a fingertip is not grown
        {1500, 2500, &c.big, &c.big},     // on the big cell
        {4050, 1050, nullptr, nullptr},   // a disabled cell is never reached
    };
    for (const Case& k : cases) {
        EXPECT_EQ(rt::reachedBy(c, k.x, k.y, Cells::kFingertip, rt::clickable), k.finger)
            << k.x << "," << k.y;
        EXPECT_EQ(rt::reachedBy(c, k.x, k.y, 0, rt::clickable), k.mouse) << k.x << "," << k.y;
    }
}

TEST(Reach, AClickIsAPressAndAReleaseOverTheSameControlHoweverFarThePointerWandered) {
    Cells c;
    struct Case {
        rt::Point press, release;
        const rt::Control* clicked;
    };
    const Case cases[] = {
        {{1200, 1100}, {1200, 1100}, &c.left},  // still
        {{1010, 1010}, {1480, 1360}, &c.left},  // a wobble across the whole cell
        {{1200, 1100}, {1800, 1100}, nullptr},  // released over the next cell
        {{1200, 1100}, {5000, 5000}, nullptr},  // released over nothing
        {{1500, 2500}, {2900, 2900}, &c.big},   // from one corner of the big cell to the other
    };
    for (const Case& k : cases)
        EXPECT_EQ(rt::clickedBy(c, k.press, k.release, 0), k.clicked)
            << k.press.x << "," << k.press.y << " to " << k.release.x << "," << k.release.y;
}

}  // namespace
