// The trainer window through the real renderer: drops, clicks and keys reach the
// handlers of the control under the mouse, as the child meets them.
#include <gtest/gtest.h>

#include <QDropEvent>
#include <QLabel>
#include <QTest>
#include <QWindow>

#include "fakes/fakes.h"
#include "rendered_demo.h"
#include "rendered_trainer.h"
#include "runtime/host/form_host.h"
#include "runtime/qt/control_widgets.h"
#include "runtime/qt/form_renderer.h"
#include "runtime/qt/form_window.h"
#include "trainer/trainer_window.h"

namespace {

// The centre of a control in window pixels, inside its container if it has one.
QPoint centreOf(const rt::Control& c) {
    // Dividing by 15 gives window pixels, and width / 30 is half the width in pixels; for example,
    // left 300 and width 600 give 20 + 20 = 40.
    QPoint at(c.left / 15 + c.width / 30, c.top / 15 + c.height / 30);
    // A control's left and top count from its container, so each enclosing container's offset is
    // added, up to the outermost.
    for (const rt::Control* box = c.container; box; box = box->container) {
        at += QPoint(box->left / 15, box->top / 15);
    }
    return at;
}

// Drives the trainer's rendered window with events sent to its window handle, so each drop, click
// and key goes through the window's own routing to whatever widget lies under the point or holds
// focus.
class TrainerRouting : public demo::RenderedTrainerTest {
  protected:
    void SetUp() override {
        // 532 - 174 = 358 for the first exercise, built by the first activation.
        fakes::queueSubtraction(fakes_.random, 532, 174);
        // The subtraction must be queued before start, because the first activation draws the
        // exercise.
        rendered_.start();
        // Stops every test early unless the board was built from the queued 532 and 174.
        ASSERT_EQ(trainer_.Liste1[2], " 358");
    }

