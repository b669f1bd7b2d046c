// Keys while no cell is selected: Tab and the arrow keys choose a cell as a click
// would, Enter takes the reward notice in view, Alt with a letter clicks a button.
// While a cell is selected none of this happens: every key is then an answer.
#include <algorithm>
#include <vector>

#include "runtime/reach.h"
#include "trainer/trainer_window.h"

namespace trainer {

namespace {
// The order in which the column method fills the cells: a column's digits from
// the top, then the carry into the next column, from the ones to the hundreds.
const std::vector<int> kBoardOrder = {3, 5, 2, 4, 1};
const std::vector<int> kPanelOrder = {20, 14, 11, 17, 21, 15, 12, 18, 22, 16, 13};

bool withAltOrCtrl(int shift) {
    return (shift & (rt::kAltMask | rt::kCtrlMask)) != 0;
}
}  // namespace

void Form2::ohneAuswahlTaste(int keyCode, int shift) {
    if (rt::CommandButton* button = rt::accessKeyButton(*this, keyCode, shift)) {
        if (button->onClick)
            button->onClick();
        return;
    }
    if (withAltOrCtrl(shift))
        return;
    if (keyCode == rt::kKeyTab) {
        zelleWeiter((shift & rt::kShiftMask) == 0);
    } else if (auto richtung = rt::arrowDirection(keyCode)) {
        zelleInRichtung(*richtung);
    } else if (keyCode == rt::kKeyReturn) {
        belohnungNehmen();
    }
}

std::vector<int> Form2::tastenfolge() {
    if (entbuendeln())
        return tastenfolgeEntbuendeln(lueckeOffen());
    return lueckeOffen() ? kPanelOrder : kBoardOrder;
}

rt::Label& Form2::zelleMitCode(int code) {
    if (const std::optional<Cell> cell = entbuendelnZelleMit(code))
        return entbuendelnFeld(*cell, aufPanel(code));
    if (code > kGapCodeOffset)
        return *luecken()[static_cast<std::size_t>(code - kGapCodeOffset - 1)];
    return antwortzelle(code);
}

// Free as a click would find it: blank, and where the mouse could reach it.
bool Form2::tastenfrei(int code) {
    const bool blank = entbuendelnZelleMit(code) || code <= kGapCodeOffset
                           ? zelleMitCode(code).caption.empty()
                           : lueckeFrei(code - kGapCodeOffset);
    return blank && rt::clickable(*this, zelleMitCode(code));
}

void Form2::zelleMitCodeWaehlen(int code) {
    if (const std::optional<Cell> cell = entbuendelnZelleMit(code)) {
        entbuendeln_Click(*cell, aufPanel(code));
    } else if (code > kGapCodeOffset) {
        luecke_Click(code - kGapCodeOffset);
    } else {
        zelleWaehlen(code);
    }
}

void Form2::zelleWeiter(bool vorwaerts) {
    const int code = rt::nextInCycle(tastenfolge(), tastenstelle, vorwaerts,
                                     [this](int c) { return tastenfrei(c); });
    if (code != 0)
        zelleMitCodeWaehlen(code);
}

void Form2::zelleInRichtung(rt::Direction richtung) {
    const std::vector<int> folge = tastenfolge();
    const bool stelleDa =
        tastenstelle != 0 && std::find(folge.begin(), folge.end(), tastenstelle) != folge.end();
    if (!stelleDa) {
        // Nowhere yet: the arrows start where Tab starts.
        zelleWeiter(true);
        return;
    }
    std::vector<const rt::Control*> frei;
    for (int code : folge) {
        if (tastenfrei(code))
            frei.push_back(&zelleMitCode(code));
    }
    const rt::Control* ziel = rt::nearestInDirection(zelleMitCode(tastenstelle), frei, richtung);
    for (int code : folge) {
        if (ziel == &zelleMitCode(code))
            zelleMitCodeWaehlen(code);
    }
}

// The notice in front, as a click would take it: the second reward covers the
// first while both are shown.
void Form2::belohnungNehmen() {
    if (rt::clickable(*this, Bezeichnung28)) {
        Bezeichnung28_Click();
    } else if (rt::clickable(*this, Bezeichnung26)) {
        Bezeichnung26_Click();
    }
}

}  // namespace trainer
