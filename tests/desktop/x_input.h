// Input as the user gives it: xdotool's fake keyboard and pointer go through
// the X server, so the window manager sees them as well and can take them.
#pragma once

#include <QPoint>
#include <QString>
#include <Qt>

class QWidget;

enum XButton { kLeftButton = 1, kMiddleButton = 2, kRightButton = 3 };

// Presses the keys, in xdotool's names ("alt+F4", "shift+Insert"), on the
// window that has the X focus. Returns once the X server has them; the
// application or the window manager takes them later.
void PressKeys(const QString& keys);

// Presses the keys as PressKeys does, then waits, for at most five seconds,
// until the application has handled the release of one of them, the key
// given; whether it has. So a test knows the keys are dealt with even when
// they change nothing it could wait for.
bool PressKeysHandled(const QString& keys, Qt::Key released);

// Presses the physical key of that X key code (10 or more, as every key of a
// keyboard has), whatever the keyboard map makes it type, with the modifiers
// in xdotool's names ("ctrl") held, if any are given; and waits as
// PressKeysHandled does.
bool PressKeyCodeHandled(int keyCode, Qt::Key released, const QString& modifiers = QString());

// Types the text, one key for each character, on the window that has the X
// focus, and returns as PressKeys does.
void TypeText(const QString& text);

// Clicks at a point of the widget, given in its own coordinates, and returns
// once the application has handled the release.
void ClickAt(const QWidget& widget, QPoint at, XButton button = kLeftButton);

// Asks the window manager to activate the widget's window, as a task bar
// does, and waits until the application has it active.
void ActivateWindow(QWidget& window);

// Asks the window manager to minimise the widget's window, as its title bar's
// button does, and waits until the application has heard it was minimised;
// whether it has (the application may have restored it since).
bool MinimiseWindow(QWidget& window);

// Asks the window manager to move the widget's window, as dragging it with Alt
// held does, so that its frame's top left is at the point of the screen, and
// waits until the application knows it moved.
void MoveWindow(QWidget& window, QPoint to);
