#pragma once
// The small translations every renderer needs between the forms' units and a
// screen's: twips and pixels, points, 0x00BBGGRR colours and the system colours,
// the families that stand in for the original fonts, and text line breaks.

#include <cstdint>
#include <string>
#include <vector>

#include "runtime/controls.h"

namespace rt {

// 15 twips to the pixel at 96 dpi; a renderer's own scaling does the rest.
inline constexpr int kTwipsPerPixel = 15;

int twipsToPixels(int twips);
int pixelsToTwips(int pixels);
// Points are 1/72 inch, so 4/3 pixel at 96 dpi.
double pointsToPixels(double points);
// A font's size in whole pixels (at least 1), so that text sized for a control
// fits it whatever dpi the screen reports.
int fontPixelSize(double points);

// A colour ready to paint: red, green and blue.
struct Rgb {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    bool operator==(const Rgb&) const = default;
};

// Plain colours, and the system colours (high bit set) from the program's own
// light palette, never from a dark desktop theme's.
Rgb toRgb(Colour colour);

// The program's own light palette, shared by every renderer.
struct OwnPalette {
    static constexpr Rgb window{0xEF, 0xEF, 0xEF};  // windows and buttons
    static constexpr Rgb base{0xFF, 0xFF, 0xFF};    // text fields
    static constexpr Rgb text{0x00, 0x00, 0x00};
    static constexpr Rgb highlight{0x30, 0x8C, 0xC6};
    static constexpr Rgb highlightedText{0xFF, 0xFF, 0xFF};
    static constexpr Rgb disabledText{0xBE, 0xBE, 0xBE};
    static constexpr Rgb dark{0x77, 0x77, 0x77};
    static constexpr Rgb light{0xFF, 0xFF, 0xFF};
};

// The families that stand in for the original fonts, best first; the last is a
// generic family ("sans-serif", "monospace", "serif") that every system has.
std::vector<std::string> familiesFor(const std::string& fontName);

// Texts break lines with a carriage return, alone or before a line feed; this
// gives plain line feeds.
std::string withLineBreaks(const std::string& text);
// A screen reader reads the lines of a text as one sentence: every line break
// becomes a space.
std::string spokenText(const std::string& text);

}  // namespace rt
