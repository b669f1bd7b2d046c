/*
 * Builds the lines of a subtraction sheet and turns them into a printed page or one text. Each
 * problem draws its difference and its subtrahends and computes the minuend from them, so the
 * result row always matches. The sheet has three blocks with one subtrahend and then two with two,
 * six problems across. aufgabenblatt blanks the result rows for an exercise copy, and ablagetext
 * puts that copy before the full sheet.
 */
#include "sheets/sheet_text.h"

#include <algorithm>

namespace sheets {

namespace {

constexpr int kSpalten = 6;
const std::string kZellenende = "   ";
const std::string kCrLf = "\r\n";

// Each cell is eight characters: the prefix, four for the number and three spaces, so
// zahlzelle("-", 37) gives "-  37   ".
std::string zahlzelle(const std::string& prefix, long long number) {
    return prefix + rechtsbuendig4(number) + kZellenende;
}

}  // namespace

bool istErgebniszeile(int item) {
    return std::find(kErgebniszeilen.begin(), kErgebniszeilen.end(), item) != kErgebniszeilen.end();
}

// Pads with five spaces and keeps the last four characters: 37 becomes "  37".
std::string rechtsbuendig4(long long number) {
    const std::string padded = "     " + std::to_string(number);
    return padded.substr(padded.size() - 4);
}

std::vector<std::string> blockEinSubtrahend(rt::Random& random) {
    std::string minuend, subtrahend, unterstrich, ergebnis, striche;
    // Only the one-subtrahend blocks reseed, each one before its own draws.
    random.reseed();
    for (int spalte = 0; spalte < kSpalten; ++spalte) {
        const long long differenz = rt::drawWhole(random, 900, 100);
        ergebnis += zahlzelle(" ", differenz);
        const long long abzug = rt::drawWhole(random, 1000, 1);
        subtrahend += zahlzelle("-", abzug);
        unterstrich += "_____" + kZellenende;
        // The minuend is the difference plus the subtrahend, e.g. 412 + 37 = 449, so the result
        // row is exact.
        minuend += zahlzelle(" ", differenz + abzug);
        striche += "-----" + kZellenende;
    }
    // Seven lines: minuend, subtrahend, underline, result, dashes and two blank lines.
    return {minuend, subtrahend, unterstrich, ergebnis, striche, kLeerzeile, kLeerzeile};
}

std::vector<std::string> blockZweiSubtrahenden(rt::Random& random) {
    std::string minuend, erster, zweiter, unterstrich, ergebnis, striche;
    for (int spalte = 0; spalte < kSpalten; ++spalte) {
        const long long differenz = rt::drawWhole(random, 900, 100);
        ergebnis += zahlzelle(" ", differenz);
        const long long abzug1 = rt::drawWhole(random, 900, 100);
        erster += zahlzelle("-", abzug1);
        const long long abzug2 = rt::drawWhole(random, 1000, 1);
        zweiter += zahlzelle("-", abzug2);
        unterstrich += "_____" + kZellenende;
        minuend += zahlzelle(" ", differenz + abzug1 + abzug2);
        striche += "-----" + kZellenende;
    }
    // Eight lines, with the second subtrahend row added.
    return {minuend, erster, zweiter, unterstrich, ergebnis, striche, kLeerzeile, kLeerzeile};
}

std::vector<std::string> rechenblatt(rt::Random& random) {
    std::vector<std::string> lines;
    lines.reserve(kZeilenProBlatt);
    const auto anhaengen = [&lines](const std::vector<std::string>& block) {
        lines.insert(lines.end(), block.begin(), block.end());
    };
    // Three seven-line blocks, then two eight-line blocks: 37 lines in all.
    for (int block = 0; block < 3; ++block) anhaengen(blockEinSubtrahend(random));
    for (int block = 0; block < 2; ++block) anhaengen(blockZweiSubtrahenden(random));
    return lines;
}

std::vector<std::string> aufgabenblatt(const std::vector<std::string>& lines) {
    std::vector<std::string> aufgaben = lines;
    for (int item : kErgebniszeilen) {
        // Indices past the sheet's end are skipped; the line count never changes.
        if (item < static_cast<int>(aufgaben.size()))
            aufgaben[static_cast<std::size_t>(item)] = kLeerzeile;
    }
    return aufgaben;
}

void seiteDrucken(rt::Printer& printer, const std::string& heading,
                  const std::vector<std::string>& lines) {
    // A fixed-width font keeps the six columns aligned; one blank line comes before the heading
    // and two after it.
    printer.setFont("Courier New", 18);
    printer.setCurrentX(0);
    printer.setCurrentY(0);
    printer.printLine("");
    printer.printLine(heading);
    printer.printLine("");
    printer.printLine("");
    for (const std::string& line : lines) printer.printLine(line);
}

std::string ablagetext(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : aufgabenblatt(lines)) text += line + kCrLf;
    // Two more CRLFs leave two blank lines between the exercise copy and the full sheet.
    text += kCrLf + kCrLf;
    for (const std::string& line : lines) text += line + kCrLf;
    return text;
}

}  // namespace sheets
