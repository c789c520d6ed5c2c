// Edit commands on the two kinds of text control the framework draws: the
// line edit of a TextField and the text edit of a TextArea.
#include "edit_commands.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

#include "field_edit.h"

namespace {

bool ClipboardHoldsText() {
    return !QGuiApplication::clipboard()->text().isEmpty();
}

// A password field's text is never copied out of it.
bool Applies(EditCommand command, const FieldEdit& field) {
    // The field's own read-only flag decides Cut, Paste and Clear; Undo ignores it and asks only
    // the edit's undo history.
    const bool editable = !field.isReadOnly();
    // Only Normal echo mode counts as copyable, so Password, NoEcho and PasswordEchoOnEdit fields
    // never offer Cut or Copy.
    const bool copyable = field.hasSelectedText() && field.echoMode() == QLineEdit::Normal;
    switch (command) {
        case EditCommand::Undo: return field.isUndoAvailable();
        case EditCommand::Cut: return editable && copyable;
        case EditCommand::Copy: return copyable;
        case EditCommand::Paste: return editable && ClipboardHoldsText();
        // Clear needs a selection but not copyable text, so a password field's selection can still
        // be cleared.
        case EditCommand::Clear: return editable && field.hasSelectedText();
    }
    // Reached only for a value outside the enumeration.
    return false;
}

bool Applies(EditCommand command, const QTextEdit& area) {
    const bool editable = !area.isReadOnly();
    const bool selected = area.textCursor().hasSelection();
    switch (command) {
        // Unlike the field, a read-only area offers no Undo even when its document has history.
        case EditCommand::Undo: return editable && area.document()->isUndoAvailable();
        case EditCommand::Cut: return editable && selected;
        // Copy needs no editability, so text can be copied out of a read-only area.
        case EditCommand::Copy: return selected;
        case EditCommand::Paste: return editable && ClipboardHoldsText();
        case EditCommand::Clear: return editable && selected;
    }
    return false;
}

void Perform(EditCommand command, FieldEdit& field) {
    switch (command) {
        case EditCommand::Undo: field.undo(); return;
        case EditCommand::Cut: field.cut(); return;
        case EditCommand::Copy: field.copy(); return;
        // Goes through the field's own paste, so the text is trimmed and put to the KeyDown
        // filter, not inserted directly.
        case EditCommand::Paste: field.PasteFromClipboard(); return;
        // Applies has already required a selection, so del removes that selection rather than the
        // character after the cursor.
        case EditCommand::Clear: field.del(); return;
    }
}

void Perform(EditCommand command, QTextEdit& area) {
    switch (command) {
        case EditCommand::Undo: area.undo(); return;
        case EditCommand::Cut: area.cut(); return;
        case EditCommand::Copy: area.copy(); return;
        case EditCommand::Paste: area.paste(); return;
        // The cursor returned is a copy, but it works on the area's document, so removing through
        // it edits the shown text.
        case EditCommand::Clear: area.textCursor().removeSelectedText(); return;
    }
}

}  // namespace

// Exact, case-sensitive comparison; "editundo" yields no command.
std::optional<EditCommand> EditCommandNamed(std::string_view itemName) {
    if (itemName == "EditUndo") return EditCommand::Undo;
    if (itemName == "EditCut") return EditCommand::Cut;
    if (itemName == "EditCopy") return EditCommand::Copy;
    if (itemName == "EditPaste") return EditCommand::Paste;
    if (itemName == "EditClear") return EditCommand::Clear;
    return std::nullopt;
}

bool EditCommandApplies(EditCommand command, const QWidget* focus) {
    // A null focus fails both casts and gives false, as does any other kind of widget.
    if (const auto* field = dynamic_cast<const FieldEdit*>(focus)) return Applies(command, *field);
    if (const auto* area = qobject_cast<const QTextEdit*>(focus)) return Applies(command, *area);
    return false;
}

void PerformEditCommand(EditCommand command, QWidget* focus) {
    if (auto* field = dynamic_cast<FieldEdit*>(focus)) {
        // Each command is checked again before it runs, so one whose menu state is stale does
        // nothing.
        if (Applies(command, *field)) Perform(command, *field);
    } else if (auto* area = qobject_cast<QTextEdit*>(focus)) {
        if (Applies(command, *area)) Perform(command, *area);
    }
}
