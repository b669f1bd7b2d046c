// The trainer's and the info window's icon is a white minus bar on a green tile,
// the info window's close picture a white cross on the same green: as the program
// draws them, at a window icon's size.
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QPoint>
#include <algorithm>

#include "runtime/qt/icons.h"

namespace {

struct Picture {
    const char* name;
    QPoint onTheMark;
    QPoint onTheTile;
};

TEST(IconColours, AreWhiteMarksOnAGreenTile) {
    // The bar fills rows 14 to 17 between columns 8 and 23; the cross's strokes
    // meet in the middle and keep off the rows above 7.
    for (const Picture& p :
         {Picture{"window", {16, 16}, {16, 8}}, Picture{"cross", {16, 16}, {16, 6}}}) {
        SCOPED_TRACE(p.name);
        const QImage image = rtqt::iconPixmap(p.name, 1.0).toImage();
        ASSERT_FALSE(image.isNull());
        const QColor mark = image.pixelColor(p.onTheMark);
        EXPECT_GE(std::min({mark.red(), mark.green(), mark.blue()}), 240) << "white";
        const QColor tile = image.pixelColor(p.onTheTile);
        EXPECT_GT(tile.green(), tile.red() + 60) << "green";
        EXPECT_GT(tile.green(), tile.blue() + 60) << "green";
    }
}

}  // namespace
