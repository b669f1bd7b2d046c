// The info window: its controls, where it goes on activation, and how "O k a y",
// the cross picture and the close box treat the print-lock switch.
#include <gtest/gtest.h>

#include "info/info_window.h"
#include "trainer/trainer_fixture.h"

namespace {

// The info window as the child opens it: "Info" on the trainer.
class InfoWindow : public trainer_test::TrainerTest {
  protected:
    // Opens the info window through the trainer's Info button and clears the log, so each test
    // sees only its own calls.
    InfoWindow() {
        trainer.Befehl12_Click();
        f.backend.calls.clear();
    }
    // `trainer` names the base fixture's form explicitly, because `form` in this class names the
    // info window. It is declared first, so it is set before `form` uses it.
    trainer::Form2& trainer = TrainerTest::form;
    // The info window; the tests below are about it alone.
    info::ZOBLABEL& form = trainer.ZOBLABEL.get();
};

// The switch's value 1 means ticked, which druckGesperrt reports as printing locked.
TEST_F(InfoWindow, IsMadeWithItsControlsAndTheSwitchTicked) {
    EXPECT_EQ(form.caption, "Programm-Info");
    EXPECT_EQ(form.width, 3510);
    EXPECT_EQ(form.height, 4005);
    EXPECT_EQ(form.backColor, 0xFFC0C0u);
    EXPECT_EQ(form.borderStyle, rt::BorderStyle::Dialog);
    EXPECT_EQ(form.icon, "window");

    EXPECT_EQ(form.Kontroll1.value, 1);
    EXPECT_TRUE(form.druckGesperrt());
    EXPECT_EQ(form.Kontroll1.caption, "  Druckmodus deaktivieren");
    EXPECT_EQ(form.Bezeichnung5.caption, "Minuskolonne");
    EXPECT_TRUE(form.Bezeichnung5.font.underline);
    EXPECT_EQ(form.Bezeichnung1.caption, "O k a y");
    EXPECT_TRUE(form.Bezeichnung1.font.italic);
    EXPECT_EQ(form.Bild1.icon, "cross");
    EXPECT_TRUE(form.Bezeichnung7.border);

    struct Place {
        const rt::Control* control;
        int left, top, width, height;
    };
    // Each control's position and size must match its row.
    for (const Place& p :
         {Place{&form.Bezeichnung5, 240, 240, 3015, 495},
          Place{&form.Bezeichnung6, 240, 720, 3015, 975},
          Place{&form.Bezeichnung7, 240, 1800, 3015, 495},
          Place{&form.Kontroll1, 240, 2400, 3135, 255},
          Place{&form.Bezeichnung1, 240, 2880, 2175, 495}, Place{&form.Bild1, 2400, 2880, 855, 495},
          Place{&form.Bezeichnung8, 120, 3600, 3255, 255},
          Place{&form.Figur1, 120, 120, 3255, 3375}}) {
        EXPECT_EQ(p.control->left, p.left) << p.control->name;
        EXPECT_EQ(p.control->top, p.top) << p.control->name;
        EXPECT_EQ(p.control->width, p.width) << p.control->name;
        EXPECT_EQ(p.control->height, p.height) << p.control->name;
    }
    // Figur1 is first in the control list, so it is drawn first and the other controls lie on top
    // of it.
    EXPECT_EQ(form.controls().front(), &form.Figur1) << "the panel stands behind the rest";
}

TEST_F(InfoWindow, EveryActivationPlacesItCentredAcrossAtAQuarterOfTheFreeHeight) {
    // Across, the window is centred. Down, it sits at a quarter of the height left free: a screen
    // 800 high and a window 400 high give 100.
    const rt::Point placed{(f.windows.screenWidth() - f.windows.outerWidth(form)) / 2,
                           (f.windows.screenHeight() - f.windows.outerHeight(form)) / 4};
    EXPECT_EQ((rt::Point{form.left, form.top}), placed) << "shown";
    // After a drag, the next activation puts it back at the same spot.
    EXPECT_EQ(f.placeAfterDragAndReturn(form), placed);
}

TEST_F(InfoWindow, TheNoticesAreFilledOnActivation) {
    // Only fragments of the captions are checked; a "\r\n" breaks each caption onto a further
    // line.
    const std::string& terms = form.Bezeichnung6.caption;
    EXPECT_NE(terms.find("Schule"), std::string::npos);
    EXPECT_NE(terms.find("keine Daten"), std::string::npos);
    EXPECT_NE(terms.find("\r\n"), std::string::npos) << "the third piece on a line of its own";
    const std::string& maker = form.Bezeichnung7.caption;
    EXPECT_NE(maker.find("Minuskolonne"), std::string::npos);
    EXPECT_NE(maker.find("\r\n"), std::string::npos);
    EXPECT_NE(maker.find("README"), std::string::npos);
}

TEST_F(InfoWindow, OkayAndTheCrossOnlyHideItAndTheSwitchKeepsItsValue) {
    // A click on each, as the host passes it on.
    for (rt::Control* closer :
         {static_cast<rt::Control*>(&form.Bezeichnung1), static_cast<rt::Control*>(&form.Bild1)}) {
        f.backend.calls.clear();
        // The switch is unticked before each close, to show that closing leaves it alone.
        form.Kontroll1.value = 0;
        f.windows.clicked(*closer);
        EXPECT_EQ(shownAndHidden(), std::vector<std::string>{"hide:ZOBLABEL"});
        EXPECT_EQ(form.Kontroll1.value, 0);
    }
    // Both controls carry a click handler.
    EXPECT_TRUE(form.Bezeichnung1.onClick && form.Bild1.onClick) << "both answer a click";
}

TEST_F(InfoWindow, TheCloseBoxHidesItAndLetsTheUnloadGoOn) {
    // closeRequested gives true: the close goes on and the window is unloaded, so it no longer
    // exists.
    EXPECT_TRUE(f.windows.closeRequested(form));
    EXPECT_EQ(shownAndHidden(), std::vector<std::string>{"hide:ZOBLABEL"});
    EXPECT_FALSE(trainer.ZOBLABEL.exists()) << "gone, and the switch with it";
}

TEST_F(InfoWindow, EnterAndEscCloseItAsOkayDoesAndSpaceTogglesTheSwitch) {
    // Space toggles the switch on each press, 1 to 0 to 1. The third press leaves it at 0 for the
    // checks below.
    f.press(form, 32);
    EXPECT_EQ(form.Kontroll1.value, 0);
    f.press(form, 32);
    EXPECT_EQ(form.Kontroll1.value, 1);
    f.press(form, 32);
    // Enter and Esc each only hide the window.
    for (int key : {13, 27}) {
        f.backend.calls.clear();
        f.press(form, key);
        EXPECT_EQ(shownAndHidden(), (std::vector<std::string>{"hide:ZOBLABEL"})) << key;
    }
    EXPECT_EQ(form.Kontroll1.value, 0) << "hidden, the switch keeps its value";
    f.backend.calls.clear();
    // Other keys, and Alt with Space, leave the window up and the switch unticked.
    for (int key : {int{'O'}, int{'K'}, 9, 37}) f.press(form, key);
    f.press(form, 32, rt::kAltMask);
    EXPECT_TRUE(shownAndHidden().empty());
    EXPECT_EQ(form.Kontroll1.value, 0);
}

}  // namespace
