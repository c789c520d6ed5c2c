// The main window's Edit entries through the X server, by their shortcuts
// typed on the keyboard and chosen from the menu with the mouse or with Alt
// and the arrow keys: a copy reaches other clients, and another client's text
// is pasted through a mean field's filter as an undo step of its own.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QTest>

#include <string>
#include <utility>

#include "desktop_fixture.h"
#include "keyboard_layout.h"
#include "menu_clicks.h"
#include "menu_keys.h"
#include "x_input.h"
#include "x_selection.h"
#include "x_tool.h"

namespace {

enum class By { Shortcut, Menu };

std::string NameOf(By by) {
    return by == By::Shortcut ? "by its shortcut" : "from the menu";
}

// An entry as the menu shows it, and its shortcut in xdotool's names with the key that ends it.
struct EditEntry {
    const char* text;
    const char* keys;
    Qt::Key key;
};

constexpr EditEntry kCopy{"Copy", "ctrl+c", Qt::Key_C};
constexpr EditEntry kPaste{"Paste", "ctrl+v", Qt::Key_V};
constexpr EditEntry kUndo{"Undo", "ctrl+z", Qt::Key_Z};

class EditMenuOnDesktopTest : public DesktopTest {
protected:
    // A click, as a user gives a field the focus.
    static void Focus(TextField& field) {
        QWidget& widget = field.Widget();
        ClickAt(widget, widget.rect().center());
        ASSERT_TRUE(QTest::qWaitFor([&widget] { return widget.hasFocus(); })) << field.DesignName() << " has no focus";
    }

    // Clicks into the empty field and types the text.
    static void TypeInto(TextField& field, const QString& text) {
        ASSERT_EQ(field.Text(), "");
        Focus(field);
        TypeText(text);
        ASSERT_TRUE(QTest::qWaitFor([&field, &text] { return field.Text() == text.toStdString(); }))
            << field.DesignName() << " holds \"" << field.Text() << "\"";
    }

