// "Zahlfange": the start, the moves of the cross, the ticks, the catches and
// every way out of the game.
#include <gtest/gtest.h>

#include <set>
#include <tuple>

#include "games/games_fixture.h"

namespace games_test {
namespace {

using fakes::FakeRandom;

// Each test opens the catching game from the trainer and drives it the way a child would. Keys go
// through the fake form host, timer ticks are called directly, random draws and dialog answers are
// scripted, and the quit question goes through the fake dialogs. The tests then check three
// things: the shared game state in m (the cross's cell, each digit's cell, the digits still to
// catch), the texts recorded on the game's canvas, and which windows were hidden or shown. Canvas
// positions are 14 units per cell.
class CatchingGame : public GamesTest {};

TEST_F(CatchingGame, TheNoticeAnnouncesTheGameWhileTheTrainerIsStillInSight) {
    trainer.Bezeichnung26.visible = true;
    // The notice box must come before any window swap, so while it is open nothing may yet have
    // been hidden or shown.
    f.dialogs.whileOpen = [this](const rt::MessageBox&) {
        EXPECT_TRUE(shownAndHidden().empty()) << "nothing hidden or shown behind the box";
    };
    trainer.Bezeichnung26_Click();

    EXPECT_FALSE(trainer.Bezeichnung26.visible);
    ASSERT_EQ(f.dialogs.boxes.size(), 1u);
    EXPECT_EQ(f.dialogs.boxes[0], fakes::okBox("Es folgt jetzt eine Belohnung.\r\r", "Zahlfange"));
    EXPECT_EQ(shownAndHidden(), (std::vector<std::string>{"hide:Form2", "show:Form4"}));
    games::Form4& game = trainer.Form4.get();
    EXPECT_TRUE(game.Zeit1.enabled);
    EXPECT_EQ(game.Zeit1.interval, 7000);
    // Starting the game clears the canvas once and sets the drawing colour and size, but draws
    // nothing until the first tick.
    EXPECT_EQ(canvas().clears, 1);
    EXPECT_EQ(canvas().colour, kDarkBlue);
    EXPECT_EQ(canvas().size, 13.5);
    EXPECT_TRUE(canvas().texts.empty()) << "the digits are not drawn before the first tick";
    EXPECT_EQ(m.kreuzspalte, 14);
    EXPECT_EQ(m.kreuzzeile, 9);
    EXPECT_EQ(m.fangzahlen, "0123456789");
    // Digit i - 1 starts on the diagonal at column and row i + 3, so the 0 is at (4, 4) and the 9
    // at (13, 13).
    for (int i = 1; i <= 10; ++i) {
        EXPECT_EQ(m.zahlspalte[i], i + 3);
        EXPECT_EQ(m.zahlzeile[i], i + 3);
    }
}

TEST_F(CatchingGame, TheZeroIsCaughtBeforeTheFirstTickByTenLeftsAndFiveUps) {
    games::Form4& game = startCatching();
    // Key 37 is Left and 38 is Up. From the start cell (14, 9), ten lefts reach column 4 and five
    // ups reach row 4, which is where the 0 sits.
    for (int i = 0; i < 10; ++i) f.press(game, 37);
    for (int i = 0; i < 5; ++i) f.press(game, 38);

    EXPECT_EQ(m.fangzahlen, "123456789");
    EXPECT_EQ(game.Bezeichnung3.caption, "1");
    // The caught digit drops out of the lists, so the 1, which started at column 5, moves up to
    // index 1.
    EXPECT_EQ(m.zahlspalte[1], 5) << "the 1 is now the first digit to catch";
    // The catch shows the remaining digits, then the cross on the caught 0.
    const auto& texts = canvas().texts;
    ASSERT_GE(texts.size(), 10u);
    // After the catch come the nine remaining digits and then the cross, so the tenth text from
    // the end is the first remaining digit.
    EXPECT_EQ(texts[texts.size() - 10].text, "1");
    EXPECT_EQ(texts.back().text, "+");
    EXPECT_EQ(texts.back().x, 14 * 4);
    EXPECT_EQ(texts.back().y, 14 * 4);
}

TEST_F(CatchingGame, ACrossOnADigitOtherThanTheTargetCatchesNothing) {
    games::Form4& game = startCatching();
    // The cell (5, 5) holds the 1, the second digit on the start diagonal.
    steerTo(game, 5, 5);  // the "1" sits here, the target is "0"
    EXPECT_EQ(m.fangzahlen, "0123456789");
    EXPECT_EQ(game.Bezeichnung3.caption, "0");
}

TEST_F(CatchingGame, ATickThatDropsTheTargetOnTheCrossCatchesIt) {
    games::Form4& game = startCatching();
    // pick(14, 24, 1) is 13.5 / 24 = 0.5625, and floor(24 * 0.5625) + 1 = 14. Likewise pick(9, 14,
    // 3) gives floor(14 * r) + 3 = 9. Together they drop the target on the cross at (14, 9).
    f.random.values = {FakeRandom::pick(14, 24, 1), FakeRandom::pick(9, 14, 3)};
    game.Zeit1_Timer();
    EXPECT_EQ(m.fangzahlen, "123456789");
    EXPECT_EQ(game.Bezeichnung3.caption, "1");
}

TEST_F(CatchingGame, ATickErasesEachDigitAtItsOldCellThenPrintsItAtItsNewOneAndTheCross) {
    games::Form4& game = startCatching();
    game.Zeit1_Timer();
    const auto& texts = canvas().texts;
    // Ten digits, each erased and then reprinted, plus one print of the cross: 10 + 10 + 1 = 21
    // texts.
    ASSERT_EQ(texts.size(), 21u) << "one erase and one print per digit, plus the cross";
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(texts[i].colour, kEraser);
        EXPECT_EQ(texts[i].text, std::string(1, static_cast<char>('0' + i)));
        EXPECT_EQ(texts[i].x, 14 * (i + 4)) << "erased where it stood";
        EXPECT_EQ(texts[10 + i].colour, kDarkBlue);
        EXPECT_EQ(texts[10 + i].x, 14 * m.zahlspalte[i + 1]);
        EXPECT_EQ(texts[10 + i].y, 14 * m.zahlzeile[i + 1]);
    }
    EXPECT_EQ(texts[20].text, "+");
    EXPECT_EQ(texts[20].colour, kDarkBlue);
    EXPECT_EQ(canvas().colour, kDarkBlue) << "back to the drawing colour";
}

TEST_F(CatchingGame, TheCrossStaysInsideTheFieldAndIsRedrawnInPlaceAtABound) {
    games::Form4& game = startCatching();
    // start column, start row, key, column and row after the key
    for (auto [column, row, key, toColumn, toRow] : {std::tuple{1, 9, 37, 1, 9},
                                                     {24, 9, 39, 24, 9},
                                                     {14, 3, 38, 14, 3},
                                                     {14, 16, 40, 14, 16},
                                                     {2, 9, 37, 1, 9},
                                                     {23, 9, 39, 24, 9},
                                                     {14, 4, 38, 14, 3},
                                                     {14, 15, 40, 14, 16}}) {
        m.kreuzspalte = static_cast<std::int16_t>(column);
        m.kreuzzeile = static_cast<std::int16_t>(row);
        canvas().texts.clear();
        f.press(game, key);
        EXPECT_EQ(m.kreuzspalte, toColumn) << "key " << key << " from " << column << "," << row;
        EXPECT_EQ(m.kreuzzeile, toRow) << "key " << key << " from " << column << "," << row;
        ASSERT_EQ(canvas().texts.size(), 2u) << "a move costs two prints of the cross";
        EXPECT_EQ(canvas().texts[0].colour, kEraser);
        EXPECT_EQ(canvas().texts[0].x, 14 * column);
        EXPECT_EQ(canvas().texts[1].x, 14 * toColumn);
        EXPECT_EQ(canvas().texts[1].y, 14 * toRow);
    }
}

TEST_F(CatchingGame, OtherKeysDoNothing) {
    games::Form4& game = startCatching();
    // Enter, Space, the top-row 0, A and the keypad 0 are not arrow keys or Esc.
    for (int key : {13, 32, 48, 65, 96}) f.press(game, key);
    EXPECT_TRUE(canvas().texts.empty());
    EXPECT_TRUE(f.dialogs.boxes.empty());
}

TEST_F(CatchingGame, TheSpeedBarSetsTheIntervalAtOnceAndHandsTheFocusToTheLeftArrow) {
    games::Form4& game = startCatching();
    // The interval is the bar's value times 1000 ms, so 4 gives 4000.
    for (auto [value, interval] : {std::pair{1, 1000}, {10, 10000}, {4, 4000}}) {
        f.backend.calls.clear();
        // false marks a change of value. The true at the next call marks a step while the thumb is
        // dragged.
        f.windows.scrolled(game.HBildlauf1, value, false);
        EXPECT_EQ(game.Zeit1.interval, interval);
        EXPECT_EQ(f.backend.callsOf({"focus"}), std::vector<std::string>{"focus:Form4.Bild1"});
    }
    f.windows.scrolled(game.HBildlauf1, 2, true);  // the thumb dragged
    EXPECT_EQ(game.Zeit1.interval, 2000) << "dragging the thumb acts as a change";
    EXPECT_TRUE(game.Zeit1.enabled);
}

TEST_F(CatchingGame, EscAsksTheQuitQuestionAndNoLeavesTheGameUntouched) {
    games::Form4& game = startCatching();
    game.Zeit1_Timer();
    // A copy of the whole game state, taken after one tick, to show that answering No changes
    // nothing.
    const games::Modul1 before = m;
    const auto drawn = canvas().texts.size();
    f.dialogs.answers = {rt::Answer::No};
    f.press(game, 27);

    ASSERT_EQ(f.dialogs.boxes.size(), 1u);
    EXPECT_EQ(f.dialogs.boxes[0], (rt::MessageBox{"  Dieses Spiel jetzt beenden?", "Zahlfange",
                                                  rt::Buttons::YesNo, rt::Icon::Critical, false}));
    EXPECT_EQ(m.zahlspalte, before.zahlspalte);
    EXPECT_EQ(m.zahlzeile, before.zahlzeile);
    EXPECT_EQ(m.kreuzspalte, before.kreuzspalte);
    EXPECT_EQ(m.kreuzzeile, before.kreuzzeile);
    EXPECT_EQ(m.fangzahlen, before.fangzahlen);
    EXPECT_EQ(canvas().texts.size(), drawn);
    EXPECT_TRUE(game.Zeit1.enabled);
    EXPECT_EQ(game.Zeit1.interval, 7000);
    EXPECT_TRUE(shownAndHidden().empty());
}

TEST_F(CatchingGame, YesToTheQuitQuestionStopsTheTimerAndBringsTheTrainerBack) {
    // From "ENDE", from Esc and from the title bar's close box alike.
    for (int way = 0; way < 3; ++way) {
        games::Form4& game = startCatching();
        f.dialogs.answers = {rt::Answer::Yes};
        bool closed = false;
        if (way == 0)
            game.Befehl1.onClick();
        if (way == 1)
            f.press(game, 27);
        // closeRequested tells whether the window may close. The game hides itself instead, so the
        // answer is false.
        if (way == 2)
            closed = f.windows.closeRequested(game);
        EXPECT_EQ(f.dialogs.count("Zahlfange"), 1) << "way " << way;
        EXPECT_FALSE(game.Zeit1.enabled);
        // After quitting, the interval is 1000 rather than the 7000 it started with.
        EXPECT_EQ(game.Zeit1.interval, 1000);
        EXPECT_EQ(shownAndHidden(), (std::vector<std::string>{"hide:Form4", "show:Form2"}));
        EXPECT_FALSE(closed) << "the window is hidden, never closed";
        EXPECT_TRUE(f.windows.isLoaded(game));
    }
}

TEST_F(CatchingGame, NoToTheCloseBoxKeepsTheGameOpenAndRunning) {
    games::Form4& game = startCatching();
    // No answer is queued, so the fake dialogs answer No to the Yes/No question.
    EXPECT_FALSE(f.windows.closeRequested(game));
    EXPECT_EQ(f.dialogs.count("Zahlfange"), 1);
    EXPECT_TRUE(game.Zeit1.enabled);
    EXPECT_TRUE(shownAndHidden().empty());
    EXPECT_TRUE(f.windows.isShown(game));
}

TEST_F(CatchingGame, CatchingAllTenEndsTheGameAndReturnsToTheTrainer) {
    games::Form4& game = startCatching();
    bool timerRanDuringTheMessage = false;
    f.dialogs.whileOpen = [&](const rt::MessageBox&) {
        // This records whether the timer was still running while the end message was open.
        timerRanDuringTheMessage = game.Zeit1.enabled;
    };
    // Each round steers the cross onto the first digit left to catch. The ten-round bound stops
    // the loop even if a catch fails.
    for (int round = 0; round < 10 && !m.fangzahlen.empty(); ++round) {
        steerTo(game, m.zahlspalte[1], m.zahlzeile[1]);
        if (!m.fangzahlen.empty()) {
            EXPECT_EQ(game.Bezeichnung3.caption, m.fangzahlen.substr(0, 1));
            // The tick is skipped after the last catch, because by then the game has ended.
            game.Zeit1_Timer();  // the digits jump on between catches
        }
    }
    EXPECT_EQ(m.fangzahlen, "");
    EXPECT_EQ(game.Bezeichnung3.caption, "");
    ASSERT_EQ(f.dialogs.boxes.size(), 1u);
    EXPECT_EQ(f.dialogs.boxes[0], fakes::okBox("  Das Spiel ist beendet!", "Zahlfange"));
    EXPECT_TRUE(timerRanDuringTheMessage) << "the message comes before the timer stops";
    EXPECT_FALSE(game.Zeit1.enabled);
    EXPECT_EQ(game.Zeit1.interval, 1000);
    EXPECT_EQ(shownAndHidden().back(), "show:Form2");
}

TEST(CatchingGameTicks, AfterAnyTickTheDigitsShareNoColumnAndNoRow) {
    // This test runs its own trainer with a seed instead of the fixture's scripted draws.
    trainer_test::TrainerOnHost t(20240611);
    t.start();
    trainer::Form2& own = t.form;
    own.Bezeichnung26_Click();
    games::Form4& game = own.Form4.get();
    games::Modul1& state = own.modul1;
    // It ticks 2000 times and opens a new game whenever every digit has been caught, so many games
    // are covered.
    for (int tick = 0; tick < 2000; ++tick) {
        if (state.fangzahlen.empty())
            own.Bezeichnung26_Click();  // a game caught to the end: the next one
        game.Zeit1_Timer();
        std::set<int> columns, rows;
        const int n = static_cast<int>(state.fangzahlen.size());
        for (int i = 1; i <= n; ++i) {
            ASSERT_GE(state.zahlspalte[i], 1);
            ASSERT_LE(state.zahlspalte[i], 24);
            ASSERT_GE(state.zahlzeile[i], 3);
            ASSERT_LE(state.zahlzeile[i], 16);
            columns.insert(state.zahlspalte[i]);
            rows.insert(state.zahlzeile[i]);
        }
        if (n > 0) {
            // The sets remove duplicates, so a size equal to the number of digits means no two
            // digits share a column or a row.
            ASSERT_EQ(static_cast<int>(columns.size()), n) << "tick " << tick;
            ASSERT_EQ(static_cast<int>(rows.size()), n) << "tick " << tick;
        }
    }
}

TEST_F(CatchingGame, EveryGameStartsAfreshAndOnlyTheSpeedCarriesOver) {
    games::Form4& game = startCatching();
    game.Zeit1_Timer();
    steerTo(game, 20, 15);
    // Setting the value and calling the change handler directly sets the speed to 3000 ms before
    // the game is quit.
    game.HBildlauf1.value = 3;
    game.HBildlauf1_Change();
    f.dialogs.answers = {rt::Answer::Yes};
    game.Befehl1_Click();

    startCatching();
    // One clear for each start shows that the second game clears the canvas again.
    EXPECT_EQ(canvas().clears, 2);
    EXPECT_EQ(m.kreuzspalte, 14);
    EXPECT_EQ(m.kreuzzeile, 9);
    EXPECT_EQ(m.fangzahlen, "0123456789");
    EXPECT_EQ(m.zahlspalte[1], 4);
    // The speed from the first game survives, while the cross, the digits and their cells are
    // reset.
    EXPECT_EQ(game.Zeit1.interval, 3000);
    EXPECT_TRUE(game.Zeit1.enabled);
}

TEST_F(CatchingGame, EveryActivationCentresTheWindow) {
    games::Form4& game = startCatching();
    // Centring splits the screen space left around the window's outer size equally on both sides.
    const rt::Point centred{(f.windows.screenWidth() - f.windows.outerWidth(game)) / 2,
                            (f.windows.screenHeight() - f.windows.outerHeight(game)) / 2};
    EXPECT_EQ((rt::Point{game.left, game.top}), centred) << "shown";
    // The window is dragged to (1, 2) and then activated again from another window, after which it
    // must be centred once more.
    EXPECT_EQ(f.placeAfterDragAndReturn(game), centred);
}

TEST_F(CatchingGame, TheControlsTellAScreenReaderWhatTheyAre) {
    games::Form4& game = startCatching();
    const std::vector<const rt::Control*> described = {
        &game.Bild1, &game.Bild2, &game.Bild3, &game.Bild4, &game.Bezeichnung3, &game.HBildlauf1};
    for (const rt::Control* c : described) {
        // A control with an empty description gives a screen reader nothing to announce.
        EXPECT_FALSE(c->description.empty()) << c->name;
    }
}

}  // namespace
}  // namespace games_test
