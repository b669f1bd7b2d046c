/*
 * Picks the move a child who knows the answers would make next, reading only the state the trainer
 * and its game windows hold. The click, drop and key choosers each look first at which window is
 * shown or active, then pick a control. That control is a visible label on the trainer, an arrow
 * picture or key for the catching game, a digit dropped onto a cell, or a card of the memory game.
 * Each returns nullptr, an empty drop or key 0 when it finds no move.
 */
#include "driver/skilled_child.h"

#include "driver/trainer_invariants.h"
#include "trainer/stored_lines.h"

namespace driver {

namespace {

enum class Step { None, Left, Up, Down, Right };

// Steers the cross to the second entry of zahlspalte and zahlzeile, column first and then row; a
// smaller row means Down. With no digit left to catch, or the cross already on it, the step is
// None.
Step towardsNextDigit(const games::Modul1& m) {
    if (m.fangzahlen.empty())
        return Step::None;
    if (m.kreuzspalte < m.zahlspalte[1])
        return Step::Right;
    if (m.kreuzspalte > m.zahlspalte[1])
        return Step::Left;
    if (m.kreuzzeile < m.zahlzeile[1])
        return Step::Down;
    if (m.kreuzzeile > m.zahlzeile[1])
        return Step::Up;
    return Step::None;
}

// Maps each step onto one of the four arrow pictures of the catching game; None gives no control
// to click.
rt::Control* arrowPicture(games::Form4& game, Step step) {
    switch (step) {
        case Step::Left:
            return &game.Bild1;
        case Step::Up:
            return &game.Bild2;
        case Step::Down:
            return &game.Bild3;
        case Step::Right:
            return &game.Bild4;
        case Step::None:
            break;
    }
    return nullptr;
}

int arrowKey(Step step) {
    // These are the Windows virtual-key codes of the arrow keys; 0 stands for no key.
    constexpr int kLeft = 37, kUp = 38, kRight = 39, kDown = 40;
    switch (step) {
        case Step::Left:
            return kLeft;
        case Step::Up:
            return kUp;
        case Step::Down:
            return kDown;
        case Step::Right:
            return kRight;
        case Step::None:
            break;
    }
    return 0;
}

// The open card's partner, else the first card still in play.
rt::Control* memoryCard(games::Memo& memo) {
    // Unless Bezeichnung20 is "1", card 1 is clicked without looking any further.
    if (memo.Bezeichnung20 != "1")
        return &memo.karte(1);
    // Read per card: a number character in Bezeichnung21 and a '1' in Bezeichnung22 for a card
    // still in play, so both strings must be at least kCards long; Bezeichnung23 holds the open
    // card's number or "0".
    const std::string& numbers = memo.Bezeichnung21;
    const std::string& inPlay = memo.Bezeichnung22;
    const int open =
        static_cast<int>(memo.Bezeichnung23 == "0" ? 0 : std::stoi(memo.Bezeichnung23));
    const bool secondOpen = memo.Bezeichnung24 != "0";
    for (int n = 1; n <= games::kCards; ++n) {
        const auto i = static_cast<std::size_t>(n - 1);
        if (inPlay[i] != '1')
            continue;
        // With no card open, or two already open, the first card in play is clicked.
        if (open == 0 || secondOpen)
            return &memo.karte(n);
        // With one card open, its partner is another card in play with the same number character.
        if (n != open && numbers[i] == numbers[static_cast<std::size_t>(open - 1)])
            return &memo.karte(n);
    }
    // nullptr when no partner is left in play.
    return nullptr;
}

}  // namespace

rt::Control* skilledClick(trainer::Form2& t, const ProgramWindows& windows) {
    if (windows.isShown(t)) {
        // On the trainer only these two labels are ever clicked, Bezeichnung28 first, and each
        // only while it is visible.
        if (t.Bezeichnung28.visible)
            return &t.Bezeichnung28;
        if (t.Bezeichnung26.visible)
            return &t.Bezeichnung26;
        return nullptr;
    }
    if (t.Form4.exists() && windows.isShown(t.Form4.get()))
        return arrowPicture(t.Form4.get(), towardsNextDigit(t.modul1));
    if (t.memo.exists() && windows.isShown(t.memo.get()))
        return memoryCard(t.memo.get());
    return nullptr;
}

Program::DragAndDrop skilledDrop(trainer::Form2& t, const ProgramWindows& windows) {
    if (!windows.isShown(t))
        return {};
    const auto isDigit = [](const std::string& s) {
        return s.size() == 1 && s[0] >= '0' && s[0] <= '9';
    };
    if (t.lueckeOffen()) {
        // A blank digit cell of the gap exercise; the carries are left alone.
        const auto cells = t.luecken();
        for (std::size_t n = 0; n < cells.size(); ++n) {
            const GapPlace& place = kGapPlaces[n];
            const std::string digit = trainer::characterOf(trainer::lineOf(t.Liste2, place.line),
                                                           static_cast<int>(place.character));
            // Only places whose blank is "" are taken, which leaves out the three carry places
            // with blank " "; the cell must still be empty and its stored place a digit. Cells of
            // luecken() pair with kGapPlaces by index.
            if (cells[n]->caption == place.blank && std::string(place.blank).empty() &&
                isDigit(digit))
                return {t.ziffern()[static_cast<std::size_t>(digit[0] - '0')], cells[n]};
        }
        return {};
    }
    // With Entbündeln, first the next step of an unbundling the exercise needs.
    if (const trainer::UnbundlingAnswer* answer = t.entbuendelnAufDerTafel()) {
        // Fills the first unbundling field in tab order that is not a difference digit, has a
        // right digit at this moment and is not yet standing. If none qualifies, the difference
        // cells below are tried.
        for (trainer::Cell cell : trainer::kUnbundlingTabOrder) {
            const std::optional<int> digit = answer->rightDigitNow(cell);
            if (!trainer::isDifferenceDigit(cell) && digit && !answer->standing(cell))
                return {t.ziffern()[static_cast<std::size_t>(*digit)],
                        &t.entbuendelnFeld(cell, false)};
        }
    }
    const bool two = t.zweiSubtrahenden();
    // The difference line is taken from Liste2 with two subtrahends and from Liste1 with one. It
    // is read at places 2 to 4 for the three answer cells, and a place that is not a digit, such
    // as a leading blank, is skipped.
    const std::string difference =
        two ? trainer::lineOf(t.Liste2, 3) : trainer::lineOf(t.Liste1, 2);
    rt::Label* const cells[3] = {&t.Bezeichnung11, &t.Bezeichnung12, &t.Bezeichnung13};
    for (int k = 0; k < 3; ++k) {
        const std::string digit = trainer::characterOf(difference, k + 2);
        // Only empty cells get a digit, so a cell holding a wrong digit is never overwritten.
        if (cells[k]->caption.empty() && isDigit(digit))
            return {t.ziffern()[static_cast<std::size_t>(digit[0] - '0')], cells[k]};
    }
    return {};
}

int skilledKey(trainer::Form2& t, const ProgramWindows& windows) {
    const rt::Form* active = windows.activeForm();
    // On the trainer the key is the single character of tastenzahl as a byte value, and 0 when
    // that string is empty or longer.
    if (active == &t)
        return t.tastenzahl.size() == 1 ? static_cast<unsigned char>(t.tastenzahl[0]) : 0;
    // Only the catching game takes keys here; any other active window gets 0.
    if (t.Form4.exists() && active == &t.Form4.get())
        return arrowKey(towardsNextDigit(t.modul1));
    return 0;
}

}  // namespace driver
