#pragma once
// The way of written subtraction the class learns, chosen once by the teacher:
// on the desktop by the command line, in the browser by the link. Nothing is
// stored; without a choice the trainer completes upwards with carries, as it
// always has.

#include <optional>
#include <string>
#include <string_view>

namespace trainer {

enum class Verfahren {
    // "9 plus 3 is 12": the carry written small under the next column.
    ErgaenzenMitErweitern,
    // Taking away, a ten of the next column unbundled where a digit is too small.
    AbziehenMitEntbuendeln,
};

// The value as a link or the command line gives it: "abziehen" or "ergaenzen"
// ("ergänzen" and capitals too, as a teacher may type them); nothing for any
// other value.
std::optional<Verfahren> verfahrenAus(std::string_view value);

// Its name as the workbooks say it: "Abziehen mit Entbündeln".
std::string nameOf(Verfahren verfahren);

// What the values are, for a message about one that is none of them:
// "„abziehen“ (Abziehen mit Entbündeln) oder „ergaenzen“ (Ergänzen mit Erweitern)".
std::string erlaubteVerfahren();

}  // namespace trainer
