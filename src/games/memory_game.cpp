/*
 * Runs the memory game behind the window. Card clicks and Enter or Space on the focused card all
 * go through Bezeichnung_Click, which stores the card number as text and calls kartewaehlen.
 * kartewaehlen deals on the first click of a game, turns cards and compares their hidden digits.
 * The game's state lives in the text fields Bezeichnung20 to Bezeichnung25, and dealing borrows
 * the shared kreuzspalte as its slot counter. The focus frame follows fokuskarte whenever
 * rahmenSetzen is called.
 */
#include "games/memory_game.h"

#include <vector>

#include "runtime/colours.h"
#include "runtime/conversions.h"
#include "runtime/keyboard.h"
#include "runtime/placement.h"

namespace games {

namespace {
// Each pair-of-ten card exists twice.
constexpr const char* kKartenpaare = "112233445566778899";
// Top of each card row, in twips; card n uses row (n - 1) % 9 in both columns.
constexpr int kCardTops[] = {240, 840, 1440, 2040, 2640, 3240, 3840, 4440, 5040};
}  // namespace

Memo::Memo(rt::Services& services, rt::Form& trainer, Modul1& modul1)
    : rt::Form("memo", 6540, 5805),
      karten_{&Bezeichnung1,  &Bezeichnung2,  &Bezeichnung3,  &Bezeichnung4,  &Bezeichnung5,
              &Bezeichnung6,  &Bezeichnung7,  &Bezeichnung8,  &Bezeichnung9,  &Bezeichnung10,
              &Bezeichnung11, &Bezeichnung12, &Bezeichnung13, &Bezeichnung14, &Bezeichnung15,
              &Bezeichnung16, &Bezeichnung17, &Bezeichnung18},
      services_(services),
      trainer_(trainer),
      m_(modul1) {
    caption = "Memory";
    backColor = rt::kWindowPink;
    borderStyle = rt::BorderStyle::Dialog;
    icon = "memory";

    addControls({&Befehl1, &Befehl2, &Figur3});
    // Each lambda captures its own n, so all eighteen cards share one handler and still know which
    // card was clicked.
    for (int n = 1; n <= kCards; ++n) {
        addControls({&karte(n)});
        karte(n).onClick = [this, n] { Bezeichnung_Click(n); };
    }
    // In front of the cards, which it surrounds.
    addControls({&fokuskante, &fokusrahmen});
    rahmenSetzen();
    Befehl1.onClick = [this] { Befehl1_Click(); };
    Befehl2.onClick = [this] { Befehl2_Click(); };
    nameForScreenReaders();
}

void Memo::Form_Load() {
    rt::placeOnScreen(*this, services_.windows);
}

// Any arrow, Enter, Space or Esc pressed with Alt or Ctrl held is ignored here.
void Memo::Form_KeyDown(int keyCode, int shift) {
    if ((shift & (rt::kAltMask | rt::kCtrlMask)) != 0)
        return;
    if (auto richtung = rt::arrowDirection(keyCode)) {
        const std::vector<const rt::Control*> alle(karten_.begin(), karten_.end());
        // If no card lies in that direction, the focus and the frame stay where they are.
        if (const rt::Control* ziel = rt::nearestInDirection(karte(fokuskarte), alle, *richtung)) {
            // Finds the number of the card that was picked, because fokuskarte and karte() use
            // numbers and not pointers.
            for (int n = 1; n <= kCards; ++n) {
                if (&karte(n) == ziel)
                    fokuskarte = n;
            }
            rahmenSetzen();
            // The card in focus takes the window's focus, so a screen reader names it.
            services_.windows.setFocus(karte(fokuskarte));
        }
    } else if (keyCode == rt::kKeyReturn || keyCode == rt::kKeySpace) {
        Bezeichnung_Click(fokuskarte);
    } else if (keyCode == rt::kKeyEscape) {
        Befehl1_Click();
    }
}

void Memo::rahmenSetzen() {
    const rt::Label& k = karte(fokuskarte);
    // Both rings sit centred on the card. For card 1 (left 1080, width 2535), the outer ring gets
    // left 990 and width 2715.
    for (auto [frame, outset] :
         {std::pair{&fokusrahmen, kFocusOuter}, {&fokuskante, kFocusInner}}) {
        frame->left = k.left - outset;
        frame->top = k.top - outset;
        frame->width = k.width + 2 * outset;
        frame->height = k.height + 2 * outset;
    }
}

void Memo::Form_Unload(bool& cancel) {
    // Closing the window must not leave the hidden trainer behind with no window
    // in sight: it leaves the game as "ENDE" does.
    cancel = true;
    Befehl1_Click();
}

void Memo::Bezeichnung_Click(int n) {
    Bezeichnung25 = std::to_string(n);
    kartewaehlen();
}

void Memo::Befehl1_Click() {
    services_.windows.hide(*this);
    services_.windows.show(trainer_);
}

void Memo::Befehl2_Click() {
    services_.dialogs.msgBox(
        {"Immer zwei Felder bilden ein Zahlenpaar, klicke\r"
         "die Einzelfelder an und suche so Zahlenpaare!",
         "Memory", rt::Buttons::Ok, rt::Icon::None, false});
}

std::string Memo::aufschrift(int n) const {
    // The hidden digit d is read from Bezeichnung21. For d = 3 the caption is "3 +" followed by
    // rt::str(7).
    const int d = Bezeichnung21[static_cast<std::size_t>(n - 1)] - '0';
    return std::to_string(d) + " +" + rt::str(10 - d);
}

void Memo::kartewaehlen() {
    const int n = static_cast<int>(rt::val(Bezeichnung25));
    if (Bezeichnung20 == "0") {
        kartenmischen();
        Bezeichnung20 = "1";
        Bezeichnung23 = "0";
        Bezeichnung24 = "0";
    }
    // A card of a found pair takes no part any more.
    if (Bezeichnung22[static_cast<std::size_t>(n - 1)] == '0')
        return;
    int a = static_cast<int>(rt::val(Bezeichnung23));
    int b = static_cast<int>(rt::val(Bezeichnung24));
    // A third click first covers the two unmatched cards that are still open. Both fields are then
    // read again, now as 0.
    if (a > 0 && b > 0)
        kartenzudecken();
    a = static_cast<int>(rt::val(Bezeichnung23));
    b = static_cast<int>(rt::val(Bezeichnung24));
    karte(n).caption = aufschrift(n);
    if (a == 0) {
        Bezeichnung23 = rt::str(n);
        return;
    }
    // A click on the first card again puts its own number here, so the test below finds b == a.
    if (b == 0) {
        Bezeichnung24 = rt::str(n);
        b = n;
    }
    if (b == a) {
        // The open first card clicked again: it stays the first card.
        Bezeichnung24 = "0";
        return;
    }
    // On a match, paarmarkieren sets both open fields back to "0", so the pair stays face up and
    // is not covered by the next click.
    if (Bezeichnung21[static_cast<std::size_t>(a - 1)] ==
        Bezeichnung21[static_cast<std::size_t>(b - 1)]) {
        Bezeichnung22[static_cast<std::size_t>(a - 1)] = '0';
        Bezeichnung22[static_cast<std::size_t>(b - 1)] = '0';
        paarmarkieren();
    }
    if (Bezeichnung22 == std::string(kCards, '0'))
        geschafft();
}

// Cards are dealt one at a time in the order of kKartenpaare. Each is put in a random slot, and
// the draw repeats until it hits a slot still marked '0' in work. '0' means free because the pair
// digits run from 1 to 9.
void Memo::kartenmischen() {
    std::string work(kCards, '0');
    for (int i = 1; i <= kCards; ++i) {
        do {
            m_.kreuzspalte = static_cast<std::int16_t>(rt::drawWhole(services_.random, kCards, 1));
        } while (work[static_cast<std::size_t>(m_.kreuzspalte - 1)] != '0');
        work[static_cast<std::size_t>(m_.kreuzspalte - 1)] = kKartenpaare[i - 1];
    }
    Bezeichnung21 = work;
    Bezeichnung22 = std::string(kCards, '1');
}

void Memo::kartenzudecken() {
    karte(static_cast<int>(rt::val(Bezeichnung23))).caption = "";
    karte(static_cast<int>(rt::val(Bezeichnung24))).caption = "";
    Bezeichnung23 = "0";
    Bezeichnung24 = "0";
}

void Memo::paarmarkieren() {
    for (const std::string* field : {&Bezeichnung23, &Bezeichnung24}) {
        rt::Label& k = karte(static_cast<int>(rt::val(*field)));
        k.backColor = rt::qbColor(9);
        k.font.italic = true;
    }
    Bezeichnung23 = "0";
    Bezeichnung24 = "0";
}

void Memo::kartenzuruecksetzen() {
    for (rt::Label* k : karten_) {
        // Figur3's border is the face-down colour, so every card looks face down again.
        k->backColor = Figur3.borderColor;
        k->caption = "";
        k->font.italic = false;
    }
    // Only this flag is reset. The next card click deals a new game, which replaces Bezeichnung21
    // and Bezeichnung22.
    Bezeichnung20 = "0";
}

void Memo::geschafft() {
    services_.dialogs.msgBox(
        {"Prima, du hast es geschafft!\r", "Memory", rt::Buttons::Ok, rt::Icon::None, false});
    kartenzuruecksetzen();
    services_.windows.hide(*this);
    services_.windows.show(trainer_);
}

rt::Label Memo::card(int n) {
    // Cards 1 to 9 go in column 0 and 10 to 18 in column 1. For example, card 10 is at left 3720,
    // top 240.
    const int column = (n - 1) / 9;
    rt::Label l = rt::makeLabel("Bezeichnung" + std::to_string(n), column == 0 ? 1080 : 3720,
                                kCardTops[(n - 1) % 9], 2535, 495, 18, kWhite, kCardBlue);
    l.border = true;
    return l;
}

rt::Shape Memo::ring(std::string name, int outset, rt::Colour colour) {
    rt::Shape s(std::move(name), 0, 0, outset, outset);
    s.borderColor = colour;
    s.borderWidth = 3;
    s.filled = false;
    return s;
}

rt::Shape Memo::kartenrahmen() {
    rt::Shape s("Figur3", 960, 120, 5415, 5535);
    s.borderColor = kCardBlue;
    s.borderWidth = 3;
    s.filled = false;
    return s;
}

}  // namespace games
