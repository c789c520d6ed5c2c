// A window the user minimised with the window manager comes back when the
// program shows it again.
#include <gtest/gtest.h>

#include <QTest>

#include "desktop_fixture.h"
#include "menu_clicks.h"
#include "qwindow.h"
#include "window_manager_view.h"

namespace {

class MinimisedWindowTest : public DesktopTest {};

TEST_F(MinimisedWindowTest, QuestionMarkBringsBackTheMinimisedInformationWindow) {
    class ControlWnd& main = ActiveMainWindow();
    QWidget& questionMark = main.PushButton1().Widget();
    ClickAt(questionMark, questionMark.rect().center());
    class Qwindow& information = Qwindow();
    ASSERT_TRUE(QTest::qWaitFor([&information] { return ShownNormally(information.Frame()); }));
    MinimiseWindow(information.Frame());
    ASSERT_FALSE(ShownNormally(information.Frame()));

    ClickAt(questionMark, questionMark.rect().center());

    EXPECT_TRUE(QTest::qWaitFor([&information] { return ShownNormally(information.Frame()); }))
        << "the window manager still shows it minimised";
    EXPECT_FALSE(information.Frame().isMinimized());
    EXPECT_EQ(&Qwindow(), &information);
}

TEST_F(MinimisedWindowTest, DismissingTheAboutBoxBringsBackTheMinimisedMainWindow) {
    class ControlWnd& main = ActiveMainWindow();
    ChooseFromMenuBar(main.Frame(), "Window", "About Vornel");
    class AboutWnd& about = AboutWnd();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&about.Frame()));
    MinimiseWindow(main.Frame());
    ASSERT_TRUE(about.Visible());
    if (!about.Frame().isActiveWindow()) ActivateWindow(about.Frame());

    PressKeys("Escape");

    EXPECT_TRUE(QTest::qWaitFor([&about] { return !about.Visible(); })) << "the key left the About box up";
    EXPECT_TRUE(QTest::qWaitFor([&main] { return ShownNormally(main.Frame()); }))
        << "the window manager still shows the main window minimised";
    EXPECT_FALSE(main.Frame().isMinimized());
}

}  // namespace
