// The key of a key press as the texts a KeyDown handler receives.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

class QKeyEvent;

// What a key gives KeyDown to judge. A key that types text (none of it a
// control character) gives that text, which is what a field inserts: a
// Persian, Arabic-Indic or fullwidth digit arrives as Key_0 to Key_9 yet types
// its own character, and Caps Lock's "A" is "A". Ctrl (without Alt) with a
// letter gives 1 to 26 whatever text the platform attaches. Any other key
// gives its key code's text, alike on every platform: the printable key's
// character in the case of Shift, 8 Backspace, 9 Tab, 13 Return and Enter, 27
// Escape, 28 to 31 Left, Right, Up, Down, 127 Delete; and none for the keys that
// type no character: the function keys F1 to F35, Home, End, Page Up, Page
// Down, Insert, Print, Pause, Scroll Lock, Menu, Help, Clear, the media,
// browser and other special keys, and the modifiers.
std::optional<std::string> KeyText(const QKeyEvent& event);

// Whether the key is pressed with Alt and gives a printable text: a command,
// as on Windows and in GTK programs, never text to type. Ctrl and Alt together
// may be AltGr, which types text of its own, and AltGr alone is no Alt.
bool IsAltChord(const QKeyEvent& event);

// Raises KeyDown for a text (UTF-8) one character at a time, whether a key
// typed it or it was pasted, until one is swallowed, so that a text goes in
// whole or not at all; whether one was. A text of no characters is raised
// once, empty.
bool KeyDownSwallowsText(std::string_view text, const std::function<bool(const std::string&)>& keyDown);

// Shift, Ctrl, Alt, AltGr, Meta, Super, Hyper, Mode switch, Caps Lock and Num
// Lock: keys that only change what other keys type, no key press of their own.
bool IsModifierKey(int key);
