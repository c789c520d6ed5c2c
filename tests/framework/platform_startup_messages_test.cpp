// The toolkit's messages held back while the platform starts: a start that
// succeeds loses none of them, and the handler before is back in place; a
// fatal message ends the process with one line and exit code 1.
#include <gtest/gtest.h>

#include <QLoggingCategory>
#include <QString>
#include <QtGlobal>

#include <ostream>
#include <string>
#include <vector>

#include "platform_startup_messages.h"

namespace {

Q_LOGGING_CATEGORY(lcStartupTest, "vornel.startuptest")

struct Received {
    QtMsgType type;
    std::string category;
    QString text;

    bool operator==(const Received&) const = default;
};

void PrintTo(const Received& message, std::ostream* out) {
    *out << "{type " << message.type << ", " << message.category << ", \"" << message.text.toStdString() << "\"}";
}

std::vector<Received> received;

void Record(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    received.push_back({type, context.category ? context.category : "", text});
}

TEST(PlatformStartupMessagesTest, HeldMessagesReachTheHandlerBeforeInTheirOrderOnceTheStartSucceeds) {
    received.clear();
    const QtMessageHandler original = qInstallMessageHandler(Record);
    {
        const char* const arguments[] = {"vornel"};
        const PlatformStartupMessages startupMessages(1, arguments);
        qWarning("first");
        qCWarning(lcStartupTest) << "second";
        qCritical("third");
        EXPECT_TRUE(received.empty()) << "a message got through while the platform was starting";
    }
    qWarning("after");
    qInstallMessageHandler(original);
    const std::vector<Received> expected = {
        {QtWarningMsg, "default", "first"},
        {QtWarningMsg, "vornel.startuptest", "second"},
        {QtCriticalMsg, "default", "third"},
        {QtWarningMsg, "default", "after"},
    };
    EXPECT_EQ(received, expected);
}

// A reason of the platform's own is carried on the line; the toolkit's summary,
// with its advice to reinstall, is not.
TEST(PlatformStartupMessagesDeathTest, AFatalMessageEndsTheStartWithOneLineNamingWhatWasTried) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto failToStart = [](const char* fatal) {
        const char* const arguments[] = {"vornel", "-platform", "eglfs"};
        const PlatformStartupMessages startupMessages(3, arguments);
        qWarning("held back");
        qFatal("%s", fatal);
    };
    // The child's own start may have spoken before: the line is the last.
    const std::string line = "(^|\n)Vornel: cannot start because no display could be opened "
                             "\\(tried the platform 'eglfs' set by -platform";
    EXPECT_EXIT(failToStart("Could not find\n  DRM device!\n"), testing::ExitedWithCode(1),
                line + ": Could not find DRM device!\\)\n$");
    EXPECT_EXIT(failToStart("This application failed to start because no Qt platform plugin could be initialized. "
                            "Reinstalling the application may fix this problem.\n\n"
                            "Available platform plugins are: xcb.\n"),
                testing::ExitedWithCode(1), line + "\\)\n$");
}

}  // namespace
