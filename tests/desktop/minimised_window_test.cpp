// A window the user minimised with the window manager comes back when the
// program shows it again; a message box comes back at once.
#include <gtest/gtest.h>

#include <QTest>

#include "desktop_fixture.h"
#include "menu_clicks.h"
#include "message_box_watch.h"
#include "program_loop.h"
#include "qwindow.h"
#include "runtime.h"
#include "window_manager_view.h"

namespace {

class MinimisedWindowTest : public DesktopTest {};

// The second click must restore the window the first one opened rather than make another: the last
// check compares what Qwindow() now returns with that first window.
TEST_F(MinimisedWindowTest, QuestionMarkBringsBackTheMinimisedInformationWindow) {
    class ControlWnd& main = ActiveMainWindow();
    class Qwindow& information = ClickQuestionMark(main);
    ASSERT_TRUE(QTest::qWaitFor([&information] { return ShownNormally(information.Frame()); }));
    ASSERT_TRUE(MinimiseWindow(information.Frame()));
    // Confirms the window manager reports it minimised first, so the later wait for ShownNormally
    // proves a change made by the click.
    ASSERT_FALSE(ShownNormally(information.Frame()));

    ClickQuestionMark(main);

    EXPECT_TRUE(QTest::qWaitFor([&information] { return ShownNormally(information.Frame()); }))
        << "the window manager still shows it minimised";
    // Both the window manager's view and the toolkit's own window state must say it is restored.
    EXPECT_FALSE(information.Frame().isMinimized());
    EXPECT_EQ(&Qwindow(), &information);
}

TEST_F(MinimisedWindowTest, DismissingTheAboutBoxBringsBackTheMinimisedMainWindow) {
    class ControlWnd& main = ActiveMainWindow();
    ChooseFromMenuBar(main.Frame(), "Window", "About Vornel");
    class AboutWnd& about = AboutWnd();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&about.Frame()));
    ASSERT_TRUE(MinimiseWindow(main.Frame()));
    ASSERT_TRUE(about.Visible());
    // With the main window minimised the keys may be elsewhere, and Escape has to reach the About
    // box to dismiss it.
    if (!about.Frame().isActiveWindow()) ActivateWindow(about.Frame());

    PressKeys("Escape");

    EXPECT_TRUE(QTest::qWaitFor([&about] { return !about.Visible(); })) << "the key left the About box up";
    EXPECT_TRUE(QTest::qWaitFor([&main] { return ShownNormally(main.Frame()); }))
        << "the window manager still shows the main window minimised";
    EXPECT_FALSE(main.Frame().isMinimized());
}

// While the box is open it blocks every other window of the program, so one
// left minimised would leave the program answering nothing at all.
TEST_F(MinimisedWindowTest, AMinimisedMessageBoxComesBackToTakeReturnAndThenCtrlQQuits) {
    MessageDialog::SetPresenter({});
    class ControlWnd& main = ActiveMainWindow();
    QWidget& calculate = main.CalcBtn().Widget();
    // A box counts as back only when it is shown normally and also has the keyboard, since Return
    // must reach it.
    const auto shownWithTheKeyboard = [](const QWidget& box) { return ShownNormally(box) && HasKeyboardFocus(box); };
    bool back = false;
    bool dismissed = false;
    // An ASSERT in this lambda returns from the lambda only, leaving back and dismissed false for
    // the checks after the box is gone.
    const auto minimiseThenPressReturn = [&](QMessageBox& box) {
        ASSERT_TRUE(QTest::qWaitFor([&] { return shownWithTheKeyboard(box); }));
        ASSERT_TRUE(MinimiseWindow(box));
        // The result is kept, not asserted, so Return is still pressed and the box dismissed even
        // when it did not come back.
        back = QTest::qWaitFor([&] { return shownWithTheKeyboard(box); });
        PressKeys("Return");
        dismissed = QTest::qWaitFor([&box] { return !box.isVisible(); });
    };

    const bool opened =
        WithMessageBoxShownBy([&calculate] { ClickAt(calculate, calculate.rect().center()); }, minimiseThenPressReturn);

    ASSERT_TRUE(opened) << "\"Calculate\" with no test chosen showed no message box";
    EXPECT_TRUE(back) << "the window manager shows the box minimised, or the keyboard is elsewhere";
    EXPECT_TRUE(dismissed) << "Return left the box open";
    // The main window must be active again before Ctrl+Q so the shortcut goes to it and not to a
    // leftover window.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&main.Frame()));
    EXPECT_EQ(PressKeysWhileTheProgramRuns("ctrl+q", [] { return false; }), 0) << "Ctrl+Q did not quit";
    EXPECT_EQ(RuntimeExit(), 0);
}

}  // namespace
