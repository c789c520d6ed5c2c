// Where a window goes when it is shown for the first time: centred on the
// screen when it is the only window of the program on screen, otherwise beside
// the window it comes from, so that it hides none of that window's entries.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

// The top left of a frame of that size centred in the screen's free area,
// kept wholly on it.
QPoint CentredPlace(QSize frame, const QRect& screen);

// The top left of a frame of that size beside another window's frame: to its
// right where the screen has room, else to its left, else offset down and to
// the right by one title bar from it; always kept wholly on the screen.
QPoint PlaceBeside(QSize frame, const QRect& other, const QRect& screen, int titleBarHeight);
