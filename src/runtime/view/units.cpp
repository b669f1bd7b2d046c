/*
 * Converts the forms' units into a screen's. Twips become pixels at a fixed 15 per pixel, with
 * rounding, and points become pixels at 96 dpi. A colour word becomes RGB, or, when its high bit
 * is set, an entry of the program's own palette chosen by its low byte. A font name becomes a list
 * of fallback families, and carriage-return line breaks become line feeds for display or spaces
 * for speech.
 */
#include "runtime/view/units.h"

#include <algorithm>
#include <cmath>

namespace rt {

int twipsToPixels(int twips) {
    // Rounds to the nearest pixel: 22 twips (1.47) gives 1 and 23 twips (1.53) gives 2.
    return static_cast<int>(std::lround(static_cast<double>(twips) / kTwipsPerPixel));
}

int pixelsToTwips(int pixels) {
    // Exact only for whole pixels, so a round trip from 22 twips comes back as 15.
    return pixels * kTwipsPerPixel;
}

double pointsToPixels(double points) {
    return points * 96.0 / 72.0;
}

int fontPixelSize(double points) {
    // Example: 8 points is 10.67 pixels, which gives 11; a zero or tiny size is raised to 1.
    return std::max(1, static_cast<int>(std::lround(pointsToPixels(points))));
}

namespace {

// The system colours a window may name, as Windows numbers them.
Rgb systemColour(Colour colour) {
    // Only the low byte picks the entry; any index not listed falls back to the window colour.
    switch (colour & 0xFF) {
        case 0x05:  // window background: the white of text fields
            return OwnPalette::base;
        case 0x08:  // window text
            return OwnPalette::text;
        case 0x0D:
            return OwnPalette::highlight;
        case 0x0E:
            return OwnPalette::highlightedText;
        case 0x0F:  // button face
            return OwnPalette::window;
        case 0x10:  // button shadow
            return OwnPalette::dark;
        case 0x11:  // grey text
            return OwnPalette::disabledText;
        case 0x12:  // button text
            return OwnPalette::text;
        case 0x14:  // button highlight
            return OwnPalette::light;
        default:
            return OwnPalette::window;
    }
}

}  // namespace

Rgb toRgb(Colour colour) {
    // A plain colour keeps red in the low byte, then green, then blue: 0x00FF8040 gives red 0x40,
    // green 0x80 and blue 0xFF.
    if (colour & 0x80000000u)
        return systemColour(colour);
    return Rgb{static_cast<std::uint8_t>(colour & 0xFF),
               static_cast<std::uint8_t>((colour >> 8) & 0xFF),
               static_cast<std::uint8_t>((colour >> 16) & 0xFF)};
}

std::vector<std::string> familiesFor(const std::string& fontName) {
    // An empty name gets the sans stack as well.
    if (fontName == "MS Sans Serif" || fontName == "Arial" || fontName.empty())
        return {"Liberation Sans", "Arial", "DejaVu Sans", "sans-serif"};
    if (fontName == "Courier New" || fontName == "Courier")
        return {"Liberation Mono", "Courier New", "DejaVu Sans Mono", "monospace"};
    if (fontName == "Times New Roman")
        return {"Liberation Serif", "Times New Roman", "DejaVu Serif", "serif"};
    // An unknown name is tried first, with the sans fallbacks after it.
    return {fontName, "Liberation Sans", "DejaVu Sans", "sans-serif"};
}

namespace {

std::string replaceLineBreaks(const std::string& text, char with) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // A carriage return followed by a line feed counts as one break, and a lone one of either
        // as one too: "a\r\nb\rc\nd" gives four lines, while "\n\r" gives two breaks.
        if (c == '\r') {
            out += with;
            if (i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
        } else if (c == '\n') {
            out += with;
        } else {
            out += c;
        }
    }
    return out;
}

}  // namespace

std::string withLineBreaks(const std::string& text) {
    return replaceLineBreaks(text, '\n');
}

std::string spokenText(const std::string& text) {
    return replaceLineBreaks(text, ' ');
}

}  // namespace rt
