// The toolkit's messages held back while the platform starts: a start that
// succeeds loses none of them, and the handler before is back in place.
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
        const PlatformStartupMessages startupMessages;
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

}  // namespace
