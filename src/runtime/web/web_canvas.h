#pragma once
// Drawing on a form's panel: a canvas under its controls. The page keeps what was
// printed as a list and paints it anew each frame, so that printing a text again
// in the window's back colour takes exactly that text away, with no fringe left
// by smoothed glyph edges.

#include "runtime/services.h"

namespace rtweb {

class WebCanvas final : public rt::Canvas {
  public:
    WebCanvas(int formId, const rt::Form& form) : formId_(formId), form_(form) {}
    void cls() override;
    void setForeColor(rt::Colour colour) override { colour_ = colour; }
    void setFontSize(double points) override { points_ = points; }
    void printAt(double x, double y, const std::string& text) override;

  private:
    int formId_;
    const rt::Form& form_;
    rt::Colour colour_ = rt::kWindowText;
    double points_ = 0;  // 0: the form's font size
};

}  // namespace rtweb
