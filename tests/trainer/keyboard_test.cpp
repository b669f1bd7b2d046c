// The trainer without a mouse: with no cell selected, Tab and the arrow keys
// choose a cell as a click would, Enter takes the reward notice and Alt with a
// letter clicks a button; with a cell selected every key stays an answer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/keyboard.h"
#include "trainer/trainer_fixture.h"

namespace trainer_test {
namespace {

// Short names for the runtime's key codes and modifier masks, so the tables and presses below read
// as the keys a child uses.
constexpr int kTab = rt::kKeyTab, kEnter = rt::kKeyReturn, kEsc = rt::kKeyEscape;
constexpr int kLeft = rt::kKeyLeft, kUp = rt::kKeyUp, kRight = rt::kKeyRight, kDown = rt::kKeyDown;
constexpr int kShift = rt::kShiftMask, kAlt = rt::kAltMask, kCtrl = rt::kCtrlMask;

// One keystroke of the table: a label for SCOPED_TRACE, the key code, and the modifier mask that
// press takes as its shift argument, 0 for none.
struct Key {
    const char* name;
    int code;
    int shift;
};

// The keys that choose or click while no cell is selected.
const std::vector<Key> kNavigationKeys = {{"Tab", kTab, 0},        {"Shift+Tab", kTab, kShift},
                                          {"Left", kLeft, 0},      {"Up", kUp, 0},
                                          {"Right", kRight, 0},    {"Down", kDown, 0},
                                          {"Enter", kEnter, 0},    {"Esc", kEsc, 0},
                                          {"Alt+E", 'E', kAlt},    {"Alt+1", '1', kAlt},
                                          {"Alt+L", 'L', kAlt},    {"Alt+B", 'B', kAlt},
                                          {"Shift+8", '8', kShift}};

// Each test starts from 532 - 174 and depends on its digits: the tens of 358 is 5, so a selected
// tens cell (code 2) expects "5".
class Keyboard : public TrainerTest {
  protected:
    // The ASSERTs stop the test before any key is pressed if the exercise is not the one the
    // expected codes and digits below were worked out for.
    void SetUp() override {
        showSubtraction(532, 174);  // 358, carries into the tens and the hundreds
        ASSERT_EQ(form.Liste1[2], " 358");
        ASSERT_EQ(form.behalte1, "011");
    }
    // std::stoi throws on an empty string, so an empty tastenwert, meaning nothing selected, is
    // read as 0 first.
    int selected() const { return form.tastenwert.empty() ? 0 : std::stoi(form.tastenwert); }
    // Selects by keys until code is selected, ending each other selection with a
    // click on the marker; the codes met on the way.
    std::vector<int> tabRound(int count, int shift = 0) {
        std::vector<int> met;
        for (int i = 0; i < count; ++i) {
            // With a cell selected every key is an answer, so the two marker clicks after
            // recording end the selection; without them the next Tab would count as a wrong digit.
            press(kTab, shift);
            met.push_back(selected());
            form.tasten_Click();
            form.ltasten_Click();
        }
        return met;
    }
};

// With the tens cell selected, each of the 13 keys must be one wrong digit and nothing else: one
// more "Fehler" box, the selection and empty cell kept, no gap panel, no layout switch, no sheet,
// no end of the program.
TEST_F(Keyboard, WithACellSelectedEveryNavigationKeyIsAWrongDigit) {
    for (const Key& key : kNavigationKeys) {
        SCOPED_TRACE(key.name);
        // The cell is clicked again each round so that every key starts from the same selection.
        form.Bezeichnung12_Click();
        const int before = errorBoxes();
        press(key.code, key.shift);
        EXPECT_EQ(errorBoxes(), before + 1);
        EXPECT_EQ(form.tastenwert, "2") << "the selection stays";
        EXPECT_EQ(form.tastenzahl, "5");
        EXPECT_EQ(form.Bezeichnung12.caption, "");
        EXPECT_NE(form.Bild6.top, trainer::kGapPanelShown);
        EXPECT_EQ(form.Bezeichnung20.left, trainer::kHeaderOneSubtrahend);
        EXPECT_EQ(form.Bild3.left, trainer::kSheetParked);
        EXPECT_FALSE(f.windows.ended());
    }
    // One error per key: 13 keys in the table, 13 errors on the counter.
    EXPECT_EQ(errors(), static_cast<long long>(kNavigationKeys.size()));
    // Alt+E would otherwise click the quit button, whose question carries the title
    // "Minuskolonne".
    EXPECT_EQ(f.dialogs.count("Minuskolonne"), 0) << "Alt+E asked nothing";
}

// The same rule on the gap panel: Befehl13 opens it, and the first blank among gap cells 1 to 6
// becomes the selected cell for each key.
TEST_F(Keyboard, WithAGapCellSelectedEveryNavigationKeyIsAWrongDigit) {
    form.Befehl13_Click();
    int gap = 0;
    for (int n = 1; n <= 6 && !gap; ++n) {
        if (gapCell(n).caption.empty())
            gap = n;
    }
    // Fails the test if none of the six gap cells is blank, since there would be no cell to
    // select.
    ASSERT_NE(gap, 0);
    for (const Key& key : kNavigationKeys) {
        SCOPED_TRACE(key.name);
        form.luecke_Click(gap);
        // Held with Alt or Shift, the gap's own digit is still the right answer.
        if (form.tastenzahl == std::string(1, static_cast<char>(key.code)))
            continue;
        // For example, with a gap expecting "8", Shift+8 sends '8' and is skipped; every other key
        // must add exactly one "Fehler" box.
        const int before = errorBoxes();
        press(key.code, key.shift);
        EXPECT_EQ(errorBoxes(), before + 1);
        // A gap cell's selection code is kGapCodeOffset plus its number, as gapCode builds it, and
        // it stays after the wrong key.
        EXPECT_EQ(form.tastenwert, gapCode(gap));
        EXPECT_EQ(gapCell(gap).caption, "");
    }
}

// With no cell selected, the two marker clicks before each key clear whatever the previous key
// selected; the counts are cumulative, so any key raising an error fails.
TEST_F(Keyboard, WithNoCellSelectedNoNavigationKeyIsAnError) {
    for (const Key& key : kNavigationKeys) {
        SCOPED_TRACE(key.name);
        form.tasten_Click();
        form.ltasten_Click();
        press(key.code, key.shift);
        EXPECT_EQ(errorBoxes(), 0);
        EXPECT_EQ(errors(), 0);
    }
}

TEST_F(Keyboard, TabSelectsExactlyWhatAClickSelects) {
    // A second trainer with its own fakes, so Tab on the fixture's trainer and clicks on this one
    // can be compared step by step on the same exercise.
    TrainerOnHost clicked;
    clicked.start();
    clicked.showSubtraction(532, 174);
    struct Cell {
        int code;
        void (trainer::Form2::*click)();
    };
    // The column method: ones, carry into the tens, tens, carry into the
    // hundreds, hundreds.
    for (const Cell& cell : {Cell{3, &trainer::Form2::Bezeichnung13_Click},
                             {5, &trainer::Form2::Bezeichnung9_Click},
                             {2, &trainer::Form2::Bezeichnung12_Click},
                             {4, &trainer::Form2::Bezeichnung8_Click},
                             {1, &trainer::Form2::Bezeichnung11_Click}}) {
        SCOPED_TRACE(cell.code);
        // Tab on one trainer, the matching click on the other; the code, the expected digit and
        // the marker position must then agree.
        press(kTab);
        (clicked.form.*cell.click)();
        EXPECT_EQ(form.tastenwert, std::to_string(cell.code));
        EXPECT_EQ(form.tastenwert, clicked.form.tastenwert);
        EXPECT_EQ(form.tastenzahl, clicked.form.tastenzahl);
        EXPECT_EQ(form.tasten.left, clicked.form.tasten.left);
        EXPECT_EQ(form.tasten.top, clicked.form.tasten.top);
        // The right digit ends the selection; the next Tab goes on from there.
        press(form.tastenzahl[0]);
        clicked.press(clicked.form.tastenzahl[0]);
    }
    // Five right digits fill the five cells: one "Minusaufgabe" box, five points, one for each
    // digit, and no errors.
    EXPECT_EQ(f.dialogs.count("Minusaufgabe"), 1) << "solved by keys alone";
    EXPECT_EQ(points(), 5);
    EXPECT_EQ(errors(), 0);
}

TEST_F(Keyboard, TabGoesRoundTheFreeCellsAndShiftTabGoesBack) {
    // Tab cycles 3, 5, 2, 4, 1 and after five cells wraps back to 3.
    EXPECT_EQ(tabRound(6), (std::vector<int>{3, 5, 2, 4, 1, 3}));
    form.tasten_Click();
    // Setting tastenstelle to 0 restarts the round, and Shift+Tab then runs backwards from the
    // hundreds: 1, 4, 2.
    form.tastenstelle = 0;
    EXPECT_EQ(tabRound(3, kShift), (std::vector<int>{1, 4, 2}));

    // Filled cells are passed over.
    form.Bezeichnung13_DragDrop(digit(8));
    // 8 and 5 are the right ones and tens of 358, so cells 3 and 2 become filled and the round
    // becomes 5, 4, 1, wrapping to 5.
    form.Bezeichnung12_DragDrop(digit(5));
    form.tastenstelle = 0;
    EXPECT_EQ(tabRound(4), (std::vector<int>{5, 4, 1, 5}));
}

// Each case clicks a cell, clears the selection with a marker click and presses an arrow; the cell
// clicked stays the starting point, so from the ones (3) Left gives the tens (2), while Right and
// Down find nothing.
TEST_F(Keyboard, ArrowsChooseTheNearestFreeCellInTheirDirection) {
    struct Case {
        void (trainer::Form2::*from)();
        int key;
        int expected;  // 0: nothing is selected
    };
    using F = trainer::Form2;
    for (const Case& c : {Case{&F::Bezeichnung13_Click, kLeft, 2},
                          {&F::Bezeichnung13_Click, kUp, 5},
                          {&F::Bezeichnung13_Click, kRight, 0},
                          {&F::Bezeichnung13_Click, kDown, 0},
                          {&F::Bezeichnung12_Click, kUp, 5},
                          {&F::Bezeichnung12_Click, kLeft, 1},
                          {&F::Bezeichnung11_Click, kUp, 4},
                          {&F::Bezeichnung11_Click, kRight, 2},
                          {&F::Bezeichnung8_Click, kRight, 5},
                          {&F::Bezeichnung8_Click, kDown, 1},
                          {&F::Bezeichnung9_Click, kDown, 2},
                          {&F::Bezeichnung9_Click, kLeft, 4}}) {
        (form.*c.from)();
        const std::string from = form.tastenwert;
        SCOPED_TRACE(from + " key " + std::to_string(c.key));
        // The marker click ends the selection, so the arrow selects rather than being taken as a
        // wrong digit; the second click clears what the arrow selected.
        form.tasten_Click();
        press(c.key);
        EXPECT_EQ(selected(), c.expected);
        form.tasten_Click();
    }
    // With no cell chosen yet in this exercise the arrows start where Tab does.
    form.minusaufgabe();
    press(kLeft);
    // Left selects 3, the first cell Tab would take, since no cell has been chosen in the fresh
    // exercise.
    EXPECT_EQ(selected(), 3);
}

TEST_F(Keyboard, AnArrowPassesOverAFilledCell) {
    // The tens cell gets its right 5 and is filled, so Left from the ones passes it and selects
    // the hundreds, code 1.
    form.Bezeichnung12_DragDrop(digit(5));
    form.Bezeichnung13_Click();
    form.tasten_Click();
    press(kLeft);
    EXPECT_EQ(selected(), 1);
}

TEST_F(Keyboard, TabOnTheGapPanelFollowsTheColumnsFromTheOnes) {
    form.Befehl13_Click();
    // Every blank cell in view, in the order the column method meets it.
    std::vector<int> expected;
    // Cells are scanned in column order from the ones; carry cells 7 and 8 count as blank when
    // their caption is a single space, all others when it is empty.
    for (int n : {10, 4, 1, 7, 11, 5, 2, 8, 12, 6, 3}) {
        const bool carry = n == 7 || n == 8;
        if (gapCell(n).caption == (carry ? " " : ""))
            expected.push_back(trainer::kGapCodeOffset + n);
    }
    ASSERT_EQ(expected.size(), 5u) << "three gaps and two carries";
    // After the five blank cells Tab wraps to the first, so a sixth Tab yields the first code
    // again.
    expected.push_back(expected.front());
    EXPECT_EQ(tabRound(6), expected);
    EXPECT_EQ(errorBoxes(), 0);
}

TEST_F(Keyboard, AGapExerciseIsSolvedByKeysAlone) {
    form.Befehl13_Click();
    for (int step = 0; step < 5; ++step) {
        press(kTab);
        // Guards the indexing below: an empty tastenzahl would mean Tab selected nothing.
        ASSERT_FALSE(form.tastenzahl.empty());
        press(form.tastenzahl[0]);
    }
    EXPECT_EQ(f.dialogs.count("Lückenaufgabe"), 1);
    EXPECT_EQ(errors(), 0);
    EXPECT_EQ(points(), 5);
}

TEST_F(Keyboard, TheBoardBehindTheSheetCannotBeChosen) {
    form.Befehl14_Click();
    // With the sheet over the board, Tab and the arrows must neither select a cell nor move the
    // marker from its parked place.
    for (int code : {kTab, kLeft, kUp}) press(code);
    EXPECT_EQ(form.tastenzahl, "");
    EXPECT_TRUE(boardMarkerParked());
}

TEST_F(Keyboard, EnterTakesTheNoticeInFront) {
    // Nothing is shown or hidden, since no notice is visible yet.
    press(kEnter);
    EXPECT_TRUE(shownAndHidden().empty()) << "no notice, nothing happens";

    form.Bezeichnung26.visible = true;
    form.Bezeichnung28.visible = true;
    // With both notices visible, Enter takes Bezeichnung28 first: it is hidden, the trainer hides
    // and the memo window shows, while Bezeichnung26 waits.
    press(kEnter);
    EXPECT_FALSE(form.Bezeichnung28.visible);
    EXPECT_TRUE(form.Bezeichnung26.visible);
    EXPECT_EQ(shownAndHidden(), (std::vector<std::string>{"hide:Form2", "show:memo"}));

    f.press(form.memo.get(), kEsc);  // back to the trainer
    // The journal is cleared so the next comparison sees only what the second Enter did.
    f.backend.calls.clear();
    press(kEnter);
    EXPECT_FALSE(form.Bezeichnung26.visible);
    EXPECT_EQ(f.dialogs.count("Zahlfange"), 1);
    EXPECT_EQ(shownAndHidden(), (std::vector<std::string>{"hide:Form2", "show:Form4"}));
}

TEST_F(Keyboard, EnterTakesNoNoticeTheSheetCovers) {
    form.Befehl14_Click();
    // The notice is visible but under the sheet, so Enter must leave it and show or hide no
    // window.
    form.Bezeichnung26.visible = true;
    press(kEnter);
    EXPECT_TRUE(form.Bezeichnung26.visible);
    EXPECT_TRUE(shownAndHidden().empty());
}

TEST_F(Keyboard, AltWithALetterClicksTheTopRowButtons) {
    // Alt+2 and Alt+1 switch the layouts, seen in the header's position; Alt+H, L, I, E and B
    // click help, the gap panel, the info window, quit and the sheet.
    press('2', kAlt);
    EXPECT_EQ(form.Bezeichnung20.left, trainer::kHeaderTwoSubtrahends);
    press('1', kAlt);
    EXPECT_EQ(form.Bezeichnung20.left, trainer::kHeaderOneSubtrahend);
    press('H', kAlt);
    EXPECT_EQ(f.dialogs.count("Hilfe"), 1);
    press('L', kAlt);
    EXPECT_EQ(form.Bild6.top, trainer::kGapPanelShown);
    press('I', kAlt);
    EXPECT_EQ(shownAndHidden().back(), "show:ZOBLABEL");
    // The queued No answers the quit question that Alt+E asks, so the program goes on.
    f.dialogs.answers.push_back(rt::Answer::No);
    press('E', kAlt);
    EXPECT_EQ(f.dialogs.count("Minuskolonne"), 1);
    EXPECT_FALSE(f.windows.ended());
    press('B', kAlt);
    EXPECT_EQ(form.Bild3.left, trainer::kSheetShown);
}

TEST_F(Keyboard, TheLetterAloneOrWithCtrlClicksNothing) {
    // B and H alone, with Shift, with Ctrl or with Ctrl+Alt must click nothing; only Alt by itself
    // counts.
    for (int shift : {0, kShift, kCtrl, kCtrl | kAlt}) {
        press('B', shift);
        press('H', shift);
    }
    EXPECT_EQ(form.Bild3.left, trainer::kSheetParked);
    EXPECT_EQ(f.dialogs.count("Hilfe"), 0);
}

TEST_F(Keyboard, WhileTheSheetIsShownAltClicksItsButtonsOnly) {
    form.Befehl14_Click();
    // While the sheet is shown, Alt+K copies to the clipboard and reports it with a
    // "Zwischenablage" box.
    press('K', kAlt);
    EXPECT_EQ(f.dialogs.count("Zwischenablage"), 1);
    EXPECT_FALSE(f.clipboard.text.empty());
    // The top row lies under the sheet's panel.
    press('E', kAlt);
    press('H', kAlt);
    EXPECT_EQ(f.dialogs.count("Minuskolonne"), 0);
    EXPECT_EQ(f.dialogs.count("Hilfe"), 0);
    press('A', kAlt);  // "Aufgaben drucken", behind the code word
    EXPECT_EQ(f.dialogs.count("Druckersperre aufheben"), 1);
    press('B', kAlt);  // "Abbruch"
    EXPECT_EQ(form.Bild3.left, trainer::kSheetParked);
    // Cancelling parks the sheet again, and Liste5 is left empty.
    EXPECT_TRUE(form.Liste5.lines.empty());
}

TEST_F(Keyboard, EveryTopRowAndSheetButtonHasItsOwnKey) {
    const std::vector<const rt::CommandButton*> topRow = {
        &form.Befehl1,  &form.Befehl15, &form.Befehl21, &form.Befehl20,
        &form.Befehl13, &form.Befehl14, &form.Befehl12};
    const std::vector<const rt::CommandButton*> sheet = {&form.Befehl16, &form.Befehl17,
                                                         &form.Befehl18, &form.Befehl19};
    // Keys must be nonzero and distinct only within each group, so a letter such as B may stand in
    // both rows; each clash is reported once for each order of the pair.
    for (const auto* group : {&topRow, &sheet}) {
        for (const rt::CommandButton* a : *group) {
            EXPECT_NE(a->accessKey, 0) << a->name;
            for (const rt::CommandButton* b : *group) {
                if (a != b) {
                    EXPECT_NE(a->accessKey, b->accessKey) << a->name << " " << b->name;
                }
            }
        }
    }
    // The captions stay as they are; the letter is only shown underlined.
    EXPECT_EQ(form.Befehl1.caption, "Ende");
    EXPECT_EQ(form.Befehl21.caption, "-");
    EXPECT_EQ(form.Befehl20.caption, "- -");
    EXPECT_EQ(form.Befehl17.caption, "Aufgaben drucken");
}

}  // namespace
}  // namespace trainer_test
