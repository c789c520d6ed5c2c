// The window manager's close (Alt+F4 under openbox) on each of the program's
// windows: the frameless splash and About box take it as Escape and are kept;
// the main window takes it as closing the program.
#include <gtest/gtest.h>

#include <QMainWindow>
#include <QPointer>
#include <QTest>

#include <functional>

#include "desktop_fixture.h"
#include "implicit_window.h"
#include "input_watch.h"
#include "menu_clicks.h"
#include "program_loop.h"
#include "runtime.h"

namespace {

class CloseRequestTest : public DesktopTest {
protected:
    // Asks the window manager to close the active window while the program
    // runs, until the condition holds, or five seconds pass.
    static int CloseActiveWindowWhileTheProgramRuns(const std::function<bool()>& condition) {
        InputWatch watch;
        const int code = PressKeysWhileTheProgramRuns("alt+F4", condition);
        EXPECT_FALSE(watch.SawKeyPress(Qt::Key_F4)) << "F4 reached the program: the window manager did not take Alt+F4";
        return code;
    }

    static bool MainWindowActive() {
        return GetImplicitWindow("ControlWnd.ControlWnd") != nullptr && ControlWnd().Frame().isActiveWindow();
    }
};

TEST_F(CloseRequestTest, OnTheSplashItBringsTheMainWindowAndTheProgramGoesOn) {
    class AboutWnd& splash = ActiveSplash();
    const QPointer<QMainWindow> frame = &splash.Frame();

    EXPECT_EQ(CloseActiveWindowWhileTheProgramRuns(MainWindowActive), kWentOn)
        << "the program quit, or no main window came";

    ASSERT_FALSE(frame.isNull()) << "the splash window was destroyed";
    EXPECT_EQ(GetImplicitWindow("AboutWnd.AboutWnd"), &splash) << "the splash window was let go";
    EXPECT_FALSE(frame->isVisible());
    EXPECT_EQ(RuntimeExit(), 0);
}

TEST_F(CloseRequestTest, OnTheAboutBoxItHidesItAndAboutShowsTheSameWindowAgain) {
    class ControlWnd& main = ActiveMainWindow();
    ChooseFromMenuBar(main.Frame(), "Window", "About Vornel");
    Window* about = GetImplicitWindow("AboutWnd.AboutWnd");
    ASSERT_NE(about, nullptr);
    const QPointer<QMainWindow> frame = &about->Frame();
    ASSERT_TRUE(QTest::qWaitForWindowActive(frame));

    EXPECT_EQ(CloseActiveWindowWhileTheProgramRuns([&frame] { return frame.isNull() || !frame->isVisible(); }),
              kWentOn)
        << "the program quit, or the About box stayed up";

    ASSERT_FALSE(frame.isNull()) << "the About window was destroyed";
    EXPECT_EQ(GetImplicitWindow("AboutWnd.AboutWnd"), about) << "the About window was let go";
    ASSERT_TRUE(QTest::qWaitForWindowActive(&main.Frame()));

    ChooseFromMenuBar(main.Frame(), "Window", "About Vornel");

    EXPECT_TRUE(QTest::qWaitForWindowActive(frame));
    EXPECT_EQ(&AboutWnd().Frame(), frame.data());
}

TEST_F(CloseRequestTest, OnTheMainWindowItEndsTheProgramWithZero) {
    ActiveMainWindow();

    EXPECT_EQ(CloseActiveWindowWhileTheProgramRuns([] { return false; }), 0);

    EXPECT_EQ(RuntimeExit(), 0);
    EXPECT_EQ(GetImplicitWindow("ControlWnd.ControlWnd"), nullptr);
}

}  // namespace
