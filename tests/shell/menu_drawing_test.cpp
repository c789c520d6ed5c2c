// The menu bar drawn on a window: what is shown, the enabling before a menu
// opens or a shortcut is handled, and what choosing an item runs.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "menu.h"
#include "menu_host.h"
#include "runtime.h"

namespace {

// Stands in for a window's handlers: it answers HasMenuHandler from its name set, records each run
// in order and counts enabling requests, running the optional callback during each enabling so a
// test can change item states there.
class FakeHost : public MenuHost {
public:
    bool HasMenuHandler(std::string_view itemName) const override { return handlers.contains(itemName); }
    bool RunMenuHandler(std::string_view itemName) override {
        ran.emplace_back(itemName);
        // The result is false for every run; the tests check only the recorded names.
        return false;
    }
    void RaiseEnableMenuItems() override {
        ++enablings;
        if (onEnableMenuItems) onEnableMenuItems();
    }

    // std::less<> makes the set transparent, so contains can look up a string_view without
    // building a std::string.
    std::set<std::string, std::less<>> handlers;
    std::vector<std::string> ran;
    int enablings = 0;
    std::function<void()> onEnableMenuItems;
};

class MenuDrawingTest : public testing::Test {
protected:
    void SetUp() override {
        Menu::implicitInstance.reset();
        m_bar = Menu();
        m_window = std::make_unique<QMainWindow>();
        m_window->resize(400, 300);
        // AttachTo draws the bar on the window and routes its items to m_host; the window is then
        // shown and made active because the shortcuts work per window and the mouse tests click
        // the real bar.
        m_bar->AttachTo(*m_window, m_host);
        m_window->show();
        QApplication::setActiveWindow(m_window.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(m_window.get()));
    }

    // A replaced menu bar is deleted later, by the event loop.
    void TearDown() override {
        m_window.reset();
        // Without this flush the deferred deletions would wait for a later event loop run,
        // possibly during another test.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Returns the drawn menu with that title, or nullptr if none; menus with empty text are not
    // drawn, so they can never be found here.
    QMenu* MenuTitled(const QString& title) const {
        for (QAction* action : m_window->menuBar()->actions())
            if (action->text() == title) return action->menu();
        return nullptr;
    }

    // What the user reads in a menu, "-" for a separator line.
    static QStringList Lines(const QMenu& menu) {
        QStringList lines;
        for (const QAction* action : menu.actions()) lines << (action->isSeparator() ? QStringLiteral("-") : action->text());
        return lines;
    }

    // Separators are skipped so the states line up with choosable entries, e.g. Edit gives Undo,
    // Cut, Copy, Paste.
    static std::vector<bool> EnabledStates(const QMenu& menu) {
        std::vector<bool> states;
        for (const QAction* action : menu.actions())
            if (!action->isSeparator()) states.push_back(action->isEnabled());
        return states;
    }

    void Open(QMenu* menu) {
        QMenuBar* bar = m_window->menuBar();
        // Clicks the centre of the menu's title on the bar, as a user would, which is what
        // triggers the enabling.
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(menu->menuAction()).center());
        // qWaitFor spins the event loop until the popup shows or the wait times out.
        ASSERT_TRUE(QTest::qWaitFor([menu] { return menu->isVisible(); }));
    }

    static void Close(QMenu* menu) {
        QTest::keyClick(menu, Qt::Key_Escape);
        ASSERT_TRUE(QTest::qWaitFor([menu] { return !menu->isVisible(); }));
    }

