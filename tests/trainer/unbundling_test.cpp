// "Abziehen mit Entbündeln": what each column goes through, and how the child's
// entries are judged in the orders children write them.
//
// Entries are written as on a workbook page, one token each:
//   =E3   the digit 3 in the ones of the difference ("Ergebnis")
//   ^Z6   the digit 6 written above the crossed-out tens ("Entbündelt")
//   +E1   the small 1 in front of the ones ("Erhalten")
// H, Z and E are the hundreds, tens and ones; a trailing ! means the entry is
// wrong there and then.
#include "trainer/unbundling.h"

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace {

using trainer::Cell;
using trainer::MarkPlace;
using trainer::Place;
using trainer::UnbundlingAnswer;
using trainer::Verdict;

constexpr std::array<Cell, 7> kEveryCell = {
    Cell::ResultOnes,        Cell::ResultTens,   Cell::ResultHundreds, Cell::UnbundledTens,
    Cell::UnbundledHundreds, Cell::ReceivedOnes, Cell::ReceivedTens,
};

struct Entry {
    Cell cell;
    int digit;
    bool right;
};

std::optional<Cell> cellNamed(char kind, char column) {
    const std::string key{kind, column};
    const struct {
        const char* key;
        Cell cell;
    } cells[] = {
        {"=E", Cell::ResultOnes},    {"=Z", Cell::ResultTens},        {"=H", Cell::ResultHundreds},
        {"^Z", Cell::UnbundledTens}, {"^H", Cell::UnbundledHundreds}, {"+E", Cell::ReceivedOnes},
        {"+Z", Cell::ReceivedTens},
    };
    for (const auto& c : cells) {
        if (key == c.key)
            return c.cell;
    }
    return std::nullopt;
}

std::vector<Entry> entries(const std::string& text) {
    std::vector<Entry> parsed;
    std::istringstream in(text);
    for (std::string token; in >> token;) {
        const bool withDigit = token.size() >= 3 && token[2] >= '0' && token[2] <= '9';
        const std::optional<Cell> cell = withDigit ? cellNamed(token[0], token[1]) : std::nullopt;
        if (!cell) {
            ADD_FAILURE() << "no such entry: " << token;
            continue;
        }
        parsed.push_back({*cell, token[2] - '0', token.back() != '!'});
    }
    return parsed;
}

using Standing = std::map<Cell, std::optional<int>>;

Standing everyStanding(const UnbundlingAnswer& answer) {
    Standing standing;
    for (Cell cell : kEveryCell) standing[cell] = answer.standing(cell);
    return standing;
}

// Enters each token, checking its verdict, that a wrong one leaves every cell as
// it was and a right one writes its own cell alone, and that the exercise is
// not solved before the last entry.
void play(UnbundlingAnswer& answer, const std::string& moves) {
    const std::vector<Entry> list = entries(moves);
    for (std::size_t i = 0; i < list.size(); ++i) {
        const Entry& entry = list[i];
        SCOPED_TRACE("entry " + std::to_string(i + 1) + " of " + moves);
        Standing expected = everyStanding(answer);
        const Verdict verdict = answer.enter(entry.cell, entry.digit);
        EXPECT_EQ(verdict, entry.right ? Verdict::Right : Verdict::Wrong);
        if (entry.right)
            expected[entry.cell] = entry.digit;
        EXPECT_EQ(everyStanding(answer), expected);
        if (i + 1 < list.size()) {
            EXPECT_FALSE(answer.solved());
        }
    }
}

// A column as the values it reads, one after the other, hundreds first, then the
// difference with _ for a place left empty: 503 - 278 is "5>4 | 0>10>9 | 3>13 = 225".
std::string workbookPage(const trainer::UnbundlingPlan& plan) {
    std::string page;
    std::string difference;
    for (Place place : {Place::Hundreds, Place::Tens, Place::Ones}) {
        const trainer::ColumnPlan& column = plan.column(place);
        page += (page.empty() ? "" : " | ") + std::to_string(column.minuendDigit);
        for (const trainer::UnbundlingStep& step : column.steps)
            page += ">" + std::to_string(step.reads);
        difference += column.differenceDigit ? std::to_string(*column.differenceDigit) : "_";
    }
    return page + " = " + difference;
}

TEST(UnbundlingPlan, EachColumnGoesThroughTheValuesTheWorkbookShows) {
    const struct {
        int minuend, subtrahend;
        const char* page;
    } cases[] = {
        {987, 123, "9 | 8 | 7 = 864"},
        {572, 149, "5 | 7>6 | 2>12 = 423"},
        // The tens receive without giving.
        {528, 174, "5>4 | 2>12 | 8 = 354"},
        // The tens give first and then need a ten themselves.
        {523, 187, "5>4 | 2>1>11 | 3>13 = 336"},
        {512, 489, "5>4 | 1>0>10 | 2>12 = _23"},
        {510, 499, "5>4 | 1>0>10 | 0>10 = _11"},
        // Chains across a zero: the tens first become ten, then give one.
        {503, 278, "5>4 | 0>10>9 | 3>13 = 225"},
        {600, 123, "6>5 | 0>10>9 | 0>10 = 477"},
        {905, 406, "9>8 | 0>10>9 | 5>15 = 499"},
        // The edges of the drawn exercises, zeros in every place.
        {500, 100, "5 | 0 | 0 = 400"},
        {500, 490, "5>4 | 0>10 | 0 = _10"},
        {500, 481, "5>4 | 0>10>9 | 0>10 = _19"},
        {570, 149, "5 | 7>6 | 0>10 = 421"},
        {999, 100, "9 | 9 | 9 = 899"},
        {999, 499, "9 | 9 | 9 = 500"},
        {200, 100, "2 | 0 | 0 = 100"},
        // Small numbers: leading zeros stay empty, the last digit is always written.
        {15, 9, "0 | 1>0 | 5>15 = __6"},
        {0, 0, "0 | 0 | 0 = __0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.minuend) + " - " + std::to_string(c.subtrahend));
        EXPECT_EQ(workbookPage(trainer::planUnbundling(c.minuend, c.subtrahend)), c.page);
    }
}

TEST(UnbundlingPlan, RefusesWhatCannotBeWorkedOut) {
    for (const auto& [minuend, subtrahend] :
         std::vector<std::pair<int, int>>{{100, 101}, {1000, 1}, {5, -1}}) {
        SCOPED_TRACE(std::to_string(minuend) + " - " + std::to_string(subtrahend));
        EXPECT_THROW(trainer::planUnbundling(minuend, subtrahend), std::invalid_argument);
    }
}

TEST(UnbundlingJudging, RightAndWrongEntriesInTheOrdersChildrenUse) {
    const struct {
        int minuend, subtrahend;
        const char* moves;
        bool solved;
    } cases[] = {
        // No unbundling: any unbundling is wrong, the difference alone solves.
        {987, 123, "=E4 =Z6 =H8", true},
        {987, 123, "^Z7! +E1! +E0! =H8 ^H8! +Z1! =Z7! =Z6 =E4", true},

        // One unbundling: difference first, unbundling first, interleaved.
        {572, 149, "=E3 =Z2 =H4 ^Z6 +E1", true},
        {572, 149, "^Z6 +E1 =E3 =Z2 =H4", true},
        {572, 149, "+E1 =E7! =E3 ^Z7! ^Z6 ^H4! +Z1! =Z3! =Z2 =Z2 =H4", true},
        // The difference alone is not enough.
        {572, 149, "=E3 =Z2 =H4", false},
        {572, 149, "=E3 =Z2 =H4 ^Z6", false},

        // Two unbundlings; the tens give before they receive, so their mark is
        // right only once the 1 above them stands (12 is never what they read).
        {523, 187, "=E6 =Z3 =H3 ^Z1 +E1 ^H4 +Z1", true},
        {523, 187, "^Z1 +E1 =E6 ^H4 +Z1 =Z3 =H3", true},
        {523, 187, "+Z1! ^H4 ^Z2! =Z4! ^Z1 +Z1 +E1 =E4! =H4! =H3 =Z3 =E6", true},
        {523, 187, "=E6 =Z3 =H3 ^Z1 +E1 ^H4", false},
        {512, 489, "^Z0 +E1 =E3 +Z1 ^H4 =H0! =Z2", true},

        // A chain across a zero: the 0 becomes 10 before it gives one, so the 9
        // above it is wrong until the mark stands; 10 itself is never written above.
        {503, 278, "^H4 +Z1 ^Z9 +E1 =E5 =Z2 =H2", true},
        {503, 278, "^Z9! +E1 =E5 ^H4 ^Z1! ^Z0! ^Z9! +Z1 ^Z9 =Z3! =Z2 =H3! =H2", true},
        {503, 278, "=H2 =Z2 =E5 +E1 +Z1 ^H4 ^Z9", true},
        {503, 278, "=H2 =Z2 =E5 +E1 +Z1 ^H4", false},
        {600, 123, "=E7 =Z7 =H4 +E1 ^H5 +Z1 ^Z9", true},
        {600, 123, "=E3! ^H5 ^Z9! +Z1 ^Z9 +E1 =E7 =Z7 =H5! =H4", true},

        // The smallest and largest minuends drawn, zeros in every place.
        {500, 490, "=H0! =Z1 =E0 +E1! ^Z9! ^H4 +Z1", true},
        {500, 490, "=Z1 =E0 ^H4", false},
        {500, 481, "^H4 =H0! +Z1 ^Z9 +E1 =E9 =Z1", true},
        {500, 481, "^H4 ^Z9! +E1 =E9 =Z1", false},
        {500, 100, "^H4! =H5! =E0 =Z0 =H4", true},
        {905, 406, "^Z9! +E1 ^H8 +Z1 ^Z9 =E9 =Z9 =H4", true},
        {510, 499, "+Z1! ^Z0 +E1 =E1 ^H4 +Z1 =Z1", true},
        {999, 100, "^H8! ^Z8! +E1! +Z1! =E9 =Z9 =H8", true},
        {999, 499, "=H5 =Z0 =E0", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.minuend) + " - " + std::to_string(c.subtrahend));
        UnbundlingAnswer answer(trainer::planUnbundling(c.minuend, c.subtrahend));
        play(answer, c.moves);
        EXPECT_EQ(answer.solved(), c.solved);
    }
}

TEST(UnbundlingJudging, TheTensMarkStandsBeforeWhatTheTensReadWhenItIsWritten) {
    const struct {
        int minuend, subtrahend;
        const char* moves;
        MarkPlace place;
    } cases[] = {
        {523, 187, "", MarkPlace::BeforeMinuendDigit},
        {523, 187, "^Z1", MarkPlace::BeforeUnbundledDigit},
        {523, 187, "^Z1 +Z1", MarkPlace::BeforeUnbundledDigit},
        // In a chain the mark comes first and stays before the crossed-out 0.
        {503, 278, "+Z1", MarkPlace::BeforeMinuendDigit},
        {503, 278, "+Z1 ^Z9", MarkPlace::BeforeMinuendDigit},
        // An empty mark follows what stands, whatever the exercise needs.
        {572, 149, "^Z6", MarkPlace::BeforeUnbundledDigit},
        {528, 174, "+Z1", MarkPlace::BeforeMinuendDigit},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.minuend) + " - " + std::to_string(c.subtrahend) + ": " +
                     c.moves);
        UnbundlingAnswer answer(trainer::planUnbundling(c.minuend, c.subtrahend));
        play(answer, c.moves);
        EXPECT_EQ(answer.markPlace(Place::Tens), c.place);
        EXPECT_EQ(answer.markPlace(Place::Ones), MarkPlace::BeforeMinuendDigit);
    }
}

