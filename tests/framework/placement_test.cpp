// Where a window goes when it is shown, as tables of screens and of the window
// it comes from.
#include <gtest/gtest.h>

#include <QRect>

#include <vector>

#include "placement.h"

namespace {

// One row of the beside table: the screen's free area, the window the new one comes from, the new
// window's frame size, and the top left it should get.
struct BesideCase {
    const char* what;
    QRect screen;
    QRect other;
    QSize frame;
    QPoint expected;
};

// Worked rows. The other window ends at 549+502=1051, and 1051+502=1553 fits within 1600, so x is
// 1051. In the second row 1051+549 is exactly 1600, which still counts as room. In the third row
// 1502+502 overflows, so x is 1000-502=498. On a 1024 screen the left room is 400 and the right
// room is 1024-902=122, so the left side wins and the window goes against the edge. In the row
// moved up, 600+390 exceeds 900, so y is 900-390=510.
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
        // A frame larger than the screen cannot be wholly on it, so only its expected place is
        // checked for such a row.
        if (row.frame.width() <= row.screen.width() && row.frame.height() <= row.screen.height()) {
            EXPECT_TRUE(row.screen.contains(QRect(place, row.frame))) << "wholly on the screen";
        }
    }
}

// The centre is taken with integer halves. For example, (1024-502)/2=261 and (768-441)/2 gives
// 163. On the offset screen x is 1920+(1280-500)/2=2310 and y is 30+(994-200)/2=427.
TEST(PlacementTest, TheOnlyWindowIsCentredInTheScreensFreeArea) {
    EXPECT_EQ(CentredPlace({502, 441}, {0, 0, 1024, 768}), QPoint(261, 163));
    EXPECT_EQ(CentredPlace({500, 200}, {1920, 30, 1280, 994}), QPoint(2310, 427));
    EXPECT_EQ(CentredPlace({1100, 200}, {0, 0, 1024, 768}), QPoint(0, 284)) << "too wide: kept at the left edge";
}

// One row of the on-screen table: the screens known, the frame as the window currently has it, and
// the top left it should be moved to.
struct OnScreenCase {
    const char* what;
    std::vector<QRect> screens;
    QRect frame;
    QPoint expected;
};

// The two-screen rows put kRightScreen directly after kLeftScreen, starting at x 1920 where the
// left one ends.
const QRect kScreen(0, 0, 1600, 900);
const QRect kLeftScreen(0, 0, 1920, 1080);
const QRect kRightScreen(1920, 0, 1280, 1024);

// Worked rows. Off the right edge gives 1600-502=1098. The frame at 1800..2302 overlaps the left
// screen by 120 and the right by 382, so it goes onto the right one at x 1920. Below both screens,
// x 2500 lies within the second, so y becomes 1024-390=634. An empty screen list leaves the frame
// unmoved.
const OnScreenCase kOnScreen[] = {
    {"wholly on the screen: left where it is", {kScreen}, {300, 200, 502, 390}, {300, 200}},
    {"in the screen's corner, wholly on it: left where it is", {kScreen}, {1098, 510, 502, 390}, {1098, 510}},
    {"partly off the left edge", {kScreen}, {-452, 200, 502, 390}, {0, 200}},
    {"partly off the right edge", {kScreen}, {1550, 200, 502, 390}, {1098, 200}},
    {"partly off the top edge", {kScreen}, {300, -350, 502, 390}, {300, 0}},
    {"partly off the bottom edge", {kScreen}, {300, 860, 502, 390}, {300, 510}},
    {"wholly on the second screen: left where it is", {kLeftScreen, kRightScreen}, {2600, 600, 502, 390},
     {2600, 600}},
    {"across two screens: onto the one it overlaps most", {kLeftScreen, kRightScreen}, {1800, 100, 502, 390},
     {1920, 100}},
    {"on no screen: onto the nearest, the second", {kLeftScreen, kRightScreen}, {2500, 1100, 502, 390},
     {2500, 634}},
    {"on no screen: onto the nearest, the first", {kLeftScreen, kRightScreen}, {-700, 300, 502, 390}, {0, 300}},
    {"larger than the screen: its top left on it", {{0, 0, 800, 600}}, {-50, 40, 900, 700}, {0, 0}},
    {"no screen known: left where it is", {}, {-50, 40, 502, 390}, {-50, 40}},
};

TEST(PlacementTest, AShownWindowIsBroughtWhollyOntoTheNearestScreen) {
    for (const OnScreenCase& row : kOnScreen) {
        SCOPED_TRACE(row.what);
        EXPECT_EQ(OnScreenPlace(row.frame, row.screens), row.expected);
    }
}

}  // namespace
