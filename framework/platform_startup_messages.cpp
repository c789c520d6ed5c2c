// Holds back the toolkit's messages while the platform starts, and turns a
// platform that cannot start into one line and exit code 1.
#include "platform_startup_messages.h"

#include <QString>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr int kNoDisplayExitCode = 1;

// The context's texts are copied: a platform plugin that failed to load may
// take its own with it.
struct HeldMessage {
    QtMsgType type;
    std::string file;
    int line;
    std::string function;
    std::string category;
    QString text;
};

struct Holding {
    std::mutex mutex;
    QtMessageHandler previous = nullptr;
    std::vector<HeldMessage> messages;
};

Holding& Held() {
    static Holding holding;
    return holding;
}

std::string Variable(const char* name) {
    const char* value = std::getenv(name);
    return value == nullptr ? std::string() : std::string(value);
}

const char* NullIfEmpty(const std::string& text) {
    return text.empty() ? nullptr : text.c_str();
}

// Names what the toolkit tried; like the toolkit, it takes an empty variable
// for an unset one.
std::string NoDisplayLine() {
    const std::string platform = Variable("QT_QPA_PLATFORM");
    const std::string display = Variable("DISPLAY");
    const std::string tried = !platform.empty() ? "tried the platform '" + platform + "' set by QT_QPA_PLATFORM"
                              : !display.empty() ? "tried the display '" + display + "' named by DISPLAY"
                                                 : "DISPLAY is not set";
    return "Vornel: cannot start because no display could be opened (" + tried + ")\n";
}

void HoldMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtFatalMsg) {
        // The toolkit aborts once this returns, and the static destructors must
        // not meet a half-built application: the process ends here.
        std::fputs(NoDisplayLine().c_str(), stderr);
        std::fflush(stderr);
        std::_Exit(kNoDisplayExitCode);
    }
    auto& held = Held();
    const std::lock_guard lock(held.mutex);
    held.messages.push_back({type, context.file ? context.file : "", context.line,
                             context.function ? context.function : "", context.category ? context.category : "",
                             text});
}

}  // namespace

PlatformStartupMessages::PlatformStartupMessages() {
    Held().previous = qInstallMessageHandler(HoldMessage);
}

PlatformStartupMessages::~PlatformStartupMessages() {
    auto& held = Held();
    qInstallMessageHandler(held.previous);
    std::vector<HeldMessage> messages;
    {
        const std::lock_guard lock(held.mutex);
        messages = std::exchange(held.messages, {});
    }
    for (const auto& message : messages) {
        const QMessageLogContext context(NullIfEmpty(message.file), message.line, NullIfEmpty(message.function),
                                         NullIfEmpty(message.category));
        held.previous(message.type, context, message.text);
    }
}
