// Choosing a menu entry for a window, whichever way the user reached it: from
// a drawn menu, or by its shortcut with or without a bar on the window.
#pragma once

#include <memory>

class MenuHost;
class MenuItem;
class QWidget;

// A handler of the window that returns True has dealt with the choice;
// otherwise the item's own action follows, for an Edit entry its work on the
// control given. The handler may close the window, and with it whatever drew
// the entry: the caller must not use that afterwards.
void ChooseMenuItem(MenuHost& host, std::shared_ptr<MenuItem> item, QWidget* editTarget);
