// The standard entries of an Edit menu, known by their names, acting on the
// text control that has the focus: what each does and when it applies.
#pragma once

#include <optional>
#include <string_view>

class QWidget;

enum class EditCommand { Undo, Cut, Copy, Paste, Clear };

// The command of an Edit entry ("EditUndo", "EditCut", "EditCopy",
// "EditPaste", "EditClear"); none for any other name.
std::optional<EditCommand> EditCommandNamed(std::string_view itemName);

// Whether the command has something to act on in the focused widget: Undo an
// edit to undo; Cut and Clear a selection in an editable control; Copy a
// selection, read-only text included; Paste an editable control and text on
// the clipboard. Never when no text control has the focus.
bool EditCommandApplies(EditCommand command, const QWidget* focus);

// Does the command's work on the focused widget where it applies. A paste into
// a field meets the field's KeyDown filter like any other paste.
void PerformEditCommand(EditCommand command, QWidget* focus);
