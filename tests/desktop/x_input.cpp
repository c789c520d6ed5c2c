// xdotool against the application's own windows, found by their X window ids.
#include "x_input.h"

#include <gtest/gtest.h>

#include <QTest>
#include <QWidget>

#include "input_watch.h"
#include "x_tool.h"

namespace {

Qt::MouseButton QtButton(XButton button) {
    switch (button) {
        case kLeftButton: return Qt::LeftButton;
        case kMiddleButton: return Qt::MiddleButton;
        case kRightButton: return Qt::RightButton;
    }
    return Qt::NoButton;
}

}  // namespace

void PressKeys(const QString& keys) {
    RunXToolOrFail("xdotool", {"key", keys});
}

bool PressKeysHandled(const QString& keys, Qt::Key released) {
    InputWatch watch;
    PressKeys(keys);
    return watch.WaitForKeyRelease(released);
}

// xdotool reads a number that names no key symbol (as a single digit does) as a key code.
bool PressKeyCodeHandled(int keyCode, Qt::Key released, const QString& modifiers) {
    const QString key = QString::number(keyCode);
    return PressKeysHandled(modifiers.isEmpty() ? key : modifiers + "+" + key, released);
}

void TypeText(const QString& text) {
    RunXToolOrFail("xdotool", {"type", text});
}

// The X server places the point within the window itself, so the position
// the toolkit last heard for a window that the window manager moved does not matter.
void ClickAt(const QWidget& widget, QPoint at, XButton button) {
    const QPoint inWindow = widget.mapTo(widget.window(), at);
    InputWatch watch;
    RunXToolOrFail("xdotool", {"mousemove", "--window", WindowId(widget), QString::number(inWindow.x()),
                               QString::number(inWindow.y()), "click", QString::number(button)});
    EXPECT_TRUE(watch.WaitForButtonRelease(QtButton(button))) << "the click did not reach the application";
}

void ActivateWindow(QWidget& window) {
    RunXToolOrFail("xdotool", {"windowactivate", "--sync", WindowId(window)});
    EXPECT_TRUE(QTest::qWaitForWindowActive(&window)) << window.windowTitle().toStdString() << " is not active";
}

// Not --sync: xdotool would wait for the window to be unmapped, and may miss
// that moment when the application maps the window again at once.
bool MinimiseWindow(QWidget& window) {
    InputWatch watch;
    RunXToolOrFail("xdotool", {"windowminimize", WindowId(window)});
    return watch.WaitForMinimising(window);
}

void MoveWindow(QWidget& window, QPoint to) {
    const QPoint from = window.pos();
    RunXToolOrFail("xdotool", {"windowmove", "--sync", WindowId(window), QString::number(to.x()), QString::number(to.y())});
    EXPECT_TRUE(QTest::qWaitFor([&] { return window.pos() != from; }))
        << window.windowTitle().toStdString() << " did not move";
}
