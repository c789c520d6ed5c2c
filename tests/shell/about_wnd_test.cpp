// The splash and About window: how it looks, how it gives way to the main
// window, and how it comes back as the About box.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QLabel>
#include <QMainWindow>
#include <QTest>
#include <QWindow>

#include <cctype>
#include <functional>
#include <ostream>
#include <string>

#include "about_wnd.h"
#include "control_wnd.h"
#include "timer.h"
#include "window_test_support.h"

namespace {

// Time moves only when a test moves it: Timer1 fires exactly when told.
class AboutWndTest : public testing::Test {
protected:
    // Every test starts with no windows and a clock that stands still, so the splash's timer fires
    // only when a test advances it.
    void SetUp() override {
        StartWithoutWindows();
        Timer::UseManualClock(true);
    }
    // Windows are cleared again and the toolkit's clock is restored, so later tests start from
    // nothing even if a test switched the clock itself.
    void TearDown() override {
        StartWithoutWindows();
        Timer::UseManualClock(false);
    }

    // Nothing else in these tests builds the main window, so its existence is how they see the
    // splash hand over.
    static bool MainWindowExists() { return GetImplicitWindow("ControlWnd.ControlWnd") != nullptr; }

    // The splash, shown and active, as the user first sees it.
    static class AboutWnd& ActiveSplash() {
        // The word class is needed because the function AboutWnd hides the type of the same name;
        // waiting for activation ensures key clicks sent to the frame reach it.
        class AboutWnd& splash = AboutWnd();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&splash.Frame()));
        return splash;
    }
};

