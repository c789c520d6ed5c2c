// The placement rules, free of any window so that they can be checked alone.
#include "placement.h"

#include <algorithm>

namespace {

// A frame larger than the screen keeps its top left on the screen.
int KeptOn(int start, int length, int screenStart, int screenLength) {
    return std::max(std::min(start, screenStart + screenLength - length), screenStart);
}

QPoint KeptOnScreen(QPoint topLeft, QSize frame, const QRect& screen) {
    return {KeptOn(topLeft.x(), frame.width(), screen.left(), screen.width()),
            KeptOn(topLeft.y(), frame.height(), screen.top(), screen.height())};
}

// The edge past the last pixel.
int End(int start, int length) { return start + length; }

}  // namespace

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
    int left = 0;
    if (frame.width() <= roomRight)
        left = otherEnd;
    else if (frame.width() <= roomLeft)
        left = other.left() - frame.width();
    else
        left = roomLeft > roomRight ? screen.left() : screenEnd - frame.width();
    return KeptOnScreen(QPoint(left, other.top()), frame, screen);
}
