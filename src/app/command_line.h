#pragma once
// The program's command line, answered before any window or display is needed:
// --help and --version print and end the program, as does a mistake, which is
// named in German with exit code 2. Qt's own options (-platform, -style, ...)
// pass through to the application object.

#include <QStringList>
#include <optional>
#include <string>

#include "trainer/method.h"

namespace app {

struct CommandLineAnswer {
    int exitCode = 0;
    std::string text;      // ends in a line break
    bool isError = false;  // goes to standard error instead of standard output
};

// What the command line asks for: an answer that ends the program, or else the
// trainer, with the way of subtraction the class learns.
struct CommandLine {
    std::optional<CommandLineAnswer> answer;
    trainer::Verfahren verfahren = trainer::Verfahren::ErgaenzenMitErweitern;
};

// The first argument is the program.
CommandLine readCommandLine(const QStringList& arguments, const std::string& version);

}  // namespace app
