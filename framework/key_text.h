// The key of a key press as the text a KeyDown handler receives.
#pragma once

#include <optional>
#include <string>

class QKeyEvent;

// The typed character of a printable key, decided on the key code and Shift
// (not on the toolkit's text, which differs between platforms); 8 Backspace, 9 Tab, 13 Return and Enter, 27 Escape,
// 28 to 31 Left, Right, Up, Down, 127 Delete; 1 to 26 for Ctrl with a letter.
// None for a modifier alone and for keys without a character (F1, Home ...).
std::optional<std::string> KeyText(const QKeyEvent& event);
