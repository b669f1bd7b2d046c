// The trainer when the class learns Abziehen mit Entbündeln: exercises solved on
// the board in the orders children use, by drop, by click and key and by a drop
// on the marker; wrong and needless unbundlings; the crossed-out digits; the
// keys; the gap panel; and the board of the other way left as it was.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "runtime/keyboard.h"
#include "trainer/stored_lines.h"
#include "trainer_fixture.h"

namespace {

using trainer::Verfahren;
using trainer_test::TrainerOnHost;

struct Entry {
    std::string role;  // the cell, by what a screen reader says for it
    int digit;
};

struct Exercise {
    int minuend, subtrahend;
    // What the workbook writes, from the ones leftwards.
    std::vector<Entry> entries;
    // Entries that are wrong on the fresh board.
    std::vector<Entry> wrong;
};

const std::vector<Exercise> kExercises = {
    // No unbundling.
    {587,
     123,
     {{"Ergebnis, Einer", 4}, {"Ergebnis, Zehner", 6}, {"Ergebnis, Hunderter", 4}},
     {{"Entbündelt, Zehner", 7}, {"Erhalten, Einer", 1}, {"Entbündelt, Hunderter", 4}}},
    // One: a ten into ones.
    {572,
     149,
     {{"Entbündelt, Zehner", 6},
      {"Erhalten, Einer", 1},
      {"Ergebnis, Einer", 3},
      {"Ergebnis, Zehner", 2},
      {"Ergebnis, Hunderter", 4}},
     {{"Entbündelt, Hunderter", 4}, {"Erhalten, Zehner", 1}, {"Entbündelt, Zehner", 7}}},
    // Two: the tens give to the ones, then take from the hundreds.
    {523,
     187,
     {{"Entbündelt, Zehner", 1},
      {"Erhalten, Einer", 1},
      {"Ergebnis, Einer", 6},
      {"Entbündelt, Hunderter", 4},
      {"Erhalten, Zehner", 1},
      {"Ergebnis, Zehner", 3},
      {"Ergebnis, Hunderter", 3}},
     {{"Erhalten, Zehner", 1}, {"Ergebnis, Einer", 4}}},
    // A chain across a zero: 0 becomes 10, then 9.
    {503,
     278,
     {{"Entbündelt, Hunderter", 4},
      {"Erhalten, Zehner", 1},
      {"Entbündelt, Zehner", 9},
      {"Erhalten, Einer", 1},
      {"Ergebnis, Einer", 5},
      {"Ergebnis, Zehner", 2},
      {"Ergebnis, Hunderter", 2}},
     {{"Entbündelt, Zehner", 9}, {"Entbündelt, Zehner", 0}, {"Entbündelt, Hunderter", 5}}},
    // Zeros in the tens and the ones, a difference below 100: its hundreds
    // stay empty, as on paper.
    {500,
     490,
     {{"Entbündelt, Hunderter", 4},
      {"Erhalten, Zehner", 1},
      {"Ergebnis, Zehner", 1},
      {"Ergebnis, Einer", 0}},
     {{"Erhalten, Einer", 1}, {"Entbündelt, Zehner", 9}, {"Ergebnis, Hunderter", 0}}},
    // The largest minuend the generator draws, and the largest chain.
    {999, 100, {{"Ergebnis, Einer", 9}, {"Ergebnis, Zehner", 9}, {"Ergebnis, Hunderter", 8}}, {}},
    {900,
     109,
     {{"Entbündelt, Hunderter", 8},
      {"Erhalten, Zehner", 1},
      {"Entbündelt, Zehner", 9},
      {"Erhalten, Einer", 1},
      {"Ergebnis, Einer", 1},
      {"Ergebnis, Zehner", 9},
      {"Ergebnis, Hunderter", 7}},
     {{"Erhalten, Einer", 0}}},
};

int columnOf(const Entry& entry) {
    const std::string& r = entry.role;
    return r.ends_with("Einer") ? 0 : r.ends_with("Zehner") ? 1 : 2;
}

// The orders children use: the workbook's; the difference first and the
// unbundlings after; each column whole from the hundreds.
std::vector<std::vector<Entry>> ordersOf(const std::vector<Entry>& entries) {
    std::vector<Entry> differenceFirst = entries;
    std::stable_partition(differenceFirst.begin(), differenceFirst.end(),
                          [](const Entry& e) { return e.role.starts_with("Ergebnis"); });
    std::vector<Entry> fromTheLeft = entries;
    std::stable_sort(fromTheLeft.begin(), fromTheLeft.end(),
                     [](const Entry& a, const Entry& b) { return columnOf(a) > columnOf(b); });
    return {entries, differenceFirst, fromTheLeft};
}

enum class Way { Drop, ClickAndType, ClickAndDropOnMarker };

class UnbundlingBoard : public ::testing::Test, protected TrainerOnHost {
  protected:
    UnbundlingBoard() : TrainerOnHost(std::nullopt, Verfahren::AbziehenMitEntbuendeln) { start(); }

