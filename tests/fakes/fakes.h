#pragma once
// Scripted services for window tests: they answer from queues and record what the
// window asked for, in order. The windows themselves are the real form host, on
// a back-end that shows nothing.

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "fakes/headless_backend.h"
#include "runtime/clock_random.h"
#include "runtime/form.h"
#include "runtime/host/form_host.h"
#include "runtime/services.h"

namespace rt {
inline void PrintTo(const Point& point, std::ostream* out) {
    *out << "(" << point.x << ", " << point.y << ")";
}
// Lets a test failure show which box was seen.
inline void PrintTo(const MessageBox& box, std::ostream* out) {
    *out << "{\"" << box.prompt << "\", \"" << box.title << "\", buttons "
         << static_cast<int>(box.buttons) << ", icon " << static_cast<int>(box.icon)
         << (box.defaultNo ? ", No by default}" : "}");
}
}  // namespace rt

namespace fakes {

inline rt::MessageBox okBox(std::string prompt, std::string title) {
    return {std::move(prompt), std::move(title), rt::Buttons::Ok, rt::Icon::None, false};
}

class FakeDialogs : public rt::Dialogs {
  public:
    std::vector<rt::MessageBox> boxes;
    std::deque<rt::Answer> answers;     // empty: OK or No
    std::deque<std::string> inputs;     // empty: "" (Cancel)
    std::vector<std::string> presets;   // the pre-filled text of every input box
    std::deque<std::string> savePaths;  // empty: "" (Cancel)
    // Title, proposed name and file type of every save dialog.
    std::vector<std::vector<std::string>> saveDialogs;
    // Runs while a box is "open", to look at the window behind it.
    std::function<void(const rt::MessageBox&)> whileOpen;
    // The order of everything that happened, shared with other fakes if wanted.
    std::vector<std::string>* journal = nullptr;

    rt::Answer msgBox(const rt::MessageBox& box) override {
        boxes.push_back(box);
        if (journal)
            journal->push_back("box:" + box.title);
        if (whileOpen)
            whileOpen(box);
        if (!answers.empty()) {
            rt::Answer a = answers.front();
            answers.pop_front();
            return a;
        }
        return box.buttons == rt::Buttons::Ok ? rt::Answer::Ok : rt::Answer::No;
    }
    std::string inputBox(const std::string& prompt, const std::string& title,
                         const std::string& preset) override {
        boxes.push_back({prompt, title, rt::Buttons::Ok, rt::Icon::None, false});
        presets.push_back(preset);
        if (journal)
            journal->push_back("input:" + title);
        if (inputs.empty())
            return "";
        std::string s = inputs.front();
        inputs.pop_front();
        return s;
    }
    std::string saveFileName(const std::string& title, const std::string& proposedName,
                             const std::string& fileType) override {
        saveDialogs.push_back({title, proposedName, fileType});
        if (journal)
            journal->push_back("save:" + title);
        if (savePaths.empty())
            return "";
        std::string s = savePaths.front();
        savePaths.pop_front();
        return s;
    }
    int count(const std::string& title) const {
        int n = 0;
        for (const auto& b : boxes) n += b.title == title;
        return n;
    }
};

// Plays back the given numbers, then a fixed cycle of well-spread numbers (so a
// generator that rejects draws always finds one it accepts); re-seeds are counted.
class FakeRandom : public rt::Random {
  public:
    std::deque<double> values;
    double fallback = -1.0;  // when not negative: the number given after the queue
    int reseeds = 0;
    void reseed() override { ++reseeds; }
    double next() override {
        if (values.empty() && fallback >= 0.0)
            return fallback;
        if (values.empty()) {
            cycle_ = (cycle_ + 7) % 31;  // 7 and 31 are coprime: every step of 1/31 comes round
            return (cycle_ + 0.5) / 31.0;
        }
        double v = values.front();
        values.pop_front();
        return v;
    }
    // The r that floor(n * r) + offset turns into the given value.
    static double pick(int value, int n, int offset = 0) { return (value - offset + 0.5) / n; }

