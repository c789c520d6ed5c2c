// The placement rules, free of any window so that they can be checked alone.
#include "placement.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace {

// A frame larger than the screen keeps its top left on the screen.
int KeptOn(int start, int length, int screenStart, int screenLength) {
    // The max is taken last, so it wins over the min: with a screen from 0 to 1000 and a length of
    // 300, a start of 900 becomes min(900, 700) = 700, but a length of 1200 gives min(900, -200) =
    // -200, which becomes 0.
    return std::max(std::min(start, screenStart + screenLength - length), screenStart);
}

QPoint KeptOnScreen(QPoint topLeft, QSize frame, const QRect& screen) {
    return {KeptOn(topLeft.x(), frame.width(), screen.left(), screen.width()),
            KeptOn(topLeft.y(), frame.height(), screen.top(), screen.height())};
}

// Edges past the last pixel, so that touching rectangles are no distance apart.
int End(int start, int length) { return start + length; }

// Widths are multiplied as 64-bit integers, so that the area of two large rectangles cannot
// overflow an int.
std::int64_t OverlapArea(const QRect& a, const QRect& b) {
    const QRect common = a.intersected(b);
    return common.isEmpty() ? 0 : std::int64_t{common.width()} * common.height();
}

// The square of the gap between two rectangles that do not overlap.
std::int64_t GapSquared(const QRect& a, const QRect& b) {
    // At most one of the two differences is positive, the one on the side where b lies clear of a,
    // so overlapping or touching extents give 0. For example, a at 0 with width 100 and b at 150
    // give 150 - 100 = 50.
    const std::int64_t dx = std::max({0, b.left() - End(a.left(), a.width()), a.left() - End(b.left(), b.width())});
    const std::int64_t dy = std::max({0, b.top() - End(a.top(), a.height()), a.top() - End(b.top(), b.height())});
    return dx * dx + dy * dy;
}

}  // namespace

// A frame wider than the screen gets a negative offset here, which KeptOnScreen turns back to the
// screen's left. For example, a screen 1920 wide and a frame 800 wide give 560.
QPoint CentredPlace(QSize frame, const QRect& screen) {
    const QPoint topLeft(screen.left() + (screen.width() - frame.width()) / 2,
                         screen.top() + (screen.height() - frame.height()) / 2);
    return KeptOnScreen(topLeft, frame, screen);
}

QPoint PlaceBeside(QSize frame, const QRect& other, const QRect& screen) {
    const int screenEnd = End(screen.left(), screen.width());
    const int otherEnd = End(other.left(), other.width());
    const int roomRight = screenEnd - otherEnd;
    const int roomLeft = other.left() - screen.left();
    // For a screen from 0 to 1920 and another frame at 1200 with width 500, there is 220 of room
    // to the right and 1200 to the left, so a frame 600 wide goes to 600. When both sides have
    // equal room, the comparison is false and the frame goes against the right edge.
    int left = 0;
    if (frame.width() <= roomRight)
        left = otherEnd;
    else if (frame.width() <= roomLeft)
        left = other.left() - frame.width();
    else
        left = roomLeft > roomRight ? screen.left() : screenEnd - frame.width();
    // Top aligning can push the frame below the screen, so the vertical position is kept on the
    // screen as well.
    return KeptOnScreen(QPoint(left, other.top()), frame, screen);
}

QPoint OnScreenPlace(const QRect& frame, const std::vector<QRect>& screens) {
    // nearest stays null only when screens is empty, and then the frame keeps its place.
    const QRect* nearest = nullptr;
    std::int64_t bestOverlap = 0;
    std::int64_t bestGap = std::numeric_limits<std::int64_t>::max();
    for (const QRect& screen : screens) {
        if (screen.contains(frame)) return frame.topLeft();
        const std::int64_t overlap = OverlapArea(frame, screen);
        // An overlapping screen counts as gap 0, and only strictly better candidates replace the
        // best one, so on a tie the earlier screen keeps it.
        const std::int64_t gap = overlap > 0 ? 0 : GapSquared(frame, screen);
        if (overlap > bestOverlap || (overlap == bestOverlap && gap < bestGap)) {
            nearest = &screen;
            bestOverlap = overlap;
            bestGap = gap;
        }
    }
    return nearest != nullptr ? KeptOnScreen(frame.topLeft(), frame.size(), *nearest) : frame.topLeft();
}
