// The board of Abziehen mit Entbündeln on the desktop: a digit given up is drawn
// crossed out once the new one stands above it, the small 1 stands in front of
// what its column reads. With MINUS_SHOTS naming a folder, the window is saved
// there halfway and solved, for a person to look at.
#include <gtest/gtest.h>

#include <QImage>
#include <QLabel>
#include <cstdlib>
#include <string>

#include "rendered_trainer.h"

namespace {

class UnbundlingOnTheDesktop : public ::testing::Test {
  protected:
    UnbundlingOnTheDesktop()
        : ui(demo::Boxes::Fake, std::nullopt, trainer::Verfahren::AbziehenMitEntbuendeln) {}

    void startWith(int minuend, int subtrahend) {
        shown_ = std::to_string(minuend) + "-" + std::to_string(subtrahend);
        fakes::queueSubtraction(ui.fakes.random, minuend, subtrahend);
        ui.start();
        // The board as it stands while "solved" is announced, before the next
        // exercise replaces it.
        ui.fakes.dialogs.whileOpen = [this](const rt::MessageBox& box) {
            if (box.title == "Minusaufgabe") {
                ui.windows.syncAll();
                shoot("solved");
            }
        };
    }
    QLabel* widget(const rt::Control& c) { return static_cast<QLabel*>(ui.widgetOf(ui.form, c)); }
    void drop(rt::Label& cell, int digit) {
        ui.renderer.dispatch([&] { cell.onDragDrop(*ui.form.ziffern()[digit]); });
    }
    // The difference's digits from the ones, after which the exercise is solved
    // without an error on the way.
    void solveWithTheDifference(int difference) {
        trainer::Form2& f = ui.form;
        drop(f.Bezeichnung13, difference % 10);
        drop(f.Bezeichnung12, difference / 10 % 10);
        drop(f.Bezeichnung11, difference / 100);
        EXPECT_EQ(ui.fakes.dialogs.count("Minusaufgabe"), 1);
        EXPECT_EQ(ui.fakes.dialogs.count("Fehler"), 0);
    }
    void shoot(const std::string& when) {
        if (const char* folder = std::getenv("MINUS_SHOTS")) {
            ui.windowOf(ui.form).grab().save(QString::fromStdString(
                std::string(folder) + "/desktop-abziehen-" + shown_ + "-" + when + ".png"));
        }
    }

    demo::RenderedTrainer ui;
    // The exercise in view, as the screenshots are named.
    std::string shown_;
};

TEST_F(UnbundlingOnTheDesktop, TheTensGivenUpAreCrossedOutBeneathTheDigitTheyKeep) {
    startWith(572, 149);
    trainer::Form2& f = ui.form;
    ASSERT_NE(widget(f.Bezeichnung2), nullptr);
    EXPECT_FALSE(widget(f.Bezeichnung2)->font().strikeOut());
    drop(f.entbuendeltZehner, 6);
    drop(f.erhaltenEiner, 1);
    EXPECT_TRUE(widget(f.Bezeichnung2)->font().strikeOut()) << "the 7";
    EXPECT_EQ(widget(f.entbuendeltZehner)->text(), QStringLiteral("6"));
    EXPECT_EQ(widget(f.erhaltenEiner)->text(), QStringLiteral("1"));
    // The 6 stands above the 7 and the 1 just before the 2.
    const QRect seven = widget(f.Bezeichnung2)->geometry();
    const QRect six = widget(f.entbuendeltZehner)->geometry();
    const QRect one = widget(f.erhaltenEiner)->geometry();
    const QRect two = widget(f.Bezeichnung3)->geometry();
    EXPECT_LT(six.bottom(), seven.top());
    EXPECT_EQ(six.center().x(), seven.center().x());
    EXPECT_LT(one.right(), two.left());
    EXPECT_GT(one.left(), seven.right());
    EXPECT_FALSE(widget(f.Bezeichnung8)) << "no carries";
    shoot("halfway");
    solveWithTheDifference(423);
}

TEST_F(UnbundlingOnTheDesktop, ATenThatGaveAgainIsCrossedOutWithItsOne) {
    startWith(503, 278);
    trainer::Form2& f = ui.form;
    drop(f.entbuendeltHunderter, 4);
    drop(f.erhaltenZehner, 1);
    EXPECT_TRUE(widget(f.Bezeichnung1)->font().strikeOut()) << "the 5";
    EXPECT_FALSE(widget(f.erhaltenZehner)->font().strikeOut()) << "10, not given yet";
    drop(f.entbuendeltZehner, 9);
    EXPECT_TRUE(widget(f.Bezeichnung2)->font().strikeOut()) << "the 0";
    EXPECT_TRUE(widget(f.erhaltenZehner)->font().strikeOut()) << "and its 1";
    drop(f.erhaltenEiner, 1);
    shoot("halfway");
    solveWithTheDifference(225);
}

TEST_F(UnbundlingOnTheDesktop, TheGapPanelCrossesOutTooAndShowsNoCarries) {
    startWith(587, 123);
    trainer::Form2& f = ui.form;
    shown_ = "532-174";
    // 532 - 174 = 358 with gaps in the subtrahend's ones and hundreds and the
    // difference's tens.
    fakes::queueGapDraw(ui.fakes.random, 358, 174);
    fakes::queueGapPattern(ui.fakes.random, 2);
    ui.renderer.dispatch([&] { f.Befehl13_Click(); });
    drop(f.lueckeEntbuendeltZehner, 2);
    drop(f.lueckeErhaltenEiner, 1);
    EXPECT_TRUE(widget(f.luecke11)->font().strikeOut()) << "the 3 of 532";
    EXPECT_EQ(widget(f.lueckeEntbuendeltZehner)->text(), QStringLiteral("2"));
    EXPECT_FALSE(widget(f.luecke7)) << "no carries";
    shoot("gap");
}

}  // namespace
