// "Memory": the deal at the first click, turning cards, pairs, the win and
// leaving the game halfway.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "games/games_fixture.h"

namespace games_test {
namespace {

// Each test starts with the memory window shown through the grey notice and the call log cleared.
// `game` names the one Memo object the trainer keeps, so a later startMemory returns this same
// object.
class MemoryGame : public GamesTest {
  protected:
    games::Memo& game = startMemory();

    // The cards that hide the number d, after the deal.
    std::vector<int> cardsOf(int d) const {
        // Scans the 18-digit deal string and returns, in ascending order, the cards that hide d.
        // After a deal that is always two cards. Before a deal the string is empty and so is the
        // result, so callers index it only after dealing.
        std::vector<int> found;
        for (int n = 1; n <= 18; ++n) {
            if (game.Bezeichnung21[static_cast<std::size_t>(n - 1)] == '0' + d)
                found.push_back(n);
        }
        return found;
    }
    // The first click, on card 1, deals and opens it.
    void deal() {
        game.Bezeichnung_Click(1);
        ASSERT_EQ(game.Bezeichnung20, "1");
    }
    // Gives a card with a different digit: the first card of the next digit, wrapping 9 to 1. For
    // example, d 4 gives the first card hiding 5, and d 9 the first card hiding 1.
    int otherThan(int d) const { return cardsOf(d == 9 ? 1 : d + 1)[0]; }
    std::string caption(int n) { return game.karte(n).caption; }
};

// Before any click the deal string is empty and every card is blank. The first click, here on card
// 7, deals and marks all 18 cards in play. It keeps 7 unpadded in Bezeichnung25 and as " 7" in the
// first open slot, with "0" in the second.
TEST_F(MemoryGame, NothingIsDealtUntilTheFirstCardIsClicked) {
    EXPECT_EQ(game.Bezeichnung20, "0");
    EXPECT_EQ(game.Bezeichnung21, "");
    for (int n = 1; n <= 18; ++n) EXPECT_EQ(caption(n), "") << n;

    game.Bezeichnung_Click(7);
    EXPECT_EQ(game.Bezeichnung20, "1");
    EXPECT_EQ(game.Bezeichnung22, std::string(18, '1'));
    EXPECT_EQ(game.Bezeichnung25, "7");
    EXPECT_EQ(game.Bezeichnung23, " 7");
    EXPECT_EQ(game.Bezeichnung24, "0");
    const int d = game.Bezeichnung21[6] - '0';
    // The caption pairs the digit with its complement to ten, so a 3 shows "3 + 7".
    EXPECT_EQ(caption(7), std::to_string(d) + " + " + std::to_string(10 - d));
    EXPECT_EQ(game.karte(7).backColor, games::kCardBlue) << "an open card keeps its colour";
}

// Runs 200 fresh shuffles on a host of its own. Sorted, each deal must read every digit 1 to 9
// twice, and each shuffle sets all cards back in play.
TEST(MemoryDeal, EveryDealHoldsEachDigitTwice) {
    trainer_test::TrainerOnHost t(77);
    games::Memo& own = t.form.memo.get();
    for (int round = 0; round < 200; ++round) {
        own.kartenmischen();
        std::string sorted = own.Bezeichnung21;
        std::sort(sorted.begin(), sorted.end());
        ASSERT_EQ(sorted, "112233445566778899") << own.Bezeichnung21;
        ASSERT_EQ(own.Bezeichnung22, std::string(18, '1'));
    }
}

TEST_F(MemoryGame, TheCaptionIsTheDigitPlusTheNumberThatMakesTen) {
    deal();
    // cardsOf(d)[1] is the higher-numbered card of the pair, so it is never card 1, which the deal
    // already opened. Whether the click opens it as a second card or completes a pair, its caption
    // shows right after.
    for (auto [d, text] : {std::pair{1, "1 + 9"}, {5, "5 + 5"}, {9, "9 + 1"}}) {
        const int n = cardsOf(d)[1];
        game.Bezeichnung_Click(n);
        EXPECT_EQ(caption(n), text);
    }
}

TEST_F(MemoryGame, TwoAlikeCardsAreAFoundPairInBlueAndItalic) {
    deal();
    const int d = game.Bezeichnung21[0] - '0';
    // Card 1 has the lowest number, so it is the first entry for its digit and index 1 is its
    // twin.
    const int twin = cardsOf(d)[1];
    game.Bezeichnung_Click(twin);

    for (int n : {1, twin}) {
        EXPECT_EQ(game.karte(n).backColor, 0xFF0000u) << n;
        EXPECT_TRUE(game.karte(n).font.italic) << n;
        EXPECT_FALSE(caption(n).empty()) << n;
        // A found card is marked '0' in the in-play string and keeps its caption. Both open slots
        // return to "0" for the next turn.
        EXPECT_EQ(game.Bezeichnung22[static_cast<std::size_t>(n - 1)], '0');
    }
    EXPECT_EQ(game.Bezeichnung23, "0");
    EXPECT_EQ(game.Bezeichnung24, "0");
}

TEST_F(MemoryGame, TwoDifferentCardsStayOpenUntilTheNextClickTurnsThemBack) {
    deal();
    const int d = game.Bezeichnung21[0] - '0';
    const int other = otherThan(d);
    game.Bezeichnung_Click(other);
    EXPECT_FALSE(caption(1).empty());
    EXPECT_FALSE(caption(other).empty());
    // Two unmatched cards both stay open, kept in the two slots as " 1" and the other card padded
    // the same way.
    EXPECT_EQ(game.Bezeichnung23, " 1");
    EXPECT_EQ(game.Bezeichnung24, " " + std::to_string(other));
    EXPECT_FALSE(game.karte(1).font.italic);

    const int third = cardsOf(d)[1];  // the twin of card 1 opens a new turn
    // Two cards are open, so this click first turns both back and only then opens the twin as a
    // new first card. It therefore cannot pair with card 1.
    game.Bezeichnung_Click(third);
    EXPECT_EQ(caption(1), "");
    EXPECT_EQ(caption(other), "");
    EXPECT_FALSE(caption(third).empty());
    EXPECT_EQ(game.Bezeichnung23, " " + std::to_string(third));
    EXPECT_EQ(game.Bezeichnung24, "0");
    EXPECT_EQ(game.Bezeichnung22, std::string(18, '1')) << "no pair from two turns";
}

TEST_F(MemoryGame, ClickingOneOfTwoOpenCardsTurnsBothBackAndOpensItAgain) {
    deal();
    const int other = otherThan(game.Bezeichnung21[0] - '0');
    game.Bezeichnung_Click(other);
    // A click on one card of an open unmatched pair starts a new turn: both turn back and the
    // clicked card reopens alone.
    game.Bezeichnung_Click(other);
    EXPECT_EQ(caption(1), "");
    EXPECT_FALSE(caption(other).empty());
    EXPECT_EQ(game.Bezeichnung23, " " + std::to_string(other));
    EXPECT_EQ(game.Bezeichnung24, "0");
}

TEST_F(MemoryGame, AClickOnAFoundCardChangesNothing) {
    deal();
    const int d = game.Bezeichnung21[0] - '0';
    game.Bezeichnung_Click(cardsOf(d)[1]);  // pair found
    // e1 is the digit after d, with 9 wrapping to 1, and the digit after e1 differs from both. For
    // example, d 9 gives cards hiding 1 and 2, so f1 and g1 never match each other or the found
    // pair.
    const int e1 = d % 9 + 1;
    const int f1 = cardsOf(e1)[0];
    const int g1 = cardsOf(e1 % 9 + 1)[0];
    game.Bezeichnung_Click(f1);
    game.Bezeichnung_Click(g1);
    ASSERT_NE(game.Bezeichnung24, "0") << "two unmatched cards are open";
    const std::string a = game.Bezeichnung23, b = game.Bezeichnung24;

    // Card 1 is already found, so its click leaves both slots and both open captions as they were.
    // Bezeichnung25 still records it as the last card clicked.
    game.Bezeichnung_Click(1);
    EXPECT_EQ(game.Bezeichnung23, a);
    EXPECT_EQ(game.Bezeichnung24, b);
    EXPECT_FALSE(caption(f1).empty());
    EXPECT_FALSE(caption(g1).empty());
    EXPECT_EQ(game.Bezeichnung25, "1");
}

TEST_F(MemoryGame, ClickingTheOneOpenCardAgainLeavesItTheFirstCard) {
    deal();
    // Clicking the single open card again keeps it open as the first card; a card never pairs with
    // itself.
    game.Bezeichnung_Click(1);
    EXPECT_FALSE(caption(1).empty());
    EXPECT_EQ(game.Bezeichnung23, " 1");
    EXPECT_EQ(game.Bezeichnung24, "0");
    EXPECT_EQ(game.Bezeichnung22, std::string(18, '1'));
}

TEST_F(MemoryGame, TheNinthPairWinsResetsTheCardsAndReturnsToTheTrainer) {
    // Card 1 and its twin make the first pair. Each later digit's two cards are then clicked back
    // to back with no card open, so every turn finds a pair.
    deal();
    const int first = game.Bezeichnung21[0] - '0';
    game.Bezeichnung_Click(cardsOf(first)[1]);
    for (int d = 1; d <= 9; ++d) {
        if (d == first)
            continue;
        const auto cards = cardsOf(d);
        game.Bezeichnung_Click(cards[0]);
        game.Bezeichnung_Click(cards[1]);
        // The box may appear only once all 18 cards are marked '0', that is after the ninth pair.
        if (game.Bezeichnung22 != std::string(18, '0')) {
            EXPECT_TRUE(f.dialogs.boxes.empty()) << "pair " << d;
        }
    }
    ASSERT_EQ(f.dialogs.boxes.size(), 1u);
    EXPECT_EQ(f.dialogs.boxes[0], fakes::okBox("Prima, du hast es geschafft!\r", "Memory"));
    // Winning resets every card to blank, the card colour and an upright font, undeals the game
    // and hands back to the trainer.
    for (int n = 1; n <= 18; ++n) {
        EXPECT_EQ(caption(n), "") << n;
        EXPECT_EQ(game.karte(n).backColor, games::kCardBlue) << n;
        EXPECT_FALSE(game.karte(n).font.italic) << n;
    }
    EXPECT_EQ(game.Bezeichnung20, "0");
    EXPECT_EQ(shownAndHidden(), (std::vector<std::string>{"hide:memo", "show:Form2"}));

    // The next entry finds nothing dealt, so its first click deals anew.
    startMemory();
    game.Bezeichnung_Click(4);
    EXPECT_EQ(game.Bezeichnung20, "1") << "the next entry deals anew at the first click";
    EXPECT_EQ(game.Bezeichnung22, std::string(18, '1'));
    EXPECT_EQ(game.Bezeichnung23, " 4");
}

TEST_F(MemoryGame, EndeLeavesAtOnceAndTheNextEntryShowsTheSameCards) {
    deal();
    const int d = game.Bezeichnung21[0] - '0';
    game.Bezeichnung_Click(cardsOf(d)[1]);  // one pair found
    const int e = d == 9 ? 1 : d + 1;
    game.Bezeichnung_Click(cardsOf(e)[0]);  // one card open
    // Saves the found-cards string and the first open slot, to compare after leaving and coming
    // back.
    const std::string found = game.Bezeichnung22, first = game.Bezeichnung23;

    game.Befehl1.onClick();
    EXPECT_TRUE(f.dialogs.boxes.empty()) << "asks nothing";
    EXPECT_EQ(shownAndHidden(), (std::vector<std::string>{"hide:memo", "show:Form2"}));

    games::Memo& again = startMemory();
    // The same Memo object comes back with its deal, found pair and open card untouched, since
    // Ende only hides the window.
    EXPECT_EQ(&again, &game);
    EXPECT_EQ(game.Bezeichnung22, found);
    EXPECT_EQ(game.Bezeichnung23, first);
    EXPECT_TRUE(game.karte(1).font.italic);
    EXPECT_FALSE(caption(cardsOf(e)[0]).empty());
}

TEST_F(MemoryGame, TheCloseBoxLeavesAsEndeDoes) {
    deal();
    // closeRequested gives false: the close is refused and the window only hidden, so the game
    // stays dealt.
    EXPECT_FALSE(f.windows.closeRequested(game)) << "the window is only hidden and keeps its game";
    EXPECT_EQ(shownAndHidden(), (std::vector<std::string>{"hide:memo", "show:Form2"}));
    EXPECT_EQ(game.Bezeichnung20, "1");
}

TEST_F(MemoryGame, HelpExplainsTheGameAndChangesNothing) {
    // Help only shows a box and deals nothing.
    game.Befehl2.onClick();
    ASSERT_EQ(f.dialogs.boxes.size(), 1u);
    EXPECT_EQ(f.dialogs.boxes[0], fakes::okBox("Immer zwei Felder bilden ein Zahlenpaar, klicke\r"
                                               "die Einzelfelder an und suche so Zahlenpaare!",
                                               "Memory"));
    EXPECT_EQ(game.Bezeichnung20, "0");
}

TEST_F(MemoryGame, TheWindowIsCentredWhenItLoads) {
    // The window is centred both ways. Left is half the width the window leaves free: a screen
    // 1000 wide and a window 400 wide give 300. Top works the same with heights.
    EXPECT_EQ(game.left, (f.windows.screenWidth() - f.windows.outerWidth(game)) / 2);
    EXPECT_EQ(game.top, (f.windows.screenHeight() - f.windows.outerHeight(game)) / 2);
    // The last card also carries a non-empty description.
    EXPECT_FALSE(game.karte(18).description.empty());
}

}  // namespace
}  // namespace games_test
