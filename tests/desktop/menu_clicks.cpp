// The menu bar and its menus are found by their shown texts.
#include "menu_clicks.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include "x_input.h"

namespace {

// The first of the widget's actions whose shown text equals the given one exactly; null when none
// does, which both callers below turn into a failed assertion.
QAction* ActionTexted(const QWidget& widget, const QString& text) {
    for (QAction* action : widget.actions())
        if (action->text() == text) return action;
    return nullptr;
}

}  // namespace

// An ASSERT here returns only from this helper on failure, so the calling test goes on unless it
// checks for a fatal failure itself.
void ChooseFromMenuBar(QMainWindow& window, const QString& menu, const QString& item) {
    QMenuBar& bar = *window.menuBar();
    QAction* title = ActionTexted(bar, menu);
    ASSERT_TRUE(title != nullptr && title->menu() != nullptr) << "no menu " << menu.toStdString();
    // The opened menu is a popup window of its own, so its item geometry is only read once the
    // window is exposed.
    ClickAt(bar, bar.actionGeometry(title).center());
    QMenu& opened = *title->menu();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&opened)) << "the menu " << menu.toStdString() << " did not open";
    QAction* entry = ActionTexted(opened, item);
    ASSERT_NE(entry, nullptr) << "no item " << item.toStdString();
    // actionGeometry is in the menu's own coordinates, matching the widget the click is made
    // relative to.
    ClickAt(opened, opened.actionGeometry(entry).center());
}
