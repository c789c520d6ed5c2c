// Each route waits for the last input it sends, which the application takes
// whether or not anything is pasted.
#include "paste_routes.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QTest>
#include <QWidget>

#include "text_routes.h"
#include "x_input.h"

namespace {

// Five seconds, used both for the context menu to appear after the right click and for it to close
// after Paste is clicked.
constexpr int kMenuDeadlineMs = 5000;

// Gives null both when no popup is open and when the open popup is not a QMenu, so the waits below
// treat either case as no menu.
QMenu* OpenPopupMenu() {
    return qobject_cast<QMenu*>(QApplication::activePopupWidget());
}

// An expectation rather than an assertion, so the caller still goes on to compare the control's
// text when the release was never seen.
void PressPasteKeys(const QString& keys, Qt::Key key) {
    EXPECT_TRUE(PressKeysHandled(keys, key)) << keys.toStdString() << " did not reach the application";
}

// Paste is chosen even when the menu offers it disabled, as a user may try;
// a menu that stays open then is closed with Escape.
void ChoosePasteFromContextMenu(QWidget& widget, QPoint at) {
    ClickAt(widget, at, kRightButton);
    ASSERT_TRUE(QTest::qWaitFor([] { return OpenPopupMenu() != nullptr; }, kMenuDeadlineMs)) << "no context menu";
    QMenu& menu = *OpenPopupMenu();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&menu));
    QAction* paste = PasteEntryOf(menu);
    ASSERT_NE(paste, nullptr) << "the context menu has no Paste";
    // Clicking a disabled entry leaves the menu open, which is why the next line may have to close
    // it with Escape.
    ClickAt(menu, menu.actionGeometry(paste).center());
    if (OpenPopupMenu() != nullptr) PressKeys("Escape");
    EXPECT_TRUE(QTest::qWaitFor([] { return OpenPopupMenu() == nullptr; }, kMenuDeadlineMs)) << "the menu stays open";
}

}  // namespace

std::string PasteRouteName(PasteRoute route) {
    switch (route) {
        case PasteRoute::ControlV: return "Ctrl+V";
        case PasteRoute::ShiftInsert: return "Shift+Insert";
        case PasteRoute::ContextMenu: return "the context menu's Paste";
        case PasteRoute::MiddleClick: return "a middle click";
    }
    // Only reached for a value outside the four enumerators, which then gets an empty name.
    return "";
}

XSelection SelectionOf(PasteRoute route) {
    // Only the middle click reads PRIMARY; Ctrl+V, Shift+Insert and the context menu all read
    // CLIPBOARD.
    return route == PasteRoute::MiddleClick ? XSelection::Primary : XSelection::Clipboard;
}

void PasteBy(PasteRoute route, QWidget& widget) {
    // ActivateWindow waits until the window is active, so it is skipped when the window already
    // is.
    if (!widget.window()->isActiveWindow()) ActivateWindow(*widget.window());
    widget.setFocus();
    // The focus arrives through events, so it is waited for rather than read once.
    ASSERT_TRUE(QTest::qWaitFor([&widget] { return widget.hasFocus(); })) << "the widget does not take the focus";
    // For a widget 200 wide and 24 high this is (196, 12): four pixels in from the right edge,
    // halfway down.
    const QPoint rightEnd(widget.width() - 4, widget.height() / 2);
    switch (route) {
        case PasteRoute::ControlV: PressPasteKeys("ctrl+v", Qt::Key_V); return;
        case PasteRoute::ShiftInsert: PressPasteKeys("shift+Insert", Qt::Key_Insert); return;
        case PasteRoute::ContextMenu: ChoosePasteFromContextMenu(widget, rightEnd); return;
        case PasteRoute::MiddleClick: ClickAt(widget, rightEnd, kMiddleButton); return;
    }
}
