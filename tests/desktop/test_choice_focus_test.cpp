// After "Clear" the keys go where the focus shows: on the test choice, in the
// window the window manager keeps active.
#include <gtest/gtest.h>

#include <QMainWindow>
#include <QTest>

#include "desktop_fixture.h"
#include "globals.h"

namespace {

struct ChoosingKey {
    const char* keys;  // in xdotool's names
    std::int64_t chosen;
};

class TestChoiceFocusTest : public DesktopTest {};

TEST_F(TestChoiceFocusTest, AfterClearSpaceOrAnArrowTypedOnTheKeyboardChoosesATest) {
    class ControlWnd& main = MainWindowWithFields();
    QWidget& clear = main.ClearBtn().Widget();
    for (const ChoosingKey& row : {ChoosingKey{"space", 1}, ChoosingKey{"Right", 2}, ChoosingKey{"Up", 2}}) {
        SCOPED_TRACE(row.keys);
        ClickAt(clear, clear.rect().center());
        ASSERT_TRUE(QTest::qWaitFor([&main] { return main.IBtn().Widget().hasFocus(); }))
            << "the focus is not on the first test";
        ASSERT_TRUE(main.Frame().isActiveWindow());

        PressKeys(row.keys);

        EXPECT_TRUE(QTest::qWaitFor([&row] { return Globals::btn == row.chosen; }))
            << "the test chosen is " << Globals::btn;
        EXPECT_EQ(main.IBtn().Value(), row.chosen == 1);
        EXPECT_EQ(main.RBtn().Value(), row.chosen == 2);
        EXPECT_TRUE(QTest::qWaitFor([&main] { return main.m1fld().Widget().hasFocus(); }));
    }
    EXPECT_EQ(m_beeps, 0);
}

}  // namespace
