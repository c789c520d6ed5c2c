// Where the window manager shows the program's windows: the first centred on
// the screen, the information window beside the main window, or against the
// screen's edge on a screen too narrow for both, and back wholly on the screen
// when the user had left it almost off.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>
#include <QTest>

#include <algorithm>
#include <cstdlib>
#include <optional>

#include "desktop_fixture.h"
#include "qwindow.h"
#include "window_manager_view.h"

namespace {

class WindowPlacementTest : public DesktopTest {
protected:
    // Clicks "?" and returns the information window's frame once the window
    // manager has drawn it; none when it does not in time.
    static std::optional<QRect> InformationFrameAfterQuestionMark(class ControlWnd& main) {
        class Qwindow& information = ClickQuestionMark(main);
        std::optional<QRect> frame;
        if (!QTest::qWaitFor([&] { return (frame = FrameOnScreen(information.Frame())).has_value(); }))
            return std::nullopt;
        return frame;
    }
};

// The screen is wide enough for both side by side.
TEST_F(WindowPlacementTest, TheInformationWindowOpensBesideTheCentredMainWindowWhollyOnTheScreen) {
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    class ControlWnd& main = ActiveMainWindow();
    const std::optional<QRect> besideFrame = InformationFrameAfterQuestionMark(main);
    ASSERT_TRUE(besideFrame.has_value()) << "the information window has no frame on the screen";
    const std::optional<QRect> mainFrame = FrameOnScreen(main.Frame());
    ASSERT_TRUE(mainFrame.has_value());

    // Placed before its frame was drawn, it was centred by its inner size.
    const QSize decorations = mainFrame->size() - main.Frame().size();
    EXPECT_LE(std::abs(mainFrame->center().x() - screen.center().x()), decorations.width() / 2 + 1);
    EXPECT_LE(std::abs(mainFrame->center().y() - screen.center().y()), decorations.height() / 2 + 1);

    EXPECT_FALSE(besideFrame->intersects(*mainFrame)) << "it covers part of the main window";
    EXPECT_GT(besideFrame->left(), mainFrame->right()) << "not to the right, where the screen has room";
    EXPECT_TRUE(besideFrame->top() <= mainFrame->bottom() && besideFrame->bottom() >= mainFrame->top())
        << "not beside the main window";
    EXPECT_TRUE(screen.contains(*besideFrame)) << "not wholly on the screen";
}

// Dragged with Alt held, a window can be left with only a tenth of it on the
// screen; showing it again brings it back, by no more than it takes.
TEST_F(WindowPlacementTest, QuestionMarkBringsTheInformationWindowLeftAlmostOffTheScreenWhollyBackOnIt) {
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    class ControlWnd& main = ActiveMainWindow();
    std::optional<QRect> frame = InformationFrameAfterQuestionMark(main);
    ASSERT_TRUE(frame.has_value()) << "the information window has no frame on the screen";
    class Qwindow& information = Qwindow();
    MoveWindow(information.Frame(), QPoint(screen.right() + 1 - frame->width() / 10, frame->top()));
    frame = FrameOnScreen(information.Frame());
    ASSERT_TRUE(frame.has_value());
    ASSERT_FALSE(screen.contains(*frame)) << "the window manager kept it on the screen";
    const int movedTop = frame->top();

    ClickQuestionMark(main);

    const bool whollyOn = QTest::qWaitFor([&] {
        frame = FrameOnScreen(information.Frame());
        return frame.has_value() && screen.contains(*frame);
    });
    ASSERT_TRUE(frame.has_value()) << "the information window has no frame on the screen";
    EXPECT_TRUE(whollyOn) << "its frame is still at " << frame->x() << "," << frame->y() << ", partly off the screen";
    EXPECT_EQ(frame->right(), screen.right()) << "moved further in than it takes";
    EXPECT_EQ(frame->top(), movedTop) << "moved up or down";
    EXPECT_TRUE(QTest::qWaitForWindowActive(&information.Frame()));
}

// Run on a desktop of 1024 by 768, too narrow for the main window and the
// information window side by side (CMakeLists.txt).
class NarrowScreenPlacementTest : public WindowPlacementTest {};

TEST_F(NarrowScreenPlacementTest, TheInformationWindowCoversNoMoreOfTheMainWindowThanTheScreenForces) {
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    class ControlWnd& main = ActiveMainWindow();
    const std::optional<QRect> infoFrame = InformationFrameAfterQuestionMark(main);
    ASSERT_TRUE(infoFrame.has_value()) << "the information window has no frame on the screen";
    const std::optional<QRect> mainFrame = FrameOnScreen(main.Frame());
    ASSERT_TRUE(mainFrame.has_value());
    const int roomLeft = mainFrame->left() - screen.left();
    const int roomRight = screen.right() - mainFrame->right();
    ASSERT_LT(std::max(roomLeft, roomRight), infoFrame->width()) << "the screen has room beside the main window";

    EXPECT_TRUE(screen.contains(*infoFrame)) << "not wholly on the screen";
    EXPECT_EQ(infoFrame->top(), mainFrame->top()) << "not level with the main window";
    EXPECT_EQ(infoFrame->intersected(*mainFrame).width(), infoFrame->width() - std::max(roomLeft, roomRight))
        << "it covers more of the main window's columns than the screen forces: main at " << mainFrame->x() << ","
        << mainFrame->y() << ", information at " << infoFrame->x() << "," << infoFrame->y();
}

}  // namespace
