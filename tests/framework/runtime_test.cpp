// The runtime's thread check and its yield, which must not deliver user input.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>

#include <chrono>
#include <thread>

#include "background_task.h"
#include "exceptions.h"
#include "message_dialog.h"

namespace {

TEST(RuntimeTest, AWindowOperationOffTheUserInterfaceThreadRaises) {
    bool raised = false;
    std::thread worker([&raised] {
        try {
            MessageDialog::Show("from a worker");
        } catch (const ThreadAccessingUIException&) {
            raised = true;
        }
    });
    worker.join();
    EXPECT_TRUE(raised);
}

void PostClick(QWidget& widget) {
    const QPointF centre = QRectF(widget.rect()).center();
    const QPointF global = widget.mapToGlobal(centre);
    QCoreApplication::postEvent(&widget, new QMouseEvent(QEvent::MouseButtonPress, centre, global, Qt::LeftButton,
                                                         Qt::LeftButton, Qt::NoModifier));
    QCoreApplication::postEvent(&widget, new QMouseEvent(QEvent::MouseButtonRelease, centre, global, Qt::LeftButton,
                                                         Qt::NoButton, Qt::NoModifier));
}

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
