// The colour in which a control's text is drawn, read from what its window
// paints: over a white window, the darkest pixel is a fully covered pixel of
// the text.
#pragma once

#include <QColor>
#include <QImage>
#include <QWidget>

#include <string>

inline int Brightness(const QColor& colour) { return colour.red() + colour.green() + colour.blue(); }

inline std::string DarkestDrawnColour(QWidget& content, QWidget& control) {
    const QRect place(control.mapTo(&content, QPoint(0, 0)), control.size());
    const QImage image = content.grab(place).toImage();
    QColor darkest = Qt::white;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (const QColor pixel = image.pixelColor(x, y); Brightness(pixel) < Brightness(darkest)) darkest = pixel;
    return darkest.name().toStdString();
}
