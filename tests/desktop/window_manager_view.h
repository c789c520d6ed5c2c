// A window of the application as the window manager shows it, read from the
// X server as any other client reads it, not from what the toolkit believes.
#pragma once

#include <QRect>

#include <optional>

class QWidget;

// The window's frame on the screen, decorations included: where the client
// area is, grown by the _NET_FRAME_EXTENTS the window manager set. None while
// the window is not viewable or the manager has not framed it yet.
std::optional<QRect> FrameOnScreen(const QWidget& window);

// Mapped and in the ICCCM normal state: neither minimised (iconic) nor withdrawn.
bool ShownNormally(const QWidget& window);

// Whether the window has the X keyboard focus, where keys pressed through the
// X server go, whatever the toolkit believes is active.
bool HasKeyboardFocus(const QWidget& window);
