// Where a window goes when it is shown: the first time centred on the screen
// when it is the only window of the program on screen, otherwise beside the
// window it comes from, so that it hides as little of that window as the
// screen allows; and every time wholly on a screen.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

#include <vector>

// The top left of a frame of that size centred in the screen's free area,
// kept wholly on it.
QPoint CentredPlace(QSize frame, const QRect& screen);

// The top left of a frame of that size beside another window's frame, top
// aligned with it: to its right where the screen has room, else to its left;
// where neither side has room, against the screen's edge on the side with more
// room (the right one when both have as much). Always kept wholly on the screen.
QPoint PlaceBeside(QSize frame, const QRect& other, const QRect& screen);

// The top left of a frame brought wholly onto one of the screens' free areas:
// where it is when it already lies wholly in one, else the least move into the
// one it overlaps most, or into the nearest when it overlaps none. Without any
// screen it stays where it is.
QPoint OnScreenPlace(const QRect& frame, const std::vector<QRect>& screens);
