// Playing without a mouse through the real renderer: every input below is a key
// event sent to a window, and every message box is closed with Enter.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

#include "fakes/fakes.h"
#include "games/memory_play.h"
#include "rendered_demo.h"
#include "rendered_trainer.h"
#include "runtime/conversions.h"
#include "runtime/host/form_host.h"
#include "runtime/qt/form_renderer.h"
#include "runtime/qt/form_window.h"
#include "runtime/qt/qt_dialogs.h"
#include "trainer/trainer_window.h"

namespace {

// Closes every modal box with Enter as soon as it is open, and keeps its text.
class BoxesClosedByEnter {
  public:
    // A zero-interval timer fires on every pass of any running event loop, including the nested
    // loop a modal box runs, so a box is seen and answered while the handler that opened it is
    // still waiting.
    BoxesClosedByEnter() {
        QObject::connect(&watch_, &QTimer::timeout, [this] {
            // Only a QMessageBox is answered; any other modal dialog is left open and not
            // recorded.
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            // A box that exists but is not yet visible is skipped until a later tick finds it
            // shown.
            if (!box || !box->isVisible())
                return;
            // The text is recorded before Enter is sent, so each box is counted even though the
            // key click closes it.
            texts.push_back(box->text());
            QTest::keyClick(box, Qt::Key_Return);
        });
        watch_.start(0);
    }
    // QStringList::count matches whole strings, so a wanted text must include its trailing
    // newlines exactly.
    int count(const QString& text) const { return static_cast<int>(texts.count(text)); }
    QStringList texts;

  private:
    QTimer watch_;
};

class KeyboardPlay : public demo::RenderedTrainerTest {
  protected:
    KeyboardPlay() : RenderedTrainerTest(demo::Boxes::Real) {}
    void SetUp() override {
        // 532 - 174 = 358 for the first exercise, built by the first activation:
        // a carry into the tens and one into the hundreds.
        fakes::queueSubtraction(fakes_.random, 532, 174);
        rendered_.start();
        ASSERT_EQ(trainer_.Liste1[2], " 358");
        ASSERT_EQ(trainer_.behalte1, "011");
    }

    // A key pressed while the window holds the keyboard focus; what it shows
    // afterwards is settled.
    void key(rt::Form& form, Qt::Key k, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        // The focused control gets the key if there is one, else the window itself, as the window
        // system would deliver it; settling afterwards lets queued work finish before anything is
        // checked.
        rtqt::FormWindow& w = windowOf(form);
        QWidget* target = w.focusWidget() ? w.focusWidget() : &w;
        QTest::keyClick(target, k, modifiers);
        demo::settle();
    }
    // Qt's digit keys are consecutive, so '7' gives Qt::Key_0 + 7, which is Qt::Key_7; d must be
    // '0' to '9'.
    void digit(rt::Form& form, char d) { key(form, static_cast<Qt::Key>(Qt::Key_0 + (d - '0'))); }
    // The digit the selected cell expects, typed.
    void typeExpected() {
        // A failed ASSERT here leaves only this helper, so the test goes on and reports the
        // failure afterwards.
        ASSERT_EQ(trainer_.tastenzahl.size(), 1u);
        digit(trainer_, trainer_.tastenzahl[0]);
    }

    QWidget* widgetOf(const rt::Control& c) { return renderer_.widgetOf(c); }
    bool shown(const rt::Form& form) {
        // A form that was never shown has no window, which counts as not shown.
        rtqt::FormWindow* w = renderer_.windowOf(form);
        return w && w->isVisible();
    }
    long long points() { return static_cast<long long>(rt::val(trainer_.Bezeichnung16)); }

