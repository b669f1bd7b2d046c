// For the browser tests only, linked into the test build of the page and never
// into the site that is published: the windows' hidden state, read as the tests
// need it.

#include <emscripten.h>

#include <string>

#include "app/web_program.h"
#include "games/shared_state.h"
#include "trainer/trainer_window.h"

// The points and errors as shown and as kept hidden, "shown hidden shown hidden"
// joined by '|': the page's checks compare them after every step.
extern "C" EMSCRIPTEN_KEEPALIVE const char* minus_counters() {
    static std::string text;
    const trainer::Form2* trainer = webTrainer();
    if (!trainer)
        return "";
    const trainer::Form2& t = *trainer;
    text = t.Bezeichnung22.caption + "|" + t.Bezeichnung16 + "|" + t.Bezeichnung23.caption + "|" +
           t.Bezeichnung15;
    return text.c_str();
}

// Where the cross and the digits still to catch stand in the catching game:
// "column,row|digits|column,row;column,row;..." (the digits in catching order).
// The page's checks play the game from it as a child who sees the field would.
extern "C" EMSCRIPTEN_KEEPALIVE const char* minus_catch_field() {
    static std::string text;
    const trainer::Form2* trainer = webTrainer();
    if (!trainer)
        return "";
    const games::Modul1& m = trainer->modul1;
    text = std::to_string(m.kreuzspalte) + "," + std::to_string(m.kreuzzeile) + "|" + m.fangzahlen +
           "|";
    for (std::size_t i = 1; i <= m.fangzahlen.size() && i < m.zahlspalte.size(); ++i) {
        text += (i > 1 ? ";" : "") + std::to_string(m.zahlspalte[i]) + "," +
                std::to_string(m.zahlzeile[i]);
    }
    return text.c_str();
}
