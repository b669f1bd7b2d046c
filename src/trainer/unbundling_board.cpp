// The trainer when the class learns Abziehen mit Entbündeln: the board and the
// gap panel laid out as the workbooks write it, and the cells above and in front
// of the minuend judged step by step (trainer/unbundling.h works out the steps).
#include <array>
#include <utility>

#include "runtime/conversions.h"
#include "trainer/trainer_window.h"

namespace trainer {

namespace {

// Columns wide enough for a small 1 in front of a digit; the hundreds stay where
// the header begins.
constexpr int kColumnPitch = 900;
constexpr int kBoardHundreds = 3600;
constexpr int kPanelHundreds = 2640;
// The small 1 stands this far left of the digit it is written in front of.
constexpr int kMarkBefore = 360;
constexpr int kMarkWidth = 315;
constexpr int kDigitWidth = 495;

// Rows: the digits kept, small, above the minuend.
constexpr int kBoardKeptTop = 1560;
constexpr int kBoardMinuendTop = 2040;
constexpr int kBoardSubtrahendTop = 2760;
constexpr int kPanelKeptTop = 120;
constexpr int kPanelMinuendTop = 600;

// A character no key and no digit button ever gives: the cell takes nothing now.
const std::string kKeineZiffer = "keine";

// The first code of the four cells of Entbündeln, in the order of Cell.
constexpr int kFirstBoardCode = 6 - static_cast<int>(Cell::UnbundledTens);
constexpr int kFirstPanelCode = kGapCodeOffset + 14 - static_cast<int>(Cell::UnbundledTens);

int columnLeft(int firstColumn, Place place) {
    return firstColumn + kColumnPitch * (2 - static_cast<int>(place));
}

void placeAt(rt::Control& c, int left, int top) {
    c.left = left;
    c.top = top;
}

}  // namespace

void Form2::entbuendelnEinrichten() {
    // One subtrahend only, and no carries. The buttons right of "- -" close up,
    // so that the row shows no hole where a button is missing.
    Befehl20.visible = false;
    const int closeUp = Befehl13.left - Befehl20.left;
    for (rt::CommandButton* button : {&Befehl13, &Befehl14, &Befehl12}) button->left -= closeUp;
    for (rt::Label* carry : {&Bezeichnung8, &Bezeichnung9, &luecke7, &luecke8})
        carry->visible = false;

    // The board: the header's box over the three wider columns, each with its
    // letter.
    const auto boardLeft = [](Place place) { return columnLeft(kBoardHundreds, place); };
    Bezeichnung20.caption.clear();
    Bezeichnung20.width = boardLeft(Place::Ones) + kDigitWidth - kBoardHundreds;
    for (auto [head, place] :
         {std::pair{&kopfHunderter, Place::Hundreds}, std::pair{&kopfZehner, Place::Tens},
          std::pair{&kopfEiner, Place::Ones}}) {
        head->left = boardLeft(place) + 15;
        head->visible = true;
    }
    const std::array<std::array<rt::Label*, 3>, 3> boardRows = {{
        {&Bezeichnung1, &Bezeichnung2, &Bezeichnung3},
        {&Bezeichnung4, &Bezeichnung5, &Bezeichnung6},
        {&Bezeichnung11, &Bezeichnung12, &Bezeichnung13},
    }};
    const std::array<int, 3> boardTops = {kBoardMinuendTop, kBoardSubtrahendTop, Bezeichnung11.top};
    for (std::size_t row = 0; row < boardRows.size(); ++row) {
        for (int place = 0; place < 3; ++place)
            placeAt(*boardRows[row][static_cast<std::size_t>(2 - place)],
                    boardLeft(static_cast<Place>(place)), boardTops[row]);
    }
    Bezeichnung14.top = kBoardSubtrahendTop - 120;
    Linie1.x2 = boardLeft(Place::Ones) + 480;

    // The panel, the same way.
    const auto panelLeft = [](Place place) { return columnLeft(kPanelHundreds, place); };
    const std::array<std::array<rt::Label*, 3>, 3> panelRows = {{
        {&luecke12, &luecke11, &luecke10},
        {&luecke6, &luecke5, &luecke4},
        {&luecke3, &luecke2, &luecke1},
    }};
    for (const auto& row : panelRows) {
        for (int place = 0; place < 3; ++place)
            row[static_cast<std::size_t>(2 - place)]->left = panelLeft(static_cast<Place>(place));
    }
    Linie5.x1 = panelLeft(Place::Ones) + 480;

    for (bool panel : {false, true}) {
        const auto left = panel ? panelLeft : boardLeft;
        const int keptTop = panel ? kPanelKeptTop : kBoardKeptTop;
        const int minuendTop = panel ? kPanelMinuendTop : kBoardMinuendTop;
        for (Cell cell : kUnbundlingCells) {
            rt::Label& l = entbuendelnFeld(cell, panel);
            const Place place = placeOf(cell);
            const bool mark = cell == Cell::ReceivedOnes || cell == Cell::ReceivedTens;
            l.left = mark ? left(place) - kMarkBefore : left(place);
            l.top = mark ? minuendTop : keptTop;
            l.width = mark ? kMarkWidth : kDigitWidth;
            l.visible = true;
        }
    }
}

rt::Label& Form2::entbuendelnFeld(Cell cell, bool aufPanel) {
    switch (cell) {
        case Cell::UnbundledHundreds:
            return aufPanel ? lueckeEntbuendeltHunderter : entbuendeltHunderter;
        case Cell::UnbundledTens:
            return aufPanel ? lueckeEntbuendeltZehner : entbuendeltZehner;
        case Cell::ReceivedTens:
            return aufPanel ? lueckeErhaltenZehner : erhaltenZehner;
        default:
            return aufPanel ? lueckeErhaltenEiner : erhaltenEiner;
    }
}

int Form2::codeOf(Cell cell, bool aufPanel) {
    return (aufPanel ? kFirstPanelCode : kFirstBoardCode) + static_cast<int>(cell);
}

std::optional<Cell> Form2::entbuendelnZelleMit(int code) {
    for (Cell cell : kUnbundlingCells) {
        if (code == codeOf(cell, false) || code == codeOf(cell, true))
            return cell;
    }
    return std::nullopt;
}

// For each column from the ones, first the cells that bring it its ten, then its
// digits: on the board the difference's, on the panel the minuend's, the
// subtrahend's and the difference's, as in the other way's order.
std::vector<int> Form2::tastenfolgeEntbuendeln(bool aufPanel) {
    std::vector<int> order;
    for (Cell cell : kUnbundlingTabOrder) {
        if (!isDifferenceDigit(cell)) {
            order.push_back(codeOf(cell, aufPanel));
            continue;
        }
        const int place = static_cast<int>(placeOf(cell));
        if (aufPanel) {
            // Gap cells 10 to 12, 4 to 6 and 1 to 3 from the ones.
            for (int first : {10, 4, 1}) order.push_back(kGapCodeOffset + first + place);
        } else {
            // The difference's cells: 1 the hundreds to 3 the ones.
            order.push_back(3 - place);
        }
    }
    return order;
}

void Form2::entbuendelnNeu(bool aufPanel, int minuend, int subtrahend) {
    antwortAuf(aufPanel).emplace(planUnbundling(minuend, subtrahend));
    for (Cell cell : kUnbundlingCells) entbuendelnFeld(cell, aufPanel).caption.clear();
    entbuendelnZeigen();
}

void Form2::entbuendelnZeigen() {
    for (bool panel : {false, true}) {
        const std::optional<UnbundlingAnswer>& answer = antwortAuf(panel);
        rt::Label& hundreds = panel ? luecke12 : Bezeichnung1;
        rt::Label& tens = panel ? luecke11 : Bezeichnung2;
        rt::Label& tensMark = entbuendelnFeld(Cell::ReceivedTens, panel);
        const bool hundredsGave = answer && answer->standing(Cell::UnbundledHundreds);
        const bool tensGave = answer && answer->standing(Cell::UnbundledTens);
        const bool markBeforeKept =
            answer && answer->markPlace(Place::Tens) == MarkPlace::BeforeUnbundledDigit;
        // A digit with another written above it is given up; so is a 10 that
        // gave again: its 0 and the 1 in front of it.
        hundreds.font.strikeOut = hundredsGave;
        tens.font.strikeOut = tensGave;
        tensMark.font.strikeOut =
            tensGave && !markBeforeKept && answer->standing(Cell::ReceivedTens).has_value();
        tensMark.top = markBeforeKept ? (panel ? kPanelKeptTop : kBoardKeptTop)
                                      : (panel ? kPanelMinuendTop : kBoardMinuendTop);
    }
    // What the selected cell takes may have changed with the step just written.
    const int selected = static_cast<int>(rt::val(tastenwert));
    if (entbuendelnZelleMit(selected))
        tastenzahl = erwartetEntbuendeln(selected);
}

std::string Form2::erwartetEntbuendeln(int code) const {
    const std::optional<Cell> cell = entbuendelnZelleMit(code);
    const std::optional<UnbundlingAnswer>& answer = aufPanel(code) ? lueckeAntwort_ : tafelAntwort_;
    if (!cell || !answer)
        return kKeineZiffer;
    const std::optional<int> digit = answer->rightDigitNow(*cell);
    return digit ? std::to_string(*digit) : kKeineZiffer;
}

bool Form2::entbuendelnEintragen(int code, int digit) {
    const std::optional<Cell> cell = entbuendelnZelleMit(code);
    std::optional<UnbundlingAnswer>& answer = antwortAuf(aufPanel(code));
    if (!cell || !answer || answer->enter(*cell, digit) != Verdict::Right)
        return false;
    entbuendelnFeld(*cell, aufPanel(code)).caption = std::to_string(digit);
    entbuendelnZeigen();
    return true;
}

void Form2::markierungUeber(rt::PictureBox& marker, const rt::Label& cell) {
    marker.left = cell.left;
    marker.top = cell.top;
    // The small 1 is narrower than a digit: the marker covers just its cell, so
    // that it never hides the digit beside it.
    if (entbuendeln()) {
        marker.width = cell.width;
        marker.height = cell.height;
    }
}

void Form2::entbuendeln_Click(Cell cell, bool aufPanel) {
    const rt::Label& l = entbuendelnFeld(cell, aufPanel);
    if (!l.caption.empty())
        return;
    const int code = codeOf(cell, aufPanel);
    tastenstelle = code;
    markierungUeber(aufPanel ? ltasten : tasten, l);
    tastenwert = std::to_string(code);
    tastenzahl = erwartetEntbuendeln(code);
}

void Form2::entbuendeln_DragDrop(Cell cell, bool aufPanel, const rt::Control& source) {
    const auto* button = rt::as<rt::CommandButton>(source);
    if (!button)
        return;
    rt::Label& l = entbuendelnFeld(cell, aufPanel);
    const std::string before = l.caption;
    // The digit stays in view while a message about it is open; a wrong one then
    // gives way to what stood before, which a wrong entry never takes away.
    l.caption = button->caption;
    if (entbuendelnEintragen(codeOf(cell, aufPanel), static_cast<int>(rt::val(button->caption)))) {
        punkt();
    } else {
        fehler();
        l.caption = before;
    }
    if (aufPanel) {
        lueckepruefen();
    } else {
        minuspruefen();
    }
}

}  // namespace trainer
