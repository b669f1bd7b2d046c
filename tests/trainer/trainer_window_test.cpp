/*
 * Checks the trainer window itself: the state Form2 has right after construction, which controls
 * lie within the window's bounds, and what happens on each activation, where the window is centred
 * and a new exercise drawn while the points are kept. It also checks the quit question, asked from
 * the Ende button and from the close box, with No keeping everything and Yes ending the program,
 * and the text of the help box.
 */
#include <gtest/gtest.h>

#include <string>

#include "trainer_fixture.h"

namespace {

using trainer_test::TrainerTest;

class TrainerWindow : public TrainerTest {};

TEST_F(TrainerWindow, IsMadeInTheOneSubtrahendLayoutWithNothingOnTheBoard) {
    // A second Form2 on the fixture's services, never shown, so the test sees the state the
    // constructor leaves: no exercise in Liste1, markers and gap panel parked.
    trainer::Form2 made(services);
    EXPECT_EQ(made.caption, "Minuskolonne");
    EXPECT_EQ(made.width, 7845);
    EXPECT_EQ(made.height, 5685);
    EXPECT_EQ(made.Bezeichnung20.left, trainer::kHeaderOneSubtrahend);
    EXPECT_EQ(made.Bezeichnung20.caption, "H  Z  E");
    EXPECT_FALSE(made.Bezeichnung21.visible);
    EXPECT_EQ(made.Bild6.top, trainer::kGapPanelParked);
    EXPECT_EQ(made.Bild1.top, trainer::kRocketStart);
    EXPECT_FALSE(made.Bezeichnung26.visible);
    EXPECT_FALSE(made.Bezeichnung28.visible);
    EXPECT_TRUE(made.Liste1.empty());
    EXPECT_EQ(made.tasten.left, trainer::kMarkerParkedLeft);
    EXPECT_EQ(made.tasten.top, trainer::kMarkerParkedTop);
    EXPECT_EQ(made.ltasten.left, trainer::kPanelMarkerParkedLeft);
    EXPECT_EQ(made.ltasten.top, trainer::kPanelMarkerParkedTop);
    for (int d = 0; d <= 9; ++d) {
        const rt::CommandButton& button = *made.ziffern()[static_cast<std::size_t>(d)];
        EXPECT_EQ(button.caption, std::to_string(d));
        // The digit buttons stand 600 apart from 960: the 0 at 960, the 9 at 6360.
        EXPECT_EQ(button.left, 960 + 600 * d);
        EXPECT_TRUE(button.dragOnPress);
    }
}

TEST_F(TrainerWindow, KeepsEveryHiddenFieldOutOfSight) {
    for (const rt::Control* c : form.controls()) {
        // Controls inside a container are skipped; only the form's own controls are checked
        // against its width and height.
        if (c->container)
            continue;
        const bool inside = c->left < form.width && c->top < form.height;
        // These six controls must lie outside the window until used; every other control must lie
        // inside.
        const bool meantToBeSeen = c->name != "Bezeichnung7" && c->name != "Bezeichnung10" &&
                                   c->name != "tasten" && c->name != "Bild6" &&
                                   c->name != "Bild3" && c->name != "Liste5";
        EXPECT_EQ(inside, meantToBeSeen) << c->name;
    }
}

TEST_F(TrainerWindow, EveryActivationCentresTheWindowAndBuildsANewExercise) {
    // Centred means half of what the screen leaves around the window's outer size, on each axis.
    const rt::Point centred{(f.windows.screenWidth() - f.windows.outerWidth(form)) / 2,
                            (f.windows.screenHeight() - f.windows.outerHeight(form)) / 2};
    EXPECT_EQ((rt::Point{form.left, form.top}), centred) << "shown at the start";
    EXPECT_EQ(form.Liste1[0], " 532");

    // The right 5 in the tens earns one point, which must survive the new exercise drawn from the
    // queued 987 - 123.
    form.Bezeichnung12_DragDrop(digit(5));
    queueSubtraction(987, 123);
    // Back from another window: a new exercise, the points stay.
    EXPECT_EQ(f.placeAfterDragAndReturn(form), centred);
    EXPECT_EQ(form.Liste1[0], " 987");
    EXPECT_EQ(form.Bezeichnung12.caption, "");
    EXPECT_EQ(shownPoints(), "1");
}

TEST_F(TrainerWindow, QuitAsksFirstWithNoAsTheDefault) {
    form.Befehl1_Click();
    const rt::MessageBox question{"Dieses Programm jetzt beenden?\r\r\r", "Minuskolonne",
                                  rt::Buttons::YesNo, rt::Icon::Critical, true};
    EXPECT_EQ(f.dialogs.boxes, std::vector{question});
}

TEST_F(TrainerWindow, NoKeepsEverythingAsItWasFromTheButtonAndFromTheCloseBox) {
    showSubtraction(532, 174);
    form.Bezeichnung13_DragDrop(digit(8));
    form.Bezeichnung12_Click();

    // The fake answers No when no answer is queued; the close request below must then also report
    // the close cancelled.
    form.Befehl1_Click();  // the fake answers No
    EXPECT_FALSE(f.windows.closeRequested(form)) << "the close box is cancelled";

    EXPECT_FALSE(f.windows.ended());
    EXPECT_TRUE(f.windows.isShown(form));
    // Two questions, one from the button and one from the close box, and the exercise, the entered
    // 8, the selection and the marker's place at 4200 all stay.
    EXPECT_EQ(f.dialogs.count("Minuskolonne"), 2);
    EXPECT_EQ(form.Liste1[0], " 532");
    EXPECT_EQ(form.Bezeichnung13.caption, "8");
    EXPECT_EQ(form.tastenwert, "2");
    EXPECT_EQ(form.tasten.left, 4200);
}

TEST(TrainerQuit, YesEndsTheProgramFromTheButtonAndFromTheCloseBox) {
    for (const bool closeBox : {false, true}) {
        SCOPED_TRACE(closeBox ? "close box" : "Ende");
        // A fresh trainer for each way, since a Yes ends the program of the trainer it answers.
        trainer_test::TrainerOnHost t;
        t.start();
        t.f.dialogs.answers = {rt::Answer::Yes};
        if (closeBox)
            t.f.windows.closeRequested(t.form);
        else
            t.form.Befehl1_Click();
        EXPECT_EQ(t.f.dialogs.count("Minuskolonne"), 1);
        EXPECT_TRUE(t.f.windows.ended());
        EXPECT_TRUE(t.f.windows.shown().empty());
    }
}

TEST_F(TrainerWindow, HelpShowsFourLinesEachEndingInALineBreak) {
    form.Befehl15_Click();
    // Each of the four lines ends in "\r", the last one as well.
    EXPECT_EQ(f.dialogs.boxes,
              std::vector{fakes::okBox("Schiebe die Ziffern vom unteren Fensterrand\r"
                                       "mit der Maus in das gewünschte Lösungsfeld.\r"
                                       "Für jede richtige Zahl gibt es einen Punkt und\r"
                                       "alle 50 Punkte gibt es ein Belohnungsspiel.\r",
                                       "Hilfe")});
}

}  // namespace