TEST_F(AboutWndTest, TheSplashIsAPlainWhiteBoxWithTheTitlePictureAndTheCreditLine) {
    class AboutWnd& splash = AboutWnd();

    EXPECT_TRUE(splash.Visible());
    EXPECT_EQ(splash.Title(), "");
    EXPECT_TRUE(splash.Frame().windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_EQ(splash.Content().size(), QSize(500, 200));
    EXPECT_EQ(splash.Content().palette().color(QPalette::Window), QColor(Qt::white));

    // The cast relies on the label's widget being a QLabel; the colour is checked only for the
    // Active group.
    const auto& credit = static_cast<const QLabel&>(splash.StaticText5().Widget());
    EXPECT_EQ(credit.text(), "Vornel 4.0, copyright 2026 the Vornel developers");
    EXPECT_EQ(credit.geometry(), QRect(5, 113, 490, 21));
    EXPECT_TRUE(credit.isVisible() && credit.isEnabled());
    EXPECT_EQ(credit.palette().color(QPalette::Active, QPalette::WindowText), QColor(0x80, 0x80, 0x80));
    EXPECT_EQ(credit.font().pixelSize(), 9);
    EXPECT_FALSE(credit.font().bold() || credit.font().italic() || credit.font().underline());
    EXPECT_EQ(credit.alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    EXPECT_FALSE(credit.wordWrap());
    EXPECT_FALSE(credit.autoFillBackground()) << "transparent";

    ASSERT_NE(splash.Canvas1().Backdrop(), nullptr);
    EXPECT_EQ(splash.Canvas1().Backdrop(), tlarge());
    EXPECT_EQ(splash.Canvas1().Widget().geometry(), QRect(5, 40, 490, 76));
    EXPECT_TRUE(splash.Canvas1().Widget().isVisible());
    EXPECT_EQ(splash.Canvas1().Widget().focusPolicy(), Qt::NoFocus);
    EXPECT_FALSE(splash.Canvas1().Widget().autoFillBackground()) << "transparent";
    EXPECT_FALSE(MainWindowExists());

    // Resizing the frame to 800 by 600 must leave the content at 500 by 200, so the content keeps
    // a fixed size whatever its frame does.
    splash.Frame().resize(800, 600);
    QApplication::processEvents();
    EXPECT_EQ(splash.Content().size(), QSize(500, 200));
}

// Waits up to 6000 ms on the real clock; at least 4000 ms elapsed before the main window appeared
// shows the timer never fires early.
TEST_F(AboutWndTest, LeftAloneItGivesWayToTheMainWindowAfterFourSeconds) {
    Timer::UseManualClock(false);  // the toolkit's own timer, never early
    QElapsedTimer clock;
    clock.start();
    class AboutWnd& splash = AboutWnd();

    ASSERT_TRUE(QTest::qWaitFor([] { return MainWindowExists(); }, 6000));
    EXPECT_GE(clock.elapsed(), 4000);
    EXPECT_FALSE(splash.Visible());
    EXPECT_TRUE(ControlWnd().Visible());
}

TEST_F(AboutWndTest, ItsTimerFiresOnceFourSecondsAfterTheSplashIsBuiltAndNeverAgain) {
    class AboutWnd& splash = AboutWnd();
    // Its own handler hides the window, which turns any timer off, so a
    // repeating timer would look the same from outside.
    EXPECT_EQ(splash.Timer1().RunMode(), Timer::Single);

    // 3999 ms leaves everything as it was and one more ms ends it, which pins the interval at
    // exactly 4000.
    Timer::AdvanceManualClock(3999);
    EXPECT_TRUE(splash.Visible());
    EXPECT_FALSE(MainWindowExists());

    Timer::AdvanceManualClock(1);
    EXPECT_FALSE(splash.Visible());
    ASSERT_TRUE(MainWindowExists());
    ASSERT_TRUE(QTest::qWaitForWindowActive(&ControlWnd().Frame()));

    EXPECT_FALSE(splash.RunMenuHandler("AboutMenuItem"));
    ASSERT_TRUE(QTest::qWaitForWindowActive(&splash.Frame()));
    // A whole day on the manual clock would fire any timer left running.
    Timer::AdvanceManualClock(24 * 60 * 60 * 1000);
    EXPECT_TRUE(splash.Visible()) << "the About box stays until the user ends it";
}

// One way of ending the splash: what names the case in test output, act sends the input to the
// window.
struct EndingInput {
    const char* what;
    std::function<void(class AboutWnd&)> act;
};

// Lets googletest print a failing case by its description instead of its raw bytes.
void PrintTo(const EndingInput& input, std::ostream* out) { *out << input.what; }

// Test names take only letters and digits here, so "a digit with Shift" becomes adigitwithShift;
// the unsigned char cast keeps isalnum defined for bytes above 127.
std::string NameOfInput(const testing::TestParamInfo<EndingInput>& info) {
    std::string name;
    for (const char c : std::string(info.param.what))
        if (std::isalnum(static_cast<unsigned char>(c))) name += c;
    return name;
}

class AboutWndEndingTest : public AboutWndTest, public testing::WithParamInterface<EndingInput> {};

// The clock never moves in this test, so any ending must come from the input alone.
TEST_P(AboutWndEndingTest, EndsTheSplashAtOnce) {
    class AboutWnd& splash = ActiveSplash();

    GetParam().act(splash);

    EXPECT_FALSE(splash.Visible());
    ASSERT_TRUE(MainWindowExists());
    EXPECT_TRUE(ControlWnd().Visible());
}

// Keys that type text, and presses with either button anywhere, end the splash; each point lies
// inside its widget: 250,180 in the 500 by 200 content, 100,30 in the 490 by 76 picture, 245,10 in
// the 490 by 21 credit line.
INSTANTIATE_TEST_SUITE_P(
    KeysAndPresses, AboutWndEndingTest,
    testing::Values(
        EndingInput{"a letter", [](class AboutWnd& w) { QTest::keyClick(&w.Frame(), Qt::Key_A); }},
        EndingInput{"Escape", [](class AboutWnd& w) { QTest::keyClick(&w.Frame(), Qt::Key_Escape); }},
        EndingInput{"Return", [](class AboutWnd& w) { QTest::keyClick(&w.Frame(), Qt::Key_Return); }},
        EndingInput{"a digit with Shift", [](class AboutWnd& w) { QTest::keyClick(&w.Frame(), Qt::Key_5, Qt::ShiftModifier); }},
        EndingInput{"a press on the background",
                    [](class AboutWnd& w) { QTest::mousePress(&w.Content(), Qt::LeftButton, {}, QPoint(250, 180)); }},
        EndingInput{"a right press on the picture",
                    [](class AboutWnd& w) { QTest::mousePress(&w.Canvas1().Widget(), Qt::RightButton, {}, QPoint(100, 30)); }},
        EndingInput{"a press on the credit line",
                    [](class AboutWnd& w) { QTest::mousePress(&w.StaticText5().Widget(), Qt::LeftButton, {}, QPoint(245, 10)); }}),
    NameOfInput);

// Keys that type nothing must end it too.
INSTANTIATE_TEST_SUITE_P(
    KeysWithoutText, AboutWndEndingTest,
    testing::Values(EndingInput{"F1", [](class AboutWnd& w) { QTest::keyClick(&w.Frame(), Qt::Key_F1); }},
                    EndingInput{"F12", [](class AboutWnd& w) { QTest::keyClick(&w.Frame(), Qt::Key_F12); }},
                    EndingInput{"Home", [](class AboutWnd& w) { QTest::keyClick(&w.Frame(), Qt::Key_Home); }},
                    EndingInput{"End", [](class AboutWnd& w) { QTest::keyClick(&w.Frame(), Qt::Key_End); }},
                    EndingInput{"Page Down", [](class AboutWnd& w) { QTest::keyClick(&w.Frame(), Qt::Key_PageDown); }},
                    EndingInput{"Insert", [](class AboutWnd& w) { QTest::keyClick(&w.Frame(), Qt::Key_Insert); }}),
    NameOfInput);

// Same window, same label and same picture pointer after the About item show that nothing was
// rebuilt.
TEST_F(AboutWndTest, TheAboutItemShowsTheSameWindowWhichTheSplashTimerNoLongerHides) {
    class AboutWnd& splash = ActiveSplash();
    const Label* creditLine = &splash.StaticText5();
    const auto picture = splash.Canvas1().Backdrop();
    QTest::keyClick(&splash.Frame(), Qt::Key_Space);
    class ControlWnd& main = ControlWnd();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&main.Frame()));
    EXPECT_FALSE(splash.Visible());

    EXPECT_FALSE(splash.RunMenuHandler("AboutMenuItem"));
    ASSERT_TRUE(QTest::qWaitForWindowActive(&splash.Frame()));
    EXPECT_EQ(&AboutWnd(), &splash);
    EXPECT_EQ(&splash.StaticText5(), creditLine);
    EXPECT_EQ(splash.Canvas1().Backdrop(), picture);

    // Hiding the splash put its four seconds away with it.
    EXPECT_EQ(splash.Timer1().RunMode(), Timer::Off);
    // With the timer Off, a day passing leaves the About box shown.
    Timer::AdvanceManualClock(24 * 60 * 60 * 1000);
    EXPECT_TRUE(splash.Visible());
    // Exactly one visible window carries the main title, so reopening the About box made no second
    // main window.
    EXPECT_EQ(VisibleWindowsTitled(QString::fromStdString(main.Title())), 1);
}

