// What a control draws of its text: the colour of a label's or a field's
// text, and the part of a field's text that is in view.
#pragma once

#include <QColor>
#include <QImage>
#include <QLineEdit>
#include <QWidget>

#include <string>

inline int Brightness(const QColor& colour) { return colour.red() + colour.green() + colour.blue(); }

// Over a white window the darkest pixel is a fully covered pixel of the text.
inline std::string DarkestDrawnColour(QWidget& content, QWidget& control) {
    const QRect place(control.mapTo(&content, QPoint(0, 0)), control.size());
    const QImage image = content.grab(place).toImage();
    QColor darkest = Qt::white;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (const QColor pixel = image.pixelColor(x, y); Brightness(pixel) < Brightness(darkest)) darkest = pixel;
    return darkest.name().toStdString();
}

// The characters drawn between a field's left and right edges, once painted.
inline QString ShownText(QWidget& field) {
    auto& edit = static_cast<QLineEdit&>(field);
    edit.grab();
    const int middle = edit.height() / 2;
    const int first = edit.cursorPositionAt(QPoint(0, middle));
    const int end = edit.cursorPositionAt(QPoint(edit.width() - 1, middle));
    return edit.text().mid(first, end - first);
}
