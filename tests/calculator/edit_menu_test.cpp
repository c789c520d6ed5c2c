// The main window's Edit menu on the focused control: which entries it offers,
// what each does chosen from the menu or by its shortcut, and that a shortcut
// is the menu's, never a key for a field's filter.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QTest>

#include <functional>
#include <ostream>
#include <string>

#include "control_wnd_fixture.h"
#include "qwindow.h"

namespace {

// Undo, Cut, Copy, Paste, and Clear, an entry that is not drawn.
struct EditStates {
    bool undo, cut, copy, paste, clear;
    bool operator==(const EditStates&) const = default;
};

void PrintTo(const EditStates& states, std::ostream* out) {
    *out << "Undo " << states.undo << ", Cut " << states.cut << ", Copy " << states.copy << ", Paste "
         << states.paste << ", Clear " << states.clear;
}

QAction* Entry(const QMenu& menu, const QString& text) {
    for (QAction* action : menu.actions())
        if (action->text() == text) return action;
    return nullptr;
}

class EditMenuTest : public ControlWndTest {
protected:
    void SetUp() override {
        ControlWndTest::SetUp();
        Choose(Choice::Independent);
    }

    void TearDown() override {
        QGuiApplication::clipboard()->clear();
        ControlWndTest::TearDown();
    }

    static QLineEdit& Edit(TextField& field) { return static_cast<QLineEdit&>(field.Widget()); }

    // The field gets the focus, then the text typed, all of it selected if asked.
    static void TypeInto(TextField& field, const std::string& text, bool selected) {
        field.Widget().setFocus();
        ASSERT_TRUE(GetsFocus(field));
        Type(field, text);
        if (selected) Edit(field).selectAll();
    }

    void SelectTheResult() {
        TypeAll({.m1 = "31", .m2 = "29", .sd1 = "2", .sd2 = "2.5", .n1 = "20", .n2 = "20"});
        Calculate();
        ASSERT_TRUE(Seen(W().tfld()));
        W().tfld().Widget().setFocus();
        ASSERT_TRUE(GetsFocus(W().tfld()));
        Edit(W().tfld()).selectAll();
    }

    EditStates StatesOf(const QMenu& edit) {
        return {Entry(edit, "Undo")->isEnabled(), Entry(edit, "Cut")->isEnabled(), Entry(edit, "Copy")->isEnabled(),
                Entry(edit, "Paste")->isEnabled(), W().EditClear()->Enabled()};
    }

    // What the user finds on opening the menu; Escape closes it again.
    EditStates StatesOnOpening() {
        QMenu* edit = OpenMenu("Edit");
        if (edit == nullptr) {
            ADD_FAILURE() << "the Edit menu does not open";
            return {};
        }
        const EditStates states = StatesOf(*edit);
        QTest::keyClick(edit, Qt::Key_Escape);
        EXPECT_TRUE(QTest::qWaitFor([edit] { return !edit->isVisible(); }));
        return states;
    }

    void ChooseFromEditMenu(const QString& text) {
        QMenu* edit = OpenMenu("Edit");
        ASSERT_NE(edit, nullptr);
        QAction* entry = Entry(*edit, text);
        ASSERT_TRUE(entry != nullptr && entry->isEnabled()) << text.toStdString() << " is not offered";
        QTest::mouseClick(edit, Qt::LeftButton, {}, edit->actionGeometry(entry).center());
        ASSERT_TRUE(QTest::qWaitFor([edit] { return !edit->isVisible(); }));
    }

    // A key as the keyboard gives it: to the window, which hands it to the open
    // menu, to the menu bar holding the keys, or to the focused control.
    void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(W().Frame().windowHandle(), key, modifiers);
    }

    // Alt, Right to the Edit menu's title, Down to open it; nil when it does not open.
    QMenu* OpenEditMenuByKeys() {
        Press(Qt::Key_Alt);
        Press(Qt::Key_Right);
        Press(Qt::Key_Down);
        QMenu* edit = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        return edit != nullptr && edit->title() == "Edit" ? edit : nullptr;
    }

    // Down through the open menu to the entry, then Return; where the keys
    // never reach it, Escape twice, which gives the keys back to the control.
    void ChooseByKeys(QMenu& menu, const QString& text) {
        for (qsizetype step = 0; step < menu.actions().size() && menu.activeAction() != Entry(menu, text); ++step)
            Press(Qt::Key_Down);
        if (menu.activeAction() == Entry(menu, text)) {
            Press(Qt::Key_Return);
            return;
        }
        ADD_FAILURE() << "the keys do not reach " << text.toStdString();
        Press(Qt::Key_Escape);
        Press(Qt::Key_Escape);
    }
};

