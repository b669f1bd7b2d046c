#pragma once
// The messages the program sends the page, as the page's scripts read them: each
// control's look by its kind, a window's look, a box, a text drawn on a canvas
// and the printed page, each a small JSON object written with one writer.

#include <string>
#include <vector>

#include "runtime/services.h"
#include "runtime/view/looks.h"
#include "runtime/web/json_writer.h"

namespace rtweb {

// {"kind":"label","x":..,"y":..,"w":..,"h":..,"shown":..,"enabled":..,"name":..,...}
std::string lookJson(const rt::ControlLook& look);
std::string formLookJson(const rt::FormLook& look);

// The looks of the controls that one sync changed, for the page to take in one
// call: [[form,control,parent,under,look],...], an id 0 where there is none.
class ControlLooks {
  public:
    void add(int form, int control, int parent, int under, const rt::ControlLook& look);
    bool empty() const { return text_.empty(); }
    // The list so far; the next one starts empty.
    std::string take();

  private:
    std::string text_;
};

// A message box: its text, title, buttons left to right, which one Enter and Esc
// take, its icon.
std::string messageBoxJson(const rt::MessageBox& box);
std::string inputBoxJson(const std::string& prompt, const std::string& title,
                         const std::string& preset);

// A text drawn on a window's canvas, at the desktop's pixels; one in the window's
// back colour wipes what it covers.
struct CanvasItem {
    double x = 0;
    double y = 0;
    std::string text;
    rt::Rgb colour;
    rt::FontLook font;
    bool wipe = false;
};
std::string canvasItemJson(const CanvasItem& item);

// The sheet as printed: its lines in the font, at the place on the paper (points).
struct PrintPage {
    std::string title;
    std::vector<std::string> families;
    double points = 0;
    double x = 0;
    double y = 0;
    std::vector<std::string> lines;
};
std::string printPageJson(const PrintPage& page);

// The program's own palette and its font families as the page's style sheet
// names them (src/app/web/theme.css holds exactly this text).
std::string themeCss();

// "#rrggbb"
std::string cssColour(rt::Rgb colour);
// The font as CSS's font shorthand: style, weight, pixel size and family stack.
std::string cssFont(const rt::FontLook& font);

}  // namespace rtweb
