// Holds back the toolkit's messages while the platform starts, and turns a
// platform that cannot start into one line and exit code 1.
#include "platform_startup_messages.h"

#include <QGuiApplication>
#include <QLoggingCategory>
#include <QString>
#include <QtGlobal>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "cannot_start_line.h"
#include "platform_attempts.h"

namespace {

constexpr int kCannotStartExitCode = 1;

// The plugin loader tells why a library could not be loaded only in this
// category's debug messages.
constexpr char kLibraryCategory[] = "qt.core.library";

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

// The variables the platforms read; the Wayland client library takes
// WAYLAND_SOCKET out of the environment once it has read it.
constexpr const char* kDisplayVariables[] = {"DISPLAY", "WAYLAND_DISPLAY", "WAYLAND_SOCKET"};

struct Holding {
    std::mutex mutex;
    QtMessageHandler previousHandler = nullptr;
    QLoggingCategory::CategoryFilter previousFilter = nullptr;
    std::atomic<bool> libraryDebugWanted = false;
    std::vector<HeldMessage> messages;
    std::map<std::string, std::optional<std::string>> environment;
};

Holding& Held() {
    static Holding holding;
    return holding;
}

const char* NullIfEmpty(const std::string& text) {
    return text.empty() ? nullptr : text.c_str();
}

[[noreturn]] void EndCannotStart(const PlatformAttempts& attempts) {
    const std::string line = CannotStartLine(attempts).toStdString() + '\n';
    std::fputs(line.c_str(), stderr);
    std::fflush(stderr);
    // The static destructors must not meet a half-built application.
    std::quick_exit(kCannotStartExitCode);
}

std::vector<StartupMessage> MessagesHeld() {
    auto& held = Held();
    const std::lock_guard lock(held.mutex);
    std::vector<StartupMessage> messages;
    for (const auto& message : held.messages) messages.push_back({message.type, message.category, message.text});
    return messages;
}

std::optional<std::string> VariableAtStart(const char* name) {
    const auto& environment = Held().environment;
    const auto found = environment.find(name);
    return found == environment.end() ? std::nullopt : found->second;
}

void HoldMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    auto& held = Held();
    {
        const std::lock_guard lock(held.mutex);
        held.messages.push_back({type, context.file ? context.file : "", context.line,
                                 context.function ? context.function : "", context.category ? context.category : "",
                                 text});
    }
    // The toolkit aborts once this returns.
    if (type == QtFatalMsg) EndCannotStart(ReadFailedStart(MessagesHeld(), VariableAtStart));
}

void ShowLibraryDebug(QLoggingCategory* category) {
    auto& held = Held();
    held.previousFilter(category);
    if (std::strcmp(category->categoryName(), kLibraryCategory) != 0) return;
    held.libraryDebugWanted = category->isDebugEnabled();
    category->setEnabled(QtDebugMsg, true);
}

bool PassedOn(const HeldMessage& message) {
    return message.type != QtDebugMsg || message.category != kLibraryCategory || Held().libraryDebugWanted;
}

}  // namespace

PlatformStartupMessages::PlatformStartupMessages() {
    auto& held = Held();
    for (const char* name : kDisplayVariables) {
        const char* value = std::getenv(name);
        held.environment[name] = value == nullptr ? std::nullopt : std::optional<std::string>(value);
    }
    held.previousHandler = qInstallMessageHandler(HoldMessage);
    held.previousFilter = QLoggingCategory::installFilter(ShowLibraryDebug);
}

PlatformStartupMessages::~PlatformStartupMessages() {
    auto& held = Held();
    QLoggingCategory::installFilter(held.previousFilter);
    qInstallMessageHandler(held.previousHandler);
    std::vector<HeldMessage> messages;
    {
        const std::lock_guard lock(held.mutex);
        messages = std::exchange(held.messages, {});
    }
    for (const auto& message : messages) {
        if (!PassedOn(message)) continue;
        const QMessageLogContext context(NullIfEmpty(message.file), message.line, NullIfEmpty(message.function),
                                         NullIfEmpty(message.category));
        held.previousHandler(message.type, context, message.text);
    }
}

void PlatformStartupMessages::EndIfNoScreen() const {
    if (QGuiApplication::primaryScreen() == nullptr) EndCannotStart(ScreenlessStart(QGuiApplication::platformName()));
}
