// The Edit commands on each kind of text control a window can have focused:
// when each applies, and what it does to the text and the clipboard.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTextCursor>
#include <QTextEdit>

#include <functional>
#include <memory>
#include <string>

#include "alert.h"
#include "edit_commands.h"
#include "text_area.h"
#include "text_field.h"

namespace {

// Same order as the five columns of each FocusCase row, so index i pairs a command with its
// expectations.
constexpr EditCommand kCommands[] = {EditCommand::Undo, EditCommand::Cut, EditCommand::Copy, EditCommand::Paste,
                                     EditCommand::Clear};

const char* NameOf(EditCommand command) {
    switch (command) {
        case EditCommand::Undo: return "Undo";
        case EditCommand::Cut: return "Cut";
        case EditCommand::Copy: return "Copy";
        case EditCommand::Paste: return "Paste";
        case EditCommand::Clear: return "Clear";
    }
    // Only a value outside the five enumerators gets here.
    return "";
}

enum class ControlKind { Field, PasswordField, TextArea, PushButton };

// Each control holds "12.5", typed, so that undoing takes it all away, with
// "2.5" selected; the clipboard holds "7".
struct FocusCase {
    const char* what;
    ControlKind kind;
    bool readOnly;
    bool applies[5];  // Undo, Cut, Copy, Paste, Clear
    // The control's text after each command, and the clipboard's.
    const char* textAfter[5];
    const char* clipboardAfter[5];
};

// With "12.5" and "2.5" selected: Undo takes back all the typing, leaving ""; Cut leaves "1" and
// puts "2.5" on the clipboard; Paste replaces the selection with "7", giving "17"; Clear deletes
// it, giving "1". A password field refuses Cut and Copy, a read-only control allows only Copy, and
// a push button allows nothing and reads back "".
const FocusCase kFocusCases[] = {
    {"an editable field",
     ControlKind::Field,
     false,
     {true, true, true, true, true},
     {"", "1", "12.5", "17", "1"},
     {"7", "2.5", "2.5", "7", "7"}},
    {"a read-only field, as a result shows",
     ControlKind::Field,
     true,
     {false, false, true, false, false},
     {"12.5", "12.5", "12.5", "12.5", "12.5"},
     {"7", "7", "2.5", "7", "7"}},
    {"a password field",
     ControlKind::PasswordField,
     false,
     {true, false, false, true, true},
     {"", "12.5", "12.5", "17", "1"},
     {"7", "7", "7", "7", "7"}},
    {"an editable text area",
     ControlKind::TextArea,
     false,
     {true, true, true, true, true},
     {"", "1", "12.5", "17", "1"},
     {"7", "2.5", "2.5", "7", "7"}},
    {"a read-only text area, as the information text is",
     ControlKind::TextArea,
     true,
     {false, false, true, false, false},
     {"12.5", "12.5", "12.5", "12.5", "12.5"},
     {"7", "7", "2.5", "7", "7"}},
    {"a push button",
     ControlKind::PushButton,
     false,
     {false, false, false, false, false},
     {"", "", "", "", ""},
     {"7", "7", "7", "7", "7"}},
};

// A control as the commands meet it, with its text read back.
struct Focused {
    // Only the member for the made kind is set; it owns the control for as long as the Focused
    // value lives.
    std::unique_ptr<TextField> field;
    std::unique_ptr<TextArea> area;
    std::unique_ptr<QPushButton> button;
    QWidget* widget = nullptr;
    // The default reads "" for the push button, which has no text reader.
    std::function<std::string()> text = [] { return std::string(); };
};

Focused Make(ControlKind kind, bool readOnly = false) {
    Focused made;
    if (kind == ControlKind::Field || kind == ControlKind::PasswordField) {
        made.field = std::make_unique<TextField>();
        auto& edit = static_cast<QLineEdit&>(made.field->Widget());
        made.field->Password(kind == ControlKind::PasswordField);
        QTest::keyClicks(&edit, "12.5");
        // Made read-only only after typing, so the keys still enter the text and leave it an undo
        // history.
        made.field->ReadOnly(readOnly);
        // Start 1, length 3: the characters "2.5".
        edit.setSelection(1, 3);
        made.widget = &edit;
        // Captures the TextField itself, not the unique_ptr; moving Focused out of Make moves the
        // pointer but leaves the control where it is, so the reference stays valid.
        made.text = [&field = *made.field] { return field.Text(); };
    } else if (kind == ControlKind::TextArea) {
        made.area = std::make_unique<TextArea>();
        auto& edit = static_cast<QTextEdit&>(made.area->Widget());
        QTest::keyClicks(&edit, "12.5");
        made.area->ReadOnly(readOnly);
        QTextCursor cursor = edit.textCursor();
        cursor.setPosition(1);
        // Anchor at 1, position at 4 with KeepAnchor: the same "2.5" as in the field.
        cursor.setPosition(4, QTextCursor::KeepAnchor);
        edit.setTextCursor(cursor);
        made.widget = &edit;
        made.text = [&area = *made.area] { return area.Text(); };
    } else {
        made.button = std::make_unique<QPushButton>("Calculate");
        made.widget = made.button.get();
    }
    return made;
}

class EditCommandsTest : public testing::Test {
protected:
    // Beeps are counted instead of sounded; TearDown restores an empty beep and clears the
    // clipboard so no "7" outlasts the test.
    void SetUp() override { SetBeepSound([this] { ++m_beeps; }); }
    void TearDown() override {
        SetBeepSound({});
        QGuiApplication::clipboard()->clear();
    }