TEST_F(EditMenuTest, OffersEachEntryOnlyWhereItAppliesToTheFocusedControl) {
    struct FocusCase {
        const char* what;
        std::function<void()> arrange;
        const char* clipboard;
        EditStates expected;
    };
    const FocusCase cases[] = {
        {"a mean field with typed text, nothing selected and nothing to paste",
         [this] { TypeInto(W().m1fld(), "12", false); }, "", {true, false, false, false, false}},
        {"a mean field with typed text selected and text to paste", [this] { TypeInto(W().m1fld(), "12", true); },
         "3", {true, true, true, true, true}},
        {"an empty size field with text to paste", [this] { TypeInto(W().n1fld(), "", false); }, "3",
         {false, false, false, true, false}},
        {"a shown result, selected", [this] { SelectTheResult(); }, "3", {false, false, true, false, false}},
        {"a push button", [this] { W().CalcBtn().Widget().setFocus(); }, "3", {false, false, false, false, false}},
    };
    for (const FocusCase& row : cases) {
        SCOPED_TRACE(row.what);
        QGuiApplication::clipboard()->setText(row.clipboard);
        row.arrange();
        EXPECT_EQ(StatesOnOpening(), row.expected);
    }
}

// Escape leaves the bar holding the keys; the field, which has nothing
// selected here, still takes the paste.
TEST_F(EditMenuTest, AfterEscapeHasLeftTheMenuBarHoldingTheKeysTheEntriesStillActOnTheField) {
    QGuiApplication::clipboard()->setText("3");
    TypeInto(W().m1fld(), "12", false);
    StatesOnOpening();
    ASSERT_FALSE(W().m1fld().Widget().hasFocus());
    EXPECT_EQ(StatesOnOpening(), (EditStates{true, false, false, true, false}));
    ChooseFromEditMenu("Paste");
    EXPECT_EQ(W().m1fld().Text(), "123");
}

// Alt, the arrow keys and Escape take the keys from a field as a popup menu
// does: its selection stays, so Cut and Copy are offered from the keyboard as
// from the mouse, and the selection is there when the field has the keys again.
TEST_F(EditMenuTest, AFieldKeepsItsSelectionWhileTheMenuBarHoldsTheKeys) {
    struct KeysCase {
        const char* entry;  // chosen with Down and Return; none for Escape, twice
        const char* fieldAfter;
        const char* selectedAfter;
        const char* clipboardAfter;
    };
    const KeysCase cases[] = {
        {nullptr, "10", "10", ""},
        {"Copy", "10", "10", "10"},
        {"Cut", "", "", "10"},
    };
    for (const KeysCase& row : cases) {
        SCOPED_TRACE(row.entry == nullptr ? "Escape" : row.entry);
        QGuiApplication::clipboard()->clear();
        W().m1fld().Text("");
        TypeInto(W().m1fld(), "10", false);
        Press(Qt::Key_Home);
        Press(Qt::Key_End, Qt::ShiftModifier);
        ASSERT_EQ(Edit(W().m1fld()).selectedText().toStdString(), "10");

        QMenu* edit = OpenEditMenuByKeys();
        ASSERT_NE(edit, nullptr) << "Alt, Right and Down open no Edit menu";
        EXPECT_EQ(StatesOf(*edit), (EditStates{true, true, true, false, true}));
        if (row.entry == nullptr) {
            Press(Qt::Key_Escape);
            ASSERT_FALSE(edit->isVisible());
            EXPECT_EQ(Edit(W().m1fld()).selectedText().toStdString(), "10") << "with the bar holding the keys";
            Press(Qt::Key_Escape);
        } else {
            ChooseByKeys(*edit, row.entry);
        }

        EXPECT_TRUE(W().m1fld().Widget().hasFocus());
        EXPECT_EQ(W().m1fld().Text(), row.fieldAfter);
        EXPECT_EQ(Edit(W().m1fld()).selectedText().toStdString(), row.selectedAfter);
        EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), row.clipboardAfter);
    }
}