// The rules every exercise keeps; "" when it keeps them all.
std::string brokenRule(int minuend, int subtrahend) {
    const trainer::UnbundlingPlan plan = trainer::planUnbundling(minuend, subtrahend);
    int kept = 0;
    int difference = 0;
    int unit = 1;
    for (Place place : {Place::Ones, Place::Tens, Place::Hundreds}) {
        const trainer::ColumnPlan& column = plan.column(place);
        // A column gives exactly where the part of the minuend up to its right
        // neighbour is smaller than that of the subtrahend.
        const bool mustGive = place != Place::Ones && minuend % unit < subtrahend % unit;
        if (column.gives() != mustGive)
            return "gives where it need not, or not where it must";
        const bool leftGives =
            place != Place::Hundreds && minuend % (10 * unit) < subtrahend % (10 * unit);
        if (column.receives() != leftGives)
            return "receives without its left neighbour giving, or the other way";
        int reads = column.minuendDigit;
        for (const trainer::UnbundlingStep& step : column.steps) {
            if (trainer::placeOf(step.cell) != place)
                return "a step in another column's cell";
            const bool giving =
                step.cell == Cell::UnbundledTens || step.cell == Cell::UnbundledHundreds;
            const int next = giving ? reads - 1 : reads + 10;
            if ((giving && reads == 0) || step.reads != next || step.digit != (giving ? next : 1))
                return "a step the workbook cannot write";
            reads = next;
        }
        if (reads != column.reads || reads - column.subtrahendDigit < 0 ||
            reads - column.subtrahendDigit > 9)
            return "a column that cannot be taken away";
        const bool written = place == Place::Ones || minuend - subtrahend >= unit;
        if (column.differenceDigit.has_value() != written ||
            column.differenceDigit.value_or(reads - column.subtrahendDigit) !=
                reads - column.subtrahendDigit)
            return "a wrong difference digit";
        kept += reads * unit;
        difference += (reads - column.subtrahendDigit) * unit;
        unit *= 10;
    }
    if (kept != minuend || difference != minuend - subtrahend)
        return "unbundling changed the numbers";

    // Every planned step and digit, column by column, is right and solves only at the end.
    UnbundlingAnswer answer(plan);
    for (Place place : {Place::Ones, Place::Tens, Place::Hundreds}) {
        const trainer::ColumnPlan& column = plan.column(place);
        for (const trainer::UnbundlingStep& step : column.steps) {
            if (answer.solved() || answer.enter(step.cell, step.digit) != Verdict::Right)
                return "a planned step judged wrong";
        }
        const Cell result = place == Place::Ones   ? Cell::ResultOnes
                            : place == Place::Tens ? Cell::ResultTens
                                                   : Cell::ResultHundreds;
        if (column.differenceDigit &&
            answer.enter(result, *column.differenceDigit) != Verdict::Right)
            return "a difference digit judged wrong";
    }
    return answer.solved() ? "" : "not solved when everything stands";
}

