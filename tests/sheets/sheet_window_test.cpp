// The worksheet on the trainer window: "Blatt" and "Abbruch", the print lock, the
// printed sheets, the way out when no printer takes them, and "Kopieren".
#include <gtest/gtest.h>

#include <algorithm>

#include "sheet_fixture.h"
#include "trainer/trainer_fixture.h"

namespace {

using rt::Answer;

// The expected yes/no question shown before a sheet is printed. It is compared whole against the
// recorded boxes, so the trailing "\r\r", the question icon and the last flag must all match
// exactly.
rt::MessageBox confirmation(const std::string& sheet) {
    return {"Das " + sheet + " jetzt ausdrucken?\r\r", "Minuskolonne", rt::Buttons::YesNo,
            rt::Icon::Question, true};
}

// Every test starts with a worksheet already on the trainer window. The trainer fixture supplies
// form, the fakes f, press() and shownAndHidden().
class SheetWindow : public trainer_test::TrainerTest {
  protected:
    void SetUp() override {
        // Queues the worked example as (result, subtrahend) pairs so the sheet's first block is
        // known: 347 + 85 gives the minuend 432 checked below.
        sheets_test::queueOneSubtrahend(
            f.random, {{347, 85}, {999, 1000}, {100, 1}, {512, 488}, {250, 37}, {603, 999}});
        // "Blatt" draws a 37-line sheet; the ASSERT stops any test whose setup did not produce a
        // full sheet.
        form.Befehl14_Click();
        ASSERT_EQ(form.Liste5.listCount(), 37);
    }
    // The switch of the info window, made on first use.
    int lockSwitch() { return form.ZOBLABEL->Kontroll1.value; }
    // Setting the info window's switch to 0 lets printing skip the code word; dereferencing
    // ZOBLABEL creates that window if it does not exist yet.
    void unlock() { form.ZOBLABEL->Kontroll1.value = 0; }
    // The input box for the code word is the only box with this title, so a count above zero means
    // the code word was asked for.
    bool inputBoxShown() const { return f.dialogs.count("Druckersperre aufheben") > 0; }
};

// "Blatt" moves the panel and the list to left 960, over the board, and "Abbruch" moves both to
// 8040 and empties the list.
TEST_F(SheetWindow, BlattLaysTheSheetOverTheBoardAndAbbruchPutsItAway) {
    EXPECT_EQ(form.Bild3.left, 960);
    EXPECT_EQ(form.Liste5.left, 960);
    EXPECT_EQ(form.Liste5.lines[0], "  432    1999     101    1000     287    1602   ");
    EXPECT_EQ(form.Liste5.lines[3], "  347     999     100     512     250     603   ");
    EXPECT_TRUE(f.dialogs.boxes.empty());

    form.Befehl16_Click();
    EXPECT_EQ(form.Bild3.left, 8040);
    EXPECT_EQ(form.Liste5.left, 8040);
    EXPECT_EQ(form.Liste5.listCount(), 0);

    // A second "Blatt" must replace the sheet: 37 lines again, not 74.
    form.Befehl14_Click();
    EXPECT_EQ(form.Liste5.listCount(), 37) << "each Blatt draws a new sheet, never added on";
}

TEST_F(SheetWindow, TheSheetCoversTheTopRowTheBoardAndTheDigitsAndStandsInFront) {
    // True when front's rectangle fully encloses the given one, with all four edges tested in
    // twips.
    auto covers = [](const rt::Control& front, int left, int top, int width, int height) {
        return front.left <= left && front.top <= top && left + width <= front.left + front.width &&
               top + height <= front.top + front.height;
    };
    // The top row of buttons must lie entirely under the panel Bild3.
    for (const rt::CommandButton* button :
         {&form.Befehl1, &form.Befehl15, &form.Befehl21, &form.Befehl20, &form.Befehl13,
          &form.Befehl14, &form.Befehl12}) {
        EXPECT_TRUE(covers(form.Bild3, button->left, button->top, button->width, button->height))
            << button->name;
    }
    // Every digit button must lie under the list, so no press lands on a digit while the sheet is
    // shown.
    for (const rt::CommandButton* digit : form.ziffern()) {
        EXPECT_TRUE(covers(form.Liste5, digit->left, digit->top, digit->width, digit->height))
            << digit->name;
    }
    EXPECT_TRUE(covers(form.Liste5, 960, 720, 5880, 3720)) << "the board frame";
    // In front of every other control: last in the form's order.
    const auto& controls = form.controls();
    // Later controls stand in front of earlier ones. The list must be last, and everything from
    // the panel onward must be the panel, the list or a child of the panel, so no other control
    // sits above the sheet.
    const auto panel = std::find(controls.begin(), controls.end(), &form.Bild3);
    const auto list = std::find(controls.begin(), controls.end(), &form.Liste5);
    ASSERT_NE(list, controls.end());
    EXPECT_EQ(list, controls.end() - 1);
    for (auto c = panel; c != controls.end(); ++c) {
        EXPECT_TRUE(*c == &form.Bild3 || *c == &form.Liste5 || (*c)->container == &form.Bild3)
            << (*c)->name;
    }
}

// Keys pressed while the sheet is shown must not reach the board exercise hidden behind it.
TEST_F(SheetWindow, TheBoardBehindTheSheetTakesNoKeys) {
    // "Abbruch" first, so that a board exercise can be started and a cell selected before the
    // sheet comes back.
    form.Befehl16_Click();
    form.minusaufgabe();
    form.Bezeichnung13_Click();  // a cell selected before the sheet is shown
    ASSERT_FALSE(form.tastenzahl.empty());
    form.Befehl14_Click();
    // Key codes 48 to 57 are the ASCII digits '0' to '9', and 32 is the space key.
    for (int key = 48; key <= 57; ++key) press(key);
    press(32);
    EXPECT_TRUE(f.dialogs.boxes.empty()) << "no box about a board the child cannot see";
    // Both counters stay at "0" and the selected cell stays empty, so no key was taken.
    EXPECT_EQ(form.Bezeichnung23.caption, "0");
    EXPECT_EQ(form.Bezeichnung22.caption, "0");
    EXPECT_EQ(form.Bezeichnung13.caption, "");
}

// --- the print lock ---

struct LockCase {
    // Names the case; it becomes the test name in the instantiation below.
    const char* what;
    std::string counter;  // caption of the points counter
    std::string entered;  // "" is Cancel
    bool prints;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const LockCase& c, std::ostream* out) {
    *out << c.what;
}

// The same sheet fixture, run once for each LockCase value.
class PrintLock : public SheetWindow, public ::testing::WithParamInterface<LockCase> {};

// The code word is the points counter's caption, compared as an exact string.
TEST_P(PrintLock, OnlyTheCounterCaptionExactlyReleasesThePrint) {
    const LockCase& c = GetParam();
    form.Bezeichnung22.caption = c.counter;
    // The queued text answers the input box and the queued Yes answers the confirmation that
    // follows.
    f.dialogs.inputs.push_back(c.entered);
    f.dialogs.answers.push_back(Answer::Yes);
    form.Befehl18_Click();

    ASSERT_FALSE(f.dialogs.boxes.empty());
    // The input box is always the first box, and it comes prefilled with a fixed word; the
    // PrefilledWord case shows that accepting this prefill does not release the print.
    EXPECT_EQ(f.dialogs.boxes[0], fakes::okBox("Kennwort eingeben:", "Druckersperre aufheben"));
    EXPECT_EQ(f.dialogs.presets[0], "Mqhxndzq");
    if (c.prints) {
        // Three boxes: the input box, the confirmation, and the notice that printing has started.
        ASSERT_EQ(f.dialogs.boxes.size(), 3u);
        EXPECT_EQ(f.dialogs.boxes[1], confirmation("Lösungsblatt"));
        EXPECT_EQ(f.printer.documents, 1);
    } else {
        // A wrong word or Cancel shows nothing after the input box and prints nothing.
        EXPECT_EQ(f.dialogs.boxes.size(), 1u) << "a refused code word ends silently";
        EXPECT_EQ(f.printer.documents, 0);
        EXPECT_TRUE(f.printer.lines.empty());
    }
}

// Only an exact match releases the print, "0" included. A space on either side, a leading zero,
// another number and Cancel ("") are all refused.
INSTANTIATE_TEST_SUITE_P(Words, PrintLock,
                         ::testing::Values(LockCase{"PrefilledWord", "0", "Mqhxndzq", false},
                                           LockCase{"RightWord", "17", "17", true},
                                           LockCase{"RightWordAtZero", "0", "0", true},
                                           LockCase{"LeadingSpace", "17", " 17", false},
                                           LockCase{"TrailingSpace", "17", "17 ", false},
                                           LockCase{"LeadingZero", "17", "017", false},
                                           LockCase{"Cancel", "0", "", false},
                                           LockCase{"AnotherNumber", "17", "18", false}),
                         [](const auto& info) { return std::string(info.param.what); });

// Clicking "print" before the info window exists creates it without showing it, and its switch
// starts ticked (1), so the code word is asked.
TEST_F(SheetWindow, APrintClickBeforeInfoMakesTheSwitchTickedAndAsksTheCodeWord) {
    EXPECT_FALSE(form.ZOBLABEL.exists());
    form.Befehl17_Click();
    ASSERT_TRUE(form.ZOBLABEL.exists());
    EXPECT_EQ(lockSwitch(), 1);
    EXPECT_TRUE(inputBoxShown());
    EXPECT_TRUE(shownAndHidden().empty()) << "made without being shown";
}

// First click: the code word, Yes, then Ok on the notice. The second click asks for the code word
// again and its confirmation gets No, so only one document is printed.
TEST_F(SheetWindow, ARightCodeWordReleasesOneClickOnly) {
    f.dialogs.inputs = {"0", "0"};
    f.dialogs.answers = {Answer::Yes, Answer::Ok, Answer::No};
    form.Befehl17_Click();
    form.Befehl17_Click();
    EXPECT_EQ(f.dialogs.count("Druckersperre aufheben"), 2) << "the next click asks again";
    EXPECT_EQ(f.printer.documents, 1);
}

// "O k a y" only hides the info window, so an unticked switch stays unticked. The close box
// destroys the window, and the next print click makes a new one whose switch is ticked.
TEST_F(SheetWindow, TheSwitchSurvivesOkayButNotTheCloseBox) {
    form.Befehl12_Click();  // "Info"
    EXPECT_EQ(shownAndHidden().back(), "show:ZOBLABEL");
    unlock();
    form.ZOBLABEL->Bezeichnung1_Click();  // "O k a y"
    EXPECT_EQ(shownAndHidden().back(), "hide:ZOBLABEL");
    form.Befehl17_Click();
    EXPECT_FALSE(inputBoxShown()) << "unticked: the confirmation comes at once";
    EXPECT_EQ(f.dialogs.boxes.at(0), confirmation("Rechenblatt"));

    form.Befehl12_Click();
    unlock();
    // Closing through the window fakes destroys the window instead of hiding it.
    f.windows.closeRequested(form.ZOBLABEL.get());  // the title bar's close box
    EXPECT_FALSE(form.ZOBLABEL.exists());
    form.Befehl17_Click();
    EXPECT_TRUE(inputBoxShown()) << "a new window's switch is ticked";
    EXPECT_EQ(lockSwitch(), 1);
}

// --- printing ---

TEST_F(SheetWindow, NoAtTheConfirmationPrintsNothingAndSaysNothing) {
    // With the lock off and No at the confirmation, the confirmation is the only box shown.
    unlock();
    f.dialogs.answers.push_back(Answer::No);
    form.Befehl17_Click();
    EXPECT_EQ(f.dialogs.boxes, std::vector<rt::MessageBox>{confirmation("Rechenblatt")});
    EXPECT_TRUE(f.printer.lines.empty());
    EXPECT_EQ(f.printer.documents, 0);
}

// 41 printed lines: four header lines, then the 37 items shifted by 4. The result items 3, 10, 17,
// 25 and 33 are printed as " ".
TEST_F(SheetWindow, TheExerciseSheetPrintsFortyOneLinesWithTheResultsBlank) {
    unlock();
    f.dialogs.answers.push_back(Answer::Yes);
    form.Befehl17_Click();
    const std::vector<std::string>& printed = f.printer.lastDocument;
    ASSERT_EQ(printed.size(), 41u);
    EXPECT_EQ(printed[1], "Minuskolonne (Rechenblatt)");
    EXPECT_EQ(f.printer.jobName, "Minuskolonne – Rechenblatt");
    EXPECT_EQ(f.printer.fontName, "Courier New");
    for (int i = 0; i < 37; ++i) {
        const bool result = i == 3 || i == 10 || i == 17 || i == 25 || i == 33;
        EXPECT_EQ(printed[static_cast<std::size_t>(i + 4)],
                  result ? " " : form.Liste5.lines[static_cast<std::size_t>(i)])
            << "item " << i;
    }
    EXPECT_EQ(f.dialogs.boxes.back(),
              fakes::okBox("Das Rechenblatt wird gedruckt ...\r\r", "Drucken"));
    // Printing leaves the sheet shown and whole.
    EXPECT_EQ(form.Liste5.left, 960) << "the sheet stays shown";
    EXPECT_EQ(form.Liste5.listCount(), 37);
}

// The solution sheet prints the 37 list lines unchanged after the same four header lines.
TEST_F(SheetWindow, TheSolutionSheetPrintsEveryLine) {
    unlock();
    f.dialogs.answers.push_back(Answer::Yes);
    form.Befehl18_Click();
    const std::vector<std::string>& printed = f.printer.lastDocument;
    ASSERT_EQ(printed.size(), 41u);
    EXPECT_EQ(printed[1], "Minuskolonne (Lösungsblatt)");
    EXPECT_EQ(f.printer.jobName, "Minuskolonne – Lösungsblatt");
    EXPECT_EQ(std::vector<std::string>(printed.begin() + 4, printed.end()), form.Liste5.lines);
    EXPECT_EQ(f.dialogs.boxes.back(),
              fakes::okBox("Das Lösungsblatt wird gedruckt ...\r\r", "Drucken"));
}

// When the printer cannot report the outcome, the notice says the sheet was handed to the print
// dialog instead of claiming it is printing. Both print buttons are called through member
// pointers, each after unlocking and queueing Yes.
TEST_F(SheetWindow, APrintDialogThatNeverTellsTheOutcomeIsNotCalledPrinting) {
    f.printer.knowsOutcome = false;
    for (const auto& [click, blatt] :
         {std::pair{&trainer::Form2::Befehl17_Click, std::string("Rechenblatt")},
          std::pair{&trainer::Form2::Befehl18_Click, std::string("Lösungsblatt")}}) {
        unlock();
        f.dialogs.answers.push_back(Answer::Yes);
        (form.*click)();
        EXPECT_EQ(f.dialogs.boxes.back(),
                  fakes::okBox("Das " + blatt + " wurde an den Druckdialog übergeben ...\r\r",
                               "Drucken"));
        EXPECT_EQ(f.printer.lastDocument.size(), 41u);
    }
}

// --- no printer ---

class NoPrinter : public SheetWindow {
  protected:
    // Each test starts unlocked, with a printer that fails.
    void SetUp() override {
        SheetWindow::SetUp();
        unlock();
        f.printer.works = false;
    }
    // True if any box says the sheet is being printed ("wird gedruckt"), which must never happen
    // when nothing was printed.
    bool successClaimed() const {
        return std::any_of(f.dialogs.boxes.begin(), f.dialogs.boxes.end(), [](const auto& box) {
            return box.prompt.find("wird gedruckt") != std::string::npos;
        });
    }
};

// Yes confirms the print. After the printer fails, a yes/no offer (default Yes) leads to a save
// dialog with a title, a proposed file name and a filter. The same 41-line page goes into the
// file, and a third box names the path.
TEST_F(NoPrinter, ThePageCanBeSavedAsPdfAndTheBoxSaysWhere) {
    f.dialogs.answers = {Answer::Yes, Answer::Yes};
    f.dialogs.savePaths.push_back("/home/lehrerin/Dokumente/Lösungsblatt.pdf");
    form.Befehl18_Click();

    ASSERT_EQ(f.dialogs.boxes.size(), 3u);
    EXPECT_EQ(f.dialogs.boxes[1].buttons, rt::Buttons::YesNo);
    EXPECT_FALSE(f.dialogs.boxes[1].defaultNo);
    EXPECT_NE(f.dialogs.boxes[1].prompt.find("nicht gedruckt"), std::string::npos);
    ASSERT_EQ(f.dialogs.saveDialogs.size(), 1u);
    EXPECT_EQ(f.dialogs.saveDialogs[0],
              (std::vector<std::string>{"Lösungsblatt als PDF-Datei speichern", "Lösungsblatt.pdf",
                                        "PDF-Dokumente (*.pdf)"}));
    EXPECT_EQ(f.printer.pdfFiles,
              std::vector<std::string>{"/home/lehrerin/Dokumente/Lösungsblatt.pdf"});
    EXPECT_EQ(f.printer.lastDocument.size(), 41u) << "the same page goes into the file";
    EXPECT_EQ(f.dialogs.boxes[2].prompt,
              "Das Lösungsblatt wurde als PDF-Datei gespeichert:\r"
              "/home/lehrerin/Dokumente/Lösungsblatt.pdf\r\r");
    EXPECT_FALSE(successClaimed());
}

TEST_F(NoPrinter, TheExerciseSheetProposesItsOwnName) {
    f.dialogs.answers = {Answer::Yes, Answer::Yes};
    form.Befehl17_Click();
    ASSERT_EQ(f.dialogs.saveDialogs.size(), 1u);
    EXPECT_EQ(f.dialogs.saveDialogs[0][1], "Rechenblatt.pdf");
}

// With no save path queued, the save dialog answers "" (Cancel), so no file is written and the
// final box says nothing was printed or saved.
TEST_F(NoPrinter, CancellingTheSaveDialogSaysNothingWasPrinted) {
    f.dialogs.answers = {Answer::Yes, Answer::Yes};
    form.Befehl17_Click();  // the save dialog answers "" (Cancel)
    EXPECT_TRUE(f.printer.pdfFiles.empty());
    EXPECT_EQ(
        f.dialogs.boxes.back(),
        fakes::okBox("Das Rechenblatt wurde nicht gedruckt und nicht gespeichert.\r\r", "Drucken"));
    EXPECT_FALSE(successClaimed());
}

// A failed PDF write gets a critical box that names the path and says nothing was printed.
TEST_F(NoPrinter, AFileThatCannotBeWrittenIsReported) {
    f.printer.pdfWorks = false;
    f.dialogs.answers = {Answer::Yes, Answer::Yes};
    f.dialogs.savePaths.push_back("/schreibgeschuetzt/Rechenblatt.pdf");
    form.Befehl17_Click();
    EXPECT_EQ(f.dialogs.boxes.back().icon, rt::Icon::Critical);
    EXPECT_NE(f.dialogs.boxes.back().prompt.find("/schreibgeschuetzt/Rechenblatt.pdf"),
              std::string::npos);
    EXPECT_NE(f.dialogs.boxes.back().prompt.find("nichts gedruckt"), std::string::npos);
    EXPECT_FALSE(successClaimed());
}

// No to the save offer ends the flow: only the confirmation and the offer are shown.
TEST_F(NoPrinter, NoToTheOfferEndsWithoutADialog) {
    f.dialogs.answers = {Answer::Yes, Answer::No};
    form.Befehl17_Click();
    EXPECT_TRUE(f.dialogs.saveDialogs.empty());
    EXPECT_EQ(f.dialogs.boxes.size(), 2u);
    EXPECT_FALSE(successClaimed());
}

// --- clipboard ---

TEST_F(SheetWindow, KopierenPutsBothSheetsOnTheClipboardWithoutTheLock) {
    // Any earlier clipboard content is replaced entirely.
    f.clipboard.text = "alter Inhalt";
    form.Befehl19_Click();
    EXPECT_FALSE(inputBoxShown()) << "copying is never locked";
    // Expected text: the exercise sheet with result items blanked, one CR LF per line, then two
    // empty lines, then the full sheet.
    std::string expected;
    for (int i = 0; i < 37; ++i) {
        const bool result = i == 3 || i == 10 || i == 17 || i == 25 || i == 33;
        expected +=
            (result ? std::string(" ") : form.Liste5.lines[static_cast<std::size_t>(i)]) + "\r\n";
    }
    expected += "\r\n\r\n";
    for (const std::string& line : form.Liste5.lines) expected += line + "\r\n";
    EXPECT_EQ(f.clipboard.text, expected);
    EXPECT_EQ(f.dialogs.boxes,
              std::vector<rt::MessageBox>{fakes::okBox(
                  "Die Rechenaufgaben und die Lösungen wurden in die Ablage kopiert.\r"
                  "(Beim Einfügen muss die Schriftart 'COURIER NEW' gesetzt werden!)\r\r",
                  "Zwischenablage")});
    // Copying leaves the sheet shown.
    EXPECT_EQ(form.Liste5.left, 960);
}

// When the clipboard refuses the text, one exclamation box says so, no code word is asked, and the
// sheet stays for another try.
TEST_F(SheetWindow, AClipboardThatRefusesTheTextIsNotCalledFilled) {
    f.clipboard.works = false;
    form.Befehl19_Click();
    const rt::MessageBox refused{
        "Die Ablage hat den Text nicht angenommen: Die Rechenaufgaben und die Lösungen "
        "wurden nicht kopiert.\r\r",
        "Zwischenablage", rt::Buttons::Ok, rt::Icon::Exclamation, false};
    EXPECT_EQ(f.dialogs.boxes, std::vector<rt::MessageBox>{refused});
    EXPECT_FALSE(inputBoxShown()) << "copying is never locked";
    EXPECT_EQ(form.Liste5.lines.size(), 37u) << "the sheet stays for another try";
}

}  // namespace
