#pragma once
// A back-end of the form host that shows nothing: the windows live only as the
// host's records, on a 1280 x 1024 screen (unless a test sets another) with a
// frame of 4 px and a 26 px title bar, and what a form draws is recorded. The
// window tests and the random-event driver run the real host on it.

#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/host/window_backend.h"
#include "runtime/services.h"

namespace fakes {

// What a form drew, text by text, since it was last cleared.
class FakeCanvas : public rt::Canvas {
  public:
    struct Text {
        double x, y;
        std::string text;
        rt::Colour colour;
        double size;
    };
    std::vector<Text> texts;
    rt::Colour colour = 0;
    double size = 8.25;
    int clears = 0;
    void cls() override {
        ++clears;
        texts.clear();
    }
    void setForeColor(rt::Colour c) override { colour = c; }
    void setFontSize(double s) override { size = s; }
    void printAt(double x, double y, const std::string& t) override {
        texts.push_back({x, y, t, colour, size});
    }
};

class HeadlessBackend : public rt::WindowBackend {
  public:
    // What the host asked for, in order: "create:A", "show:A", "control:A.cell", ...
    // (only while recording, since a long run would fill it).
    bool recording = false;
    std::vector<std::string> calls;
    bool quitCalled = false;
    bool drawControls = false;
    // The control each newly made one was stacked under, by name ("" for none).
    std::map<std::string, std::string> stackedUnder;

    void createWindow(rt::Form& form) override { note("create:" + form.name); }
    void applyForm(rt::Form& form, const rt::FormLook&, const rt::FormLook*) override {
        note("look:" + form.name);
    }
    void showWindow(rt::Form& form) override { note("show:" + form.name); }
    void hideWindow(rt::Form& form) override { note("hide:" + form.name); }
    void destroyWindow(rt::Form& form) override {
        note("destroy:" + form.name);
        canvases_.erase(&form);
    }
    void applyControl(rt::Form& form, rt::Control& control, const rt::ControlLook&,
                      const rt::ControlLook* before, const rt::Control* under) override {
        if (!before)
            stackedUnder[control.name] = under ? under->name : "";
        note((before ? "update:" : "make:") + form.name + "." + control.name);
    }
    bool showsControls() const override { return drawControls; }
    void setFocus(rt::Form& form, rt::Control& control) override {
        note("focus:" + form.name + "." + control.name);
    }
    rt::Canvas& canvas(rt::Form& form) override { return canvases_[&form]; }
    // What the form drew on its window.
    FakeCanvas& canvasOf(const rt::Form& form) { return canvases_[&form]; }
    // The calls of those kinds only, in order: callsOf({"show", "hide"}).
    std::vector<std::string> callsOf(std::initializer_list<std::string_view> kinds) const {
        std::vector<std::string> picked;
        for (const std::string& call : calls) {
            for (std::string_view kind : kinds) {
                if (call.size() > kind.size() && call.compare(0, kind.size(), kind) == 0 &&
                    call[kind.size()] == ':')
                    picked.push_back(call);
            }
        }
        return picked;
    }
    rt::FrameMargins frameOf(const rt::Form&) override { return {4, 26, 4, 4}; }
    rt::ScreenSize screenSize() const override { return screen; }
    rt::ScreenSize screen{1280, 1024};
    void quit() override {
        quitCalled = true;
        note("quit");
    }

  private:
    void note(std::string call) {
        if (recording)
            calls.push_back(std::move(call));
    }
    std::map<const rt::Form*, FakeCanvas> canvases_;
};

}  // namespace fakes
