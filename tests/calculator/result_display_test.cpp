// The result column as a user reads it after "Calculate": the captions in
// their designed colours, disabled or not, and a result too long for its
// field read from its start.
#include <gtest/gtest.h>

#include <QApplication>
#include <QHelpEvent>
#include <QScreen>
#include <QTest>
#include <QToolTip>

#include <string>

#include "about_wnd.h"
#include "control_wnd.h"
#include "drawn_text.h"
#include "message_dialog.h"
#include "window_test_support.h"

namespace {

// Each test starts from the active main window; any message box fails the test instead of blocking
// it.
class ResultDisplayTest : public testing::Test {
protected:
    void SetUp() override {
        StartWithoutWindows();
        MessageDialog::SetPresenter([](const std::string& text) { ADD_FAILURE() << "message: " << text; });
        // The splash is hidden directly rather than ended by a key.
        AboutWnd().Hide();
        m_window = &ControlWnd();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&m_window->Frame()));
    }

    void TearDown() override {
        // Hides any tip left by ToolTipShownOver, so the next test does not find it.
        QToolTip::hideText();
        StartWithoutWindows();
        MessageDialog::SetPresenter({});
    }

    class ControlWnd& W() { return *m_window; }

    // Independent means with the given means, both SDs 1 and both Ns 10.
    void CalculateIndependent(const std::string& m1, const std::string& m2) {
        // Clicks 8 pixels in at mid-height rather than at the button's centre.
        QTest::mouseClick(&W().IBtn().Widget(), Qt::LeftButton, {}, QPoint(8, W().IBtn().Widget().height() / 2));
        for (auto [field, text] : {std::pair{&W().m1fld(), m1}, {&W().m2fld(), m2}, {&W().sd1fld(), "1"},
                                   {&W().sd2fld(), "1"}, {&W().n1fld(), "10"}, {&W().n2fld(), "10"}})
            QTest::keyClicks(&field->Widget(), QString::fromStdString(text));
        QTest::mouseClick(&W().CalcBtn().Widget(), Qt::LeftButton);
    }

    // The tool tip a pause of the mouse over the field's middle brings up.
    static std::string ToolTipShownOver(TextField& field) {
        QWidget& widget = field.Widget();
        const QPoint middle = widget.rect().center();
        // A synthetic ToolTip help event at the middle, in both widget and global coordinates,
        // stands in for the mouse pausing there.
        QHelpEvent hover(QEvent::ToolTip, middle, widget.mapToGlobal(middle));
        QApplication::sendEvent(&widget, &hover);
        // An unaccepted event means no tip, and the empty string stands for that.
        return hover.isAccepted() ? QToolTip::text().toStdString() : std::string();
    }

    class ControlWnd* m_window = nullptr;
};

TEST_F(ResultDisplayTest, CaptionsDrawTheirDesignedColoursTheDisabledTwoTailedToo) {
    CalculateIndependent("10", "12");

    // The two-tailed caption is disabled yet visible, and must still draw its own grey rather than
    // a darker or lighter disabled colour.
    ASSERT_FALSE(W().dtail().Enabled());
    ASSERT_TRUE(W().dtail().Widget().isVisible());
    EXPECT_EQ(DarkestDrawnColour(W().Content(), W().dtail().Widget()), "#777777");
    EXPECT_EQ(DarkestDrawnColour(W().Content(), W().ttext().Widget()), "#999999");
    EXPECT_EQ(DarkestDrawnColour(W().Content(), W().dfText().Widget()), "#999999");
}

TEST_F(ResultDisplayTest, AResultTooLongForItsFieldShowsItsSignAndFirstDigitsAndWhollyOnHover) {
    // Worked: 9999999999999999999999 − 0 over √(1/10 + 1/10) ≈ 0.4472 gives about 2.236e22, shown
    // with its sign and three decimals as below.
    CalculateIndependent("9999999999999999999999", "0");

    const std::string t = "+22360679774997897543680.000";
    ASSERT_EQ(W().tfld().Text(), t);
    const QString shown = ShownText(W().tfld().Widget());
    EXPECT_TRUE(shown.startsWith("+2236")) << shown.toStdString();
    EXPECT_LT(shown.size(), static_cast<qsizetype>(t.size())) << "the field is too narrow for all of it";
    EXPECT_EQ(ToolTipShownOver(W().tfld()), t);
    // The hover tip carries the whole result, yet the field's designed tool tip stays empty.
    EXPECT_EQ(W().tfld().Tooltip(), "") << "the designed tool tip stays as designed";

    // Results that fit show whole and raise no tip.
    for (TextField* shortResult : {&W().dfFld(), &W().pfld()}) {
        EXPECT_EQ(ShownText(shortResult->Widget()).toStdString(), shortResult->Text());
        EXPECT_EQ(ToolTipShownOver(*shortResult), "");
    }
}

TEST_F(ResultDisplayTest, AResultOfThreeHundredDigitsShowsWhollyOnHoverInLinesThatFitTheScreen) {
    // A one followed by 300 zeros, so t is about 2.236e300 and more than 300 characters long.
    CalculateIndependent("1" + std::string(300, '0'), "0");
    const std::string t = W().tfld().Text();
    ASSERT_GT(t.size(), 300u);

    QString tip = QString::fromStdString(ToolTipShownOver(W().tfld()));
    // More than one line feed, so at least three lines.
    EXPECT_GT(tip.count(QLatin1Char('\n')), 1) << "broken into lines";
    // With the line feeds removed the tip equals t, so breaking it into lines adds nothing else.
    EXPECT_EQ(tip.remove(QLatin1Char('\n')).toStdString(), t) << "every character, in order";
    const QWidget* label = nullptr;
    // Tool tips are shown in a top-level widget of class QTipLabel; the last visible one found is
    // kept.
    for (const QWidget* widget : QApplication::topLevelWidgets())
        if (widget->inherits("QTipLabel") && widget->isVisible()) label = widget;
    ASSERT_NE(label, nullptr);
    EXPECT_TRUE(label->screen()->availableGeometry().contains(label->frameGeometry()))
        << "a tip " << label->width() << " wide";
}

}  // namespace
