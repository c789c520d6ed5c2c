// Key texts: what a key types, or, for a key that types nothing printable,
// a text from its key code and modifiers, the same on every platform.
#include "key_text.h"

#include <QKeyEvent>
#include <QString>

#include <algorithm>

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

bool IsControlCharacter(char32_t code) {
    return code < 0x20 || (code >= 0x7F && code < 0xA0);
}

bool IsLetterKey(int key) {
    return key >= Qt::Key_A && key <= Qt::Key_Z;
}

// Ctrl and Alt together may be AltGr, which types text of its own.
bool IsControlLetter(const QKeyEvent& event) {
    const Qt::KeyboardModifiers modifiers = event.modifiers();
    return modifiers.testFlag(Qt::ControlModifier) && !modifiers.testFlag(Qt::AltModifier) && IsLetterKey(event.key());
}

// What the line edit inserts for the key; none when that is no printable text.
std::optional<std::string> TypedText(const QKeyEvent& event) {
    const auto codes = event.text().toUcs4();
    if (codes.isEmpty() || std::any_of(codes.begin(), codes.end(), IsControlCharacter)) return std::nullopt;
    return event.text().toStdString();
}

std::optional<std::string> KeyCodeText(const QKeyEvent& event) {
    const int key = event.key();
    if (auto text = ControlCharacter(key)) return text;
    const Qt::KeyboardModifiers modifiers = event.modifiers();
    if (modifiers.testFlag(Qt::ControlModifier) && IsLetterKey(key))
        return std::string(1, static_cast<char>(key - Qt::Key_A + 1));
    if (!IsCharacterKey(key)) return std::nullopt;

    const auto code = static_cast<char32_t>(key);
    const QString character = QString::fromUcs4(&code, 1);
    // With no text to go by, the case follows Shift alone.
    if (!modifiers.testFlag(Qt::ShiftModifier)) return character.toLower().toStdString();
    return character.toStdString();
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

// Platforms differ in the text of Ctrl with a letter: X attaches the control
// code, the toolkit's test keys the letter.
std::optional<std::string> KeyText(const QKeyEvent& event) {
    if (IsControlLetter(event)) return KeyCodeText(event);
    if (auto typed = TypedText(event)) return typed;
    return KeyCodeText(event);
}

bool IsAltChord(const QKeyEvent& event) {
    const Qt::KeyboardModifiers modifiers = event.modifiers();
    if (!modifiers.testFlag(Qt::AltModifier) || modifiers.testFlag(Qt::ControlModifier)) return false;
    const std::optional<std::string> text = KeyText(event);
    if (!text) return false;
    const auto codes = QString::fromStdString(*text).toUcs4();
    return std::none_of(codes.begin(), codes.end(), IsControlCharacter);
}

bool KeyDownSwallowsText(std::string_view text, const std::function<bool(const std::string&)>& keyDown) {
    const auto codes = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())).toUcs4();
    if (codes.isEmpty()) return keyDown(std::string());
    return std::any_of(codes.begin(), codes.end(),
                       [&](char32_t code) { return keyDown(QString::fromUcs4(&code, 1).toStdString()); });
}
