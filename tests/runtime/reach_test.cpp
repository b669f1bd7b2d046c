// Which button a press may pick up and drag: the rule every renderer asks.
#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>

#include "runtime/form.h"
#include "runtime/host/reach.h"
#include "runtime/make_controls.h"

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

}  // namespace
