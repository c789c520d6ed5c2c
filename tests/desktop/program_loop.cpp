// The program's loop, ended by the program's quit, the condition or a deadline.
#include "program_loop.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QProcess>
#include <QTimer>

int PressKeysWhileTheProgramRuns(const QString& keys, const std::function<bool()>& condition) {
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &poll, [&condition] {
        if (condition()) QCoreApplication::exit(kWentOn);
    });
    poll.start(10);
    QTimer deadline;
    deadline.setSingleShot(true);
    QObject::connect(&deadline, &QTimer::timeout, &deadline, [] { QCoreApplication::exit(kNothingHappened); });
    deadline.start(5000);
    // Started, not waited for: nothing the keys bring is handled before the loop runs.
    QProcess press;
    press.start("xdotool", {"key", keys});

    const int code = QApplication::exec();

    if (press.state() != QProcess::NotRunning) press.waitForFinished();
    EXPECT_TRUE(press.exitStatus() == QProcess::NormalExit && press.exitCode() == 0) << "xdotool failed";
    return code;
}
