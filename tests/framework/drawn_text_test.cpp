// How text controls draw their text: a label in its designed colour whether
// enabled or not, a disabled text field greyed, and a long text in a
// read-only field from its start, in an editable one up to where typing goes on.
#include <gtest/gtest.h>

#include "design.h"
#include "drawn_text.h"
#include "implicit_window.h"
#include "test_windows.h"

namespace {

class DrawnTextTest : public testing::Test {
protected:
    void SetUp() override { DiscardImplicitWindows(); }
    void TearDown() override { DiscardImplicitWindows(); }
};

TEST_F(DrawnTextTest, ALabelDrawsItsTextColourEnabledOrNot) {
    Label& label = PlainWnd().ControlAs<Label>("label");
    label.TextColor(Color{0xCC0000});
    for (const bool enabled : {true, false}) {
        label.Enabled(enabled);
        EXPECT_EQ(DarkestDrawnColour(PlainWnd().Content(), label.Widget()), "#cc0000") << "enabled " << enabled;
    }
}

TEST_F(DrawnTextTest, ADisabledTextFieldDrawsItsTextGreyed) {
    TextField& field = TestWnd().field();
    field.HasBorder(false);
    field.TextColor(Color{0x000000});
    field.Text("8888");
    EXPECT_EQ(DarkestDrawnColour(TestWnd().Content(), field.Widget()), "#000000");
    field.Enabled(false);
    EXPECT_NE(DarkestDrawnColour(TestWnd().Content(), field.Widget()), "#000000");
}

TEST_F(DrawnTextTest, ALongDesignedTextShowsItsStartWhenReadOnlyAndItsEndWhenEditable) {
    const QString text = "-1234567890123456789012345678.5";
    for (const bool readOnly : {true, false}) {
        SCOPED_TRACE(readOnly ? "read-only" : "editable");
        DiscardImplicitWindows();
        TextField& field = TestWnd().field();
        SetProperties(field, Design().String("Value", text.toStdString()).Boolean("ReadOnly", readOnly).Bytes());
        const QString shown = ShownText(field.Widget());
        EXPECT_LT(shown.size(), text.size());
        EXPECT_TRUE(readOnly ? text.startsWith(shown) : text.endsWith(shown)) << shown.toStdString();
    }
}

}  // namespace
