/*
 * Works out, for one subtraction with numbers up to 999, which cells of the workbook page get
 * which digit, and judges a child's entries against that plan. planUnbundling splits both numbers
 * into column digits and lets a Planner walk the columns from the ones, borrowing leftwards where
 * a column reads too little. Each give or receive is appended to its column's steps in the order
 * it happens. UnbundlingAnswer holds the plan and one slot per Cell, and it accepts a step only
 * after the earlier steps of that column stand.
 */
#include "trainer/unbundling.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace trainer {

namespace {

constexpr int kPlaces = 3;
constexpr int kLargestNumber = 999;
constexpr int kTen = 10;
constexpr int kMark = 1;

std::size_t indexOf(Place place) {
    return static_cast<std::size_t>(place);
}

std::size_t indexOf(Cell cell) {
    return static_cast<std::size_t>(cell);
}

// Strips `place` digits from the right, then takes the last one: place 1 of 523 gives 52, then 2.
int digitAt(int number, int place) {
    for (int i = 0; i < place; ++i) number /= kTen;
    return number % kTen;
}

int powerOfTen(int place) {
    int power = 1;
    for (int i = 0; i < place; ++i) power *= kTen;
    return power;
}

// Called only with place 1 or 2, since the ones never give.
Cell unbundledCellOf(int place) {
    return place == 2 ? Cell::UnbundledHundreds : Cell::UnbundledTens;
}

// Called only with place 0 or 1; a hundreds column needing ten throws in giveOne first.
Cell receivedCellOf(int place) {
    return place == 0 ? Cell::ReceivedOnes : Cell::ReceivedTens;
}

// Works the columns from the ones leftwards, as the child does: a column whose
// value is too small takes a ten from its left neighbour, which, reading 0,
// first takes one from its own left neighbour.
class Planner {
  public:
    explicit Planner(UnbundlingPlan& plan) : plan_(plan) {}

    void work() {
        for (int place = 0; place < kPlaces; ++place) {
            ColumnPlan& column = at(place);
            if (column.reads < column.subtrahendDigit)
                receiveTen(place);
            const int difference = column.reads - column.subtrahendDigit;
            // A column left of the difference's first digit stays empty: for 120 - 115 = 5, the
            // tens see 5 < 10 and get no difference digit.
            const bool leadingZero =
                place > 0 && plan_.minuend - plan_.subtrahend < powerOfTen(place);
            if (!leadingZero)
                column.differenceDigit = difference;
        }
    }

  private:
    ColumnPlan& at(int place) { return plan_.columns[static_cast<std::size_t>(place)]; }

    void receiveTen(int place) {
        // The left neighbour gives before this column's mark is recorded. For 503 - 278 the tens
        // record their mark (reads 10) before giving 9, which is the order 0, 10, 9 that judging
        // follows.
        giveOne(place + 1);
        ColumnPlan& column = at(place);
        column.reads += kTen;
        column.steps.push_back({receivedCellOf(place), kMark, column.reads});
    }

    // A minuend not below the subtrahend always has a column on the left that
    // holds something to give.
    void giveOne(int place) {
        if (place >= kPlaces)
            throw std::logic_error("a column wants a ten that no column can give");
        ColumnPlan& column = at(place);
        if (column.reads == 0)
            receiveTen(place);
        column.reads -= 1;
        // A giving column reads 1 to 10 before this step, so the kept digit is always 0 to 9.
        column.steps.push_back({unbundledCellOf(place), column.reads, column.reads});
    }

    UnbundlingPlan& plan_;
};

}  // namespace

Place placeOf(Cell cell) {
    switch (cell) {
        case Cell::ResultOnes:
        case Cell::ReceivedOnes:
            return Place::Ones;
        case Cell::ResultTens:
        case Cell::UnbundledTens:
        case Cell::ReceivedTens:
            return Place::Tens;
        case Cell::ResultHundreds:
        case Cell::UnbundledHundreds:
            break;
    }
    // The hundreds cells land here, and so does any value outside the switch.
    return Place::Hundreds;
}

std::string spokenName(Cell cell) {
    const Place place = placeOf(cell);
    const std::string column = place == Place::Ones   ? "Einer"
                               : place == Place::Tens ? "Zehner"
                                                      : "Hunderter";
    switch (cell) {
        case Cell::UnbundledTens:
        case Cell::UnbundledHundreds:
            return "Entbündelt, " + column;
        case Cell::ReceivedOnes:
        case Cell::ReceivedTens:
            return "Erhalten, " + column;
        default:
            return "Ergebnis, " + column;
    }
}

