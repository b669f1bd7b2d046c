// Gap exercises: the panel with a complete subtraction missing three digits, how a
// new one is drawn, and how the child's digits are judged.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "runtime/conversions.h"
#include "trainer/trainer_window.h"
#include "trainer_fixture.h"

namespace {

using fakes::FakeRandom;

// This error text appears in a box titled Fehler for every wrong digit in the panel.
constexpr const char* kWrong = "Das ist leider falsch, rechne nochmal.\r\r";
// This text appears in a box titled Lückenaufgabe once every gap holds its digit.
constexpr const char* kSolved = "Die Aufgabe wurde richtig gelöst.\r\r";

// The digit cells of the panel; 7 to 9 are the carries, 13 the hidden thousands place.
constexpr int kDigitCells[] = {1, 2, 3, 4, 5, 6, 10, 11, 12, 13};

using fakes::queueGapDraw;
using fakes::queueGapPattern;

// The trainer window after its first activation, with a subtraction on the board.
// Whatever is not queued draws zeros, which gives acceptable exercises.
struct Trainer : trainer_test::TrainerOnHost {
    Trainer() {
        // This is set before start(), since start() already draws the first subtraction from the
        // fake.
        f.random.fallback = 0.0;
        start();
    }

    // "Lücke" with the given exercise and gap pattern.
    void startGap(int difference, int subtrahend, int pattern) {
        // The digits are queued before the pattern because the generator takes the fake's values
        // in that order.
        queueGapDraw(f.random, difference, subtrahend);
        queueGapPattern(f.random, pattern);
        // Befehl13 is the Lücke button. It draws the exercise and shows the panel.
        form.Befehl13_Click();
    }

