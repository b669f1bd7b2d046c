#pragma once
// "Abziehen mit Entbündeln": the second way of written subtraction, beside
// "Ergänzen mit Erweitern". The child takes away column by column from the ones;
// where the top digit is too small, the column to its left gives one of its units
// away as ten of this column. This file works out what a workbook page shows for
// one exercise and judges the child's entries against it; it knows no window.
//
// The notation, as the workbooks that teach Entbündeln write it; a digit with
// another written above it is crossed out:
//
//           6              4  9
//        5  7 ¹2           5 ¹0 ¹3
//     -  1  4  9        -  2  7  8
//   ------------      ------------
//        4  2  3           2  2  5
//
// - A column that gives is crossed out and the digit it keeps is written small
//   above it: the "unbundled" cell. It always holds one digit, 0 to 9.
// - A column that receives ten gets a small "1" in front of the value it reads
//   at that moment: the "received" mark. The mark, not a rewritten 12 above the
//   2, because the child sees the ten arrive beside the digit it is added to, the
//   same sign serves every column and every step, and so every cell takes
//   exactly one digit, as the digit buttons give one digit per drop.
//
// Chains. A 0 cannot give: in 503 - 278 the ones need a ten, so first a hundred
// is unbundled (5 -> 4 above, the tens' 0 gets its 1 and reads 10), then one of
// those ten tens goes to the ones (the 10 is crossed out, 9 written above it;
// the 3 gets its 1 and reads 13). The 10 is never written as a number of its own:
// it is the 0 with its mark, and the cell above takes the 9 straight away.
// A column that first gives and then needs a ten itself, as the tens of
// 523 - 187 (2 gives -> 1, then 1 - 8 does not go -> 11), gets its mark in front
// of the 1 written above, which is then what it reads.
//
// Judging. Each column goes through its values in the order the workbook works
// them out, from the ones leftwards (the tens of 503 - 278: 0, 10, 9; of
// 523 - 187: 2, 1, 11). An entry in an unbundled or received cell is right when
// it is the column's next value; so the 9 above the 0 is wrong until the 0 has
// become 10, and the 1 before the tens of 523 - 187 is wrong until the 1 above
// stands (it would read 12, which the tens never are). Apart from that anything
// goes in any order: the giving and the receiving half of one unbundling, the
// difference digits before or after the unbundlings that lead to them. An
// unbundling the exercise does not need is wrong. A wrong entry changes
// nothing and never takes away what stands, so a later step never loses the one
// it was written on. A right entry again in its filled cell is right once more.
// The exercise is solved when every digit of the difference and every planned
// step stand. A difference below 100 leaves the hundreds empty, as on paper: no
// digit is right there.
//
// Cells, the same for every exercise, so that none tells the child which
// columns need unbundling:
// - the hundreds: result and unbundled (it can give to the tens, but nothing
//   stands to its left to give it ten, so it has no received mark);
// - the tens: result, unbundled and received;
// - the ones: result and received (nothing stands to its right to take a unit,
//   so it has no unbundled cell).
// Tab goes from the ones leftwards, and for each column first the cells that
// bring it its ten (the unbundling beside it, then its own mark), then its digit.
//
// Gap exercises keep the gap table of Ergänzen: gaps fall on the minuend,
// subtrahend and difference digits only. The unbundled and received cells stand
// empty for the child to fill if they like, judged by this judge and, like the
// carries of the other way, never needed to solve the gap exercise. Written out
// they would give a gap away (a 6 above a missing minuend digit says 7), and as
// gaps of their own they could only be worked out from the whole finished
// subtraction.
//
// "- -" is not offered with this way: the curricula that teach Entbündeln take
// away one number at a time, and a second subtrahend would need either the sum
// of the two or a second written subtraction under the first, both strange on
// this board. A button that did the same as "-" would only puzzle the child.

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace trainer {

enum class Place { Ones = 0, Tens = 1, Hundreds = 2 };

enum class Cell {
    ResultOnes,
    ResultTens,
    ResultHundreds,
    UnbundledTens,
    UnbundledHundreds,
    ReceivedOnes,
    ReceivedTens,
};

// The cells of the unbundlings, beside the difference's digits.
inline constexpr std::array<Cell, 4> kUnbundlingCells = {
    Cell::UnbundledTens, Cell::UnbundledHundreds, Cell::ReceivedOnes, Cell::ReceivedTens};

inline constexpr bool isDifferenceDigit(Cell cell) {
    return cell == Cell::ResultOnes || cell == Cell::ResultTens || cell == Cell::ResultHundreds;
}

// Ones first; in each column the unbundling that brings the ten, then the mark,
// then the digit.
inline constexpr std::array<Cell, 7> kUnbundlingTabOrder = {
    Cell::UnbundledTens, Cell::ReceivedOnes, Cell::ResultOnes,     Cell::UnbundledHundreds,
    Cell::ReceivedTens,  Cell::ResultTens,   Cell::ResultHundreds,
};

Place placeOf(Cell cell);

// What a screen reader says for the cell: "Entbündelt, Zehner".
std::string spokenName(Cell cell);

// One change of a column's value, in the order the workbook writes them.
struct UnbundlingStep {
    Cell cell;  // the column's unbundled cell (it gives) or its received mark
    int digit;  // what is written: the digit kept, or the mark's 1
    int reads;  // what the column reads afterwards: 6, 12, 10, 9
};

struct ColumnPlan {
    int minuendDigit = 0;
    int subtrahendDigit = 0;
    std::vector<UnbundlingStep> steps;   // none, one, or a give and a receive
    int reads = 0;                       // what the subtrahend digit is taken from
    std::optional<int> differenceDigit;  // none for a leading zero

    bool gives() const;
    bool receives() const;
};

struct UnbundlingPlan {
    int minuend = 0;
    int subtrahend = 0;
    std::array<ColumnPlan, 3> columns;  // by Place

    const ColumnPlan& column(Place place) const;
};

// For 0 <= subtrahend <= minuend <= 999; anything else throws
// std::invalid_argument, since no column could then be worked out.
UnbundlingPlan planUnbundling(int minuend, int subtrahend);

enum class Verdict { Right, Wrong };

// Where a column's received mark is drawn: in front of the minuend digit, or in
// front of the digit written above it when the column gave first.
enum class MarkPlace { BeforeMinuendDigit, BeforeUnbundledDigit };

// The child's work on one exercise: what stands in each cell.
class UnbundlingAnswer {
  public:
    explicit UnbundlingAnswer(UnbundlingPlan plan);

    const UnbundlingPlan& plan() const { return plan_; }

    // Right entries are written; wrong ones change nothing.
    Verdict enter(Cell cell, int digit);

    // The digit that would be right in the cell now, if any.
    std::optional<int> rightDigitNow(Cell cell) const;

    std::optional<int> standing(Cell cell) const;

    // An empty mark waits in front of what the column reads now; a written one
    // stays where it was written.
    MarkPlace markPlace(Place place) const;

    // Every step the exercise needs is written.
    bool unbundlingsStand() const;

    bool solved() const;

  private:
    UnbundlingPlan plan_;
    std::array<std::optional<int>, 7> standing_{};
};

}  // namespace trainer
