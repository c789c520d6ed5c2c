// The key of a key press as the text a KeyDown handler receives.
#pragma once

#include <optional>
#include <string>

class QKeyEvent;

// The typed character of a printable key, decided on the key code and Shift
// (not on the toolkit's text, which differs between platforms); 8 Backspace, 9 Tab, 13 Return and Enter, 27 Escape,
// 28 to 31 Left, Right, Up, Down, 127 Delete; 1 to 26 for Ctrl with a letter.
// None for every other key that types no character: the function keys F1 to
// F35, Home, End, Page Up, Page Down, Insert, Print, Pause, Scroll Lock, Menu,
// Help, Clear, the media, browser and other special keys, and the modifiers.
std::optional<std::string> KeyText(const QKeyEvent& event);

// Shift, Ctrl, Alt, AltGr, Meta, Super, Hyper, Mode switch, Caps Lock and Num
// Lock: keys that only change what other keys type, no key press of their own.
bool IsModifierKey(int key);
