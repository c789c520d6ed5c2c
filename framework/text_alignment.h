// TextAlignment numbers as toolkit alignment flags.
#pragma once

#include <Qt>

#include <cstdint>
#include <string>

#include "exceptions.h"
#include "text_control.h"

// Horizontal flags of 0 default (left), 1 left, 2 centred, 3 right; other
// numbers raise EnumerationException naming the control.
inline Qt::Alignment HorizontalAlignment(std::int64_t alignment, const std::string& control) {
    switch (alignment) {
        case static_cast<std::int64_t>(TextAlignment::Default):
        case static_cast<std::int64_t>(TextAlignment::Left): return Qt::AlignLeft;
        case static_cast<std::int64_t>(TextAlignment::Center): return Qt::AlignHCenter;
        case static_cast<std::int64_t>(TextAlignment::Right): return Qt::AlignRight;
        default: break;
    }
    throw EnumerationException(control, "TextAlignment", alignment, "none of 0 to 3");
}
