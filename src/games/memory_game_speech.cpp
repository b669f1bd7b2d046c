// What a screen reader says for the memory game's controls. A card's name is
// the pair it shows; face down it shows nothing and is still named.
#include <string>

#include "games/memory_game.h"
#include "runtime/speech.h"

namespace games {

void Memo::nameForScreenReaders() {
    rt::sayRole(Befehl1, "Spiel verlassen, es geht beim nächsten Mal weiter");
    rt::sayRole(Befehl2, "Spielregel");
    for (int n = 1; n <= kCards; ++n) {
        const std::string karteN = "Karte " + std::to_string(n);
        karte(n).blankName = karteN + ", verdeckt";
        rt::sayRole(karte(n), karteN + " von 18, zum Umdrehen anklicken");
    }
}

}  // namespace games
