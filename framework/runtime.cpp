// The runtime on Qt: one QApplication, its event loop, and the yield that
// lets paints and timers run during a long computation.
#include "runtime.h"

#include <QApplication>
#include <QPointer>
#include <QThread>

#include <cstdio>
#include <memory>
#include <utility>
#include <vector>

#include "background_task.h"
#include "exceptions.h"
#include "message_dialog.h"
#include "platform_startup_messages.h"

namespace {

constexpr int kUnhandledExceptionExitCode = 1;

struct RuntimeState {
    std::unique_ptr<QApplication> application;
    std::vector<std::function<void()>> initializers;
    std::vector<std::function<void()>> finalizers;
    std::function<void(std::exception_ptr)> unhandledObserver;
    int exitCode = 0;
    // argc must outlive the QApplication, which keeps a reference to it.
    int argc = 0;
};

// Never destroyed: an application that RuntimeShutdown did not end must not
// be torn down at exit among the toolkit's own statics.
RuntimeState& State() {
    static RuntimeState& state = *new RuntimeState;
    return state;
}

bool IsUserInput(const QEvent& event) {
    switch (event.type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::Close:
        return true;
    default:
        return false;
    }
}

// Holds back user input, and the user's closing of a window, that reaches the
// application while a computation yields, and hands it on afterwards in its
// order.
class UserInputHoldback : public QObject {
public:
    bool eventFilter(QObject* target, QEvent* event) override {
        if (!IsUserInput(*event)) return false;
        m_held.push_back({QPointer<QObject>(target), std::unique_ptr<QEvent>(event->clone())});
        return true;
    }

    void Release() {
        for (auto& [target, event] : m_held)
            if (target) QCoreApplication::postEvent(target, event.release());
        m_held.clear();
    }

private:
    std::vector<std::pair<QPointer<QObject>, std::unique_ptr<QEvent>>> m_held;
};

// While a computation yields, only paints and timers run: a click on a button
// during a calculation must not run a second handler inside the first.
void YieldWithoutUserInput() {
    UserInputHoldback holdback;
    QCoreApplication::instance()->installEventFilter(&holdback);
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    QCoreApplication::instance()->removeEventFilter(&holdback);
    holdback.Release();
}

struct ExceptionDescription {
    std::string typeName;
    std::string message;
};

// Only a std::exception carries a message; an exception of another type is
// still reported, under the plain name.
ExceptionDescription Describe(const std::exception_ptr& exception) {
    try {
        std::rethrow_exception(exception);
    } catch (const RuntimeException& caught) {
        return {caught.TypeName(), caught.what()};
    } catch (const std::exception& caught) {
        return {"exception", caught.what()};
    } catch (...) {
        return {"exception", "of a type that carries no message"};
    }
}

// For a failure with nobody left to pass it to.
void ReportUnhandledWithoutFailing(std::exception_ptr exception) noexcept {
    try {
        UnhandledException(std::move(exception));
    } catch (...) {
        // A report that fails in turn is dropped: the exit code it set first tells of the failure.
    }
}

}  // namespace

void RuntimeInit(int argc, char** argv) {
    auto& state = State();
    state.exitCode = 0;
    state.argc = argc;
    if (QApplication::instance() == nullptr) {
        const PlatformStartupMessages startupMessages;
        state.application = std::make_unique<QApplication>(state.argc, argv);
        startupMessages.EndIfNoScreen();
    }
    SetBackgroundTaskYield(YieldWithoutUserInput);
}

void RuntimeAddInitializer(std::function<void()> initializer) {
    State().initializers.push_back(std::move(initializer));
}

void RuntimeAddFinalizer(std::function<void()> finalizer) {
    State().finalizers.push_back(std::move(finalizer));
}

void RuntimePerformInitializers() {
    for (const auto& initializer : State().initializers) initializer();
}

void RunFrameworkInitialization(const std::function<void()>& lateStartup) {
    CheckUIThread("RunFrameworkInitialization");
    lateStartup();
}

void RuntimeRun() {
    QApplication::exec();
}

void RuntimePerformFinalizers() {
    for (const auto& finalizer : std::exchange(State().finalizers, {})) {
        try {
            finalizer();
        } catch (...) {
            ReportUnhandledWithoutFailing(std::current_exception());
        }
    }
}

int RuntimeExit() {
    return State().exitCode;
}

void RuntimeShutdown() {
    State().application.reset();
}

void Quit(int code) {
    State().exitCode = code;
    QCoreApplication::exit(code);
}

void UnhandledException(std::exception_ptr exception) {
    auto& state = State();
    state.exitCode = kUnhandledExceptionExitCode;
    if (state.unhandledObserver) {
        state.unhandledObserver(std::move(exception));
        return;
    }
    const ExceptionDescription description = Describe(exception);
    std::fprintf(stderr, "Vornel: unhandled %s: %s\n", description.typeName.c_str(), description.message.c_str());
}

void SetUnhandledExceptionObserver(std::function<void(std::exception_ptr)> observer) {
    State().unhandledObserver = std::move(observer);
}

void CheckUIThread(std::string_view operation) {
    const auto* application = QCoreApplication::instance();
    if (application == nullptr || QThread::currentThread() != application->thread())
        throw ThreadAccessingUIException(std::string(operation));
}

void ReportHandlerException(std::string_view event, const std::exception_ptr& exception) {
    const ExceptionDescription description = Describe(exception);
    const std::string report =
        "An unhandled " + description.typeName + " occurred in " + std::string(event) + ": " + description.message;
    std::fprintf(stderr, "Vornel: %s\n", report.c_str());
    MessageDialog::Show(report);
}
