// The toolkit's messages held back while the platform starts: a start that
// succeeds loses none of them, gets none of those the loader was made to give,
// and has the handler before back in place; a fatal message ends the process
// with one line and exit code 1.
#include <gtest/gtest.h>

#include <QLoggingCategory>
#include <QString>
#include <QtGlobal>

#include <cstdlib>
#include <ostream>
#include <string>
#include <vector>

#include "platform_startup_messages.h"

namespace {

Q_LOGGING_CATEGORY(lcStartupTest, "vornel.startuptest")
// The toolkit's own categories, under which the test speaks as the toolkit does.
Q_LOGGING_CATEGORY(lcLibrary, "qt.core.library")
Q_LOGGING_CATEGORY(lcXcb, "qt.qpa.xcb")
Q_LOGGING_CATEGORY(lcPluginLoading, "qt.qpa.plugin")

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
        const PlatformStartupMessages startupMessages;
        qWarning("first");
        qCWarning(lcStartupTest) << "second";
        qCDebug(lcLibrary) << "loaded, which nobody asked to hear";
        qCritical("third");
        EXPECT_TRUE(received.empty()) << "a message got through while the platform was starting";
    }
    qCDebug(lcLibrary) << "after, which nobody asked to hear";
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

// The loader's reason why the plugin's library could not be loaded is heard
// even where nobody asked for its messages; the line names no display.
TEST(PlatformStartupMessagesDeathTest, AFatalMessageEndsTheStartWithOneLineTellingWhatTheToolkitReported) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto brokenLibrary = [] {
        setenv("DISPLAY", ":91", 1);
        const PlatformStartupMessages startupMessages;
        qCDebug(lcLibrary, "\"/q/platforms/libqxcb.so\" cannot load: Cannot load library /q/platforms/libqxcb.so: "
                           "(/tmp/s/libxcb-icccm.so.4: file too short)");
        qCInfo(lcPluginLoading, "Could not load the Qt platform plugin \"xcb\" in \"\" even though it was found.");
        qFatal("This application failed to start because no Qt platform plugin could be initialized.\n");
    };
    const auto noServer = [] {
        setenv("DISPLAY", "no\nserver", 1);
        const PlatformStartupMessages startupMessages;
        qCWarning(lcXcb, "could not connect to display no\nserver");
        qCInfo(lcPluginLoading, "Could not load the Qt platform plugin \"xcb\" in \"\" even though it was found.");
        qFatal("This application failed to start because no Qt platform plugin could be initialized.\n");
    };
    // The child's own start may have spoken before: the line is the last.
    EXPECT_EXIT(brokenLibrary(), testing::ExitedWithCode(1),
                "(^|\n)Vornel: cannot start because the platform plugin 'xcb' could not be loaded "
                "\\(/tmp/s/libxcb-icccm.so.4: file too short\\)\n$");
    EXPECT_EXIT(noServer(), testing::ExitedWithCode(1),
                "(^|\n)Vornel: cannot start because no display could be opened "
                "\\(tried the display 'no\\\\nserver' named by DISPLAY\\)\n$");
}

}  // namespace
