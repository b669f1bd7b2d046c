#pragma once
// A player who remembers every card: the card to turn next so that every turn
// finds a pair.

#include <string>

#include "games/memory_game.h"

namespace games_test {

// With no card open any card still in play, else the open card's twin; 0 when
// the game is not dealt or nothing is left.
inline int nextCardForAPair(const games::Memo& game) {
    if (game.Bezeichnung20 != "1")
        return 0;
    const int open = std::stoi(game.Bezeichnung23);
    const auto digit = [&game](int n) {
        return game.Bezeichnung21[static_cast<std::size_t>(n - 1)];
    };
    for (int n = 1; n <= games::kCards; ++n) {
        const bool inPlay = game.Bezeichnung22[static_cast<std::size_t>(n - 1)] == '1';
        if (inPlay && (open == 0 || (n != open && digit(n) == digit(open))))
            return n;
    }
    return 0;
}

}  // namespace games_test
