/*
 * Checks the helpers that turn the runtime's colours, line breaks and fonts into Qt values.
 * Colours carry red in the low byte and blue in the third, and the system colour values checked
 * here resolve through ownPalette rather than as RGB. Fonts get pixel sizes and installed
 * families, and one test checks that a large bold digit fits a 33-pixel cell.
 */
#include "runtime/qt/qt_conversions.h"

#include <gtest/gtest.h>

#include <QFontInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QPalette>

#include "runtime/qt/own_look.h"

namespace {

TEST(QtConversions, ColoursAreBlueGreenRed) {
    // 0x00FF8080 has 0x80 in its two low bytes and 0xFF in the third, so red and green become 0x80
    // and blue 0xFF.
    EXPECT_EQ(rtqt::toQColor(0x00FF8080), QColor(0x80, 0x80, 0xFF));
    EXPECT_EQ(rtqt::toQColor(0x00800000), QColor(0x00, 0x00, 0x80));
}

TEST(QtConversions, SystemColoursComeFromTheProgramsOwnPalette) {
    const QPalette palette = rtqt::ownPalette();
    EXPECT_EQ(rtqt::toQColor(rt::kWindowBackground), palette.color(QPalette::Base));
    EXPECT_EQ(rtqt::toQColor(rt::kWindowText), palette.color(QPalette::Text));
    EXPECT_EQ(rtqt::toQColor(0x8000000F), palette.color(QPalette::Button));
    EXPECT_EQ(rtqt::toQColor(0x80000010), palette.color(QPalette::Dark));
    EXPECT_EQ(rtqt::toQColor(0x80000014), palette.color(QPalette::Light));
    EXPECT_EQ(rtqt::toQColor(0x8000000D), palette.color(QPalette::Highlight));
}

TEST(QtConversions, CarriageReturnsBreakLines) {
    // A CR LF pair and a lone CR each become one newline, so the three segments stay three lines.
    EXPECT_EQ(rtqt::withLineBreaks("a\r\nb\rc"), QStringLiteral("a\nb\nc"));
}

TEST(QtConversions, FontsAreSizedInPixelsAndMappedToInstalledFamilies) {
    // Each pixel size is the point size times 4/3, 96 pixels to 72 points. For example, 9.75 × 4/3
    // = 13 and 13.5 × 4/3 = 18.
    const std::pair<double, int> sizes[] = {{8.25, 11}, {9.75, 13}, {12, 16}, {13.5, 18}, {24, 32}};
    for (auto [points, pixels] : sizes) {
        EXPECT_EQ(rtqt::toQFont(rt::Font{"MS Sans Serif", points, true, false}).pixelSize(), pixels)
            << points << " pt";
    }
    const QFont sans = rtqt::toQFont(rt::Font{"MS Sans Serif", 24, true, false});
    EXPECT_TRUE(sans.bold());
    // QFontInfo reports the family actually resolved, so these checks also need the Liberation
    // families installed on the machine running the test.
    EXPECT_EQ(QFontInfo(sans).family(), QStringLiteral("Liberation Sans"));
    const QFont mono = rtqt::toQFont(rt::Font{"Courier New", 18, false, false});
    EXPECT_EQ(QFontInfo(mono).family(), QStringLiteral("Liberation Mono"));
    EXPECT_TRUE(QFontInfo(mono).fixedPitch());
}

TEST(QtConversions, A24PointDigitFitsItsCell) {
    // Cells are 495 twips square and show their text from the top.
    const QFontMetrics metrics(rtqt::toQFont(rt::Font{"MS Sans Serif", 24, true, false}));
    for (char digit = '0'; digit <= '9'; ++digit) {
        const QRect ink = metrics.boundingRect(QChar(digit));
        // 495 twips at 15 twips per pixel is 33 pixels. Ascent plus the glyph's lowest inked row
        // below the baseline gives how far down from the top the digit reaches.
        EXPECT_LE(metrics.ascent() + ink.bottom(), 33) << digit;
        EXPECT_LE(metrics.horizontalAdvance(QChar(digit)), 33) << digit;
    }
}

}  // namespace
