// The digit keys of a keyboard layout of another script, pressed through the
// X server: a mean field refuses the digits they type, which its calculation
// would count as 0, and a size field takes them as typed.
#include <gtest/gtest.h>

#include <QTest>

#include <ostream>
#include <utility>

#include "desktop_fixture.h"
#include "keyboard_layout.h"
#include "x_input.h"

namespace {

// Layouts of the keyboard data (xkb-data) whose number row types their own
// script's digits: plain "ara" types Latin digits there, its "digits" variant
// Arabic-Indic ones.
struct ScriptLayout {
    const char* name;
    const char* layout;
    const char* variant;
    const char* threeOne;  // what the keys 3 and 1 type
};

void PrintTo(const ScriptLayout& row, std::ostream* out) { *out << row.layout << "(" << row.variant << ")"; }

class OtherScriptDigitsTest : public DesktopTest, public testing::WithParamInterface<ScriptLayout> {
protected:
    // Presses the keys 3 and 1 of the number row into the field, each
    // handled by the application before the next.
    static void PressThreeOne(TextField& field) {
        QWidget& edit = field.Widget();
        edit.setFocus();
        ASSERT_TRUE(QTest::qWaitFor([&edit] { return edit.hasFocus(); })) << field.Name() << " takes no focus";
        for (const auto& [keyName, qtKey] : {std::pair("AE03", Qt::Key_3), std::pair("AE01", Qt::Key_1)}) {
            const int keyCode = KeyCodeOf(keyName);
            ASSERT_NE(keyCode, 0) << "the keyboard map has no key " << keyName;
            ASSERT_TRUE(PressKeyCodeHandled(keyCode, qtKey))
                << "the key " << keyName << " did not reach the application";
        }
    }
};

TEST_P(OtherScriptDigitsTest, AMeanFieldRefusesTheDigitKeysWithTheAlertAndASizeFieldTakesTheirDigits) {
    class ControlWnd& main = MainWindowWithFields();
    KeyboardLayout layout;
    layout.Switch(GetParam().layout, GetParam().variant);

    main.m1fld().Text("7");
    m_beeps = 0;
    PressThreeOne(main.m1fld());
    EXPECT_EQ(main.m1fld().Text(), "7");
    EXPECT_EQ(m_beeps, 2);

    main.n1fld().Text("");
    m_beeps = 0;
    PressThreeOne(main.n1fld());
    EXPECT_EQ(main.n1fld().Text(), GetParam().threeOne);
    EXPECT_EQ(m_beeps, 0);
}

INSTANTIATE_TEST_SUITE_P(Layouts, OtherScriptDigitsTest,
                         testing::Values(ScriptLayout{"Persian", "ir", "", "\u06F3\u06F1"},
                                         ScriptLayout{"Arabic", "ara", "digits", "\u0663\u0661"},
                                         ScriptLayout{"Hindi", "in", "deva", "\u0969\u0967"}),
                         [](const testing::TestParamInfo<ScriptLayout>& info) { return info.param.name; });

}  // namespace
