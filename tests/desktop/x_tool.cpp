// X tools run as other clients, waited for without blocking the event loop.
#include "x_tool.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QTest>
#include <QWidget>

namespace {

// One deadline serves both the start and the end of a tool; the ten seconds named in the failure
// message below depend on it.
constexpr int kToolDeadlineMs = 10000;

}  // namespace

ToolRun RunXTool(const QString& program, const QStringList& arguments) {
    QProcess tool;
    tool.start(program, arguments);
    if (!tool.waitForStarted(kToolDeadlineMs)) return {false, {}, program + " did not start: " + tool.errorString()};
    // QTest::qWaitFor processes events between its checks, so the application can still answer a
    // tool that is waiting on it, which a blocking waitForFinished would prevent.
    if (!QTest::qWaitFor([&tool] { return tool.state() == QProcess::NotRunning; }, kToolDeadlineMs)) {
        // Killing and then waiting lets the process end before the QProcess is destroyed on
        // return.
        tool.kill();
        tool.waitForFinished();
        return {false, {}, program + " " + arguments.join(' ') + " did not end within ten seconds"};
    }
    // A crash fails the run whatever its exit code reads.
    const bool succeeded = tool.exitStatus() == QProcess::NormalExit && tool.exitCode() == 0;
    return {succeeded, QString::fromUtf8(tool.readAllStandardOutput()), QString::fromUtf8(tool.readAllStandardError())};
}

QString RunXToolOrFail(const QString& program, const QStringList& arguments) {
    const ToolRun run = RunXTool(program, arguments);
    if (!run.succeeded) ADD_FAILURE() << (program + " " + arguments.join(' ')).toStdString() << ": " << run.errors.toStdString();
    return run.output;
}

QString WindowId(const QWidget& widget) {
    return QString::number(widget.window()->winId());
}