  private:
    int cycle_ = 0;
};

class FakeClock : public rt::Clock {
  public:
    double seconds = 36000.0;
    double secondsSinceMidnight() const override { return seconds; }
};

class FakePrinter : public rt::Printer {
  public:
    std::vector<std::string> lines;
    std::string fontName;
    double fontSize = 0;
    int documents = 0;
    bool works = true;
    // False for a print dialog that never tells whether it printed (a browser's).
    bool knowsOutcome = true;
    bool knowsWhenPrinted() const override { return knowsOutcome; }
    // Lines of the document last ended, and the PDF files it was written to.
    std::vector<std::string> lastDocument;
    std::vector<std::string> pdfFiles;
    bool pdfWorks = true;
    std::string jobName;
    void setJobName(const std::string& name) override { jobName = name; }
    void setFont(const std::string& n, double s) override {
        fontName = n;
        fontSize = s;
    }
    int currentX = -1;  // -1: never set
    int currentY = -1;
    void setCurrentX(int x) override { currentX = x; }
    void setCurrentY(int y) override { currentY = y; }
    void printLine(const std::string& t) override { lines.push_back(t); }
    bool endDoc() override {
        ++documents;
        lastDocument.assign(lines.begin() + static_cast<std::ptrdiff_t>(documentStart_),
                            lines.end());
        documentStart_ = lines.size();
        return works;
    }
    bool saveAsPdf(const std::string& path) override {
        if (!pdfWorks)
            return false;
        pdfFiles.push_back(path);
        return true;
    }

  private:
    std::size_t documentStart_ = 0;
};

class FakeClipboard : public rt::Clipboard {
  public:
    std::string text;
    // False for a clipboard that refuses the page (a browser's may).
    bool works = true;
    void clear() override { text.clear(); }
    bool setText(const std::string& t) override {
        if (works)
            text = t;
        return works;
    }
};

// Queues the draws that make the next exercise minuend a, subtrahend b and top
// row c.
inline void queueSubtraction(FakeRandom& random, int a, int b, int c = 999) {
    auto& v = random.values;
    v.push_back(FakeRandom::pick(a / 100, 5, 5));
    v.push_back(FakeRandom::pick(a / 10 % 10, 10));
    v.push_back(FakeRandom::pick(a % 10, 10));
    v.push_back(FakeRandom::pick(b / 100, 4, 1));
    v.push_back(FakeRandom::pick(b / 10 % 10, 10));
    v.push_back(FakeRandom::pick(b % 10, 10));
    v.push_back(FakeRandom::pick(c / 100, 5, 5));
    v.push_back(FakeRandom::pick(c / 10 % 10, 10));
    v.push_back(FakeRandom::pick(c % 10, 10));
}

// Queues the draws that make the next gap exercise's difference and subtrahend:
// ones, tens, hundreds of each.
inline void queueGapDraw(FakeRandom& random, int difference, int subtrahend) {
    for (int n : {difference, subtrahend}) {
        random.values.push_back(FakeRandom::pick(n % 10, 10));
        random.values.push_back(FakeRandom::pick(n / 10 % 10, 10));
        random.values.push_back(FakeRandom::pick(n / 100, 9, 1));
    }
}

// Queues the draw that picks row k (1 to 10) of the gap table.
inline void queueGapPattern(FakeRandom& random, int k) {
    random.values.push_back(FakeRandom::pick(k, 10, 1));
}

// The scripted services, for a test that brings windows of its own (a renderer's).
// The windows draw from the scripted random source; given a seed, from the
// program's own random source started at that seed.
struct ScriptedServices {
    explicit ScriptedServices(std::optional<std::uint64_t> seed = std::nullopt)
        : programRandom(clock, seed.value_or(0)), scripted(!seed) {}
    ScriptedServices(const ScriptedServices&) = delete;
    ScriptedServices& operator=(const ScriptedServices&) = delete;

    FakeDialogs dialogs;
    FakePrinter printer;
    FakeClipboard clipboard;
    FakeRandom random;
    FakeClock clock;
    rt::ClockMixedRandom programRandom;
    const bool scripted;

    rt::Random& draws() { return scripted ? static_cast<rt::Random&>(random) : programRandom; }
};

// Everything a window is handed, as in the program: the scripted services, and
// as its windows the real form host on a back-end that records what it is asked.
struct Fakes : ScriptedServices {
    explicit Fakes(std::optional<std::uint64_t> seed = std::nullopt) : ScriptedServices(seed) {
        backend.recording = true;
    }

    HeadlessBackend backend;
    rt::FormHost windows{backend};
    rt::Services services{dialogs, printer, clipboard, draws(), clock, windows};

    // A key the child presses while the form is the active window.
    void press(rt::Form& form, int keyCode, int shift = 0) {
        windows.keyPressed(form, keyCode, false, shift);
    }
    // The child goes to another window of the program and comes back to this
    // one, as the window system reports it: the form is activated again.
    void returnTo(rt::Form& form) {
        windows.load(elsewhere_);
        windows.windowActivated(elsewhere_);
        windows.windowActivated(form);
    }
    // The child drags the window to the screen's top left corner, goes to
    // another window and comes back: where the form stands then (twips).
    rt::Point placeAfterDragAndReturn(rt::Form& form) {
        windows.windowMoved(form, 1, 2);
        returnTo(form);
        return {form.left, form.top};
    }

  private:
    rt::Form elsewhere_{"Elsewhere", 1500, 1500};
};

}  // namespace fakes
