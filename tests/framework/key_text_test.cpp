// Key texts decided from key codes and modifiers.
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
    };
    for (const auto& c : cases) {
        const QKeyEvent event(QEvent::KeyPress, c.key, c.modifiers, c.toolkitText);
        SCOPED_TRACE(QKeySequence(c.key).toString().toStdString());
        EXPECT_EQ(KeyText(event), c.expected);
    }
}

}  // namespace
