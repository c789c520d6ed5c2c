// The display's keyboard layout switched with setxkbmap, as a user switches
// it, and the physical keys found in the keyboard map the X server holds.
#pragma once

#include <QString>

// Switches the layout and gives the one it found back when it ends. Each
// switch returns once the application has read the new keyboard map from
// the X server, so that the keys pressed after it type what the layout says.
class KeyboardLayout {
public:
    KeyboardLayout();
    ~KeyboardLayout();
    KeyboardLayout(const KeyboardLayout&) = delete;
    KeyboardLayout& operator=(const KeyboardLayout&) = delete;

    // A layout and its variant in setxkbmap's names ("ir", ""; "in", "deva").
    void Switch(const QString& layout, const QString& variant);

private:
    QString m_layout;
    QString m_variant;
    bool m_switched = false;
};

// The X key code of a physical key, by its name in the keyboard map ("AE03":
// the key 3 of the number row); 0 when the map has no such key.
int KeyCodeOf(const QString& keyName);
