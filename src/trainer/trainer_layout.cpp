// The looks shared by groups of controls of the trainer window.
#include <string>

#include "trainer/trainer_window.h"

namespace trainer {

// Button number n shows digit n − 2 and steps 600 right per digit: Befehl2 shows "0" at left 960,
// and Befehl11 shows "9" at 960 + 600·9 = 6360.
rt::CommandButton Form2::digitButton(int number) {
    const int digit = number - 2;
    rt::CommandButton b = rt::makeButton("Befehl" + std::to_string(number), std::to_string(digit),
                                         960 + 600 * digit, 4560, 495, 495, 12);
    // A press starts a drag at once, since digits reach answer cells by being dropped on them.
    b.dragOnPress = true;
    b.description = "Ziffer zum Ziehen";
    return b;
}

rt::Label Form2::numberCell(std::string name, int left, int top) {
    return rt::makeLabel(std::move(name), left, top, 495, 495, 24, kDarkBlue, kBoardBlue);
}

rt::Label Form2::carryCell(std::string name, int left, int top, std::string role) {
    rt::Label l = rt::makeLabel(std::move(name), left, top, 495, 375, 12, kRed, kLightGrey);
    l.description = std::move(role);
    return l;
}

rt::Label Form2::differenceCell(std::string name, int left, int top, int height, std::string role) {
    rt::Label l = rt::makeLabel(std::move(name), left, top, 495, height, 24, kCyan, kBoardBlue);
    l.description = std::move(role);
    return l;
}

// The header starts at kHeaderOneSubtrahend, and einSubtrahend() and zweiSubtrahenden() read the
// mode from its left, so a new window starts in the one-subtrahend layout.
rt::Label Form2::headerLabel() {
    rt::Label l = rt::makeLabel("Bezeichnung20", kHeaderOneSubtrahend, 960, 1695, 495, 24,
                                kBoardBlue, kWindowPink, "H  Z  E", rt::Align::Left);
    l.border = true;
    return l;
}

// Works on its own copy of the label and returns that copy with visible cleared, so callers can
// wrap a makeLabel result inline.
rt::Label Form2::hiddenLabel(rt::Label label) {
    label.visible = false;
    return label;
}

rt::Label Form2::counterLabel(std::string name, rt::PictureBox& box) {
    rt::Label l = rt::makeLabel(std::move(name), 60, 120, 375, 255, 8.25, kWhite, kGreen, "0");
    l.container = &box;
    return l;
}

rt::Label Form2::rewardNotice(std::string name, rt::Colour text) {
    return hiddenLabel(rt::makeLabel(std::move(name), 960, 5160, 5895, 375, 13.5, text, kBlack,
                                     "Du hast eine Belohnung, klicke hier . . ."));
}

rt::Label Form2::gapCell(int n, int left, int top) {
    // Codes 7 to 9 are the carry row, which kRoles names "Übertrag"; they get the small
    // red-on-grey carry look, and all others get the large digit look of the board.
    const bool carry = n >= 7 && n <= 9;
    rt::Label l = carry ? rt::makeLabel("", left, top, 495, 375, 12, kRed, kLightGrey)
                        : rt::makeLabel("", left, top, 495, 495, 24, kDarkBlue, kWindowPink);
    l.name = "luecke" + std::to_string(n);
    l.caption = std::to_string(n);
    // Inside the gap panel, so left and top are measured from Bild6's corner, not the window's.
    l.container = &Bild6;
    // The thousands column of the panel is never shown.
    l.visible = n != 9 && n != 13;
    static const char* const kRoles[] = {
        "Ergebnis, Einer",   "Ergebnis, Zehner",    "Ergebnis, Hunderter",
        "Subtrahend, Einer", "Subtrahend, Zehner",  "Subtrahend, Hunderter",
        "Übertrag, Zehner",  "Übertrag, Hunderter", "Übertrag, Tausender",
        "Minuend, Einer",    "Minuend, Zehner",     "Minuend, Hunderter",
        "Minuend, Tausender"};
    // The index is n − 1, so n must be 1 to 13 to match the thirteen roles; for example, n = 10
    // gives "Minuend, Einer".
    l.description = kRoles[n - 1];
    return l;
}

rt::Label Form2::panelMinus() {
    rt::Label l =
        rt::makeLabel("Bezeichnung27", 1440, 1080, 495, 615, 24, kDarkBlue, kBoardBlue, "_");
    l.container = &Bild6;
    return l;
}

rt::Line Form2::panelLine() {
    rt::Line l = rt::makeLine("Linie5", 4320, 2520, 1440, 2520, 3, kBlack);
    l.container = &Bild6;
    return l;
}

// Starts parked at the panel's right edge at x 6600, past the panel's 5895 width, so no gap cell
// is marked until one is selected.
rt::PictureBox Form2::panelMarker() {
    rt::PictureBox p = rt::makePicture("ltasten", kPanelMarkerParkedLeft, kPanelMarkerParkedTop,
                                       495, 495, kMarkerCyan, "ball");
    p.container = &Bild6;
    return p;
}

rt::CommandButton Form2::sheetButton(std::string name, std::string caption, int left, int width) {
    rt::CommandButton b =
        rt::makeButton(std::move(name), std::move(caption), left, 120, width, 495, 8.25);
    b.container = &Bild3;
    return b;
}

rt::ListBox Form2::sheetList() {
    // Left kSheetParked (8040) lies beyond the window's 7845 width, so the sheet starts out of
    // sight.
    rt::ListBox l("Liste5", kSheetParked, 720, 5895, 4830);
    l.backColor = kBoardBlue;
    l.foreColor = 0x00FFFF;  // yellow
    // Fixed width, so that the columns of the sheet line up.
    l.font = {"Courier New", 9.75, true, false};
    return l;
}

// Small like the carries, which they replace; out of sight until the board is
// laid out for Entbündeln. The place is that board's.
rt::Label Form2::helperCell(std::string name, Cell cell) {
    rt::Label l = hiddenLabel(rt::makeLabel(std::move(name), 0, 0, 495, 375, 12, kRed, kLightGrey));
    l.description = spokenName(cell);
    return l;
}

rt::Label Form2::panelHelperCell(std::string name, Cell cell) {
    // The same hidden cell as on the board, but inside the gap panel, so the board's positions
    // apply relative to Bild6.
    rt::Label l = helperCell(std::move(name), cell);
    l.container = &Bild6;
    return l;
}

rt::Label Form2::columnHead(std::string name, std::string letter) {
    return hiddenLabel(rt::makeLabel(std::move(name), 0, 975, 465, 465, 24, kBoardBlue, kWindowPink,
                                     std::move(letter)));
}

// Joins the boxes of the exercise's visible cells in window coordinates; a hidden control adds
// only an empty Rect. The shown code returns an area in both branches.
std::optional<rt::Rect> Form2::keptInView() const {
    const auto boxOf = [](const rt::Control& c, int left, int top) {
        return c.visible ? rt::Rect{left + c.left, top + c.top, c.width, c.height} : rt::Rect{};
    };
    rt::Rect area;
    // The gap panel counts as open only while its top equals kGapPanelShown exactly; its cells are
    // then offset by Bild6's position, because they sit in that container.
    if (lueckeOffen()) {
        for (const rt::Label* cell :
             {&luecke1, &luecke2, &luecke3, &luecke4, &luecke5, &luecke6, &luecke7, &luecke8,
              &luecke9, &luecke10, &luecke11, &luecke12, &luecke13, &Bezeichnung27,
              &lueckeEntbuendeltHunderter, &lueckeEntbuendeltZehner, &lueckeErhaltenZehner,
              &lueckeErhaltenEiner})
            area = area.united(boxOf(*cell, Bild6.left, Bild6.top));
        return area;
    }
    // Otherwise these are the board's rows, header, signs, carries, difference and Entbündeln
    // cells, all directly on the form, so their offset is zero.
    for (const rt::Label* cell :
         {&Bezeichnung19, &Bezeichnung18,        &Bezeichnung17,     &Bezeichnung20,
          &Bezeichnung1,  &Bezeichnung2,         &Bezeichnung3,      &Bezeichnung4,
          &Bezeichnung5,  &Bezeichnung6,         &Bezeichnung8,      &Bezeichnung9,
          &Bezeichnung11, &Bezeichnung12,        &Bezeichnung13,     &Bezeichnung14,
          &Bezeichnung21, &entbuendeltHunderter, &entbuendeltZehner, &erhaltenZehner,
          &erhaltenEiner})
        area = area.united(boxOf(*cell, 0, 0));
    return area;
}

}  // namespace trainer
