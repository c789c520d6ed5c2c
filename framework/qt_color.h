// Colours and sizes as the toolkit takes them.
#pragma once

#include <QColor>
#include <QPalette>
#include <QWidget>

#include <algorithm>
#include <cstdint>

#include "design.h"

// Alpha 0 is opaque in a design, 255 fully transparent.
inline QColor ToQColor(Color color) {
    const std::uint32_t v = color.value;
    return QColor(static_cast<int>((v >> 16) & 0xFF), static_cast<int>((v >> 8) & 0xFF), static_cast<int>(v & 0xFF),
                  255 - static_cast<int>((v >> 24) & 0xFF));
}

// What a disabled control draws its text in: the style's greyed colour, so
// that an entry field looks disabled, or the designed colour, as a caption's
// own colour already tells its state.
enum class DisabledText { Greyed, AsDesigned };

inline void SetTextColor(QWidget& widget, QPalette::ColorRole role, Color color, DisabledText disabled) {
    QPalette palette = widget.palette();
    palette.setColor(QPalette::Active, role, ToQColor(color));
    palette.setColor(QPalette::Inactive, role, ToQColor(color));
    if (disabled == DisabledText::AsDesigned) palette.setColor(QPalette::Disabled, role, ToQColor(color));
    widget.setPalette(palette);
}

inline void SetBaseColor(QWidget& widget, Color color) {
    QPalette palette = widget.palette();
    palette.setColor(QPalette::Base, ToQColor(color));
    widget.setPalette(palette);
}

// Pixel values beyond what a screen could show are cut to this range.
constexpr std::int64_t kCoordinateLimit = 32000;

inline int ClampCoordinate(std::int64_t value) {
    return static_cast<int>(std::clamp<std::int64_t>(value, -kCoordinateLimit, kCoordinateLimit));
}

inline int ClampSize(std::int64_t value) {
    return static_cast<int>(std::clamp<std::int64_t>(value, 0, kCoordinateLimit));
}
