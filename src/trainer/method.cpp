#include "trainer/method.h"

#include <array>
#include <cctype>

namespace trainer {

namespace {

struct Wert {
    const char* text;
    Verfahren verfahren;
};

// The values a teacher writes; the first of each way is the one messages name.
constexpr std::array<Wert, 3> kWerte = {{
    {"abziehen", Verfahren::AbziehenMitEntbuendeln},
    {"ergaenzen", Verfahren::ErgaenzenMitErweitern},
    {"ergänzen", Verfahren::ErgaenzenMitErweitern},
}};

std::string kleingeschrieben(std::string_view value) {
    std::string lower(value);
    // Only ASCII letters change: the bytes of an umlaut stay as they are.
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower;
}

}  // namespace

std::optional<Verfahren> verfahrenAus(std::string_view value) {
    const std::string lower = kleingeschrieben(value);
    for (const Wert& wert : kWerte) {
        if (lower == wert.text)
            return wert.verfahren;
    }
    return std::nullopt;
}

std::string nameOf(Verfahren verfahren) {
    return verfahren == Verfahren::AbziehenMitEntbuendeln ? "Abziehen mit Entbündeln"
                                                          : "Ergänzen mit Erweitern";
}

std::string erlaubteVerfahren() {
    return "„abziehen“ (" + nameOf(Verfahren::AbziehenMitEntbuendeln) + ") oder „ergaenzen“ (" +
           nameOf(Verfahren::ErgaenzenMitErweitern) + ")";
}

}  // namespace trainer
