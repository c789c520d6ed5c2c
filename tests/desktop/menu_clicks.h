// Choosing from a window's menu bar with the mouse, as a user does.
#pragma once

#include <QString>

class QMainWindow;

// Clicks the menu's title on the bar, then the first item of that text in the
// menu that opens.
void ChooseFromMenuBar(QMainWindow& window, const QString& menu, const QString& item);
