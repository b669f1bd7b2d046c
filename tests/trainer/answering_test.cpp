/*
 * Tests how the subtraction board judges the child's answers, mostly for 532 - 174 = 358. A digit
 * reaches a cell in one of three ways: it is dropped straight on the cell, or a click selects the
 * cell and the digit is dropped on the tasten marker, or a key is typed while a cell is selected.
 * A selection is held in tastenzahl (the expected digit), in tastenwert (a code for the selected
 * cell) and in the marker's position. A right digit stands and earns a point. A wrong digit raises
 * a Fehler box and is removed once the box closes. A complete difference brings a message, a
 * rocket step and a new exercise.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "trainer_fixture.h"

namespace {

using trainer_test::TrainerTest;

class Answering : public TrainerTest {
  protected:
    // Every test starts from this board. Tests that need another exercise call showSubtraction
    // again.
    void SetUp() override { showSubtraction(532, 174); }  // difference 358, carries 1 and 1

    // A selection has ended only when the board marker is parked and both selection strings are
    // empty.
    bool markerParked() const {
        return boardMarkerParked() && form.tastenzahl.empty() && form.tastenwert.empty();
    }
};

TEST_F(Answering, ACarryDroppedOnItsCellIsJudgedAgainstTheBoard) {
    // The carry into the tens column is 1 only once the ones digit 8 stands: 4 + 0
    // gives 0 before.
    form.Bezeichnung9_DragDrop(digit(1));
    EXPECT_EQ(form.Bezeichnung9.caption, "");
    // The early carry counts as one error and leaves the cell blank.
    EXPECT_EQ(shownErrors(), "1");

    form.Bezeichnung13_DragDrop(digit(8));
    form.Bezeichnung9_DragDrop(digit(1));
    EXPECT_EQ(form.Bezeichnung9.caption, "1");

    // The carry into the hundreds column: 7 + 1 + 0 before the tens digit, 7 + 1 + 5 after.
    form.Bezeichnung8_DragDrop(digit(1));
    EXPECT_EQ(form.Bezeichnung8.caption, "");
    form.Bezeichnung12_DragDrop(digit(5));
    form.Bezeichnung8_DragDrop(digit(1));
    EXPECT_EQ(form.Bezeichnung8.caption, "1");

    // There are two wrong carries. The four points are the 8, the 5 and the two right carries.
    EXPECT_EQ(shownErrors(), "2");
    EXPECT_EQ(shownPoints(), "4");
}

TEST_F(Answering, ACarryEnteredThroughASelectionFollowsTheCarryString) {
    // Right at any time, whatever the board shows.
    form.Bezeichnung9_Click();
    // The expected digit comes from the stored carry string, so the carry into the tens is 1 even
    // while the ones cell is still empty.
    EXPECT_EQ(form.tastenzahl, "1");
    EXPECT_EQ(form.tastenwert, "5");
    // Selecting a cell moves the marker exactly onto it.
    EXPECT_EQ(form.tasten.left, form.Bezeichnung9.left);
    EXPECT_EQ(form.tasten.top, form.Bezeichnung9.top);
    form.tasten_DragDrop(digit(1));
    EXPECT_EQ(form.Bezeichnung9.caption, "1");

    form.Bezeichnung8_Click();
    // A typed '1' goes to the selected cell, just as a drop on the marker does.
    press('1');
    EXPECT_EQ(form.Bezeichnung8.caption, "1");
    EXPECT_EQ(shownPoints(), "2");
    EXPECT_EQ(errorBoxes(), 0);
    // Each right answer given through a selection ends that selection.
    EXPECT_TRUE(markerParked());
}

TEST_F(Answering, TwoSubtrahendsJudgeCarriesWithTheTopRow) {
    // The header is moved before the exercise is shown. From then on the carries are judged with
    // both subtrahends and the top row 951.
    form.Bezeichnung20.left = trainer::kHeaderTwoSubtrahends;
    showSubtraction(576, 198, 951);  // 951 - 576 - 198 = 177, carries 2 and 2
    form.Bezeichnung9_Click();
    EXPECT_EQ(form.tastenzahl, "2");
    form.Bezeichnung13_DragDrop(digit(7));
    form.Bezeichnung9_DragDrop(digit(2));  // 8 + 6 + 7 = 21
    EXPECT_EQ(form.Bezeichnung9.caption, "2");
    form.Bezeichnung12_DragDrop(digit(7));
    form.Bezeichnung8_DragDrop(digit(2));  // 2 + 9 + 7 + 7 = 25
    EXPECT_EQ(form.Bezeichnung8.caption, "2");
    EXPECT_EQ(errorBoxes(), 0);
}

TEST_F(Answering, AWrongDigitStandsWhileTheMessageIsOpenAndIsRemovedAfterwards) {
    form.Bezeichnung12_DragDrop(digit(5));
    std::string shownDuringMessage;
    std::string errorsDuringMessage;
    // The fake dialog calls this hook while the box is open, so the state at that moment can be
    // checked after the drop returns.
    f.dialogs.whileOpen = [&](const rt::MessageBox&) {
        shownDuringMessage = form.Bezeichnung12.caption;
        errorsDuringMessage = shownErrors();
    };
    form.Bezeichnung12_DragDrop(digit(6));  // the right 5 is lost with the wrong 6
    EXPECT_EQ(shownDuringMessage, "6");
    // The error counter rises only after the box closes.
    EXPECT_EQ(errorsDuringMessage, "0");
    EXPECT_EQ(form.Bezeichnung12.caption, "");
    EXPECT_EQ(shownErrors(), "1");
    // Bezeichnung15 holds the error count as a string.
    EXPECT_EQ(form.Bezeichnung15, "1");
    EXPECT_EQ(f.dialogs.boxes,
              std::vector{fakes::okBox("Das ist leider falsch, rechne nochmal.\r\r", "Fehler")});
}

TEST_F(Answering, TheRightDigitDroppedAgainEarnsAnotherPoint) {
    form.Bezeichnung12_DragDrop(digit(5));
    // A right digit dropped on an already filled cell is judged again and scores again.
    form.Bezeichnung12_DragDrop(digit(5));
    EXPECT_EQ(shownPoints(), "2");
    EXPECT_EQ(form.Bezeichnung16, "2");
}

TEST_F(Answering, ADigitDroppedOnAnythingButTheCellIsNotAnAnswer) {
    // A label with caption 5 is used as the drag source. Only digit buttons count as answers, so
    // it is ignored both on the cell and on the marker.
    rt::Label notAButton("Bezeichnung1", 0, 0, 0, 0);
    notAButton.caption = "5";
    form.Bezeichnung12_DragDrop(notAButton);
    form.tasten_DragDrop(notAButton);
    EXPECT_EQ(form.Bezeichnung12.caption, "");
    EXPECT_TRUE(f.dialogs.boxes.empty());
}

TEST_F(Answering, SelectingACellNeedsItToBeEmpty) {
    form.Bezeichnung13_DragDrop(digit(8));
    // A filled cell takes no selection.
    form.Bezeichnung13_Click();
    EXPECT_TRUE(markerParked());
    form.Bezeichnung11_Click();
    // Clicking another empty cell while one is selected moves the selection rather than adding a
    // second one.
    form.Bezeichnung12_Click();  // moves the selection
    EXPECT_EQ(form.tastenwert, "2");
    EXPECT_EQ(form.tastenzahl, "5");
    // The marker now stands at 4200, the column of the tens cell.
    EXPECT_EQ(form.tasten.left, 4200);
    // Clicking the marker itself ends the selection.
    form.tasten_Click();
    EXPECT_TRUE(markerParked());
}

TEST_F(Answering, KeysJudgeOnlyTopRowDigitsAndOnlyWithACellSelected) {
    press('5');  // nothing selected: nothing happens
    EXPECT_TRUE(f.dialogs.boxes.empty());

    form.Bezeichnung12_Click();
    // None of these six codes is the top-row code of 5, so each one is judged a wrong answer.
    for (int wrongKey : {96 + 5, int{'A'}, int{' '}, 16, 13, 300}) {
        press(wrongKey);
    }
    // Each wrong key raises its own box and adds its own error.
    EXPECT_EQ(errorBoxes(), 6);
    EXPECT_EQ(shownErrors(), "6");
    EXPECT_EQ(form.Bezeichnung12.caption, "");
    EXPECT_EQ(form.tastenwert, "2");  // the selection stays for another try

    press('5');
    EXPECT_EQ(form.Bezeichnung12.caption, "5");
    EXPECT_EQ(shownPoints(), "1");
    EXPECT_TRUE(markerParked());
}

TEST_F(Answering, AWrongDigitOnTheMarkerIsNeverWritten) {
    form.Bezeichnung13_Click();
    // A wrong drop on the marker is judged against the selected cell and leaves the selection in
    // place.
    form.tasten_DragDrop(digit(3));
    EXPECT_EQ(form.Bezeichnung13.caption, "");
    EXPECT_EQ(form.tastenzahl, "8");
    EXPECT_EQ(shownErrors(), "1");
    form.tasten_DragDrop(digit(8));
    EXPECT_EQ(form.Bezeichnung13.caption, "8");
    EXPECT_TRUE(markerParked());
}

TEST_F(Answering, ATwoDigitDifferenceIsSolvedWithTheSpaceBar) {
    showSubtraction(532, 474);              // 58
    form.Bezeichnung11_DragDrop(digit(0));  // every digit is wrong in the empty hundreds
    EXPECT_EQ(shownErrors(), "1");

    form.Bezeichnung11_Click();
    // The empty hundreds place expects a space, so the space bar (code 32) is its right key.
    EXPECT_EQ(form.tastenzahl, " ");
    press(32);
    EXPECT_EQ(form.Bezeichnung11.caption, " ");
    EXPECT_EQ(shownPoints(), "1");

    form.Bezeichnung12_DragDrop(digit(5));
    // The solved message waits until the ones digit stands as well.
    EXPECT_EQ(f.dialogs.count("Minusaufgabe"), 0);
    form.Bezeichnung13_DragDrop(digit(8));
    EXPECT_EQ(f.dialogs.count("Minusaufgabe"), 1);
}

TEST_F(Answering, ATwoDigitDifferenceIsSolvedWithTheHundredsLeftEmpty) {
    showSubtraction(532, 474);
    // The hundreds cell is never touched: a blank hundreds place already matches the two-digit
    // difference 58.
    form.Bezeichnung13_DragDrop(digit(8));
    form.Bezeichnung12_DragDrop(digit(5));
    EXPECT_EQ(f.dialogs.count("Minusaufgabe"), 1);
}

TEST_F(Answering, ASolvedExerciseIsAnnouncedThenTheRocketClimbsThenANewOneIsShown) {
    struct Seen {
        std::string points;
        int rocketTop;
        std::string ones;
    };
    std::vector<Seen> seen;
    f.dialogs.whileOpen = [&](const rt::MessageBox&) {
        // At each box the test records the points shown, the rocket's top and the ones cell.
        seen.push_back({shownPoints(), form.Bild1.top, form.Bezeichnung13.caption});
    };
    form.Bezeichnung9_DragDrop(digit(2));  // wrong carry: one error box
    form.Bezeichnung11_DragDrop(digit(3));
    form.Bezeichnung12_DragDrop(digit(5));
    // This is queued before the last drop, because the drop that completes the answer also draws
    // the next exercise.
    queueSubtraction(987, 123);  // the next exercise
    form.Bezeichnung13_DragDrop(digit(8));

    // The first box is the wrong carry's error, the second the solved message.
    ASSERT_EQ(f.dialogs.boxes.size(), 2u);
    EXPECT_EQ(f.dialogs.boxes[1],
              fakes::okBox("Die Aufgabe wurde richtig gelöst.\r\r", "Minusaufgabe"));
    // While the message is open: the completing point is counted, the rocket has
    // not moved and the answer still stands.
    EXPECT_EQ(seen[1].points, "3");
    EXPECT_EQ(seen[1].rocketTop, trainer::kRocketStart);
    EXPECT_EQ(seen[1].ones, "8");
    // Afterwards: the rocket is one step up and the board holds a new exercise.
    EXPECT_EQ(form.Bild1.top, trainer::kRocketStart - 240);
    // Liste1 stores the new exercise with a leading space before each number.
    EXPECT_EQ(form.Liste1[0], " 987");
    for (const rt::Label* cell : {&form.Bezeichnung8, &form.Bezeichnung9, &form.Bezeichnung11,
                                  &form.Bezeichnung12, &form.Bezeichnung13}) {
        EXPECT_EQ(cell->caption, "") << cell->name;
    }
}

// A selection left from the exercise before would judge the next digit against the
// old exercise: every new exercise ends it.
TEST_F(Answering, ANewExerciseEndsTheSelection) {
    // Each entry pairs a trace label with an action that should bring a new exercise.
    const std::vector<std::pair<std::string, std::function<void()>>> newExercise = {
        {"-", [&] { form.Befehl21_Click(); }},
        {"- -", [&] { form.Befehl20_Click(); }},
        {"activation", [&] { f.returnTo(form); }},
        {"solved by drops",
         [&] {
             form.Bezeichnung20.left = trainer::kHeaderOneSubtrahend;
             showSubtraction(532, 174);
             // Here the selection is moved to the ones cell before the drops solve the exercise.
             form.Bezeichnung13_Click();
             form.Bezeichnung11_DragDrop(digit(3));
             form.Bezeichnung12_DragDrop(digit(5));
             form.Bezeichnung13_DragDrop(digit(8));
         }},
    };
    for (const auto& [what, build] : newExercise) {
        SCOPED_TRACE(what);
        // The header is reset every round because the two-dash button moves it.
        form.Bezeichnung20.left = trainer::kHeaderOneSubtrahend;
        showSubtraction(532, 174);
        // Each way in starts from a fresh selection on the empty tens cell.
        form.Bezeichnung12_Click();
        build();
        EXPECT_TRUE(markerParked());
        const std::size_t boxes = f.dialogs.boxes.size();
        press('5');  // no selection: the key does nothing
        EXPECT_EQ(f.dialogs.boxes.size(), boxes);
    }
}

TEST_F(Answering, NothingIsSolvedWhileNoExerciseIsStored) {
    // No exercise was ever shown on this form, so there is nothing to compare the drops with and
    // no solved message can follow.
    trainer::Form2 fresh(services);
    fresh.Bezeichnung13_DragDrop(digit(0));
    fresh.Bezeichnung12_DragDrop(digit(0));
    EXPECT_EQ(f.dialogs.count("Minusaufgabe"), 0);
}

}  // namespace