TEST(UnbundlingPlan, EveryExerciseUpTo999KeepsTheRulesOfTheWorkbook) {
    int broken = 0;
    for (int minuend = 0; minuend <= 999; ++minuend) {
        for (int subtrahend = 0; subtrahend <= minuend; ++subtrahend) {
            const std::string rule = brokenRule(minuend, subtrahend);
            if (rule.empty())
                continue;
            if (++broken <= 5)
                ADD_FAILURE() << minuend << " - " << subtrahend << ": " << rule;
        }
    }
    EXPECT_EQ(broken, 0);
}

TEST(UnbundlingCells, EachColumnBringsItsTenBeforeItsDigitFromTheOnesLeftwards) {
    // The column a cell works for: an unbundled cell gives to its right neighbour.
    const auto servedColumn = [](Cell cell) {
        const int place = static_cast<int>(trainer::placeOf(cell));
        return cell == Cell::UnbundledTens || cell == Cell::UnbundledHundreds ? place - 1 : place;
    };
    const auto rank = [](Cell cell) {
        if (cell == Cell::UnbundledTens || cell == Cell::UnbundledHundreds)
            return 0;
        return cell == Cell::ReceivedOnes || cell == Cell::ReceivedTens ? 1 : 2;
    };
    const auto& order = trainer::kUnbundlingTabOrder;
    EXPECT_EQ(std::set<Cell>(order.begin(), order.end()).size(), kEveryCell.size());
    for (std::size_t i = 1; i < order.size(); ++i) {
        SCOPED_TRACE(trainer::spokenName(order[i]));
        const int before = servedColumn(order[i - 1]);
        const int now = servedColumn(order[i]);
        EXPECT_TRUE(before < now || (before == now && rank(order[i - 1]) < rank(order[i])));
    }
}

TEST(UnbundlingCells, SpokenNamesSayWhatAndWhichColumn) {
    const struct {
        Cell cell;
        const char* name;
    } cases[] = {
        {Cell::ResultOnes, "Ergebnis, Einer"},
        {Cell::ResultTens, "Ergebnis, Zehner"},
        {Cell::ResultHundreds, "Ergebnis, Hunderter"},
        {Cell::UnbundledTens, "Entbündelt, Zehner"},
        {Cell::UnbundledHundreds, "Entbündelt, Hunderter"},
        {Cell::ReceivedOnes, "Erhalten, Einer"},
        {Cell::ReceivedTens, "Erhalten, Zehner"},
    };
    for (const auto& c : cases) EXPECT_EQ(trainer::spokenName(c.cell), c.name);
}

}  // namespace