// The selection kept for the bar goes once the bar lets another control of
// the window have the keys, as it would have gone had that control taken them
// from the field; another window taking them keeps it, as an activation does.
TEST_F(EditMenuTest, TheSelectionKeptForTheMenuBarLastsUntilAnotherControlOfTheWindowTakesTheKeys) {
    struct AfterBarCase {
        const char* what;
        std::function<void()> act;
        const char* selectedAfter;
    };
    const AfterBarCase cases[] = {
        {"Alt again", [this] { Press(Qt::Key_Alt); }, "10"},
        {"a click into the other mean field", [this] { QTest::mouseClick(&W().m2fld().Widget(), Qt::LeftButton); },
         ""},
        {"the information window activated",
         [] {
             QMainWindow& information = Qwindow().Frame();
             Qwindow().Show();
             information.activateWindow();
             ASSERT_TRUE(QTest::qWaitForWindowActive(&information));
         },
         "10"},
    };
    for (const AfterBarCase& row : cases) {
        SCOPED_TRACE(row.what);
        W().Frame().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&W().Frame()));
        W().m1fld().Text("");
        TypeInto(W().m1fld(), "10", true);
        Press(Qt::Key_Alt);
        ASSERT_TRUE(W().Frame().menuBar()->hasFocus());

        row.act();

        EXPECT_EQ(Edit(W().m1fld()).selectedText().toStdString(), row.selectedAfter);
    }
}

// The toolkit's bar gives up the keys when its window stops being active, but
// stays the window's focus; the control that had them must have them again
// when the window comes back, or typing goes nowhere.
TEST_F(EditMenuTest, AFieldThatGaveTheMenuBarTheKeysHasThemBackWithItsSelectionWhenTheWindowIsActiveAgain) {
    TypeInto(W().m1fld(), "12", false);
    Edit(W().m1fld()).setSelection(1, 1);
    Press(Qt::Key_Alt);
    ASSERT_TRUE(W().Frame().menuBar()->hasFocus());
    QMainWindow& information = Qwindow().Frame();
    Qwindow().Show();
    information.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&information));

    W().Frame().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&W().Frame()));

    EXPECT_TRUE(W().m1fld().Widget().hasFocus());
    EXPECT_EQ(Edit(W().m1fld()).selectedText().toStdString(), "2");
    Press(Qt::Key_3);
    EXPECT_EQ(W().m1fld().Text(), "13");
}

enum class By { Menu, Shortcut };

struct EntryCase {
    const char* entry;
    Qt::Key key;
    const char* clipboard;  // before
    const char* fieldAfter;  // the mean field holds "12.5", typed and selected
    const char* clipboardAfter;
    int alerts;
};

const EntryCase kEntryCases[] = {
    {"Undo", Qt::Key_Z, "", "", "", 0},
    {"Cut", Qt::Key_X, "", "", "12.5", 0},
    {"Copy", Qt::Key_C, "", "12.5", "12.5", 0},
    {"Paste", Qt::Key_V, "-3", "-3", "-3", 0},
    {"Paste", Qt::Key_V, "3abc", "12.5", "3abc", 1},
    {"Paste", Qt::Key_V, "0.6\n", "0.6", "0.6\n", 0},
    {"Paste", Qt::Key_V, "\t20\r\n", "20", "\t20\r\n", 0},
    {"Paste", Qt::Key_V, "1\n2", "12.5", "1\n2", 1},
};

TEST_F(EditMenuTest, InAMeanFieldEachEntryDoesItsWorkFromTheMenuOrByItsShortcutWithoutReachingTheFilter) {
    for (const By by : {By::Menu, By::Shortcut}) {
        for (const EntryCase& row : kEntryCases) {
            SCOPED_TRACE(std::string(row.entry) + (by == By::Menu ? " from the menu" : " by its shortcut") +
                         ", the clipboard holding \"" + row.clipboard + "\"");
            W().m1fld().Text("");
            QGuiApplication::clipboard()->setText(row.clipboard);
            TypeInto(W().m1fld(), "12.5", true);
            m_beeps = 0;

            if (by == By::Menu)
                ChooseFromEditMenu(row.entry);
            else
                QTest::keyClick(&W().m1fld().Widget(), row.key, Qt::ControlModifier);

            EXPECT_EQ(W().m1fld().Text(), row.fieldAfter);
            EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), row.clipboardAfter);
            EXPECT_EQ(m_beeps, row.alerts);
        }
    }
    EXPECT_TRUE(m_messages.empty());
}

// A disabled entry leaves its shortcut to the field as a key, which the mean
// fields' filter refuses as it refuses every control key.
TEST_F(EditMenuTest, TheShortcutOfAnEntryThatDoesNotApplyIsAKeyForTheField) {
    TypeInto(W().m1fld(), "12.5", false);
    m_beeps = 0;
    QTest::keyClick(&W().m1fld().Widget(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(m_beeps, 1);
    QTest::keyClick(&W().n1fld().Widget(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(m_beeps, 1) << "a size field has no filter";
    EXPECT_EQ(W().m1fld().Text(), "12.5");
}

}  // namespace
