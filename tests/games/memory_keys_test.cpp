// The memory game without a mouse: the arrows move a focus frame over the cards,
// Enter and Space turn the card in it, Esc leaves the game.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "games/games_fixture.h"
#include "games/memory_play.h"
#include "runtime/keyboard.h"

namespace games_test {
namespace {

// Each test starts in the shown memory window with the call log cleared and nothing dealt.
class MemoryKeys : public GamesTest {
  protected:
    games::Memo& game = startMemory();

    // Sends a key code, with an optional shift mask, to the memory window through the host.
    void press(int code, int shift = 0) { f.press(game, code, shift); }
    // The focus calls made on the host so far, in order.
    std::vector<std::string> focused() const { return f.backend.callsOf({"focus"}); }
    // Moves the focus to card n from wherever it is.
    void focusCard(int n) {
        while (game.fokuskarte > 9 && n <= 9) press(rt::kKeyLeft);
        while (game.fokuskarte <= 9 && n > 9) press(rt::kKeyRight);
        while ((game.fokuskarte - 1) % 9 > (n - 1) % 9) press(rt::kKeyUp);
        while ((game.fokuskarte - 1) % 9 < (n - 1) % 9) press(rt::kKeyDown);
    }
};

// The cards form two columns of nine. Down and Up step within a column, Right adds 9 and Left
// subtracts 9. A key that would leave the grid leaves the focus where it is: from card 2, Right
// gives 11, and a second Right stays on 11.
TEST_F(MemoryKeys, TheArrowsMoveTheFocusOverTheCardsAndStopAtTheEdges) {
    EXPECT_EQ(game.fokuskarte, 1);
    struct Step {
        int key;
        int expected;
    };
    for (const Step& s : {Step{rt::kKeyUp, 1},
                          {rt::kKeyLeft, 1},
                          {rt::kKeyDown, 2},
                          {rt::kKeyRight, 11},
                          {rt::kKeyRight, 11},
                          {rt::kKeyUp, 10},
                          {rt::kKeyLeft, 1}}) {
        press(s.key);
        EXPECT_EQ(game.fokuskarte, s.expected);
    }
    // Twelve Downs from card 1 stop at card 9, the foot of the first column; Right from there
    // gives 18.
    for (int i = 0; i < 12; ++i) press(rt::kKeyDown);
    EXPECT_EQ(game.fokuskarte, 9);
    press(rt::kKeyRight);
    EXPECT_EQ(game.fokuskarte, 18);
    EXPECT_EQ(game.Bezeichnung20, "0") << "moving turns no card";
}

TEST_F(MemoryKeys, TheCardInFocusGetsTheFocusForScreenReaders) {
    press(rt::kKeyDown);
    // Card n's label is Bezeichnung n, so card 2 focuses memo.Bezeichnung2.
    EXPECT_EQ(focused().back(), "focus:memo.Bezeichnung2");
    press(rt::kKeyRight);
    EXPECT_EQ(focused().back(), "focus:memo.Bezeichnung11");
    // Coming into the game again changes nothing, the focus included.
    press(rt::kKeyEscape);
    // Clears the log so that only the calls made by coming back are checked.
    f.backend.calls.clear();
    trainer.Bezeichnung28.visible = true;
    trainer.Bezeichnung28_Click();
    f.returnTo(game);
    // After re-entry the window is shown again, but no focus call is made and the focus card stays
    // 11.
    EXPECT_EQ(shownAndHidden().back(), "show:memo");
    EXPECT_TRUE(focused().empty());
    EXPECT_EQ(game.fokuskarte, 11);
}

TEST_F(MemoryKeys, TheFrameSurroundsTheCardInFocusWithinTheGapAroundIt) {
    for (int n : {1, 5, 9, 10, 14, 18}) {
        // Checks the cards at each column's top, middle and foot. Both rings must be hollow, at
        // least two wide and strictly enclose the card.
        focusCard(n);
        ASSERT_EQ(game.fokuskarte, n);
        const rt::Label& k = game.karte(n);
        for (const rt::Shape* ring : {&game.fokusrahmen, &game.fokuskante}) {
            SCOPED_TRACE(ring->name + " around card " + std::to_string(n));
            EXPECT_FALSE(ring->filled) << "the card shows through";
            EXPECT_GE(ring->borderWidth, 2);
            EXPECT_LT(ring->left, k.left);
            EXPECT_LT(ring->top, k.top);
            EXPECT_GT(ring->left + ring->width, k.left + k.width);
            EXPECT_GT(ring->top + ring->height, k.top + k.height);
            // No ring reaches onto a neighbouring card.
            for (int other = 1; other <= 18; ++other) {
                if (other == n)
                    continue;
                const rt::Label& o = game.karte(other);
                // Two boxes overlap only when their spans overlap on both axes. The comparisons
                // are strict, so edges that merely touch do not count.
                const bool overlaps =
                    ring->left < o.left + o.width && o.left < ring->left + ring->width &&
                    ring->top < o.top + o.height && o.top < ring->top + ring->height;
                EXPECT_FALSE(overlaps) << "card " << other;
            }
        }
        // Black against the window, white against the card.
        EXPECT_EQ(game.fokusrahmen.borderColor, rt::kBlack);
        EXPECT_EQ(game.fokuskante.borderColor, rt::kWhite);
        // The black ring lies outside the white one.
        EXPECT_LT(game.fokusrahmen.left, game.fokuskante.left);
    }
}

TEST_F(MemoryKeys, EnterAndSpaceTurnTheCardInFocusAsAClickDoes) {
    focusCard(4);
    // Return on focused card 4 does what a click does: it deals and opens card 4.
    press(rt::kKeyReturn);
    EXPECT_EQ(game.Bezeichnung20, "1") << "the first card turned deals";
    EXPECT_EQ(game.Bezeichnung25, "4");
    EXPECT_EQ(game.Bezeichnung23, " 4");
    EXPECT_NE(game.karte(4).caption, "");

    // Its twin, with the space bar: the pair is found.
    const char d = game.Bezeichnung21[3];
    // Scans for the other card with card 4's digit.
    int twin = 0;
    for (int n = 1; n <= 18; ++n) {
        if (n != 4 && game.Bezeichnung21[static_cast<std::size_t>(n - 1)] == d)
            twin = n;
    }
    focusCard(twin);
    // Space on the twin completes the pair, marking both cards found.
    press(rt::kKeySpace);
    EXPECT_EQ(game.Bezeichnung22[3], '0');
    EXPECT_EQ(game.Bezeichnung22[static_cast<std::size_t>(twin - 1)], '0');
    EXPECT_TRUE(game.karte(twin).font.italic);
}

TEST_F(MemoryKeys, AWholeGameIsWonByKeysAlone) {
    focusCard(1);
    // Space on card 1 deals. Each turn then asks nextCardForAPair for a card that keeps every turn
    // a pair, moves the focus there and presses Return. The 200-turn bound stops the loop should
    // the game not end.
    press(rt::kKeySpace);  // deals
    for (int turns = 0; turns < 200 && game.Bezeichnung20 == "1"; ++turns) {
        const int next = nextCardForAPair(game);
        ASSERT_NE(next, 0);
        focusCard(next);
        press(rt::kKeyReturn);
    }
    // Exactly one Memory box, the win, and the game left undealt with the trainer shown.
    EXPECT_EQ(f.dialogs.count("Memory"), 1);
    EXPECT_EQ(game.Bezeichnung20, "0");
    EXPECT_EQ(shownAndHidden().back(), "show:Form2");
}

TEST_F(MemoryKeys, EscLeavesTheGameAsEndeDoesAndOtherKeysDoNothing) {
    // Return on the starting focus card deals and opens card 1.
    press(rt::kKeyReturn);
    const std::string open = game.Bezeichnung23;
    f.backend.calls.clear();
    // Digits, letters, Tab, another code and Alt with Return neither leave the game nor hide
    // anything.
    for (int code : {int{'5'}, int{'A'}, rt::kKeyTab, 96}) press(code);
    press(rt::kKeyReturn, rt::kAltMask);
    EXPECT_TRUE(shownAndHidden().empty());
    // Only Esc leaves, hiding the window with the open card untouched.
    press(rt::kKeyEscape);
    EXPECT_EQ(shownAndHidden(), (std::vector<std::string>{"hide:memo", "show:Form2"}));
    EXPECT_EQ(game.Bezeichnung23, open) << "the game stays as it was";
}

TEST(CatchingGameTabOrder, StartsOnEndeThenTheArrowsThenTheSpeedBar) {
    trainer_test::TrainerOnHost t;
    const games::Form4& game = t.form.Form4.get();
    std::vector<std::string> order;
    // Lists the tab-stop controls of the catching game in control order. Ende comes first, then
    // the four arrow pictures, then the scroll bar.
    for (const rt::Control* c : game.controls()) {
        if (c->tabStop)
            order.push_back(c->name);
    }
    EXPECT_EQ(order, (std::vector<std::string>{"Befehl1", "Bild1", "Bild2", "Bild3", "Bild4",
                                               "HBildlauf1"}));
}

}  // namespace
}  // namespace games_test
