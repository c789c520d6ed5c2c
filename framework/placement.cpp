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

}  // namespace

QPoint CentredPlace(QSize frame, const QRect& screen) {
    const QPoint topLeft(screen.left() + (screen.width() - frame.width()) / 2,
                         screen.top() + (screen.height() - frame.height()) / 2);
    return KeptOnScreen(topLeft, frame, screen);
}

QPoint PlaceBeside(QSize frame, const QRect& other, const QRect& screen, int titleBarHeight) {
    const int right = other.left() + other.width();
    const int left = other.left() - frame.width();
    QPoint topLeft(other.left() + titleBarHeight, other.top() + titleBarHeight);
    if (right + frame.width() <= screen.left() + screen.width())
        topLeft = QPoint(right, other.top());
    else if (left >= screen.left())
        topLeft = QPoint(left, other.top());
    return KeptOnScreen(topLeft, frame, screen);
}