    // Built with the fixture, so its timer watches for boxes throughout every test.
    BoxesClosedByEnter boxes_;
};

const QString kSolved = QStringLiteral("Die Aufgabe wurde richtig gelöst.\n\n");

TEST_F(KeyboardPlay, ASubtractionWithCarriesFromTheFirstTabToItsSolution) {
    // Ones, carry into the tens, tens, carry into the hundreds, hundreds.
    const std::vector<std::pair<const rt::Label*, char>> steps = {{&trainer_.Bezeichnung13, '8'},
                                                                  {&trainer_.Bezeichnung9, '1'},
                                                                  {&trainer_.Bezeichnung12, '5'},
                                                                  {&trainer_.Bezeichnung8, '1'},
                                                                  {&trainer_.Bezeichnung11, '3'}};
    // The steps follow 532 - 174 column by column: ones 12 - 4 = 8 with a carry of 1, tens 13 - 1
    // - 7 = 5 with a carry of 1, hundreds 5 - 1 - 1 = 3.
    for (const auto& [cell, expected] : steps) {
        SCOPED_TRACE(cell->name);
        key(trainer_, Qt::Key_Tab);
        // The marker lies on the chosen cell, as after a click on it.
        ASSERT_NE(widgetOf(trainer_.tasten), nullptr);
        EXPECT_EQ(widgetOf(trainer_.tasten)->geometry().topLeft(),
                  widgetOf(*cell)->geometry().topLeft());
        ASSERT_EQ(trainer_.tastenzahl, std::string(1, expected));
        // The last cell is not typed inside the loop, so that the solving keystroke can be checked
        // on its own, with the box count before and after it.
        if (cell != &trainer_.Bezeichnung11) {
            digit(trainer_, expected);
            EXPECT_EQ(static_cast<QLabel*>(widgetOf(*cell))->text(), QString(QChar(expected)));
        }
    }
    EXPECT_EQ(boxes_.count(kSolved), 0);
    digit(trainer_, '3');
    EXPECT_EQ(boxes_.count(kSolved), 1);
    EXPECT_EQ(points(), 5);
    EXPECT_EQ(rt::val(trainer_.Bezeichnung15), 0) << "no error on the way";
    EXPECT_EQ(trainer_.Bezeichnung13.caption, "") << "a new exercise is shown";
}

TEST_F(KeyboardPlay, ANavigationKeyWithACellSelectedIsAWrongDigit) {
    key(trainer_, Qt::Key_Tab);
    ASSERT_EQ(trainer_.tastenwert, "3");
    // With a cell selected, each of these three keys counts as a wrong digit and leaves the
    // selection where it is.
    for (Qt::Key k : {Qt::Key_Tab, Qt::Key_Left, Qt::Key_Return}) key(trainer_, k);
    // QTest sends the Shift key's own press along with Tab, so this chord gives two wrong keys: 3
    // + 2 = 5 boxes below.
    key(trainer_, Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(trainer_.tastenwert, "3");
    // Shift itself is a key, as it always was.
    EXPECT_EQ(boxes_.count(QStringLiteral("Das ist leider falsch, rechne nochmal.\n\n")), 5);
    EXPECT_EQ(trainer_.Bezeichnung23.caption, "5");
}

TEST_F(KeyboardPlay, AGapExerciseByKeys) {
    key(trainer_, Qt::Key_L, Qt::AltModifier);
    // Alt+L brings the gap panel into view.
    ASSERT_EQ(trainer_.Bild6.top, trainer::kGapPanelShown);
    for (int step = 0; step < 5; ++step) {
        key(trainer_, Qt::Key_Tab);
        ASSERT_EQ(trainer_.tastenwert.size(), 2u) << "a cell of the panel";
        // The selected cell's two-character code, minus kGapCodeOffset and 1, indexes luecken(); a
        // code of kGapCodeOffset + 1 gives the first cell.
        EXPECT_EQ(widgetOf(trainer_.ltasten)->geometry().topLeft(),
                  widgetOf(*trainer_.luecken()[static_cast<std::size_t>(
                               std::stoi(trainer_.tastenwert) - trainer::kGapCodeOffset - 1)])
                      ->geometry()
                      .topLeft());
        typeExpected();
    }
    // The solved box appears once, after the fifth cell is filled.
    EXPECT_EQ(boxes_.count(kSolved), 1);
    EXPECT_EQ(points(), 5);
}

TEST_F(KeyboardPlay, TheRewardNoticeIsTakenWithEnterAndTheCatchingGameTabsFromEnde) {
    // The notice is made visible through the renderer's dispatch, as a handler would do it, so the
    // window shows it before Enter is pressed.
    renderer_.dispatch([this] { trainer_.Bezeichnung26.visible = true; });
    key(trainer_, Qt::Key_Return);
    games::Form4& game = trainer_.Form4.get();
    // waitFor polls, because the game opens and the trainer hides only after the event loop has
    // run.
    ASSERT_TRUE(demo::waitFor([&] { return shown(game) && !shown(trainer_); }));
    EXPECT_EQ(boxes_.count(QStringLiteral("Es folgt jetzt eine Belohnung.\n\n")), 1);

    ASSERT_TRUE(demo::waitFor([&] { return windowOf(game).focusWidget() != nullptr; }));
    EXPECT_EQ(windowOf(game).focusWidget(), widgetOf(game.Befehl1)) << "the focus starts on ENDE";
    const std::vector<const rt::Control*> tabOrder = {&game.Bild1, &game.Bild2,      &game.Bild3,
                                                      &game.Bild4, &game.HBildlauf1, &game.Befehl1};
    // An arrow shows that it has the focus with a frame in the highlight colour.
    auto framed = [&](const rt::Control& arrow) {
        QWidget* w = widgetOf(arrow);
        // Pixel (1,1) lies on the focus frame; it is compared with the palette's highlight colour.
        return w->grab().toImage().pixelColor(1, 1) == w->palette().color(QPalette::Highlight);
    };
    // Tab goes through the four arrows, the speed bar and ENDE; since the focus starts on ENDE,
    // the first Tab wraps to Bild1. Each arrow must be unframed before it gets the focus and
    // framed after.
    for (const rt::Control* next : tabOrder) {
        const bool arrow = next != &game.HBildlauf1 && next != &game.Befehl1;
        if (arrow) {
            EXPECT_FALSE(framed(*next)) << next->name;
        }
        key(game, Qt::Key_Tab);
        EXPECT_EQ(windowOf(game).focusWidget(), widgetOf(*next)) << next->name;
        if (arrow) {
            EXPECT_TRUE(framed(*next)) << next->name;
        }
    }

    // The arrows move the cross wherever the focus is.
    const int column = trainer_.modul1.kreuzspalte;
    // Left moves the cross one column even while the focus is on the ENDE button.
    key(game, Qt::Key_Left);
    EXPECT_EQ(trainer_.modul1.kreuzspalte, column - 1);
    EXPECT_EQ(windowOf(game).focusWidget(), widgetOf(game.Befehl1)) << "and the focus stays";

    // The speed bar by keys.
    key(game, Qt::Key_Tab, Qt::ShiftModifier);
    ASSERT_EQ(windowOf(game).focusWidget(), widgetOf(game.HBildlauf1));
    // End sets the bar to its top value of 10; the timer interval is checked as 10000 for that
    // value.
    key(game, Qt::Key_End);
    EXPECT_EQ(game.HBildlauf1.value, 10);
    EXPECT_EQ(game.Zeit1.interval, 10000);

    // Enter on ENDE asks; Enter in the box answers Ja and the trainer comes back.
    renderer_.dispatch([this, &game] { rendered_.windows.setFocus(game.Befehl1); });
    // Enter on ENDE opens the question box; boxes_ then presses Enter in the box.
    key(game, Qt::Key_Return);
    EXPECT_EQ(boxes_.count(QStringLiteral("  Dieses Spiel jetzt beenden?")), 1);
    EXPECT_TRUE(demo::waitFor([&] { return shown(trainer_) && !shown(game); }));
}

TEST_F(KeyboardPlay, AMemoryGameToItsEndByKeys) {
    renderer_.dispatch([this] {
        trainer_.Bezeichnung26.visible = true;
        trainer_.Bezeichnung28.visible = true;
    });
    key(trainer_, Qt::Key_Return);
    games::Memo& game = trainer_.memo.get();
    ASSERT_TRUE(demo::waitFor([&] { return shown(game) && !shown(trainer_); }));
    // Enter takes the notice in front, while Bezeichnung26 stays visible.
    EXPECT_TRUE(trainer_.Bezeichnung26.visible) << "the notice in front was taken";

    // Cards 1 to 9 count as one column and 10 to 18 as the other, each column with nine rows; Left
    // and Right switch column, then Up and Down move to row (n - 1) % 9. Card 12 lies in row 2 of
    // the second column.
    auto focusCard = [&](int n) {
        while (game.fokuskarte > 9 && n <= 9) key(game, Qt::Key_Left);
        while (game.fokuskarte <= 9 && n > 9) key(game, Qt::Key_Right);
        while ((game.fokuskarte - 1) % 9 > (n - 1) % 9) key(game, Qt::Key_Up);
        while ((game.fokuskarte - 1) % 9 < (n - 1) % 9) key(game, Qt::Key_Down);
    };
    focusCard(12);
    // A screen reader hears the card in focus.
    QWidget* focused = windowOf(game).focusWidget();
    ASSERT_EQ(focused, widgetOf(game.karte(12)));
    QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(focused);
    ASSERT_NE(spoken, nullptr);
    EXPECT_EQ(spoken->text(QAccessible::Name), QStringLiteral("Karte 12, verdeckt"));
    // The frame stands around it.
    EXPECT_TRUE(widgetOf(game.fokusrahmen)
                    ->geometry()
                    .contains(widgetOf(game.karte(12))->geometry().adjusted(-1, -1, 1, 1)));

    // Space on the focused card deals and turns it; Bezeichnung20 then reads "1" while the game is
    // on.
    key(game, Qt::Key_Space);  // deals and turns card 12
    ASSERT_EQ(game.Bezeichnung20, "1");
    // At most 100 turns, so a game that never ends fails the test instead of hanging it.
    for (int turns = 0; turns < 100 && game.Bezeichnung20 == "1"; ++turns) {
        const int next = games_test::nextCardForAPair(game);
        // nextCardForAPair gives 0 when it finds no card to turn.
        ASSERT_NE(next, 0);
        focusCard(next);
        key(game, Qt::Key_Return);
    }
    EXPECT_EQ(boxes_.count(QStringLiteral("Prima, du hast es geschafft!\n")), 1);
    EXPECT_TRUE(demo::waitFor([&] { return shown(trainer_) && !shown(game); }));
}

TEST_F(KeyboardPlay, TheSheetIsCopiedWithAltKeys) {
    // Alt+B moves the sheet into view; Alt+K copies it and opens one box.
    key(trainer_, Qt::Key_B, Qt::AltModifier);
    ASSERT_EQ(trainer_.Bild3.left, trainer::kSheetShown);
    key(trainer_, Qt::Key_K, Qt::AltModifier);
    EXPECT_EQ(boxes_.texts.size(), 1);
    EXPECT_TRUE(boxes_.texts.value(0).startsWith(QStringLiteral("Die Rechenaufgaben")));
    // The clipboard text starts like the first line of Liste5 and holds three line breaks in a
    // row.
    EXPECT_EQ(fakes_.clipboard.text.substr(0, 2), trainer_.Liste5.lines[0].substr(0, 2));
    EXPECT_NE(fakes_.clipboard.text.find("\r\n\r\n\r\n"), std::string::npos);
    // A second Alt+B parks the sheet again.
    key(trainer_, Qt::Key_B, Qt::AltModifier);
    EXPECT_EQ(trainer_.Bild3.left, trainer::kSheetParked);
}

TEST_F(KeyboardPlay, ButtonsShowTheirLetterUnderlinedAndKeepTheirNames) {
    struct Case {
        const rt::CommandButton* button;
        QString text;
    };
    // The ampersand marks the underlined letter; "-" and "- -" have none.
    for (const Case& c : {Case{&trainer_.Befehl1, "&Ende"},
                          {&trainer_.Befehl15, "&Hilfe"},
                          {&trainer_.Befehl21, "-"},
                          {&trainer_.Befehl20, "- -"},
                          {&trainer_.Befehl13, "&Lücke"},
                          {&trainer_.Befehl14, "&Blatt"},
                          {&trainer_.Befehl12, "&Info"}}) {
        auto* button = static_cast<QPushButton*>(widgetOf(*c.button));
        ASSERT_NE(button, nullptr) << c.button->name;
        EXPECT_EQ(button->text(), c.text);
        // An empty shortcut means Alt+letter reaches the window's own key handling instead of
        // clicking the button directly.
        EXPECT_TRUE(button->shortcut().isEmpty()) << "the window decides what Alt does";
        QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(button);
        // The name read out to a screen reader must contain no ampersand.
        EXPECT_EQ(spoken->text(QAccessible::Name).remove(QLatin1Char('&')),
                  spoken->text(QAccessible::Name));
    }
    key(trainer_, Qt::Key_B, Qt::AltModifier);
    // The sheet shown by Alt+B brings its own buttons with their letters.
    EXPECT_EQ(static_cast<QPushButton*>(widgetOf(trainer_.Befehl16))->text(), "A&bbruch");
    EXPECT_EQ(static_cast<QPushButton*>(widgetOf(trainer_.Befehl18))->text(), "&Lösungen drucken");
}

TEST_F(KeyboardPlay, TheInfoWindowBySpaceAndEsc) {
    key(trainer_, Qt::Key_I, Qt::AltModifier);
    info::ZOBLABEL& info = trainer_.ZOBLABEL.get();
    ASSERT_TRUE(demo::waitFor([&] { return shown(info); }));
    auto* check = static_cast<QCheckBox*>(widgetOf(info.Kontroll1));
    ASSERT_TRUE(check->isChecked());
    // Space toggles the checkbox that holds the focus, and its value follows.
    key(info, Qt::Key_Space);
    EXPECT_EQ(info.Kontroll1.value, 0);
    EXPECT_FALSE(check->isChecked());
    // Escape closes the info window, and the unchecked value stays.
    key(info, Qt::Key_Escape);
    EXPECT_TRUE(demo::waitFor([&] { return !shown(info); }));
    EXPECT_EQ(info.Kontroll1.value, 0);
}

}  // namespace