    FakeHost m_host;
    std::shared_ptr<class Menu> m_bar;
    std::unique_ptr<QMainWindow> m_window;
};

TEST_F(MenuDrawingTest, ShowsOnlyEntriesWithTextAndASeparatorForTheDash) {
    QStringList titles;
    for (const QAction* action : m_window->menuBar()->actions()) titles << action->text();
    // The first and last menus on the bar have empty text and are not drawn, leaving three titles.
    EXPECT_EQ(titles, QStringList({"File", "Edit", "Window"}));

    EXPECT_EQ(Lines(*MenuTitled("File")), QStringList({"Print", "Quit"}));
    // EditClear and UntitledMenu7 have empty text and are left out; the "-" entry is drawn as a
    // separator line.
    EXPECT_EQ(Lines(*MenuTitled("Edit")), QStringList({"Undo", "-", "Cut", "Copy", "Paste"}));
    // Both About entries are drawn with the same text, the plain item and then the AppleMenuItem;
    // UntitledMenu6 and UntitledMenu5 are empty and dropped.
    EXPECT_EQ(Lines(*MenuTitled("Window")), QStringList({"Control", "About Vornel", "About Vornel"}));
}

TEST_F(MenuDrawingTest, ItemsCarryTheirShortcutsForTheirWindow) {
    const std::vector<std::pair<QString, QString>> shortcuts = {
        {"Quit", "Ctrl+Q"}, {"Undo", "Ctrl+Z"}, {"Cut", "Ctrl+X"}, {"Copy", "Ctrl+C"}, {"Paste", "Ctrl+V"}, {"Print", ""}};
    for (const auto& [text, key] : shortcuts) {
        SCOPED_TRACE(text.toStdString());
        const QAction* found = nullptr;
        for (const QString& menu : {QStringLiteral("File"), QStringLiteral("Edit")})
            for (const QAction* action : MenuTitled(menu)->actions())
                if (action->text() == text) found = action;
        ASSERT_NE(found, nullptr);
        EXPECT_EQ(found->shortcut(), QKeySequence(key));
        // WindowShortcut means the key acts only while this window is active.
        EXPECT_EQ(found->shortcutContext(), Qt::WindowShortcut);
    }
}

TEST_F(MenuDrawingTest, OpeningAMenuEnablesHandledAndAutoEnabledItemsThenTheWindowHasItsSay) {
    // Items with a handler or auto-enabling are turned on first, then the callback, run inside
    // RaiseEnableMenuItems, overrides two. Window: Control off (no handler), About on, AboutHarnet
    // switched off. Edit: Undo on, Cut switched on, Copy and Paste off. File: Print off, Quit on
    // by auto-enabling.
    m_host.handlers = {"AboutMenuItem", "AboutHarnet", "EditUndo"};
    m_host.onEnableMenuItems = [this] {
        m_bar->Lookup("AboutHarnet")->Enabled(false);
        m_bar->Lookup("EditCut")->Enabled(true);
    };

    QMenu* window = MenuTitled("Window");
    Open(window);
    // Opening one menu raises the enabling once, and the states below show it covered every menu,
    // not only the open one.
    EXPECT_EQ(m_host.enablings, 1);
    EXPECT_EQ(EnabledStates(*window), std::vector<bool>({false, true, false}));
    EXPECT_EQ(EnabledStates(*MenuTitled("Edit")), std::vector<bool>({true, true, false, false}));
    EXPECT_EQ(EnabledStates(*MenuTitled("File")), std::vector<bool>({false, true}));
    Close(window);
}

TEST_F(MenuDrawingTest, ChoosingAnItemRunsTheWindowsHandlerForItsName) {
    m_host.handlers = {"AboutMenuItem", "AboutHarnet"};
    QMenu* window = MenuTitled("Window");
    Open(window);
    // Index 2 is the AppleMenuItem; its text equals the plain About item's, so it is picked by
    // position rather than by text.
    QAction* aboutHarnet = window->actions().at(2);
    QTest::mouseClick(window, Qt::LeftButton, {}, window->actionGeometry(aboutHarnet).center());
    // The chosen action is handled through the event loop, so the test waits until the run is
    // recorded.
    ASSERT_TRUE(QTest::qWaitFor([this] { return !m_host.ran.empty(); }));
    EXPECT_EQ(m_host.ran, std::vector<std::string>({"AboutHarnet"}));
}

TEST_F(MenuDrawingTest, CtrlQQuitsWithZero) {
    // Quit(7) leaves a nonzero value first, so reading 0 afterwards can only come from the quit
    // that Ctrl+Q triggered.
    Quit(7);
    QTest::keyClick(m_window.get(), Qt::Key_Q, Qt::ControlModifier);
    EXPECT_EQ(RuntimeExit(), 0);
    EXPECT_GE(m_host.enablings, 1) << "the items were enabled before the shortcut was handled";
}

TEST_F(MenuDrawingTest, AShortcutFollowsTheEnablingAtThePressNotAnEarlierOne) {
    QMenu* edit = MenuTitled("Edit");
    Open(edit);
    Close(edit);
    // After the menu closes Undo is still disabled; the press below must not be decided by this
    // older state.
    ASSERT_FALSE(edit->actions().at(0)->isEnabled()) << "Undo has no handler yet";

    m_host.handlers = {"EditUndo"};
    QTest::keyClick(m_window.get(), Qt::Key_Z, Qt::ControlModifier);
    // A handler was added without reopening any menu, yet the press runs Undo, so the enabling is
    // redone at the press itself.
    EXPECT_EQ(m_host.ran, std::vector<std::string>({"EditUndo"}));

    m_host.handlers.clear();
    QTest::keyClick(m_window.get(), Qt::Key_Z, Qt::ControlModifier);
    // With the handler gone, Undo is disabled at the second press and nothing new is recorded.
    EXPECT_EQ(m_host.ran, std::vector<std::string>({"EditUndo"})) << "Undo was disabled at the second press";
}

// The key is offered to the focused control, then to each widget around it.
TEST_F(MenuDrawingTest, AShortcutPressedInANestedControlIsTheMenusAndRaisesTheEnablingOnce) {
    // After setCentralWidget the window owns these widgets, so resetting m_window in TearDown
    // deletes them.
    auto* content = new QWidget;
    auto* box = new QWidget(content);
    auto* edit = new QLineEdit(box);
    m_window->setCentralWidget(content);
    edit->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([edit] { return edit->hasFocus(); }));
    QTest::keyClicks(edit, "ab");
    m_host.handlers = {"EditUndo"};

    QTest::keyClick(edit, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(m_host.ran, std::vector<std::string>({"EditUndo"}));
    // Exactly one enabling shows the press was handled once, not once for each widget it was
    // offered to.
    EXPECT_EQ(m_host.enablings, 1);
    // QLineEdit has its own Ctrl+Z undo; text still "ab" shows the menu took the press instead.
    EXPECT_EQ(edit->text(), "ab") << "the line edit undid the typing itself";
}

TEST_F(MenuDrawingTest, TheSameBarCanBeDrawnOnAWindowAgain) {
    // Attaching again replaces the window's current bar; the old one goes through the deferred
    // deletion flushed in TearDown.
    m_bar->AttachTo(*m_window, m_host);
    ASSERT_TRUE(QTest::qWaitFor([this] { return m_window->menuBar()->isVisible(); }));
    QStringList titles;
    for (const QAction* action : m_window->menuBar()->actions()) titles << action->text();
    EXPECT_EQ(titles, QStringList({"File", "Edit", "Window"}));

    Quit(7);
    QTest::keyClick(m_window.get(), Qt::Key_Q, Qt::ControlModifier);
    EXPECT_EQ(RuntimeExit(), 0) << "the new bar's shortcut works";
    // One enabling shows only the new bar handled the press; the replaced bar's shortcut would
    // have raised a second.
    EXPECT_EQ(m_host.enablings, 1) << "the replaced bar is gone";
}

}  // namespace
