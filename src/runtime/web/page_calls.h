#pragma once
// Every call between the program and the page, in both directions, grouped by
// what it is about. The program calls the page through the functions below
// (page_calls.cpp, each calling one function of the page's scripts); the page
// calls the program through the exported functions listed after them
// (web_input.cpp), and only from its script page/program.js. The messages that
// travel as JSON are written in page_messages.cpp.

#include <optional>
#include <string>

namespace rtweb::page {

// --- windows (page/windows.js, page/stage.js) ---
void createWindow(int form, int width, int height, const std::string& font);
void applyForm(int form, const std::string& look);
void showWindow(int form);
void hideWindow(int form);
void destroyWindow(int form);
int screenWidth();
int screenHeight();
int titleHeight();
int border();
void quit();

// --- the page itself (page/notice.js) ---
// A value the link gives after "?", decoded; nothing when the link has none.
std::optional<std::string> linkParameter(const char* name);
// A line over the top of the stage that the reader closes; for the teacher who
// handed out the link, not a question that stops the child.
void showNotice(const std::string& text);

// --- controls (page/controls.js) ---
// The controls' looks of one sync, as ControlLooks lists them (page_messages.h).
void applyControls(const std::string& looks);
void focus(int control);

// --- drawing (page/canvas.js) ---
void canvasClear(int form);
void canvasPrint(int form, const std::string& item);

// --- boxes (page/boxes.js) ---
// Makes a box, unseen yet; its size in the stage's pixels, as width * 65536 + height.
int prepareBox(const char* kind, const std::string& box);
// Shows the prepared box there and waits: the index of the button chosen, or -1
// when it was closed without one.
int showMessageBox(int left, int top);
// Shows the prepared box there and waits: the text entered, or nothing on Cancel.
bool showInputBox(int left, int top, std::string& entered);

// --- the clock ---
// The local time of day in seconds, with the milliseconds.
double secondsSinceMidnight();

// --- printing and the clipboard (page/print.js, page/clipboard.js) ---
void printPage(const std::string& page);
// Waits for the browser's answer: whether the text is on the clipboard.
bool writeClipboard(const std::string& text);

}  // namespace rtweb::page

// The program's entry points that the page calls (web_input.cpp). Forms and
// controls go by the ids the page knows them by; points are the desktop's pixels
// of a window's client area, and `reach` is how far a fingertip reaches (0 for a
// mouse).
extern "C" {
// windows
void minus_activated(int form);
void minus_close(int form);
void minus_dragged(int form, int left, int top);
void minus_screen_resized();
// the pointer
int minus_drag_source(int form, double x, double y, double reach);
void minus_drag_began();
void minus_drag_ended();
void minus_source_tapped(int source);
void minus_click(int form, double pressX, double pressY, double releaseX, double releaseY,
                 double reach);
void minus_drop(int form, double x, double y, int source, double reach);
// keys, and a control activated by assistive technology
void minus_key(int form, int keyCode, int autoRepeat, int shift);
void minus_activate(int control);
// controls with input of their own, and timers
void minus_check(int check, int ticked);
void minus_scroll(int bar, int value, int thumbDragged);
void minus_scroll_step(int bar, int steps, int large);
void minus_scroll_released(int bar);
void minus_tick(int timer);
}
