// The framework's picture on Qt's pixmap.
#include "picture.h"

#include <utility>

Picture::Picture(QPixmap pixmap) : QPixmap(std::move(pixmap)) {}

int Picture::Width() const {
    return deviceIndependentSize().toSize().width();
}

int Picture::Height() const {
    return deviceIndependentSize().toSize().height();
}