    // Has the entry act on the focused control. A menu left open by an entry that is not
    // offered is closed with Escape, so that the next input finds none.
    static void Use(const EditEntry& entry, By by, class ControlWnd& main) {
        if (by == By::Shortcut) {
            EXPECT_TRUE(PressKeysHandled(entry.keys, entry.key)) << entry.keys << " did not reach the application";
            return;
        }
        ChooseFromMenuBar(main.Frame(), "Edit", entry.text);
        const bool closed = QTest::qWaitFor([] { return QApplication::activePopupWidget() == nullptr; });
        EXPECT_TRUE(closed) << "the menu stays open: " << entry.text << " is not offered";
        if (!closed) PressKeys("Escape");
    }
};

TEST_F(EditMenuOnDesktopTest, CopyGivesAnotherClientTheShownT) {
    class ControlWnd& main = MainWindowWithFields();
    for (const auto& [name, text] : {std::pair("m1fld", "31"), std::pair("sd1fld", "2"), std::pair("n1fld", "20"),
                                     std::pair("m2fld", "29"), std::pair("sd2fld", "2.5"), std::pair("n2fld", "20")})
        TypeInto(main.ControlAs<TextField>(name), text);
    QWidget& calculate = main.CalcBtn().Widget();
    ClickAt(calculate, calculate.rect().center());
    TextField& t = main.tfld();
    ASSERT_TRUE(QTest::qWaitFor([&t] { return t.Widget().isVisible() && !t.Text().empty(); })) << "no t shown";
    SelectionOwner clipboard(XSelection::Clipboard);
    for (const By by : {By::Shortcut, By::Menu}) {
        SCOPED_TRACE(std::string("Copy ") + NameOf(by));
        clipboard.PutText("another client's text");
        Focus(t);
        static_cast<QLineEdit&>(t.Widget()).selectAll();

        Use(kCopy, by, main);

        const ToolRun read = RunXTool("xclip", {"-o", "-selection", "clipboard"});
        EXPECT_TRUE(read.succeeded) << read.errors.toStdString();
        EXPECT_EQ(read.output.toStdString(), t.Text());
    }
}

struct PasteThenUndo {
    By by;  // for both entries
    const char* field;
    const char* typed;      // into the empty field
    const char* clipboard;  // held by another client
    const char* afterPaste;
    int alerts;
    const char* afterUndo;
};

// A refused paste leaves no step to undo, so Undo takes back the typing.
const PasteThenUndo kPastesThenUndos[] = {
    {By::Shortcut, "m1fld", "7", "12.5", "712.5", 0, "7"},
    {By::Shortcut, "m1fld", "7", "abc", "7", 1, ""},
    {By::Shortcut, "n1fld", "12", "34", "1234", 0, "12"},
    {By::Menu, "m1fld", "7", "12.5", "712.5", 0, "7"},
    {By::Menu, "m1fld", "7", "abc", "7", 1, ""},
    {By::Menu, "n1fld", "12", "34", "1234", 0, "12"},
    {By::Shortcut, "m1fld", "7", "\t0.6\r\n", "70.6", 0, "7"},
    {By::Menu, "m1fld", "7", "0.6\n", "70.6", 0, "7"},
    {By::Menu, "m1fld", "7", "1\n2", "7", 1, ""},
    {By::Menu, "n1fld", "12", "34 \n", "1234", 0, "12"},
};

TEST_F(EditMenuOnDesktopTest, PasteTakesAnotherClientsTextThroughTheFieldsFilterAndUndoTakesBackOnlyThePaste) {
    class ControlWnd& main = MainWindowWithFields();
    SelectionOwner clipboard(XSelection::Clipboard);
    for (const PasteThenUndo& row : kPastesThenUndos) {
        SCOPED_TRACE(std::string(row.field) + ": \"" + row.typed + "\" typed, \"" + row.clipboard + "\" pasted, " +
                     "each entry " + NameOf(row.by));
        TextField& field = main.ControlAs<TextField>(row.field);
        field.Text("");
        TypeInto(field, row.typed);
        clipboard.PutText(row.clipboard);
        m_beeps = 0;

        Use(kPaste, row.by, main);

        EXPECT_EQ(field.Text(), row.afterPaste);
        EXPECT_EQ(m_beeps, row.alerts);

        Use(kUndo, row.by, main);

        EXPECT_EQ(field.Text(), row.afterUndo);
        EXPECT_EQ(m_beeps, row.alerts) << "Undo sounded the alert";
    }
}

struct KeyboardChoice {
    const char* entry;  // chosen with Down and Return; none for Escape, twice
    const char* fieldAfter;
    const char* selectedAfter;
    const char* clipboardAfter;  // as another client reads it
};

const KeyboardChoice kKeyboardChoices[] = {
    {nullptr, "10", "10", "another client's text"},
    {"Copy", "10", "10", "10"},
    {"Cut", "", "", "10"},
};

// Alt gives the menu bar the keys as a popup menu takes them: a field's
// selection stays, so Cut and Copy are offered from the keyboard as from the
// mouse, and the selection is still there when Escape gives the keys back.
TEST_F(EditMenuOnDesktopTest, AltAndTheArrowKeysCutAndCopyAFieldsSelectionWhichOutlastsEscape) {
    class ControlWnd& main = MainWindowWithFields();
    SelectionOwner clipboard(XSelection::Clipboard);
    TextField& field = main.m1fld();
    const auto& edit = static_cast<const QLineEdit&>(field.Widget());
    for (const KeyboardChoice& row : kKeyboardChoices) {
        SCOPED_TRACE(row.entry == nullptr ? "Escape, twice" : row.entry);
        clipboard.PutText("another client's text");
        field.Text("");
        TypeInto(field, "10");
        ASSERT_TRUE(PressKeysHandled("Home", Qt::Key_Home));
        ASSERT_TRUE(PressKeysHandled("shift+End", Qt::Key_End));
        ASSERT_EQ(edit.selectedText().toStdString(), "10");

        QMenu* menu = OpenMenuByKeys(main.Frame(), "Edit");
        ASSERT_NE(menu, nullptr);
        if (row.entry == nullptr) {
            EXPECT_TRUE(PressClosingMenu(*menu, "Escape", Qt::Key_Escape));
            EXPECT_EQ(edit.selectedText().toStdString(), "10") << "with the menu bar holding the keys";
            EXPECT_TRUE(PressKeysHandled("Escape", Qt::Key_Escape));
        } else if (!ChooseByKeys(*menu, row.entry)) {
            ADD_FAILURE() << row.entry << " is not offered";
            PressClosingMenu(*menu, "Escape", Qt::Key_Escape);
            PressKeysHandled("Escape", Qt::Key_Escape);
        }

        EXPECT_TRUE(QTest::qWaitFor([&edit] { return edit.hasFocus(); })) << "the field did not get the keys back";
        EXPECT_EQ(field.Text(), row.fieldAfter);
        EXPECT_EQ(edit.selectedText().toStdString(), row.selectedAfter);
        const ToolRun read = RunXTool("xclip", {"-o", "-selection", "clipboard"});
        EXPECT_TRUE(read.succeeded) << read.errors.toStdString();
        EXPECT_EQ(read.output.toStdString(), row.clipboardAfter);
    }
}

// With a layout of another script, and a Latin one beside it as its users
// have, Ctrl and the key of the letter C (Cyrillic С) is Ctrl+C, and Ctrl and
// the key of V (Cyrillic М) is Ctrl+V.
TEST_F(EditMenuOnDesktopTest, WithARussianLayoutCtrlAndTheLetterKeysCopyAndPaste) {
    class ControlWnd& main = MainWindowWithFields();
    SelectionOwner clipboard(XSelection::Clipboard);
    clipboard.PutText("another client's text");
    TypeInto(main.m1fld(), "12.5");
    static_cast<QLineEdit&>(main.m1fld().Widget()).selectAll();
    KeyboardLayout layout;
    layout.Switch("ru,us", ",");
    m_beeps = 0;

    const auto pressWithCtrl = [](const char* keyName) {
        const int keyCode = KeyCodeOf(keyName);
        ASSERT_NE(keyCode, 0) << "the keyboard map has no key " << keyName;
        ASSERT_TRUE(PressKeyCodeHandled(keyCode, Qt::Key_Control, "ctrl"))
            << "Ctrl+" << keyName << " did not reach the application";
    };
    pressWithCtrl("AB03");
    Focus(main.m2fld());
    pressWithCtrl("AB04");

    const ToolRun read = RunXTool("xclip", {"-o", "-selection", "clipboard"});
    EXPECT_EQ(read.output.toStdString(), "12.5") << "Ctrl and the key of С copied nothing";
    EXPECT_EQ(main.m2fld().Text(), "12.5") << "Ctrl and the key of М pasted nothing";
    EXPECT_EQ(m_beeps, 0);
}

}  // namespace