    rt::Label& cellFor(const std::string& role) {
        for (rt::Control* c : form.controls()) {
            auto* label = dynamic_cast<rt::Label*>(c);
            if (label && label->description == role && label->visible &&
                (label->container == &form.Bild6) == form.lueckeOffen())
                return *label;
        }
        ADD_FAILURE() << "no cell " << role;
        return form.Bezeichnung7;
    }

    void enter(const Entry& entry, Way way) {
        rt::Label& cell = cellFor(entry.role);
        const rt::CommandButton& button = digit(entry.digit);
        switch (way) {
            case Way::Drop:
                cell.onDragDrop(button);
                break;
            case Way::ClickAndType:
                cell.onClick();
                press('0' + entry.digit);
                break;
            case Way::ClickAndDropOnMarker:
                cell.onClick();
                (form.lueckeOffen() ? form.ltasten : form.tasten).onDragDrop(button);
                break;
        }
    }

    int solvedExercises() const { return f.dialogs.count("Minusaufgabe"); }
};

TEST_F(UnbundlingBoard, EachExerciseIsSolvedInEveryOrderAndEveryWayAChildWorks) {
    for (const Exercise& exercise : kExercises) {
        for (const std::vector<Entry>& order : ordersOf(exercise.entries)) {
            for (Way way : {Way::Drop, Way::ClickAndType, Way::ClickAndDropOnMarker}) {
                SCOPED_TRACE(std::to_string(exercise.minuend) + " - " +
                             std::to_string(exercise.subtrahend) + ", way " +
                             std::to_string(static_cast<int>(way)));
                showSubtraction(exercise.minuend, exercise.subtrahend);
                const long long pointsBefore = points();
                const int solvedBefore = solvedExercises();
                queueSubtraction(587, 123);  // the next exercise
                for (std::size_t i = 0; i < order.size(); ++i) {
                    EXPECT_EQ(solvedExercises(), solvedBefore) << "solved before " << order[i].role;
                    enter(order[i], way);
                }
                EXPECT_EQ(errors(), 0);
                EXPECT_EQ(points() - pointsBefore, static_cast<long long>(order.size()));
                EXPECT_EQ(solvedExercises(), solvedBefore + 1);
                EXPECT_EQ(form.Bezeichnung1.caption + form.Bezeichnung2.caption +
                              form.Bezeichnung3.caption,
                          "587")
                    << "the next exercise";
            }
        }
    }
}

TEST_F(UnbundlingBoard, NeedlessAndWrongUnbundlingsAreErrorsThatChangeNothing) {
    for (const Exercise& exercise : kExercises) {
        for (const Entry& wrong : exercise.wrong) {
            for (Way way : {Way::Drop, Way::ClickAndType}) {
                SCOPED_TRACE(std::to_string(exercise.minuend) + " - " +
                             std::to_string(exercise.subtrahend) + ": " + wrong.role + " " +
                             std::to_string(wrong.digit));
                showSubtraction(exercise.minuend, exercise.subtrahend);
                const long long errorsBefore = errors();
                const int boxesBefore = errorBoxes();
                const long long pointsBefore = points();
                enter(wrong, way);
                EXPECT_EQ(errors(), errorsBefore + 1);
                EXPECT_EQ(errorBoxes(), boxesBefore + 1);
                EXPECT_EQ(points(), pointsBefore);
                EXPECT_EQ(cellFor(wrong.role).caption, "");
                form.tasten_Click();
            }
        }
    }
}

TEST_F(UnbundlingBoard, AWrongDigitNeverTakesAwayAStepThatStands) {
    showSubtraction(503, 278);
    enter({"Entbündelt, Hunderter", 4}, Way::Drop);
    enter({"Erhalten, Zehner", 1}, Way::Drop);
    enter({"Entbündelt, Hunderter", 3}, Way::Drop);
    enter({"Erhalten, Zehner", 7}, Way::Drop);
    EXPECT_EQ(form.entbuendeltHunderter.caption, "4");
    EXPECT_EQ(form.erhaltenZehner.caption, "1");
    EXPECT_EQ(errors(), 2);
    // The 9 above the 10 is right now, and the same digit again stays right.
    enter({"Entbündelt, Zehner", 9}, Way::Drop);
    enter({"Entbündelt, Zehner", 9}, Way::Drop);
    EXPECT_EQ(form.entbuendeltZehner.caption, "9");
    EXPECT_EQ(errors(), 2);
}

// What the child sees: digits given up are crossed out once the new one stands,
// the small 1 stands in front of what its column reads.
TEST_F(UnbundlingBoard, GivenUpDigitsAreCrossedOutAndEachMarkStandsBeforeWhatItsColumnReads) {
    showSubtraction(503, 278);
    const int minuendTop = form.Bezeichnung2.top;
    const int keptTop = form.entbuendeltZehner.top;
    EXPECT_FALSE(form.Bezeichnung1.font.strikeOut);
    enter({"Entbündelt, Hunderter", 4}, Way::ClickAndType);
    EXPECT_TRUE(form.Bezeichnung1.font.strikeOut) << "the 5 with the 4 above it";
    EXPECT_FALSE(form.Bezeichnung2.font.strikeOut);
    enter({"Erhalten, Zehner", 1}, Way::ClickAndType);
    EXPECT_EQ(form.erhaltenZehner.top, minuendTop) << "the 1 before the 0: 10";
    EXPECT_FALSE(form.erhaltenZehner.font.strikeOut);
    enter({"Entbündelt, Zehner", 9}, Way::ClickAndType);
    EXPECT_TRUE(form.Bezeichnung2.font.strikeOut) << "the 10 gave one: 9";
    EXPECT_TRUE(form.erhaltenZehner.font.strikeOut);

    showSubtraction(523, 187);
    EXPECT_FALSE(form.Bezeichnung1.font.strikeOut) << "a new exercise starts clean";
    EXPECT_FALSE(form.Bezeichnung2.font.strikeOut);
    EXPECT_EQ(form.erhaltenZehner.top, minuendTop);
    enter({"Entbündelt, Zehner", 1}, Way::Drop);
    EXPECT_TRUE(form.Bezeichnung2.font.strikeOut);
    EXPECT_EQ(form.erhaltenZehner.top, keptTop) << "waits before the 1 above the 2";
    enter({"Entbündelt, Hunderter", 4}, Way::Drop);
    enter({"Erhalten, Zehner", 1}, Way::Drop);
    EXPECT_EQ(form.erhaltenZehner.top, keptTop) << "11, written above";
    EXPECT_FALSE(form.erhaltenZehner.font.strikeOut);
    EXPECT_TRUE(form.Bezeichnung1.font.strikeOut);
}

// The selection takes what is right when the digit comes, not when the cell was
// chosen: a step written meanwhile makes the next one right.
TEST_F(UnbundlingBoard, ASelectedCellTakesWhatTheStepsBesideItMakeRight) {
    showSubtraction(503, 278);
    form.entbuendeltHunderter.onDragDrop(digit(4));
    form.entbuendeltZehner.onClick();
    form.erhaltenZehner.onDragDrop(digit(1));
    press('9');
    EXPECT_EQ(form.entbuendeltZehner.caption, "9");
    EXPECT_EQ(errors(), 0);
    // Nothing is right in a needless cell: every key is wrong there.
    form.erhaltenZehner.onClick();
    EXPECT_TRUE(form.tastenzahl.empty()) << "a filled cell is not chosen";
    showSubtraction(572, 149);
    form.entbuendeltHunderter.onClick();
    // 45 is the code of Insert, which reads as "-".
    for (int key : {int{'0'}, int{'4'}, int{'5'}, int{' '}, 45}) press(key);
    EXPECT_EQ(errors(), 5);
    EXPECT_EQ(form.entbuendeltHunderter.caption, "");
}

// The cell the marker stands over.
std::string markedCell(trainer::Form2& form) {
    for (rt::Control* c : form.controls()) {
        const auto* label = dynamic_cast<const rt::Label*>(c);
        if (label && label->visible && !label->container && !label->description.empty() &&
            label->left == form.tasten.left && label->top == form.tasten.top)
            return label->description;
    }
    return "";
}

TEST_F(UnbundlingBoard, TabTakesTheOnesFirstAndEachColumnsUnbundlingBeforeItsDigit) {
    showSubtraction(572, 149);
    std::vector<std::string> visited;
    for (int i = 0; i < 7; ++i) {
        press(rt::kKeyTab);
        visited.push_back(markedCell(form));
        // A click on the marker ends the selection; Tab goes on from its cell.
        form.tasten_Click();
    }
    EXPECT_EQ(visited,
              (std::vector<std::string>{"Entbündelt, Zehner", "Erhalten, Einer", "Ergebnis, Einer",
                                        "Entbündelt, Hunderter", "Erhalten, Zehner",
                                        "Ergebnis, Zehner", "Ergebnis, Hunderter"}));
}

TEST_F(UnbundlingBoard, OneSubtrahendOnlyAndNoCarries) {
    EXPECT_FALSE(form.Befehl20.visible) << "\"- -\" is not offered";
    press('2', rt::kAltMask);
    EXPECT_TRUE(form.einSubtrahend());
    for (const rt::Label* carry : {&form.Bezeichnung8, &form.Bezeichnung9, &form.luecke7})
        EXPECT_FALSE(carry->visible);
    for (const char* role :
         {"Entbündelt, Hunderter", "Entbündelt, Zehner", "Erhalten, Zehner", "Erhalten, Einer"})
        EXPECT_TRUE(cellFor(role).visible) << role;
    EXPECT_EQ(form.caption, "Minuskolonne – Abziehen mit Entbündeln");
}

TEST_F(UnbundlingBoard, GapExercisesNeedTheirDigitsOnlyAndJudgeUnbundlingsWrittenThere) {
    // 532 - 174 = 358, with gaps in the ones of the difference, the tens of the
    // subtrahend and the hundreds of the minuend.
    fakes::queueGapDraw(f.random, 358, 174);
    fakes::queueGapPattern(f.random, 1);
    form.Befehl13_Click();
    ASSERT_TRUE(form.lueckeOffen());
    for (const rt::Label* carry : {&form.luecke7, &form.luecke8})
        EXPECT_FALSE(carry->visible) << carry->description;
    for (const char* role :
         {"Entbündelt, Hunderter", "Entbündelt, Zehner", "Erhalten, Zehner", "Erhalten, Einer"})
        EXPECT_EQ(cellFor(role).caption, "") << "left for the child: " << role;

    // The ones take a ten from the 3, then the tens one from the 5: the tens'
    // mark is right only after the tens gave.
    enter({"Erhalten, Zehner", 1}, Way::Drop);
    EXPECT_EQ(errors(), 1);
    enter({"Entbündelt, Hunderter", 4}, Way::ClickAndType);
    EXPECT_EQ(cellFor("Entbündelt, Hunderter").caption, "4");
    EXPECT_TRUE(form.luecke12.font.strikeOut) << "the minuend's hundreds, a gap, given up";
    EXPECT_EQ(errors(), 1);

    // The three digits solve it; the other unbundlings are the child's to write.
    fakes::queueGapDraw(f.random, 111, 111);
    fakes::queueGapPattern(f.random, 1);
    form.luecke_DragDrop(1, digit(8));
    form.luecke_DragDrop(5, digit(7));
    form.luecke_DragDrop(12, digit(5));
    EXPECT_EQ(f.dialogs.count("Lückenaufgabe"), 1);
    EXPECT_EQ(form.Liste2[3], trainer::storedLine(222));
    EXPECT_FALSE(form.luecke12.font.strikeOut) << "the next exercise starts clean";
    EXPECT_EQ(cellFor("Entbündelt, Hunderter").caption, "");
}

TEST(UnbundlingDefault, TheBoardOfTheOtherWayHasNoCellsOfEntbuendeln) {
    TrainerOnHost t;
    t.start();
    for (const rt::Label* cell :
         {&t.form.entbuendeltHunderter, &t.form.entbuendeltZehner, &t.form.erhaltenZehner,
          &t.form.erhaltenEiner, &t.form.lueckeErhaltenEiner, &t.form.kopfEiner})
        EXPECT_FALSE(cell->visible) << cell->name;
    EXPECT_TRUE(t.form.Befehl20.visible);
    EXPECT_EQ(t.form.caption, "Minuskolonne");
}

}  // namespace
