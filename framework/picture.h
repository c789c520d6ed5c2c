// A picture loaded once and shown by any number of canvases: a QPixmap, so a
// canvas holds the very object the resource manager made.
#pragma once

#include <QPixmap>

class Picture : public QPixmap {
public:
    explicit Picture(QPixmap pixmap);

    // In logical pixels, whatever the picture's device pixel ratio.
    int Width() const;
    int Height() const;
};