// Alt+F4 and the like: the window manager asks the toolkit's window to close.
TEST_F(AboutWndTest, TheWindowManagersCloseEndsTheSplashOrHidesTheAboutBoxAsAKeyDoesAndKeepsTheWindow) {
    class AboutWnd& splash = ActiveSplash();
    const auto picture = splash.Canvas1().Backdrop();

    // Running deferred deletions at once means a window that closing had scheduled for deletion
    // would already be gone when GetImplicitWindow is asked.
    EXPECT_FALSE(splash.Frame().windowHandle()->close()) << "the request is refused";
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(splash.Visible());
    ASSERT_TRUE(MainWindowExists());
    class ControlWnd& main = ControlWnd();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&main.Frame()));
    ASSERT_EQ(GetImplicitWindow("AboutWnd.AboutWnd"), &splash) << "kept, not dropped";

    // The second round closes the About box the same way; hiding it must make the main window
    // active again.
    ASSERT_FALSE(splash.RunMenuHandler("AboutMenuItem"));
    ASSERT_TRUE(QTest::qWaitForWindowActive(&splash.Frame()));
    EXPECT_FALSE(splash.Frame().windowHandle()->close());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(splash.Visible());
    EXPECT_TRUE(QTest::qWaitForWindowActive(&main.Frame()));

    // The third round opens it from the main window's own handler.
    EXPECT_FALSE(main.RunMenuHandler("AboutMenuItem"));
    EXPECT_EQ(&AboutWnd(), &splash) << "the very same window comes back";
    EXPECT_TRUE(splash.Visible());
    EXPECT_EQ(splash.Canvas1().Backdrop(), picture);
}

TEST_F(AboutWndTest, DismissingTheAboutBoxBringsBackAMinimisedMainWindow) {
    QTest::keyClick(&ActiveSplash().Frame(), Qt::Key_Space);
    class ControlWnd& main = ControlWnd();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&main.Frame()));
    ASSERT_FALSE(main.RunMenuHandler("AboutMenuItem"));
    main.Frame().showMinimized();
    // Minimising may take effect only later, so the test waits for it before pressing Escape.
    ASSERT_TRUE(QTest::qWaitFor([&main] { return main.Frame().isMinimized(); }));

    QTest::keyClick(&AboutWnd().Frame(), Qt::Key_Escape);
    EXPECT_FALSE(AboutWnd().Visible());
    EXPECT_FALSE(main.Frame().isMinimized());
    EXPECT_TRUE(main.Visible());
}

// A press ends the splash and builds the main window, whose title canvas must hold the splash's
// picture pointer.
TEST_F(AboutWndTest, TheSplashAndTheMainWindowShowOneTitlePicture) {
    class AboutWnd& splash = ActiveSplash();
    QTest::mousePress(&splash.Content(), Qt::LeftButton, {}, QPoint(10, 10));

    ASSERT_NE(splash.Canvas1().Backdrop(), nullptr);
    EXPECT_EQ(ControlWnd().HarnetTitle().Backdrop(), splash.Canvas1().Backdrop());
}

}  // namespace