    bool dropDigitAt(int digit, const rt::Control& target) {
        return dropDigitAt(digit, centreOf(target));
    }
    bool dropDigitAt(int digit, QPoint at) {
        // The drag data comes from the digit's own button widget, so the drop carries what a drag
        // from that button carries.
        auto* button = static_cast<rtqt::CommandButtonWidget*>(
            window().widgetOf(*trainer_.ziffern()[static_cast<std::size_t>(digit)]));
        const auto data = button->dragData();
        QWindow* handle = window().windowHandle();
        // Enter, move and drop are sent in the order a real drag delivers them.
        QDragEnterEvent enter(at, Qt::MoveAction, data.get(), Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(handle, &enter);
        QDragMoveEvent move(at, Qt::MoveAction, data.get(), Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(handle, &move);
        QDropEvent drop(at, Qt::MoveAction, data.get(), Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(handle, &drop);
        // Lets queued work finish before the caller reads the board.
        demo::settle();
        // A drop counts as taken only if it was accepted with an action other than IgnoreAction;
        // the spots in DropsOnWhatTakesNoDigitChangeNothing yield false.
        return drop.isAccepted() && drop.dropAction() != Qt::IgnoreAction;
    }
    void click(const rt::Control& c) {
        // The click goes to the window at the control's centre, so a widget covering the control,
        // such as the marker, receives it.
        QTest::mouseClick(window().windowHandle(), Qt::LeftButton, Qt::NoModifier, centreOf(c));
        demo::settle();
    }
    void key(Qt::Key k, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(window().windowHandle(), k, modifiers);
        demo::settle();
    }
    QString shown(const rt::Label& label) {
        return static_cast<QLabel*>(window().widgetOf(label))->text();
    }
    rtqt::FormWindow& window() { return *renderer_.windowOf(trainer_); }
};

TEST_F(TrainerRouting, ADigitDroppedOnAnAnswerCellIsJudgedAndShown) {
    // The ones need 12 - 4 = 8, so 8 is right, and a 1 then shows in Bezeichnung22.
    EXPECT_TRUE(dropDigitAt(8, trainer_.Bezeichnung13));
    EXPECT_EQ(shown(trainer_.Bezeichnung13), "8");
    EXPECT_EQ(shown(trainer_.Bezeichnung22), "1");

    // The tens need 5, so 4 is wrong: the cell stays empty and one Fehler box opens, while
    // Bezeichnung23 still shows its 1.
    EXPECT_TRUE(dropDigitAt(4, trainer_.Bezeichnung12));
    EXPECT_EQ(shown(trainer_.Bezeichnung12), "");
    EXPECT_EQ(shown(trainer_.Bezeichnung23), "1");
    EXPECT_EQ(fakes_.dialogs.count("Fehler"), 1);
}

TEST_F(TrainerRouting, DropsOnWhatTakesNoDigitChangeNothing) {
    for (QPoint at : {centreOf(trainer_.Bezeichnung1), centreOf(trainer_.Bezeichnung20),
                      QPoint(100, 200) /* the board's background */, centreOf(trainer_.Figur2)}) {
        EXPECT_FALSE(dropDigitAt(5, at)) << at.x() << "," << at.y();
    }
    EXPECT_TRUE(fakes_.dialogs.boxes.empty());
    EXPECT_EQ(trainer_.Bezeichnung1.caption, "5");
    EXPECT_EQ(trainer_.Bezeichnung16, "");
}

TEST_F(TrainerRouting, ASelectedCellIsCoveredByTheMarkerWhichTakesTheDrop) {
    // Selecting the cell sets tastenwert to its code and moves the marker over it.
    click(trainer_.Bezeichnung12);
    EXPECT_EQ(trainer_.tastenwert, "2");
    EXPECT_EQ(window().widgetOf(trainer_.tasten)->geometry().topLeft(), QPoint(280, 248));

    // The marker judges the drop against the selected cell, and the selection survives a wrong
    // digit.
    EXPECT_TRUE(dropDigitAt(3, trainer_.Bezeichnung12));  // lands on the marker: wrong
    EXPECT_EQ(trainer_.Bezeichnung12.caption, "");
    EXPECT_EQ(trainer_.tastenwert, "2");
    // The right digit fills the cell and clears the selection.
    EXPECT_TRUE(dropDigitAt(5, trainer_.Bezeichnung12));
    EXPECT_EQ(shown(trainer_.Bezeichnung12), "5");
    EXPECT_EQ(trainer_.tastenwert, "");
    EXPECT_EQ(fakes_.dialogs.count("Fehler"), 1);
}

TEST_F(TrainerRouting, TypedDigitsReachTheWindowAndTheSpaceBarClicksNoButton) {
    click(trainer_.Befehl21);  // a button clicked last keeps no keyboard focus
    click(trainer_.Bezeichnung13);
    ASSERT_EQ(trainer_.tastenwert, "3");
    const std::string expected = trainer_.tastenzahl;
    key(Qt::Key_0, Qt::KeypadModifier);
    EXPECT_EQ(fakes_.dialogs.count("Fehler"), 1);
    // The space bar counts as a wrong digit and clicks neither Befehl21 nor any other button.
    key(Qt::Key_Space);
    EXPECT_EQ(fakes_.dialogs.count("Fehler"), 2);
    EXPECT_EQ(trainer_.tastenwert, "3") << "the space bar did not build a new exercise";
    // Turns the expected digit into its key; for example, '3' gives Key_0 + 3, which is Key_3.
    key(static_cast<Qt::Key>(Qt::Key_0 + (expected[0] - '0')));
    EXPECT_EQ(shown(trainer_.Bezeichnung13), QString::fromStdString(expected));
}

TEST_F(TrainerRouting, TheGapPanelCoversTheBoardAndTakesTheDropsThere) {
    click(trainer_.Befehl13);
    ASSERT_EQ(trainer_.Bild6.top, trainer::kGapPanelShown);
    // Where the board's result cell lies, the panel's cells now take the drop.
    const std::string before = trainer_.Bezeichnung13.caption;
    // Finds the first gap cell without a caption; n counts from 1, so if cells 0 and 1 hold
    // captions, n is 3.
    int n = 1;
    while (!trainer_.luecken()[static_cast<std::size_t>(n - 1)]->caption.empty()) ++n;
    const rt::Label& gap = *trainer_.luecken()[static_cast<std::size_t>(n - 1)];
    click(gap);
    EXPECT_EQ(trainer_.tastenwert, std::to_string(trainer::kGapCodeOffset + n));
    const int digit = trainer_.tastenzahl[0] - '0';
    EXPECT_TRUE(dropDigitAt(digit, gap));  // onto the panel's marker
    EXPECT_EQ(shown(gap), QString::number(digit));
    // The board's result cell under the panel keeps its caption.
    EXPECT_EQ(trainer_.Bezeichnung13.caption, before);
    EXPECT_TRUE(fakes_.dialogs.boxes.empty());
}

}  // namespace