    // Drops digit button d straight on luecke n, with no selection involved.
    void drop(int n, int d) { form.luecke_DragDrop(n, digit(d)); }
};

// luecken() is indexed from 0, hence n - 1. The thousands place reads " ", so only gaps and digits
// emptied by a wrong drop count as blank.
std::set<int> blankDigitCells(trainer::Form2& form) {
    std::set<int> blank;
    for (int n : kDigitCells) {
        if (form.luecken()[static_cast<std::size_t>(n - 1)]->caption.empty())
            blank.insert(n);
    }
    return blank;
}

// Both markers are parked and both selection strings are empty, so no drop on a marker and no key
// has anything to be judged against.
void expectNothingSelected(const Trainer& t) {
    EXPECT_TRUE(t.panelMarkerParked());
    EXPECT_TRUE(t.boardMarkerParked());
    EXPECT_EQ(t.form.tastenzahl, "");
    EXPECT_EQ(t.form.tastenwert, "");
}

// Difference 358 and subtrahend 417 (minuend 775) with row 1 of the gap table:
// the ones of the difference (8), the tens of the subtrahend (1) and the hundreds
// of the minuend (7) are missing.
void startExample(Trainer& t) {
    // The tens carry is 1 (8 + 7 = 15) and the hundreds carry 0 (5 + 1 + 1 = 7), so the carry
    // string is stored as 001.
    t.startGap(358, 417, 1);
}

// ---------------------------------------------------------------- generator ---

TEST(GapGenerator, ExampleStoresItsSolutionAndShowsAllButThreeDigits) {
    Trainer t;
    startExample(t);

    // Bild6 is the gap panel. A top of kGapPanelShown means the panel is up.
    EXPECT_EQ(t.form.Bild6.top, trainer::kGapPanelShown);
    EXPECT_EQ(t.form.Bild6.left, 960);
    // The subtraction store Liste1 is emptied while the panel holds the exercise.
    EXPECT_TRUE(t.form.Liste1.empty());
    // The lines are the difference, the subtrahend, the carry string and the minuend. The carry
    // string is a 0, then the hundreds carry, then the tens carry, then a space.
    EXPECT_EQ(t.form.Liste2, (std::vector<std::string>{" 358", " 417", "001 ", " 775"}));

    // Cell by cell: "" is a gap, " " a blank carry or the thousands place.
    const std::vector<std::string> shown = {"",  "5", "3", "7", "", "4", " ",
                                            " ", " ", "5", "7", "", " "};
    // Cells 1 to 3 are the difference's ones, tens and hundreds, 4 to 6 the subtrahend's and 10 to
    // 12 the minuend's.
    for (int n = 1; n <= 13; ++n) EXPECT_EQ(t.gapCell(n).caption, shown[n - 1]) << "luecke" << n;
}

TEST(GapGenerator, CarryCellsOfTheExampleExpectOneInTheTensAndZeroInTheHundreds) {
    Trainer t;
    startExample(t);

    // A blank carry cell takes its digit from the carry string: 1 into the tens and 0 into the
    // hundreds.
    t.form.luecke_Click(7);
    EXPECT_EQ(t.form.tastenzahl, "1");
    EXPECT_EQ(t.form.tastenwert, Trainer::gapCode(7));
    t.form.luecke_Click(8);
    EXPECT_EQ(t.form.tastenzahl, "0");
    EXPECT_EQ(t.form.tastenwert, Trainer::gapCode(8));

    // Dropped straight on, the same digits are right and stay.
    t.form.ltasten_Click();
    t.drop(7, 1);
    t.drop(8, 0);
    EXPECT_TRUE(t.f.dialogs.boxes.empty());
    // Right carries score just like digits.
    EXPECT_EQ(t.points(), 2);
    EXPECT_EQ(t.gapCell(7).caption, "1");
    EXPECT_EQ(t.gapCell(8).caption, "0");
}

TEST(GapGenerator, DrawWithMinuendAbove999IsDrawnAgainWithoutNewSeed) {
    struct Case {
        int difference, subtrahend;
        bool accepted;
        std::vector<std::string> lines;
    };
    // 900 + 100 and 500 + 500 give 1000 and are refused, so the next queued draw, 358 + 417, takes
    // their place. 195 + 105 carries twice, since 5 + 5 = 10 and 9 + 0 + 1 = 10, which gives 011.
    const Case cases[] = {
        {900, 100, false, {" 358", " 417", "001 ", " 775"}},
        {500, 500, false, {" 358", " 417", "001 ", " 775"}},
        {899, 100, true, {" 899", " 100", "000 ", " 999"}},
        {455, 544, true, {" 455", " 544", "000 ", " 999"}},
        {195, 105, true, {" 195", " 105", "011 ", " 300"}},
        {100, 100, true, {" 100", " 100", "000 ", " 200"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.difference) + " + " + std::to_string(c.subtrahend));
        Trainer t;
        // The count restarts from zero after start(), so only this exercise's seeds are seen.
        t.f.random.reseeds = 0;
        queueGapDraw(t.f.random, c.difference, c.subtrahend);
        // Only a refused draw takes a second pair of numbers.
        if (!c.accepted)
            queueGapDraw(t.f.random, 358, 417);
        queueGapPattern(t.f.random, 10);  // gaps in luecke3, luecke4, luecke5
        t.form.Befehl13_Click();

        EXPECT_EQ(t.form.Liste2, c.lines);
        // One seed before the digits, one before the gap pattern, none for a redraw;
        // the pattern is drawn right after the accepted digits.
        EXPECT_EQ(t.f.random.reseeds, 2);
        // Every queued value was used: nothing was left over by a refused draw, and nothing meant
        // as digits was read as the pattern.
        EXPECT_TRUE(t.f.random.values.empty());
        EXPECT_EQ(blankDigitCells(t.form), (std::set<int>{3, 4, 5}));
        // The shown digits are those of the accepted draw.
        EXPECT_EQ(t.gapCell(1).caption, c.lines[0].substr(3, 1));
        EXPECT_EQ(t.gapCell(6).caption, c.lines[1].substr(1, 1));
        EXPECT_EQ(t.gapCell(12).caption, c.lines[3].substr(1, 1));
    }
}

// The place is reached by integer division. For 567, place 1 gives 56 % 10 = 6.
int digitAt(int number, int place) {  // place 0 ones, 1 tens, 2 hundreds
    for (int i = 0; i < place; ++i) number /= 10;
    return number % 10;
}

TEST(GapGenerator, EveryExerciseIsACompleteSubtractionWithThreeGapsFromTheTable) {
    // Rows of the gap table as sets; rows 5 and 9 blank the same three cells.
    const std::set<std::set<int>> table = {{1, 5, 12}, {4, 2, 6}, {3, 1, 11}, {6, 4, 11},
                                           {1, 2, 6},  {1, 5, 3}, {2, 3, 4},  {1, 5, 6},
                                           {6, 2, 1},  {3, 4, 5}};
    // A fixed seed and a fake clock that moves by fixed steps keep the 3000 exercises the same
    // from run to run.
    trainer_test::TrainerOnHost t(20240611);
    t.start();
    fakes::Fakes& f = t.f;
    trainer::Form2& form = t.form;

    std::set<std::set<int>> seen;
    for (int i = 0; i < 3000; ++i) {
        f.clock.seconds += 0.37;
        // Both ways to a new gap exercise: the button, and activation while it is up.
        if (i % 2 == 0) {
            form.Befehl13_Click();
        } else {
            f.returnTo(form);
        }
        ASSERT_EQ(form.Bild6.top, trainer::kGapPanelShown) << "exercise " << i;
        ASSERT_TRUE(form.Liste1.empty()) << "exercise " << i;
        ASSERT_EQ(form.Liste2.size(), 4u) << "exercise " << i;

        const int d = std::stoi(form.Liste2[0]);
        const int s = std::stoi(form.Liste2[1]);
        const int m = std::stoi(form.Liste2[3]);
        // The stored lines form a complete addition d + s = m. Since d and s are both at least
        // 100, m is at least 200.
        ASSERT_EQ(d + s, m) << "exercise " << i;
        ASSERT_GE(m, 200) << "exercise " << i;
        ASSERT_LE(m, 999) << "exercise " << i;
        ASSERT_GE(d, 100) << "exercise " << i;
        ASSERT_GE(s, 100) << "exercise " << i;
        // Each number is stored with exactly one leading space and no other padding.
        ASSERT_EQ(form.Liste2[0], " " + std::to_string(d)) << "exercise " << i;
        ASSERT_EQ(form.Liste2[1], " " + std::to_string(s)) << "exercise " << i;
        ASSERT_EQ(form.Liste2[3], " " + std::to_string(m)) << "exercise " << i;

        // The carries are worked out here on their own. For 218 + 349, 8 + 9 = 17 carries 1 and 1
        // + 4 + 1 = 6 carries nothing, which gives 001.
        const bool tensCarry = d % 10 + s % 10 >= 10;
        const bool hundredsCarry = digitAt(d, 1) + digitAt(s, 1) + (tensCarry ? 1 : 0) >= 10;
        ASSERT_EQ(form.Liste2[2],
                  std::string("0") + (hundredsCarry ? "1" : "0") + (tensCarry ? "1" : "0") + " ")
            << "exercise " << i << ": " << d << " + " << s;

        const std::set<int> blank = blankDigitCells(form);
        // The blank set must equal one row of the table exactly.
        ASSERT_EQ(table.count(blank), 1u) << "exercise " << i;
        seen.insert(blank);

        // Every digit that is not a gap shows the stored number's digit.
        const struct {
            int cell, number, place;
        } places[] = {{1, d, 0}, {2, d, 1},  {3, d, 2},  {4, s, 0}, {5, s, 1},
                      {6, s, 2}, {10, m, 0}, {11, m, 1}, {12, m, 2}};
        // Gaps are skipped; every other digit cell must show its stored digit.
        for (const auto& p : places) {
            if (blank.count(p.cell))
                continue;
            ASSERT_EQ(form.luecken()[static_cast<std::size_t>(p.cell - 1)]->caption,
                      std::to_string(digitAt(p.number, p.place)))
                << "exercise " << i << ", luecke" << p.cell;
        }
        // The carries and the thousands place start as a single space and are never gaps.
        ASSERT_EQ(form.luecke7.caption, " ") << "exercise " << i;
        ASSERT_EQ(form.luecke8.caption, " ") << "exercise " << i;
        ASSERT_EQ(form.luecke9.caption, " ") << "exercise " << i;
        ASSERT_EQ(form.luecke13.caption, " ") << "exercise " << i;
        // luecke9 and luecke13 stay hidden in every exercise.
        ASSERT_FALSE(form.luecke9.visible);
        ASSERT_FALSE(form.luecke13.visible);
    }
    // Across all draws every row turns up. The table holds only nine distinct sets, since two of
    // its rows are equal.
    EXPECT_EQ(seen, table);
}

TEST(GapGenerator, ComingBackToTheWindowWhileThePanelIsUpGivesANewGapExercise) {
    Trainer t;
    std::vector<std::string> board;
    // The board captions are recorded before the panel comes up.
    for (const rt::Label* c : {&t.form.Bezeichnung1, &t.form.Bezeichnung4, &t.form.Bezeichnung19})
        board.push_back(c->caption);
    startExample(t);
    t.drop(1, 8);  // one point
    t.drop(2, 9);  // one error

    // Seeds are counted from here on. A new gap exercise takes exactly two.
    t.f.random.reseeds = 0;
    queueGapDraw(t.f.random, 218, 349);
    queueGapPattern(t.f.random, 2);
    // The boxes are cleared so that only what the activation raises is checked.
    t.f.dialogs.boxes.clear();
    // Activating the form again while the panel is up draws a gap exercise, not a subtraction.
    t.f.returnTo(t.form);

    EXPECT_EQ(t.form.Bild6.top, trainer::kGapPanelShown);
    EXPECT_EQ(t.form.Liste2, (std::vector<std::string>{" 218", " 349", "001 ", " 567"}));
    EXPECT_TRUE(t.form.Liste1.empty());
    // Pattern 2 blanks cells 4, 2 and 6.
    EXPECT_EQ(blankDigitCells(t.form), (std::set<int>{2, 4, 6}));
    EXPECT_TRUE(t.f.dialogs.boxes.empty());
    EXPECT_EQ(t.f.random.reseeds, 2);
    // Points and errors carry over; the half-solved exercise is dropped without any message.
    EXPECT_EQ(t.points(), 1);
    EXPECT_EQ(t.errors(), 1);
    // No subtraction was drawn under the panel.
    EXPECT_EQ(board,
              (std::vector<std::string>{t.form.Bezeichnung1.caption, t.form.Bezeichnung4.caption,
                                        t.form.Bezeichnung19.caption}));
}

TEST(GapGenerator, NewGapExerciseEndsAnySelectionOnEitherBoard) {
    struct Case {
        const char* what;
        std::function<void(Trainer&)> select;
        std::function<void(Trainer&)> renew;
    };
    // The Lücke button, used as the renewing action in two of the cases.
    const auto lucke = [](Trainer& t) { t.form.Befehl13_Click(); };
    const Case cases[] = {
        {"board cell, then Lücke",
         [](Trainer& t) {
             t.form.Bezeichnung13_Click();
             // 4800 is the column of the ones cell, which shows the board selection took hold.
             ASSERT_EQ(t.form.tasten.left, 4800);
         },
         lucke},
        {"gap cell, then Lücke",
         [](Trainer& t) {
             startExample(t);
             t.form.luecke_Click(5);
         },
         lucke},
        {"gap cell, then activation",
         [](Trainer& t) {
             startExample(t);
             t.form.luecke_Click(5);
         },
         [](Trainer& t) { t.f.returnTo(t.form); }},
        {"carry cell, then the gaps solved by drops",
         [](Trainer& t) {
             startExample(t);
             t.form.luecke_Click(7);
         },
         [](Trainer& t) {
             t.drop(1, 8);
             t.drop(5, 1);
             t.drop(12, 7);
             // The solved message is followed by the next gap exercise, drawn from the values
             // queued before renew.
             ASSERT_EQ(t.f.dialogs.count("Lückenaufgabe"), 1);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Trainer t;
        c.select(t);
        // Each case must leave a selection behind; otherwise ending it would prove nothing.
        ASSERT_NE(t.form.tastenzahl, "");
        // These are queued before renew, so whichever action draws next takes 218 + 349.
        queueGapDraw(t.f.random, 218, 349);
        queueGapPattern(t.f.random, 2);
        c.renew(t);

        EXPECT_EQ(t.form.Liste2[0], " 218");
        EXPECT_EQ(t.form.Bild6.top, trainer::kGapPanelShown);
        expectNothingSelected(t);
        // A key now does nothing: there is nothing to judge it against.
        const auto boxes = t.f.dialogs.boxes.size();
        t.press('1');
        EXPECT_EQ(t.f.dialogs.boxes.size(), boxes);
    }
}

TEST(GapGenerator, LueckeWhileHalfSolvedDiscardsSilently) {
    Trainer t;
    startExample(t);
    // One right gap is filled, then luecke5 is selected.
    t.drop(1, 8);
    t.form.luecke_Click(5);
    queueGapDraw(t.f.random, 218, 349);
    queueGapPattern(t.f.random, 2);
    t.form.Befehl13_Click();

    // There is no message and no rocket step, because only a complete solution counts.
    EXPECT_TRUE(t.f.dialogs.boxes.empty());
    EXPECT_EQ(t.form.Liste2[0], " 218");
    EXPECT_EQ(blankDigitCells(t.form), (std::set<int>{2, 4, 6}));
    EXPECT_EQ(t.form.Bild1.top, trainer::kRocketStart);
    // The point already earned stays.
    EXPECT_EQ(t.points(), 1);
    expectNothingSelected(t);
}

TEST(GapGenerator, DashButtonsParkThePanelAndGoBackToSubtractions) {
    for (const bool two : {false, true}) {
        SCOPED_TRACE(two ? "- -" : "-");
        Trainer t;
        startExample(t);
        t.form.luecke_Click(1);
        // A subtraction 900 - 500 - 100: zeros draw the smallest digits.
        t.f.random.values = {0, 0, 0, 0, 0, 0, FakeRandom::pick(9, 5, 5), 0, 0};
        // Befehl20 is the two-dash button and Befehl21 the one-dash button. Both end the selection
        // on luecke1.
        two ? t.form.Befehl20_Click() : t.form.Befehl21_Click();

        // The panel goes back to its parked place.
        EXPECT_EQ(t.form.Bild6.top, trainer::kGapPanelParked);
        EXPECT_EQ(t.form.Bezeichnung20.left,
                  two ? trainer::kHeaderTwoSubtrahends : trainer::kHeaderOneSubtrahend);
        // Liste1 again holds three lines, for the new subtraction.
        EXPECT_EQ(t.form.Liste1.size(), 3u);
        expectNothingSelected(t);
    }
}

// ----------------------------------------------------------------- checking ---

TEST(GapChecking, ClickSelectsABlankCellWithItsStoredDigit) {
    // 218 + 349 = 567: nine different digits, so a cell reading the wrong line or
    // the wrong place expects another digit.
    struct Case {
        int pattern, cell;
        const char* expected;
        int left, top;
    };
    // Cells sit in columns at left 3840 (ones), 3240 (tens) and 2640 (hundreds). Their rows are at
    // top 2640 (difference), 2040 (carries), 1320 (subtrahend) and 600 (minuend). Each case pairs
    // a pattern with one of its gaps, or with a carry, and gives the digit that 218 + 349 = 567
    // puts there.
    const Case cases[] = {
        {1, 1, "8", 3840, 2640}, {1, 5, "4", 3240, 1320}, {1, 12, "5", 2640, 600},
        {2, 4, "9", 3840, 1320}, {2, 2, "1", 3240, 2640}, {2, 6, "3", 2640, 1320},
        {3, 3, "2", 2640, 2640}, {3, 11, "6", 3240, 600}, {3, 7, "1", 3240, 2040},
        {3, 8, "0", 2640, 2040},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("luecke" + std::to_string(c.cell));
        Trainer t;
        t.startGap(218, 349, c.pattern);
        // The panel marker ltasten moves onto the clicked cell.
        t.form.luecke_Click(c.cell);
        EXPECT_EQ(t.form.ltasten.left, c.left);
        EXPECT_EQ(t.form.ltasten.top, c.top);
        EXPECT_EQ(t.form.tastenzahl, c.expected);
        EXPECT_EQ(t.form.tastenwert, Trainer::gapCode(c.cell));

        // The right key writes that digit into that cell.
        t.press('0' + std::stoi(c.expected));
        EXPECT_EQ(t.gapCell(c.cell).caption, c.expected);
        EXPECT_EQ(t.points(), 1);
        EXPECT_TRUE(t.f.dialogs.boxes.empty());
    }
}

TEST(GapChecking, ClickOnAShownDigitOrFilledCarryDoesNothing) {
    Trainer t;
    startExample(t);
    t.drop(7, 1);  // the right carry; the cell is no longer blank
    t.form.luecke_Click(1);
    // The shown digits and the filled carry are all refused, so the selection stays on luecke1,
    // marker included.
    for (int n : {2, 3, 4, 6, 7, 10, 11}) {
        t.form.luecke_Click(n);
        EXPECT_EQ(t.form.ltasten.left, 3840) << "luecke" << n;
        EXPECT_EQ(t.form.ltasten.top, 2640) << "luecke" << n;
        EXPECT_EQ(t.form.tastenzahl, "8") << "luecke" << n;
        EXPECT_EQ(t.form.tastenwert, Trainer::gapCode(1)) << "luecke" << n;
    }
}

TEST(GapChecking, WrongDropStandsInTheCellWhileTheErrorBoxIsOpenThenTheCellIsBlank) {
    struct Case {
        const char* what;
        int cell, dropped;
        const char* blank;
    };
    // A gap goes back to "" and a carry back to " ". The shown 5 in luecke2 is overwritten and
    // lost. The tens carry expects 1 and the hundreds carry 0, so dropping 0 and 1 there is wrong.
    const Case cases[] = {
        {"gap", 1, 3, ""},
        {"shown digit", 2, 9, ""},
        {"tens carry", 7, 0, " "},
        {"hundreds carry", 8, 1, " "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Trainer t;
        startExample(t);
        // A selection is set elsewhere to show that a direct drop does not disturb it.
        t.form.luecke_Click(12);
        std::vector<std::string> whileOpen;
        t.f.dialogs.whileOpen = [&](const rt::MessageBox&) {
            whileOpen.push_back(t.gapCell(c.cell).caption);
            whileOpen.push_back(t.form.Bezeichnung15);
        };
        t.drop(c.cell, c.dropped);

        EXPECT_EQ(t.f.dialogs.boxes, std::vector{fakes::okBox(kWrong, "Fehler")});
        // While the box is open, the wrong digit stands and Bezeichnung15 is still empty.
        EXPECT_EQ(whileOpen, (std::vector<std::string>{std::to_string(c.dropped), ""}));
        EXPECT_EQ(t.gapCell(c.cell).caption, c.blank);
        EXPECT_EQ(t.errors(), 1);
        // Bezeichnung23 then shows the single error.
        EXPECT_EQ(t.form.Bezeichnung23.caption, "1");
        EXPECT_EQ(t.points(), 0);
        // A direct drop leaves the selection alone.
        EXPECT_EQ(t.form.tastenwert, Trainer::gapCode(12));

        // The emptied cell can now be selected.
        t.form.luecke_Click(c.cell);
        EXPECT_EQ(t.form.tastenwert, Trainer::gapCode(c.cell));
        EXPECT_EQ(t.form.ltasten.left, t.gapCell(c.cell).left);
        EXPECT_EQ(t.form.ltasten.top, t.gapCell(c.cell).top);
    }
}

TEST(GapChecking, ShownDigitEmptiedByAWrongDropIsThenNeeded) {
    Trainer t;
    startExample(t);
    t.drop(2, 9);  // luecke2 showed the 5
    ASSERT_EQ(t.gapCell(2).caption, "");
    t.drop(1, 8);
    t.drop(5, 1);
    t.drop(12, 7);
    // Without luecke2 the exercise is not complete, so filling the three gaps brings no message
    // and 358 stays.
    EXPECT_EQ(t.f.dialogs.count("Lückenaufgabe"), 0);
    EXPECT_EQ(t.form.Liste2[0], " 358");

    t.drop(2, 5);
    // The four points are the three gaps plus the restored 5.
    EXPECT_EQ(t.f.dialogs.count("Lückenaufgabe"), 1);
    EXPECT_EQ(t.points(), 4);
}

TEST(GapChecking, SameRightDigitDroppedTwiceEarnsTwoPoints) {
    Trainer t;
    startExample(t);
    t.drop(1, 8);
    t.drop(1, 8);
    t.drop(3, 3);  // a shown digit, dropped on again
    EXPECT_EQ(t.points(), 3);
    // Bezeichnung22 shows the point total.
    EXPECT_EQ(t.form.Bezeichnung22.caption, "3");
    EXPECT_EQ(t.gapCell(1).caption, "8");
    EXPECT_TRUE(t.f.dialogs.boxes.empty());
}

TEST(GapChecking, DigitOnTheMarkerIsJudgedAgainstTheSelectedCell) {
    Trainer t;
    startExample(t);
    t.form.luecke_Click(5);  // expects the 1

    // The digit is judged against tastenzahl, the digit of luecke5. The wrong 7 leaves both marker
    // and selection in place for another try.
    t.form.ltasten_DragDrop(t.digit(7));
    EXPECT_EQ(t.f.dialogs.count("Fehler"), 1);
    EXPECT_EQ(t.errors(), 1);
    EXPECT_EQ(t.gapCell(5).caption, "");
    EXPECT_EQ(t.form.ltasten.left, 3240);
    EXPECT_EQ(t.form.ltasten.top, 1320);
    EXPECT_EQ(t.form.tastenzahl, "1");

    t.form.ltasten_DragDrop(t.digit(1));
    EXPECT_EQ(t.gapCell(5).caption, "1");
    EXPECT_EQ(t.points(), 1);
    // Only the earlier Fehler box is there; a right answer raises none.
    EXPECT_EQ(t.f.dialogs.boxes.size(), 1u);
    expectNothingSelected(t);
}

TEST(GapChecking, KeysFillTheSelectedGapOnlyWithTheMainKeyboardDigit) {
    struct Case {
        const char* what;
        int code;
        bool right;
    };
    // Only code 56, the main-row 8, is right. Keypad 8 is refused even though it is the same
    // digit.
    const Case cases[] = {
        {"digit 8", 56, true},  {"keypad 8", 104, false}, {"keypad 0", 96, false},
        {"digit 9", 57, false}, {"space", 32, false},     {"letter H", 72, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Trainer t;
        startExample(t);
        t.press(56);  // nothing selected yet: no effect
        ASSERT_TRUE(t.f.dialogs.boxes.empty());
        ASSERT_EQ(t.gapCell(1).caption, "");

        t.form.luecke_Click(1);  // expects the 8
        // A wrong key keeps the selection, just as a wrong drop on the marker does.
        t.press(c.code);
        if (c.right) {
            EXPECT_EQ(t.gapCell(1).caption, "8");
            EXPECT_EQ(t.points(), 1);
            EXPECT_TRUE(t.f.dialogs.boxes.empty());
            expectNothingSelected(t);
        } else {
            EXPECT_EQ(t.gapCell(1).caption, "");
            EXPECT_EQ(t.points(), 0);
            EXPECT_EQ(t.errors(), 1);
            EXPECT_EQ(t.f.dialogs.count("Fehler"), 1);
            EXPECT_EQ(t.form.ltasten.left, 3840);
            EXPECT_EQ(t.form.ltasten.top, 2640);
            EXPECT_EQ(t.form.tastenzahl, "8");
            EXPECT_EQ(t.form.tastenwert, Trainer::gapCode(1));
        }
        // The board under the panel is never written.
        EXPECT_EQ(t.form.Bezeichnung11.caption, "");
        EXPECT_EQ(t.form.Bezeichnung8.caption, "");
    }
}

TEST(GapChecking, SolvedExerciseBringsOneMessageThenOneRocketStepThenThreeNewGaps) {
    Trainer t;
    startExample(t);
    struct Seen {
        int rocket;
        std::string difference, lastGap, points, marker;
    };
    std::vector<Seen> seen;
    // The state is recorded when each box opens.
    t.f.dialogs.whileOpen = [&](const rt::MessageBox&) {
        seen.push_back({t.form.Bild1.top, t.form.Liste2[0], t.gapCell(12).caption,
                        t.form.Bezeichnung16, std::to_string(t.form.ltasten.left)});
    };

    // Three ways in: a drop on the gap, a drop on the marker, a key. The carries
    // stay blank; they do not decide.
    t.drop(1, 8);
    t.form.luecke_Click(5);
    t.form.ltasten_DragDrop(t.digit(1));
    // luecke12 stays selected so the key can fill it.
    t.form.luecke_Click(12);
    ASSERT_TRUE(t.f.dialogs.boxes.empty());
    // The seed count is reset so only the next exercise's draws are counted.
    t.f.random.reseeds = 0;
    queueGapDraw(t.f.random, 218, 349);
    queueGapPattern(t.f.random, 2);
    // The key '7' fills luecke12 and completes the exercise. The queued draw then becomes the next
    // one.
    t.press('7');

    EXPECT_EQ(t.f.dialogs.boxes, std::vector{fakes::okBox(kSolved, "Lückenaufgabe")});
    // While the message is open the solved exercise stands, the rocket has not moved.
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].rocket, trainer::kRocketStart);
    EXPECT_EQ(seen[0].difference, " 358");
    EXPECT_EQ(seen[0].lastGap, "7");
    EXPECT_EQ(seen[0].points, "3");
    // The marker is already parked when the box opens.
    EXPECT_EQ(seen[0].marker, std::to_string(trainer::kPanelMarkerParkedLeft));

    // After the box closes, the rocket has climbed one step to 4680.
    EXPECT_EQ(t.form.Bild1.top, 4680);
    EXPECT_EQ(t.f.random.reseeds, 2);
    EXPECT_EQ(t.form.Liste2, (std::vector<std::string>{" 218", " 349", "001 ", " 567"}));
    EXPECT_EQ(blankDigitCells(t.form), (std::set<int>{2, 4, 6}));
    // The carries of the new exercise start blank.
    EXPECT_EQ(t.gapCell(7).caption, " ");
    EXPECT_EQ(t.form.Bild6.top, trainer::kGapPanelShown);
    EXPECT_EQ(t.points(), 3);
    // Errors stay at 0: the carries were never needed.
    EXPECT_EQ(t.errors(), 0);
}

}  // namespace
