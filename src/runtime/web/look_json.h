#pragma once
// The view model as the page's script reads it: each look as a small JSON object,
// so that one function per kind on either side of the seam carries every field.

#include <string>

#include "runtime/view/looks.h"

namespace rtweb {

// {"kind":"label","x":..,"y":..,"w":..,"h":..,"shown":..,"enabled":..,"name":..,...}
std::string lookJson(const rt::ControlLook& look);
std::string formLookJson(const rt::FormLook& look);
// "#rrggbb"
std::string cssColour(rt::Rgb colour);
// The font as CSS's font shorthand: style, weight, pixel size and family stack.
std::string cssFont(const rt::FontLook& font);
// A JSON string literal, quotes included.
std::string jsonString(const std::string& text);

}  // namespace rtweb
