// The result column as a user reads it after "Calculate": the captions in
// their designed colours, disabled or not.
#include <gtest/gtest.h>

#include <QTest>

#include <string>

#include "about_wnd.h"
#include "control_wnd.h"
#include "drawn_colour.h"
#include "message_dialog.h"
#include "window_test_support.h"

namespace {

class ResultDisplayTest : public testing::Test {
protected:
    void SetUp() override {
        StartWithoutWindows();
        MessageDialog::SetPresenter([](const std::string& text) { ADD_FAILURE() << "message: " << text; });
        AboutWnd().Hide();
        m_window = &ControlWnd();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&m_window->Frame()));
    }

    void TearDown() override {
        StartWithoutWindows();
        MessageDialog::SetPresenter({});
    }

    class ControlWnd& W() { return *m_window; }

    // Independent means with the given means, both SDs 1 and both Ns 10.
    void CalculateIndependent(const std::string& m1, const std::string& m2) {
        QTest::mouseClick(&W().IBtn().Widget(), Qt::LeftButton, {}, QPoint(8, W().IBtn().Widget().height() / 2));
        for (auto [field, text] : {std::pair{&W().m1fld(), m1}, {&W().m2fld(), m2}, {&W().sd1fld(), "1"},
                                   {&W().sd2fld(), "1"}, {&W().n1fld(), "10"}, {&W().n2fld(), "10"}})
            QTest::keyClicks(&field->Widget(), QString::fromStdString(text));
        QTest::mouseClick(&W().CalcBtn().Widget(), Qt::LeftButton);
    }

    class ControlWnd* m_window = nullptr;
};

TEST_F(ResultDisplayTest, CaptionsDrawTheirDesignedColoursTheDisabledTwoTailedToo) {
    CalculateIndependent("10", "12");

    ASSERT_FALSE(W().dtail().Enabled());
    ASSERT_TRUE(W().dtail().Widget().isVisible());
    EXPECT_EQ(DarkestDrawnColour(W().Content(), W().dtail().Widget()), "#777777");
    EXPECT_EQ(DarkestDrawnColour(W().Content(), W().ttext().Widget()), "#999999");
    EXPECT_EQ(DarkestDrawnColour(W().Content(), W().dfText().Widget()), "#999999");
}

}  // namespace