    int m_beeps = 0;
};

TEST_F(EditCommandsTest, EachCommandAppliesWhereItHasSomethingToDoAndDoesItsWork) {
    for (const FocusCase& row : kFocusCases) {
        for (std::size_t i = 0; i < std::size(kCommands); ++i) {
            SCOPED_TRACE(std::string(NameOf(kCommands[i])) + " on " + row.what);
            // The clipboard and a fresh control are set up for each command, so every command
            // starts from the same state.
            QGuiApplication::clipboard()->setText("7");
            Focused focused = Make(row.kind, row.readOnly);

            EXPECT_EQ(EditCommandApplies(kCommands[i], focused.widget), row.applies[i]);
            // The command is performed even where it does not apply, and the text and clipboard
            // must then stay as the row lists.
            PerformEditCommand(kCommands[i], focused.widget);
            EXPECT_EQ(focused.text(), row.textAfter[i]);
            EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), row.clipboardAfter[i]);
        }
    }
}

TEST_F(EditCommandsTest, NothingAppliesWithoutAFocusedControlOrWithAnEmptyClipboard) {
    for (const EditCommand command : kCommands) {
        SCOPED_TRACE(NameOf(command));
        EXPECT_FALSE(EditCommandApplies(command, nullptr));
        // With no control, performing must simply do nothing.
        PerformEditCommand(command, nullptr);
    }
    QGuiApplication::clipboard()->clear();
    Focused field = Make(ControlKind::Field);
    EXPECT_FALSE(EditCommandApplies(EditCommand::Paste, field.widget));
    // An empty text counts as nothing to paste, as a cleared clipboard does.
    QGuiApplication::clipboard()->setText("");
    EXPECT_FALSE(EditCommandApplies(EditCommand::Paste, field.widget));
}

TEST_F(EditCommandsTest, PasteIntoAFieldMeetsItsKeyDownAndGoesInWholeOrNotAtAll) {
    Focused focused = Make(ControlKind::Field);
    std::string heard;
    // Returning false lets a key through and true holds it back; digits pass, anything else beeps.
    focused.field->KeyDown.Bind("( TextField, String ) as Boolean", [&heard](TextField&, const std::string& key) {
        heard += key;
        if (key >= "0" && key <= "9") return false;
        Beep();
        return true;
    });
    QGuiApplication::clipboard()->setText("3x4");
    // "3" passes and "x" is held back, so the paste stops there: "4" is never offered, heard is
    // "3x", and the text stays "12.5" with its selection, after one beep.
    PerformEditCommand(EditCommand::Paste, focused.widget);
    EXPECT_EQ(focused.text(), "12.5");
    EXPECT_EQ(heard, "3x");
    EXPECT_EQ(m_beeps, 1);

    QGuiApplication::clipboard()->setText("34");
    PerformEditCommand(EditCommand::Paste, focused.widget);
    // Both digits pass, replacing the still-selected "2.5" with "34".
    EXPECT_EQ(focused.text(), "134");
}

TEST(EditCommandNamedTest, KnowsTheFiveEditEntriesByName) {
    EXPECT_EQ(EditCommandNamed("EditUndo"), EditCommand::Undo);
    EXPECT_EQ(EditCommandNamed("EditCut"), EditCommand::Cut);
    EXPECT_EQ(EditCommandNamed("EditCopy"), EditCommand::Copy);
    EXPECT_EQ(EditCommandNamed("EditPaste"), EditCommand::Paste);
    EXPECT_EQ(EditCommandNamed("EditClear"), EditCommand::Clear);
    EXPECT_EQ(EditCommandNamed("FileQuit"), std::nullopt);
    // Names match only in their exact letter case.
    EXPECT_EQ(EditCommandNamed("editcopy"), std::nullopt);
}

}  // namespace
