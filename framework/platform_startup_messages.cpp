// Holds back the toolkit's messages while the platform starts, and turns a
// platform that cannot start into one line and exit code 1.
#include "platform_startup_messages.h"

#include <QString>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform_choice.h"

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
    std::string tried;
};

Holding& Held() {
    static Holding holding;
    return holding;
}

std::optional<std::string> Variable(const char* name) {
    const char* value = std::getenv(name);
    return value == nullptr ? std::nullopt : std::optional<std::string>(value);
}

const char* NullIfEmpty(const std::string& text) {
    return text.empty() ? nullptr : text.c_str();
}

// The toolkit's own summary when no platform started says no more than the
// line does, and its advice to reinstall points the wrong way.
constexpr char kToolkitSummary[] = "no Qt platform plugin could be initialized";

// Carries the fatal message's reason, folded into the one line, where a
// platform gave one of its own.
std::string NoDisplayLine(const std::string& tried, const QString& fatalText) {
    const QString reason = fatalText.simplified();
    const bool ownReason = !reason.isEmpty() && !reason.contains(QLatin1String(kToolkitSummary));
    return "Vornel: cannot start because no display could be opened (" + tried +
           (ownReason ? ": " + reason.toStdString() : std::string()) + ")\n";
}

void HoldMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtFatalMsg) {
        // The toolkit aborts once this returns, and the static destructors must
        // not meet a half-built application: the process ends here.
        std::fputs(NoDisplayLine(Held().tried, text).c_str(), stderr);
        std::fflush(stderr);
        std::quick_exit(kNoDisplayExitCode);
    }
    auto& held = Held();
    const std::lock_guard lock(held.mutex);
    held.messages.push_back({type, context.file ? context.file : "", context.line,
                             context.function ? context.function : "", context.category ? context.category : "",
                             text});
}

}  // namespace

PlatformStartupMessages::PlatformStartupMessages(int argc, const char* const* argv) {
    auto& held = Held();
    held.tried = FirstPlatformTried({argv + (argc > 0 ? 1 : 0), argv + argc}, Variable);
    held.previous = qInstallMessageHandler(HoldMessage);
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
