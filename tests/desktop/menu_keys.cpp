// The bar's entries and a menu's items are known by their shown texts; each
// key is waited for until the application has handled it.
#include "menu_keys.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include "input_watch.h"
#include "x_input.h"

namespace {

bool IsTexted(const QAction* action, const QString& text) {
    return action != nullptr && action->text() == text;
}

}  // namespace

QMenu* OpenMenuByKeys(QMainWindow& window, const QString& menu) {
    QMenuBar& bar = *window.menuBar();
    EXPECT_TRUE(PressKeysHandled("alt", Qt::Key_Alt)) << "Alt did not reach the application";
    if (!bar.hasFocus()) {
        ADD_FAILURE() << "Alt did not give the menu bar the keys";
        return nullptr;
    }
    for (qsizetype step = 0; step < bar.actions().size() && !IsTexted(bar.activeAction(), menu); ++step)
        EXPECT_TRUE(PressKeysHandled("Right", Qt::Key_Right)) << "Right did not reach the application";
    QAction* title = bar.activeAction();
    if (!IsTexted(title, menu) || title->menu() == nullptr) {
        ADD_FAILURE() << "Right does not reach the menu " << menu.toStdString();
        return nullptr;
    }
    EXPECT_TRUE(PressKeysHandled("Down", Qt::Key_Down)) << "Down did not reach the application";
    if (!QTest::qWaitForWindowExposed(title->menu())) {
        ADD_FAILURE() << "Down did not open the menu " << menu.toStdString();
        return nullptr;
    }
    return title->menu();
}

bool ChooseByKeys(QMenu& menu, const QString& item) {
    for (qsizetype step = 0; step < menu.actions().size() && !IsTexted(menu.activeAction(), item); ++step)
        EXPECT_TRUE(PressKeysHandled("Down", Qt::Key_Down)) << "Down did not reach the application";
    if (!IsTexted(menu.activeAction(), item)) return false;
    EXPECT_TRUE(PressClosingMenu(menu, "Return", Qt::Key_Return)) << "Return did not choose " << item.toStdString();
    return true;
}

// The menu acts on the press and closes; the release may then come to a
// window already gone and never reach the application.
bool PressClosingMenu(QMenu& menu, const QString& keys, Qt::Key key) {
    InputWatch watch;
    PressKeys(keys);
    return QTest::qWaitFor([&] { return watch.SawKeyPress(key) && !menu.isVisible(); });
}
