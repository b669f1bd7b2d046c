// The conversions every renderer shares: twips, colours, fonts, line breaks and
// spoken text, the rules of a box's buttons, and which lines a printer prints.
#include <gtest/gtest.h>

#include "runtime/view/dialog_rules.h"
#include "runtime/view/printed_lines.h"
#include "runtime/view/units.h"

namespace {

TEST(Units, TwipsRoundToThePixelAt96Dpi) {
    const std::pair<int, int> cases[] = {{0, 0},      {15, 1},     {22, 1},     {23, 2},
                                         {495, 33},   {7845, 523}, {5685, 379}, {-15, -1},
                                         {6000, 400}, {120, 8}};
    for (auto [twips, pixels] : cases) {
        EXPECT_EQ(rt::twipsToPixels(twips), pixels) << twips << " twips";
    }
    EXPECT_EQ(rt::pixelsToTwips(523), 7845);
}

TEST(Units, FontsAreSizedInWholePixels) {
    const std::pair<double, int> sizes[] = {{8.25, 11}, {9.75, 13}, {12, 16},
                                            {13.5, 18}, {24, 32},   {0, 1}};
    for (auto [points, pixels] : sizes) EXPECT_EQ(rt::fontPixelSize(points), pixels) << points;
}

TEST(Units, ColoursAreBlueGreenRed) {
    EXPECT_EQ(rt::toRgb(0x00FF8080), (rt::Rgb{0x80, 0x80, 0xFF}));
    EXPECT_EQ(rt::toRgb(0x00800000), (rt::Rgb{0x00, 0x00, 0x80}));
    EXPECT_EQ(rt::toRgb(0x000000FF), (rt::Rgb{0xFF, 0x00, 0x00}));
    EXPECT_EQ(rt::toRgb(0x00FFFF80), (rt::Rgb{0x80, 0xFF, 0xFF}));
}

TEST(Units, SystemColoursComeFromTheProgramsOwnLightPalette) {
    EXPECT_EQ(rt::toRgb(rt::kWindowBackground), rt::OwnPalette::base);
    EXPECT_EQ(rt::toRgb(rt::kWindowText), rt::OwnPalette::text);
    EXPECT_EQ(rt::toRgb(0x8000000F), rt::OwnPalette::window);  // button face
}

TEST(Units, EveryFontHasAGenericFamilyLast) {
    const std::pair<const char*, const char*> cases[] = {{"MS Sans Serif", "sans-serif"},
                                                         {"Arial", "sans-serif"},
                                                         {"Courier New", "monospace"},
                                                         {"Times New Roman", "serif"},
                                                         {"Comic Sans MS", "sans-serif"}};
    for (auto [name, generic] : cases) {
        const auto families = rt::familiesFor(name);
        ASSERT_FALSE(families.empty());
        EXPECT_EQ(families.back(), generic) << name;
    }
    EXPECT_EQ(rt::familiesFor("Courier New").front(), "Liberation Mono");
    EXPECT_EQ(rt::familiesFor("Comic Sans MS").front(), "Comic Sans MS");
}

TEST(Units, CarriageReturnsBreakLinesAndAreSpokenAsSpaces) {
    const struct {
        const char* text;
        const char* shown;
        const char* spoken;
    } cases[] = {
        {"Das ist leider falsch.\r\r", "Das ist leider falsch.\n\n", "Das ist leider falsch.  "},
        {"a\r\nb\rc\nd", "a\nb\nc\nd", "a b c d"},
        {"Lösung", "Lösung", "Lösung"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(rt::withLineBreaks(c.text), c.shown);
        EXPECT_EQ(rt::spokenText(c.text), c.spoken);
    }
}

TEST(DialogRules, YesNoBoxesEscapeToNoAndDefaultWhereAsked) {
    rt::MessageBox question{"Willst du aufhören?", "Ende", rt::Buttons::YesNo};
    rt::BoxButtons shown = rt::buttonsOf(question);
    ASSERT_EQ(shown.buttons.size(), 2u);
    EXPECT_EQ(shown.buttons[0].label, "Ja");
    EXPECT_EQ(shown.buttons[1].label, "Nein");
    EXPECT_EQ(shown.defaultIndex, 0);
    EXPECT_EQ(shown.escapeIndex, 1);
    question.defaultNo = true;
    EXPECT_EQ(rt::buttonsOf(question).defaultIndex, 1);

    const rt::BoxButtons ok = rt::buttonsOf(rt::MessageBox{"Gut.", "Info"});
    ASSERT_EQ(ok.buttons.size(), 1u);
    EXPECT_EQ(ok.buttons[0].label, "OK");
}

TEST(DialogRules, OnlyYesIsAYes) {
    const rt::MessageBox question{"?", "Ende", rt::Buttons::YesNo};
    EXPECT_EQ(rt::answerOf(question, 0), rt::Answer::Yes);
    EXPECT_EQ(rt::answerOf(question, 1), rt::Answer::No);
    EXPECT_EQ(rt::answerOf(question, std::nullopt), rt::Answer::No);
    EXPECT_EQ(rt::answerOf(question, 7), rt::Answer::No);
    EXPECT_EQ(rt::answerOf(rt::MessageBox{"Gut.", "Info"}, std::nullopt), rt::Answer::Ok);
}

// A 300 x 100 box on an 800 x 600 screen, beside what it must leave in view.
TEST(DialogRules, ABoxGoesBelowElseAboveElseBesideWhatItLeavesInViewAndStaysOnTheScreen) {
    const rt::Rect screen{0, 0, 800, 600};
    struct Case {
        rt::Rect area;
        rt::Point at;
    } const cases[] = {
        {{100, 100, 400, 200}, {149, 308}},  // below, centred across it as the desktop centres
        {{100, 400, 400, 150}, {149, 292}},  // no room below: above
        {{0, 50, 400, 500}, {408, 249}},     // nor above: to the right, centred down it
        {{380, 50, 400, 500}, {72, 249}},    // nor right: to the left
        {{0, 0, 800, 600}, {250, 250}},      // no side has room: the middle
        {{-200, 100, 300, 200}, {0, 308}},   // moved along its side onto the screen
    };
    for (const Case& c : cases) {
        EXPECT_EQ(rt::placeClearOf(c.area, 300, 100, screen), c.at) << c.area.x << "," << c.area.y;
    }
    // The desktop's rule is the first of these: below, or nothing.
    EXPECT_EQ(rt::placeBelow({100, 100, 400, 200}, 300, 100, screen), (rt::Point{149, 308}));
    EXPECT_EQ(rt::placeBelow({100, 400, 400, 150}, 300, 100, screen), std::nullopt);
}

TEST(PrintedLines, BlankLinesAtTheEndArePrintedNoMoreThoseBeforeTextStay) {
    using Lines = std::vector<std::string>;
    const std::pair<Lines, std::size_t> cases[] = {
        {{}, 0},
        {{"", " ", "\t"}, 0},
        {{"", "Minuskolonne (Rechenblatt)", "", ""}, 2},
        {{"  432", " ", "-----", " ", " "}, 3},  // a sheet's block and its blank lines
        {{" ", " ", "x"}, 3},                    // the room left for an answer stays
        {{"x\r"}, 1},
    };
    for (const auto& [lines, printed] : cases) {
        EXPECT_EQ(rt::linesWorthPrinting(lines), printed) << ::testing::PrintToString(lines);
    }
}

}  // namespace