bool ColumnPlan::gives() const {
    return std::any_of(steps.begin(), steps.end(), [](const UnbundlingStep& step) {
        return step.cell == Cell::UnbundledTens || step.cell == Cell::UnbundledHundreds;
    });
}

bool ColumnPlan::receives() const {
    return std::any_of(steps.begin(), steps.end(), [](const UnbundlingStep& step) {
        return step.cell == Cell::ReceivedOnes || step.cell == Cell::ReceivedTens;
    });
}

const ColumnPlan& UnbundlingPlan::column(Place place) const {
    return columns[indexOf(place)];
}

UnbundlingPlan planUnbundling(int minuend, int subtrahend) {
    // Also rejects a negative minuend, because the minuend may not be below the subtrahend.
    if (subtrahend < 0 || minuend < subtrahend || minuend > kLargestNumber)
        throw std::invalid_argument("planUnbundling needs 0 <= subtrahend <= minuend <= 999");
    UnbundlingPlan plan;
    plan.minuend = minuend;
    plan.subtrahend = subtrahend;
    for (int place = 0; place < kPlaces; ++place) {
        ColumnPlan& column = plan.columns[static_cast<std::size_t>(place)];
        column.minuendDigit = digitAt(minuend, place);
        column.subtrahendDigit = digitAt(subtrahend, place);
        // Every column starts out reading its own minuend digit. Planner then changes only
        // `reads`, `steps` and `differenceDigit`.
        column.reads = column.minuendDigit;
    }
    Planner(plan).work();
    return plan;
}

UnbundlingAnswer::UnbundlingAnswer(UnbundlingPlan plan) : plan_(std::move(plan)) {}

std::optional<int> UnbundlingAnswer::rightDigitNow(Cell cell) const {
    const ColumnPlan& column = plan_.column(placeOf(cell));
    switch (cell) {
        case Cell::ResultOnes:
        case Cell::ResultTens:
        case Cell::ResultHundreds:
            // Difference digits never wait for steps; a leading zero gives nullopt, so nothing is
            // right there.
            return column.differenceDigit;
        default:
            break;
    }
    // A step is right only once the steps before it in its column stand.
    for (const UnbundlingStep& step : column.steps) {
        if (step.cell == cell)
            return step.digit;
        // An earlier step of the same column that is still empty blocks every later one.
        if (!standing(step.cell))
            return std::nullopt;
    }
    // The cell is not among this column's steps, so the exercise does not need that unbundling.
    return std::nullopt;
}

Verdict UnbundlingAnswer::enter(Cell cell, int digit) {
    // Comparing nullopt with an int is never equal, so a cell with no right digit always judges
    // Wrong. Re-entering a right digit stays Right.
    if (rightDigitNow(cell) != digit)
        return Verdict::Wrong;
    standing_[indexOf(cell)] = digit;
    return Verdict::Right;
}

std::optional<int> UnbundlingAnswer::standing(Cell cell) const {
    return standing_[indexOf(cell)];
}

MarkPlace UnbundlingAnswer::markPlace(Place place) const {
    if (place != Place::Tens)
        return MarkPlace::BeforeMinuendDigit;
    const std::vector<UnbundlingStep>& steps = plan_.column(place).steps;
    // For 523 - 187 the tens give first (2 keeps 1) and only then receive, reading 11, so their
    // mark belongs before the kept 1.
    const bool gaveFirst = !steps.empty() && steps.front().cell == Cell::UnbundledTens;
    const bool marked = standing(Cell::ReceivedTens).has_value();
    const bool unbundled = standing(Cell::UnbundledTens).has_value();
    // A mark only stands where it was right, and it was right after the digit
    // above only when the column gave first.
    const bool afterUnbundled = marked ? gaveFirst : unbundled;
    return afterUnbundled ? MarkPlace::BeforeUnbundledDigit : MarkPlace::BeforeMinuendDigit;
}

bool UnbundlingAnswer::unbundlingsStand() const {
    // Columns without steps pass at once; for 999 - 111 this returns true on an empty answer.
    for (const ColumnPlan& column : plan_.columns) {
        for (const UnbundlingStep& step : column.steps) {
            if (!standing(step.cell))
                return false;
        }
    }
    return true;
}

bool UnbundlingAnswer::solved() const {
    if (!unbundlingsStand())
        return false;
    for (Cell result : {Cell::ResultOnes, Cell::ResultTens, Cell::ResultHundreds}) {
        const std::optional<int> digit = plan_.column(placeOf(result)).differenceDigit;
        // A leading-zero column has no digit to check and is skipped, so its result cell may stay
        // empty.
        if (digit && standing(result) != digit)
            return false;
    }
    return true;
}

}  // namespace trainer
