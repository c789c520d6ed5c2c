// Where a window goes when it is first shown, as a table of screens and the
// window it comes from.
#include <gtest/gtest.h>

#include <QRect>

#include "placement.h"

namespace {

struct BesideCase {
    const char* what;
    QRect screen;
    QRect other;
    QSize frame;
    QPoint expected;
};

const BesideCase kBeside[] = {
    {"to the right where there is room", {0, 0, 1600, 900}, {549, 230, 502, 441}, {502, 390}, {1051, 230}},
    {"to the right when it ends exactly on the screen's right edge", {0, 0, 1600, 900}, {549, 230, 502, 441},
     {549, 390}, {1051, 230}},
    {"to the left when the right has no room", {0, 0, 1600, 900}, {1000, 230, 502, 441}, {502, 390}, {498, 230}},
    {"against the left edge when neither side has room and the left has more", {0, 0, 1024, 768},
     {400, 163, 502, 441}, {502, 390}, {0, 163}},
    {"against the right edge when neither side has room and the right has more", {0, 0, 1024, 768},
     {122, 163, 502, 441}, {502, 390}, {522, 163}},
    {"against the right edge when neither side has room and both have as much", {0, 0, 1024, 768},
     {261, 163, 502, 441}, {502, 390}, {522, 163}},
    {"beside, but moved up to stay on the screen", {0, 0, 1600, 900}, {549, 600, 502, 300}, {502, 390}, {1051, 510}},
    {"against the left edge, moved up to stay on the screen", {0, 0, 1024, 768}, {500, 400, 502, 368}, {600, 400},
     {0, 368}},
    {"on a second screen, against its own right edge", {1920, 0, 1280, 1024}, {2300, 100, 502, 441}, {502, 390},
     {2698, 100}},
    {"a frame larger than the screen keeps its top left on it", {0, 0, 800, 600}, {100, 100, 400, 300}, {900, 700},
     {0, 0}},
};

TEST(PlacementTest, ANewWindowGoesBesideTheOneItComesFromAndStaysWhollyOnTheScreen) {
    for (const BesideCase& row : kBeside) {
        SCOPED_TRACE(row.what);
        const QPoint place = PlaceBeside(row.frame, row.other, row.screen);
        EXPECT_EQ(place, row.expected);
        if (row.frame.width() <= row.screen.width() && row.frame.height() <= row.screen.height()) {
            EXPECT_TRUE(row.screen.contains(QRect(place, row.frame))) << "wholly on the screen";
        }
    }
}

TEST(PlacementTest, TheOnlyWindowIsCentredInTheScreensFreeArea) {
    EXPECT_EQ(CentredPlace({502, 441}, {0, 0, 1024, 768}), QPoint(261, 163));
    EXPECT_EQ(CentredPlace({500, 200}, {1920, 30, 1280, 994}), QPoint(2310, 427));
    EXPECT_EQ(CentredPlace({1100, 200}, {0, 0, 1024, 768}), QPoint(0, 284)) << "too wide: kept at the left edge";
}

}  // namespace
