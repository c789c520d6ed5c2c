// Keys pressed with Alt through the X server: a chord is a command and types
// nothing into a field, while AltGr, which types characters on many layouts,
// still types them.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include <string>

#include "desktop_fixture.h"
#include "keyboard_layout.h"
#include "x_input.h"

namespace {

class AltChordTest : public DesktopTest {
protected:
    // A click, as a user gives a field the focus; the field then holds the
    // text, all of it selected if asked, else with the cursor at its end.
    static QLineEdit& Focus(TextField& field, const std::string& text, bool selected) {
        auto& edit = static_cast<QLineEdit&>(field.Widget());
        ClickAt(edit, edit.rect().center());
        EXPECT_TRUE(QTest::qWaitFor([&edit] { return edit.hasFocus(); })) << field.DesignName() << " has no focus";
        field.Text(text);
        if (selected) edit.selectAll();
        return edit;
    }
};

struct ChordCase {
    const char* field;
    const char* text;  // the field's, before the chord
    bool selected;
    const char* keys;  // in xdotool's names
};

// Alt+E is the habit of opening Edit, which here has no such mnemonic.
const ChordCase kChords[] = {
    {"n1fld", "20", true, "alt+e"},
    {"n1fld", "20", false, "alt+1"},
    {"m1fld", "10", false, "alt+e"},
    {"m1fld", "10", false, "alt+1"},
};

TEST_F(AltChordTest, AltWithALetterOrADigitTypesNothingIntoAFieldAndSoundsNoAlert) {
    class ControlWnd& main = MainWindowWithFields();
    for (const ChordCase& row : kChords) {
        SCOPED_TRACE(std::string(row.keys) + " in " + row.field + " holding \"" + row.text + "\"" +
                     (row.selected ? ", selected" : ""));
        TextField& field = main.ControlAs<TextField>(row.field);
        const QLineEdit& edit = Focus(field, row.text, row.selected);
        m_beeps = 0;

        // Alt is let go of last: once its release is handled, so is all of the chord.
        EXPECT_TRUE(PressKeysHandled(row.keys, Qt::Key_Alt)) << row.keys << " did not reach the application";

        EXPECT_EQ(field.Text(), row.text);
        EXPECT_EQ(edit.hasSelectedText(), row.selected);
        EXPECT_EQ(m_beeps, 0);
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << "a menu opened";
        EXPECT_TRUE(edit.hasFocus());
    }
}

// The key of Q with AltGr types "@" on a German layout: into a size field,
// and to a mean field's filter, which refuses it with the alert.
TEST_F(AltChordTest, AltGrOfAGermanLayoutStillTypesItsAt) {
    class ControlWnd& main = MainWindowWithFields();
    KeyboardLayout layout;
    layout.Switch("de", "");
    const int keyOfQ = KeyCodeOf("AD01");
    ASSERT_NE(keyOfQ, 0) << "the keyboard map has no key AD01";

    Focus(main.n1fld(), "20", true);
    m_beeps = 0;
    ASSERT_TRUE(PressKeyCodeHandled(keyOfQ, Qt::Key_AltGr, "ISO_Level3_Shift")) << "AltGr+Q did not reach the application";
    EXPECT_EQ(main.n1fld().Text(), "@");
    EXPECT_EQ(m_beeps, 0);

    Focus(main.m1fld(), "10", false);
    ASSERT_TRUE(PressKeyCodeHandled(keyOfQ, Qt::Key_AltGr, "ISO_Level3_Shift")) << "AltGr+Q did not reach the application";
    EXPECT_EQ(main.m1fld().Text(), "10");
    EXPECT_EQ(m_beeps, 1);
}

}  // namespace
