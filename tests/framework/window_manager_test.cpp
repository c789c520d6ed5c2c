// What the window manager asks of a window: closing it, minimising it, and
// where a window goes when it first appears.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QMainWindow>
#include <QScreen>
#include <QTest>
#include <QWindow>

#include <algorithm>
#include <string>

#include "implicit_window.h"
#include "message_dialog.h"
#include "test_windows.h"

namespace {

// Each test starts and ends with no implicit windows and a fresh log. Any message dialog fails the
// test, since none of these requests should report anything.
class WindowManagerTest : public testing::Test {
protected:
    void SetUp() override {
        DiscardImplicitWindows();
        Log() = EventLog{};
        MessageDialog::SetPresenter([](const std::string& text) { ADD_FAILURE() << "message: " << text; });
    }
    void TearDown() override {
        DiscardImplicitWindows();
        MessageDialog::SetPresenter(nullptr);
    }

    // As the window manager asks (Alt+F4, the title bar's button): the toolkit's own window is told to close.
    static bool AskToClose(Window& window) { return window.Frame().windowHandle()->close(); }
};

// PlainWnd has no Close handler. The close request is refused, with close returning false; its
// KeyDown hears Escape instead, and the window stays registered and visible.
TEST_F(WindowManagerTest, ABoxWithoutACloseButtonTakesACloseRequestAsEscapeAndStays) {
    class PlainWnd& box = PlainWnd();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&box.Frame()));
    Log().entries.clear();

    EXPECT_FALSE(AskToClose(box));
    // Deferred deletions are flushed first, so a window dropped by the request would already be
    // gone before the checks below.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(Log().entries, std::vector<std::string>{"PlainWnd.KeyDown \x1b"});
    ASSERT_EQ(GetImplicitWindow("PlainWnd.PlainWnd"), &box) << "kept, not dropped";
    EXPECT_TRUE(box.Frame().isVisible());

    box.Close();
    EXPECT_EQ(GetImplicitWindow("PlainWnd.PlainWnd"), nullptr) << "the program's own Close still closes";
}

TEST_F(WindowManagerTest, AWindowWithACloseButtonIsClosedByTheRequest) {
    class TestWnd& window = TestWnd();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window.Frame()));
    Log().entries.clear();

    // TestWnd handles Close, so the request goes through, its Close handler logs, and the accessor
    // no longer has a window under that name.
    EXPECT_TRUE(AskToClose(window));
    EXPECT_EQ(Log().entries, std::vector<std::string>{"Close"});
    EXPECT_EQ(GetImplicitWindow("TestWnd.TestWnd"), nullptr);
}

TEST_F(WindowManagerTest, ShowingAMinimisedWindowRestoresAndActivatesIt) {
    class TestWnd& window = TestWnd();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window.Frame()));
    window.Frame().showMinimized();
    ASSERT_TRUE(QTest::qWaitFor([&window] { return window.Frame().isMinimized(); }));

    // Show must undo the minimising and make the window active again, not only set it visible.
    window.Show();
    EXPECT_FALSE(window.Frame().isMinimized());
    EXPECT_TRUE(window.Visible());
    EXPECT_TRUE(QTest::qWaitForWindowActive(&window.Frame()));
}

TEST_F(WindowManagerTest, TheFirstWindowIsCentredAndTheNextGoesAgainstTheScreensEdgeWhereNeitherSideHasRoom) {
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    class TestWnd& first = TestWnd();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&first.Frame()));
    // Before its first showing no window knows the frame the platform will add.
    const QRect firstFrame = first.Frame().frameGeometry();
    // frameGeometry minus the client size gives the size of the decorations. The centring check
    // allows half of that plus one pixel of rounding, since the position is chosen before the
    // decorations are known.
    const QSize frameAdded = firstFrame.size() - first.Frame().size();
    EXPECT_LE(std::abs(firstFrame.center().x() - screen.center().x()), frameAdded.width() / 2 + 1);
    EXPECT_LE(std::abs(firstFrame.center().y() - screen.center().y()), frameAdded.height() / 2 + 1);

    class PlainWnd& next = PlainWnd();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&next.Frame()));
    const QRect nextFrame = next.Frame().frameGeometry();
    const int roomLeft = firstFrame.left() - screen.left();
    const int roomRight = screen.right() - firstFrame.right();
    // The placement rule tested here applies only when neither side of the first window can hold
    // the next. With room beside it, the test stops here.
    ASSERT_LT(std::max(roomLeft, roomRight), nextFrame.width()) << "room beside: not the case of a small screen";
    EXPECT_EQ(nextFrame.top(), firstFrame.top());
    // The next window keeps the first window's top and goes against the screen edge on the side
    // with more room. For example, 300 free on the left and 200 on the right put its left at the
    // screen's left.
    if (roomLeft > roomRight)
        EXPECT_EQ(nextFrame.left(), screen.left());
    else
        EXPECT_EQ(nextFrame.right(), screen.right());
    EXPECT_TRUE(screen.contains(nextFrame));
}

}  // namespace
