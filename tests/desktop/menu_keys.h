// Choosing from a window's menu bar with the keyboard, as a user does: Alt
// gives the bar the keys, the arrow keys walk it, Return chooses.
#pragma once

#include <Qt>
#include <QString>

class QMainWindow;
class QMenu;

// Alt, Right until the menu's title is the bar's active entry, and Down, which
// opens the menu; the menu opened, or nil after failing the current test.
QMenu* OpenMenuByKeys(QMainWindow& window, const QString& menu);

// Down through the open menu until the item of that text is active, then
// Return; whether Down reached it. Down passes over an item not offered, and
// then the menu stays open.
bool ChooseByKeys(QMenu& menu, const QString& item);

// Presses keys the open menu closes on (Return, Escape), in xdotool's names,
// and waits until the application has the press of the key and the menu is
// closed; whether it came to that.
bool PressClosingMenu(QMenu& menu, const QString& keys, Qt::Key key);
