// Key texts from key codes and modifiers, the same on every platform.
#include "key_text.h"

#include <QKeyEvent>
#include <QString>

namespace {

std::optional<std::string> ControlCharacter(int key) {
    switch (key) {
        case Qt::Key_Backspace: return "\x08";
        case Qt::Key_Tab:
        case Qt::Key_Backtab: return "\t";
        case Qt::Key_Return:
        case Qt::Key_Enter: return "\r";
        case Qt::Key_Escape: return "\x1b";
        case Qt::Key_Left: return "\x1c";
        case Qt::Key_Right: return "\x1d";
        case Qt::Key_Up: return "\x1e";
        case Qt::Key_Down: return "\x1f";
        case Qt::Key_Delete: return "\x7f";
        default: return std::nullopt;
    }
}

// Key codes of printable keys are their upper-case characters.
bool IsCharacterKey(int key) {
    return key >= 0x20 && key <= 0x10FFFF && key != 0x7F && !(key >= 0x80 && key < 0xA0) &&
           !(key >= 0xD800 && key <= 0xDFFF);
}

}  // namespace

bool IsModifierKey(int key) {
    switch (key) {
        case Qt::Key_Shift:
        case Qt::Key_Control:
        case Qt::Key_Alt:
        case Qt::Key_AltGr:
        case Qt::Key_Meta:
        case Qt::Key_Super_L:
        case Qt::Key_Super_R:
        case Qt::Key_Hyper_L:
        case Qt::Key_Hyper_R:
        case Qt::Key_Mode_switch:
        case Qt::Key_CapsLock:
        case Qt::Key_NumLock: return true;
        default: return false;
    }
}

std::optional<std::string> KeyText(const QKeyEvent& event) {
    const int key = event.key();
    if (auto text = ControlCharacter(key)) return text;
    const Qt::KeyboardModifiers modifiers = event.modifiers();
    if (modifiers.testFlag(Qt::ControlModifier) && key >= Qt::Key_A && key <= Qt::Key_Z)
        return std::string(1, static_cast<char>(key - Qt::Key_A + 1));
    if (!IsCharacterKey(key)) return std::nullopt;

    const auto code = static_cast<char32_t>(key);
    const QString character = QString::fromUcs4(&code, 1);
    // Caps Lock is no modifier; the case follows Shift alone.
    if (!modifiers.testFlag(Qt::ShiftModifier)) return character.toLower().toStdString();
    return character.toStdString();
}
