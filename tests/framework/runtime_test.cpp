// The runtime's thread check, which every module's operations make, and its
// yield, which must not deliver user input.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>

#include <chrono>
#include <functional>
#include <string>
#include <thread>

#include "background_task.h"
#include "design.h"
#include "exceptions.h"
#include "implicit_window.h"
#include "menu_item.h"
#include "message_dialog.h"
#include "resource_manager.h"
#include "test_windows.h"
#include "timer.h"

namespace {

// An operation's name, which must appear in the exception text, and a call to it.
struct OffThreadCall {
    const char* operation;
    std::function<void()> call;
};

// Each module's operations check the thread before they touch anything.
TEST(RuntimeTest, EveryOperationCalledOffTheUserInterfaceThreadRaisesNamingItself) {
    // Implicit windows are discarded before and after, so the test works on a TestWnd of its own
    // and leaves none behind.
    DiscardImplicitWindows();
    // The elaborated class keyword is needed because the function TestWnd hides the class name.
    class TestWnd& window = TestWnd();
    TextField& field = window.field();
    MenuItem item;
    Timer timer;
    const OffThreadCall calls[] = {
        {"TestWnd.TestWnd", [] { TestWnd(); }},
        {"GetImplicitWindow", [] { GetImplicitWindow("TestWnd.TestWnd"); }},
        {"Window.Show", [&window] { window.Show(); }},
        {"Window.ControlByName", [&window] { window.field(); }},
        {"TextField.Text", [&field] { field.Text("1"); }},
        {"SetProperties", [&field] { SetProperties(field, Design().Integer("Left", 5).Bytes()); }},
        {"MenuItem.Constructor", [] { MenuItem(); }},
        {"MenuItem.Name", [&item] { item.Name("FileQuit"); }},
        {"Timer.Period", [&timer] { timer.Period(10); }},
        {"MessageDialog.Show", [] { MessageDialog::Show("from a worker"); }},
        {"RuntimeGetPictureFromResourceManager", [] { RuntimeGetPictureFromResourceManager("tlarge.png"); }},
    };
    for (const auto& [operation, call] : calls) {
        SCOPED_TRACE(operation);
        std::string raised;
        // Only ThreadAccessingUIException is caught. If nothing is raised, raised stays empty and
        // the comparison below fails naming the operation.
        std::thread worker([&call, &raised] {
            try {
                call();
            } catch (const ThreadAccessingUIException& exception) {
                raised = exception.what();
            }
        });
        worker.join();
        EXPECT_EQ(raised, std::string(operation) + " was called off the user-interface thread");
    }
    // The off-thread calls changed nothing: the text is still empty, Left is still the design's 10
    // rather than 5, and the item is unnamed.
    EXPECT_EQ(field.Text(), "");
    EXPECT_EQ(field.Left(), 10);
    EXPECT_EQ(item.Name(), "");
    DiscardImplicitWindows();
}

// The press and release are posted, not sent, so they wait in the event queue until events are
// next processed. The release carries no buttons held.
void PostClick(QWidget& widget) {
    const QPointF centre = QRectF(widget.rect()).center();
    const QPointF global = widget.mapToGlobal(centre);
    QCoreApplication::postEvent(&widget, new QMouseEvent(QEvent::MouseButtonPress, centre, global, Qt::LeftButton,
                                                         Qt::LeftButton, Qt::NoModifier));
    QCoreApplication::postEvent(&widget, new QMouseEvent(QEvent::MouseButtonRelease, centre, global, Qt::LeftButton,
                                                         Qt::NoButton, Qt::NoModifier));
}

// For 100 ms the loop only yields. The click must not arrive during it, and afterwards QTRY
// processes events for up to 2000 ms until it does.
TEST(RuntimeTest, AClickDuringALoopOfYieldsReachesItsHandlerOnlyAfterTheLoop) {
    QPushButton button("Calculate");
    button.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&button));
    int clicks = 0;
    QObject::connect(&button, &QPushButton::clicked, &button, [&clicks] { ++clicks; });

    PostClick(button);
    int clicksDuringLoop = 0;
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(100);
    while (std::chrono::steady_clock::now() < end) {
        RuntimeBackgroundTask();
        clicksDuringLoop = clicks;
    }

    EXPECT_EQ(clicksDuringLoop, 0);
    QTRY_COMPARE_WITH_TIMEOUT(clicks, 1, 2000);
}

}  // namespace
