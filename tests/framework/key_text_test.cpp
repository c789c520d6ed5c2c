// Key texts: the text a key types, or one decided from its key code and
// modifiers when it types none or a control character.
#include <gtest/gtest.h>

#include <QKeyEvent>

#include "key_text.h"

namespace {

struct KeyCase {
    int key;
    Qt::KeyboardModifiers modifiers;
    QString toolkitText;
    std::optional<std::string> expected;
};

TEST(KeyTextTest, KeysGiveTheirTexts) {
    const KeyCase cases[] = {
        {Qt::Key_A, Qt::NoModifier, "a", "a"},
        {Qt::Key_A, Qt::ShiftModifier, "A", "A"},
        {Qt::Key_A, Qt::NoModifier, "", "a"},                 // a platform without text
        {Qt::Key_5, Qt::NoModifier, "5", "5"},
        {Qt::Key_5, Qt::KeypadModifier, "5", "5"},
        {Qt::Key_Minus, Qt::NoModifier, "-", "-"},
        {Qt::Key_Period, Qt::NoModifier, ".", "."},
        {Qt::Key_Slash, Qt::NoModifier, "/", "/"},
        {Qt::Key_Space, Qt::NoModifier, " ", " "},
        {Qt::Key_Adiaeresis, Qt::NoModifier, "\u00e4", "\xC3\xA4"},
        {Qt::Key_Backspace, Qt::NoModifier, "\b", "\x08"},
        {Qt::Key_Tab, Qt::NoModifier, "\t", "\t"},
        {Qt::Key_Backtab, Qt::ShiftModifier, "", "\t"},
        {Qt::Key_Return, Qt::NoModifier, "\r", "\r"},
        {Qt::Key_Enter, Qt::KeypadModifier, "\r", "\r"},
        {Qt::Key_Escape, Qt::NoModifier, "\x1b", "\x1b"},
        {Qt::Key_Left, Qt::NoModifier, "", "\x1c"},
        {Qt::Key_Right, Qt::NoModifier, "", "\x1d"},
        {Qt::Key_Up, Qt::NoModifier, "", "\x1e"},
        {Qt::Key_Down, Qt::NoModifier, "", "\x1f"},
        {Qt::Key_Delete, Qt::NoModifier, "\x7f", "\x7f"},
        {Qt::Key_A, Qt::ControlModifier, "\x01", "\x01"},
        {Qt::Key_Z, Qt::ControlModifier, "", "\x1a"},         // no text on some platforms
        {Qt::Key_Shift, Qt::ShiftModifier, "", std::nullopt},
        {Qt::Key_Control, Qt::ControlModifier, "", std::nullopt},
        {Qt::Key_Alt, Qt::AltModifier, "", std::nullopt},
        {Qt::Key_F1, Qt::NoModifier, "", std::nullopt},
        // What a key types, whatever its key code (digits of every script arrive as
        // Key_0 to Key_9) or Shift; but not a control character, nor Ctrl's letter.
        {Qt::Key_3, Qt::NoModifier, "\u06F3", "\u06F3"},                // Persian
        {Qt::Key_3, Qt::NoModifier, "\u0663", "\u0663"},                // Arabic-Indic
        {Qt::Key_3, Qt::NoModifier, "\u0969", "\u0969"},                // Devanagari
        {Qt::Key_3, Qt::NoModifier, "\uFF13", "\uFF13"},                // fullwidth
        {Qt::Key_A, Qt::NoModifier, "A", "A"},                          // Caps Lock
        {Qt::Key_A, Qt::ShiftModifier, "a", "a"},                       // Shift with Caps Lock
        {Qt::Key_A, Qt::NoModifier, "ab", "ab"},                        // two characters from one key
        {Qt::Key_A, Qt::ControlModifier, "a", "\x01"},                  // the toolkit's test keys
        {Qt::Key_Q, Qt::ControlModifier | Qt::AltModifier, "@", "@"},   // AltGr where it is Ctrl+Alt
        {Qt::Key_3, Qt::ControlModifier, "\x1b", "3"},                  // X's text for Ctrl+3
    };
    for (const auto& c : cases) {
        const QKeyEvent event(QEvent::KeyPress, c.key, c.modifiers, c.toolkitText);
        SCOPED_TRACE(QKeySequence(c.key | c.modifiers).toString().toStdString() + " typing " +
                     c.toolkitText.toStdString());
        EXPECT_EQ(KeyText(event), c.expected);
    }
}

struct ChordCase {
    int key;
    Qt::KeyboardModifiers modifiers;
    QString toolkitText;
    bool chord;
};

// Only what Alt would make text is held back: Alt with Return, an arrow or a
// function key goes on as without it, and Ctrl with Alt may be AltGr.
TEST(KeyTextTest, AnAltChordIsAKeyThatWouldTypeTextPressedWithAltAndNotWithCtrl) {
    const ChordCase cases[] = {
        {Qt::Key_E, Qt::AltModifier, "e", true},
        {Qt::Key_E, Qt::AltModifier | Qt::ShiftModifier, "E", true},
        {Qt::Key_1, Qt::AltModifier, "1", true},
        {Qt::Key_Space, Qt::AltModifier, " ", true},
        {Qt::Key_E, Qt::AltModifier, "", true},  // a platform without text
        {Qt::Key_E, Qt::NoModifier, "e", false},
        {Qt::Key_Q, Qt::ControlModifier | Qt::AltModifier, "@", false},
        {Qt::Key_Return, Qt::AltModifier, "\r", false},
        {Qt::Key_Left, Qt::AltModifier, "", false},
        {Qt::Key_Backspace, Qt::AltModifier, "\b", false},
        {Qt::Key_F4, Qt::AltModifier, "", false},
        {Qt::Key_Alt, Qt::AltModifier, "", false},
    };
    for (const auto& c : cases) {
        const QKeyEvent event(QEvent::KeyPress, c.key, c.modifiers, c.toolkitText);
        SCOPED_TRACE(QKeySequence(c.key | c.modifiers).toString().toStdString() + " typing " +
                     c.toolkitText.toStdString());
        EXPECT_EQ(IsAltChord(event), c.chord);
    }
}

}  // namespace
