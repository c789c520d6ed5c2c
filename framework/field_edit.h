// The toolkit line edit behind a TextField: where its KeyDown filter meets
// every way text can enter, how a cut read-only text is shown whole, and its
// selection kept while the menu bar holds the keys.
#pragma once

#include <QClipboard>
#include <QLineEdit>

#include <string>

class TextField;

// Every key with a key text goes to the field's KeyDown before the edit sees
// it (but for the shortcut of an enabled menu entry, which is the menu's, and
// an Alt chord, a command that types nothing), and so does text that arrives
// any other way (a paste by key or menu, a middle click, a drop, an input
// method's commit): one character at a time, in whole or not at all, the
// first character KeyDown swallows refusing it all, so a filter built for
// typing cannot be bypassed. Pasted or dropped text comes without the blanks,
// tabs and line ends at its ends; where nothing is left, or the data is
// absent, nothing is inserted and a selection stays alone.
class FieldEdit : public QLineEdit {
public:
    explicit FieldEdit(TextField& owner) : m_owner(owner) {}

    // Pastes the clipboard's text as Ctrl+V does: through KeyDown, as an
    // undo step of its own.
    void PasteFromClipboard() { PasteFrom(QClipboard::Clipboard); }

protected:
    bool event(QEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    static bool CarriesText(const QDropEvent& event);
    bool KeyDownSwallows(const std::string& key);
    // Whether KeyDown takes every character of a non-empty text (UTF-8).
    bool Admits(const std::string& text);
    void PasteFrom(QClipboard::Mode mode);
    void CloseUndoStep();
    bool IsCut();
    void ShowWholeText(const QPoint& globalPos);
    void FocusMovedWhileMenuBarHeldKeys(QWidget* now);

    TextField& m_owner;
    QMetaObject::Connection m_menuBarHold;
};
