// The method-information window, opened by pressing "?" in the main window.
#include <gtest/gtest.h>

#include <QTest>

#include <string>

#include "about_wnd.h"
#include "control_wnd.h"
#include "information_text.h"
#include "qwindow.h"
#include "window_test_support.h"

namespace {

const QString kTitle = QStringLiteral("t-test Information");

class QwindowTest : public testing::Test {
protected:
    void SetUp() override {
        StartWithoutWindows();
        // As in the program: the splash first, ended by a key.
        QTest::keyClick(&AboutWnd().Frame(), Qt::Key_Space);
        m_main = &ControlWnd();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&m_main->Frame()));
    }
    void TearDown() override { StartWithoutWindows(); }

    QWidget& QuestionMark() const { return m_main->PushButton1().Widget(); }

    static bool InformationWindowExists() { return GetImplicitWindow("Qwindow.Qwindow") != nullptr; }

    static std::string DesignedText() {
        std::string text(kInformationText);
        for (std::size_t at = text.find("\r\n"); at != std::string::npos; at = text.find("\r\n", at)) text.erase(at, 1);
        return text;
    }

    class ControlWnd* m_main = nullptr;
};

TEST_F(QwindowTest, PressingQuestionMarkOpensExactlyOneInformationWindow) {
    QTest::mousePress(&QuestionMark(), Qt::LeftButton);

    ASSERT_TRUE(InformationWindowExists());
    class Qwindow& information = Qwindow();
    EXPECT_TRUE(information.Visible());
    EXPECT_EQ(information.StaticText1().Text(), DesignedText());
    EXPECT_EQ(information.Canvas1().Backdrop(), tformula());
    EXPECT_EQ(information.Canvas1().Widget().geometry(), QRect(109, 14, 282, 216));
    EXPECT_EQ(VisibleWindowsTitled(kTitle), 1);

    QTest::mouseRelease(&QuestionMark(), Qt::LeftButton);
    QTest::mouseClick(&QuestionMark(), Qt::LeftButton);
    EXPECT_EQ(&Qwindow(), &information);
    EXPECT_EQ(VisibleWindowsTitled(kTitle), 1);
}

TEST_F(QwindowTest, AfterClosingItQuestionMarkOpensOneAgainWithTheSamePicture) {
    QTest::mouseClick(&QuestionMark(), Qt::LeftButton);
    const auto picture = Qwindow().Canvas1().Backdrop();
    QTest::keyClicks(&Qwindow().StaticText1().Widget(), "typed");

    Qwindow().Frame().close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(VisibleWindowsTitled(kTitle), 0);

    QTest::mouseClick(&QuestionMark(), Qt::LeftButton);
    EXPECT_EQ(VisibleWindowsTitled(kTitle), 1);
    EXPECT_TRUE(Qwindow().Visible());
    EXPECT_EQ(Qwindow().StaticText1().Text(), DesignedText());
    EXPECT_EQ(Qwindow().Canvas1().Backdrop(), picture);
}

TEST_F(QwindowTest, AKeyboardActivationOfQuestionMarkOpensNothing) {
    m_main->PushButton1().SetFocus();
    ASSERT_TRUE(QuestionMark().hasFocus());

    QTest::keyClick(&QuestionMark(), Qt::Key_Space);

    EXPECT_FALSE(InformationWindowExists());
    EXPECT_EQ(VisibleWindowsTitled(kTitle), 0);
}

TEST_F(QwindowTest, ItsTextAreaTakesTypingAndDeleting) {
    QTest::mouseClick(&QuestionMark(), Qt::LeftButton);
    class Qwindow& information = Qwindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&information.Frame()));
    QWidget& text = information.StaticText1().Widget();
    text.setFocus();
    QTest::keyClick(&text, Qt::Key_End, Qt::ControlModifier);

    QTest::keyClicks(&text, "Seen.x");
    QTest::keyClick(&text, Qt::Key_Backspace);

    EXPECT_EQ(information.StaticText1().Text(), DesignedText() + "Seen.");
    EXPECT_TRUE(information.Visible());
}

TEST_F(QwindowTest, ItKeepsItsSizeWithCloseAndMinimiseButtonsOnly) {
    QTest::mouseClick(&QuestionMark(), Qt::LeftButton);
    class Qwindow& information = Qwindow();

    information.Frame().resize(800, 600);
    QApplication::processEvents();

    EXPECT_EQ(information.Content().size(), QSize(500, 367));
    EXPECT_EQ(information.Frame().windowTitle(), kTitle);
    const Qt::WindowFlags flags = information.Frame().windowFlags();
    EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
}

}  // namespace
