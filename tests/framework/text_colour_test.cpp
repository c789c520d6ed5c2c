// The designed text colour as drawn: a label draws it whether enabled or
// not; a disabled text field draws the style's grey, so that it looks disabled.
#include <gtest/gtest.h>

#include <QMainWindow>
#include <QTest>

#include "drawn_colour.h"
#include "implicit_window.h"
#include "test_windows.h"

namespace {

class TextColourTest : public testing::Test {
protected:
    void SetUp() override {
        DiscardImplicitWindows();
    }
    void TearDown() override { DiscardImplicitWindows(); }
};

TEST_F(TextColourTest, ALabelDrawsItsTextColourEnabledOrNot) {
    Label& label = PlainWnd().ControlAs<Label>("label");
    label.TextColor(Color{0xCC0000});
    for (const bool enabled : {true, false}) {
        label.Enabled(enabled);
        EXPECT_EQ(DarkestDrawnColour(PlainWnd().Content(), label.Widget()), "#cc0000") << "enabled " << enabled;
    }
}

TEST_F(TextColourTest, ADisabledTextFieldDrawsItsTextGreyed) {
    TextField& field = TestWnd().field();
    field.HasBorder(false);
    field.TextColor(Color{0x000000});
    field.Text("8888");
    EXPECT_EQ(DarkestDrawnColour(TestWnd().Content(), field.Widget()), "#000000");
    field.Enabled(false);
    EXPECT_NE(DarkestDrawnColour(TestWnd().Content(), field.Widget()), "#000000");
}

}  // namespace
