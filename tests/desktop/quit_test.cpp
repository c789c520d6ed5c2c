// Ctrl+Q, the shortcut of the application's Quit entry, ends the program with
// 0 from each of its windows, also those without a menu bar of their own.
#include <gtest/gtest.h>

#include <QMainWindow>
#include <QTest>

#include <functional>

#include "desktop_fixture.h"
#include "menu_clicks.h"
#include "program_loop.h"
#include "qwindow.h"
#include "runtime.h"

namespace {

// One window to bring forward before Ctrl+Q is pressed, with the name the trace shows if the row
// fails.
struct ActiveWindowCase {
    const char* what;
    std::function<QMainWindow&()> activate;
};

class QuitTest : public DesktopTest {};

TEST_F(QuitTest, CtrlQEndsTheProgramWithZeroFromEachOfItsWindows) {
    // Each lambda leaves the program with that window shown and returns its frame; the About box
    // is reached through the main window's Window menu.
    const ActiveWindowCase cases[] = {
        {"the splash", []() -> QMainWindow& { return ActiveSplash().Frame(); }},
        {"the information window",
         []() -> QMainWindow& {
             return ClickQuestionMark(ActiveMainWindow()).Frame();
         }},
        {"the About box",
         []() -> QMainWindow& {
             ChooseFromMenuBar(ActiveMainWindow().Frame(), "Window", "About Vornel");
             return AboutWnd().Frame();
         }},
        {"the main window", []() -> QMainWindow& { return ActiveMainWindow().Frame(); }},
    };
    for (const ActiveWindowCase& row : cases) {
        SCOPED_TRACE(row.what);
        // Each row starts the program afresh, because the Ctrl+Q of the row before ended it.
        StartWithoutWindows();
        QMainWindow& window = row.activate();
        if (!QTest::qWaitForWindowActive(&window)) ActivateWindow(window);

        // The condition never holds, so the loop ends only by the program's own quit or by the
        // deadline's kNothingHappened.
        EXPECT_EQ(PressKeysWhileTheProgramRuns("ctrl+q", [] { return false; }), 0) << "Ctrl+Q did not quit";
        EXPECT_EQ(RuntimeExit(), 0);
    }
}

}  // namespace
