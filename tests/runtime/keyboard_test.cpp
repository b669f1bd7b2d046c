// Alt with a button's key, Tab round a cycle of places and the arrows across a
// window: the parts every window shares.
#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <variant>
#include <vector>

#include "runtime/keyboard.h"
#include "runtime/make_controls.h"
#include "runtime/view/looks.h"

namespace {

// Two buttons with Alt keys and click handlers, and a picture box parked at left 9000 clear of
// both, all in the form's list.
class Buttons : public rt::Form {
  public:
    Buttons() : rt::Form("Buttons", 6000, 3000) {
        addControls({&ende, &hilfe, &cover});
        ende.accessKey = 'E';
        hilfe.accessKey = 'H';
        ende.onClick = [] {};
        hilfe.onClick = [] {};
    }
    rt::CommandButton ende = rt::makeButton("ende", "Ende", 0, 0, 900, 500, 9);
    rt::CommandButton hilfe = rt::makeButton("hilfe", "Hilfe", 1000, 0, 900, 500, 9);
    // Parked to the right; moved over the buttons it covers them.
    rt::PictureBox cover = rt::makePicture("cover", 9000, 0, 3000, 600, 0);
};

TEST(AccessKeys, AltWithTheKeyFindsTheButtonAClickCouldReach) {
    Buttons form;
    // Alt must be held and Ctrl must not; Shift beside Alt still finds the button, and a letter no
    // button carries finds none.
    EXPECT_EQ(rt::accessKeyButton(form, 'E', rt::kAltMask), &form.ende);
    EXPECT_EQ(rt::accessKeyButton(form, 'H', rt::kAltMask | rt::kShiftMask), &form.hilfe);
    EXPECT_EQ(rt::accessKeyButton(form, 'E', 0), nullptr);
    EXPECT_EQ(rt::accessKeyButton(form, 'E', rt::kShiftMask), nullptr);
    EXPECT_EQ(rt::accessKeyButton(form, 'E', rt::kAltMask | rt::kCtrlMask), nullptr);
    EXPECT_EQ(rt::accessKeyButton(form, 'X', rt::kAltMask), nullptr);

    // A disabled or a hidden button is not found.
    form.ende.enabled = false;
    EXPECT_EQ(rt::accessKeyButton(form, 'E', rt::kAltMask), nullptr);
    form.ende.enabled = true;
    form.ende.visible = false;
    EXPECT_EQ(rt::accessKeyButton(form, 'E', rt::kAltMask), nullptr);
    form.ende.visible = true;
    // At left 0 the cover spans 0 to 3000 twips, over ende at 0 to 900 and hilfe at 1000 to 1900,
    // so neither key finds its button.
    form.cover.left = 0;
    EXPECT_EQ(rt::accessKeyButton(form, 'E', rt::kAltMask), nullptr);
    EXPECT_EQ(rt::accessKeyButton(form, 'H', rt::kAltMask), nullptr);
}

TEST(AccessKeys, AreShownAtTheFirstPlaceOfTheirLetter) {
    struct Case {
        const char* caption;
        int key;
        std::optional<std::size_t> place;
    };
    // The place is the byte index of the first letter matching the key in either case. Abbruch
    // gives 1 for B, and in Lösungen the two-byte ö puts s at 3. A caption without the letter, a
    // key of 0 or an empty caption gives none.
    for (const Case& c : {Case{"Ende", 'E', 0},
                          {"Abbruch", 'B', 1},
                          {"Kopieren", 'K', 0},
                          {"Lücke", 'L', 0},
                          {"Lösungen drucken", 'S', 3},
                          {"Aufgaben drucken", 'D', 9},
                          {"-", '1', std::nullopt},
                          {"- -", '2', std::nullopt},
                          {"Info", 0, std::nullopt},
                          {"Ü", 0xDC, std::nullopt},
                          {"", 'E', std::nullopt}}) {
        EXPECT_EQ(rt::accessKeyPlace(c.caption, c.key), c.place) << c.caption;
    }
}

TEST(AccessKeys, TheButtonsLookCarriesWhereTheKeyIsShownAndTheTabStop) {
    Buttons form;
    form.ende.tabStop = true;
    // lookOf returns a variant of looks; for a command button it holds a ButtonLook, and std::get
    // would throw otherwise.
    const auto ende = std::get<rt::ButtonLook>(rt::lookOf(form, form.ende));
    EXPECT_EQ(ende.text, "Ende") << "the caption stays as it is";
    EXPECT_EQ(ende.keyPlace, std::optional<std::size_t>(0));
    EXPECT_TRUE(ende.common.tabStop);
    EXPECT_EQ(ende.common.spokenName, "Ende");
    // A '2' that Hilfe does not contain leaves no place, and tabStop stays false as it was never
    // set for hilfe.
    form.hilfe.accessKey = '2';
    const auto hilfe = std::get<rt::ButtonLook>(rt::lookOf(form, form.hilfe));
    EXPECT_FALSE(hilfe.keyPlace.has_value());
    EXPECT_FALSE(hilfe.common.tabStop);
}

// nextInCycle steps from a place in cycle order, wrapping at either end, to the next free place.
TEST(TabCycle, GoesRoundTheFreePlacesBothWays) {
    const std::vector<int> cycle = {3, 5, 2, 4, 1};
    const std::set<int> taken = {5, 4};
    const auto free = [&taken](int place) { return taken.count(place) == 0; };
    struct Case {
        int from;
        bool forward;
        int expected;
    };
    // With 5 and 4 taken only 3, 2 and 1 are free. From 3 forward skips 5 to 2, and from 1 forward
    // wraps to 3. A start that is taken (5) or outside the cycle (0, 99) still finds a free one,
    // and from 0 back gives the last free, 1.
    for (const Case& c : {Case{0, true, 3},
                          {0, false, 1},
                          {3, true, 2},
                          {2, true, 1},
                          {1, true, 3},
                          {3, false, 1},
                          {5, true, 2},
                          {4, false, 2},
                          {99, true, 3}}) {
        EXPECT_EQ(rt::nextInCycle(cycle, c.from, c.forward, free), c.expected)
            << c.from << (c.forward ? " forward" : " back");
    }
    // The only free place is the one it starts from.
    EXPECT_EQ(rt::nextInCycle(cycle, 2, true, [](int p) { return p == 2; }), 2);
    // With nothing free, or an empty cycle, the answer is 0.
    EXPECT_EQ(rt::nextInCycle(cycle, 2, true, [](int) { return false; }), 0);
    EXPECT_EQ(rt::nextInCycle({}, 0, true, free), 0);
}

TEST(Arrows, ChooseTheNearestInTheirDirectionPreferringTheSameLine) {
    // A grid of three columns and two rows, and one cell inside a picture box
    // that moves it right under the middle column.
    std::vector<rt::Label> cells;
    for (int row = 0; row < 2; ++row) {
        for (int col = 0; col < 3; ++col) {
            // Cells sit 1000 twips apart at index col + 3 * row, so cells[4] is the middle of the
            // second row.
            cells.push_back(rt::makeLabel("c", 1000 * col, 1000 * row, 500, 500, 9, 0, 0));
        }
    }
    rt::PictureBox box = rt::makePicture("box", 900, 2000, 800, 800, 0);
    rt::Label inBox = rt::makeLabel("inBox", 100, 100, 500, 500, 9, 0, 0);
    // Inside box its place adds up to 1000, 2100: the column of cells[1] and cells[4], a row below
    // the grid.
    inBox.container = &box;
    std::vector<const rt::Control*> all;
    for (const rt::Label& c : cells) all.push_back(&c);
    all.push_back(&inBox);

    struct Case {
        int from;
        rt::Direction direction;
        const rt::Control* expected;
    };
    // From the bottom corners, Down still reaches inBox in the middle column, while Up and Left
    // from 5 keep to its column and row. Nothing lies left of or above cells[0].
    for (const Case& c : {Case{0, rt::Direction::Right, &cells[1]},
                          {0, rt::Direction::Down, &cells[3]},
                          {0, rt::Direction::Left, nullptr},
                          {0, rt::Direction::Up, nullptr},
                          {5, rt::Direction::Up, &cells[2]},
                          {5, rt::Direction::Left, &cells[4]},
                          {3, rt::Direction::Right, &cells[4]},
                          {4, rt::Direction::Down, &inBox},
                          {3, rt::Direction::Down, &inBox}}) {
        EXPECT_EQ(rt::nearestInDirection(cells[static_cast<std::size_t>(c.from)], all, c.direction),
                  c.expected)
            << "from " << c.from << " direction " << static_cast<int>(c.direction);
    }
    // Up from inBox gives cells[4] straight above, not cells[3] or cells[5] at the same height
    // beside it.
    EXPECT_EQ(rt::nearestInDirection(inBox, all, rt::Direction::Up), &cells[4]);
}

TEST(Arrows, OnlyTheFourArrowKeysHaveADirection) {
    // Key codes 37 to 40 map in order to Left, Up, Right and Down.
    EXPECT_EQ(rt::arrowDirection(37), rt::Direction::Left);
    EXPECT_EQ(rt::arrowDirection(38), rt::Direction::Up);
    EXPECT_EQ(rt::arrowDirection(39), rt::Direction::Right);
    EXPECT_EQ(rt::arrowDirection(40), rt::Direction::Down);
    // Codes just outside that run, 36 and 41, give no direction either.
    for (int other : {9, 13, 27, 32, 36, 41, 100, 102, 104, 98}) {
        EXPECT_FALSE(rt::arrowDirection(other).has_value()) << other;
    }
}

}  // namespace
