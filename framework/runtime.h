// The runtime: start-up plumbing, the event loop, quitting, the exit code,
// and the one place where an exception leaving an event handler is caught.
#pragma once

#include <exception>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

// Start-up and shutdown, in the order the entry calls them.
// Creates the application's event loop; where the windowing platform cannot
// start, or starts without a screen, the process ends there with one line on
// standard error and exit code 1.
void RuntimeInit(int argc, char** argv);
void RuntimeAddInitializer(std::function<void()> initializer);
void RuntimeAddFinalizer(std::function<void()> finalizer);
void RuntimePerformInitializers();                       // runs each once, in the order added
void RunFrameworkInitialization(const std::function<void()>& lateStartup);
void RuntimeRun();                                       // the event loop, until the application quits
// Runs each finaliser once, in the order added; one that fails is reported as
// unhandled, and the rest still run.
void RuntimePerformFinalizers();
int RuntimeExit();                                       // the process exit code
void RuntimeShutdown();                                  // ends the application object; last, before main returns

// Ends the application with the given exit code.
void Quit(int code);

// Takes an exception of any type that nobody caught: the process will end
// with a non-zero exit code, set first, so that it holds even when the report
// that follows fails in turn.
void UnhandledException(std::exception_ptr exception);

// Window, control and menu operations call this first.
void CheckUIThread(std::string_view operation);

// Reports an exception of any type that left an event handler: one line on
// standard error and one message box naming it; the event loop goes on.
void ReportHandlerException(std::string_view event, const std::exception_ptr& exception);

// Runs an event handler; an exception leaving it is reported and the handler
// counts as having returned its default (False for a Boolean handler).
template <class Handler>
auto DispatchEvent(std::string_view event, Handler&& handler) -> decltype(handler()) {
    try {
        return std::forward<Handler>(handler)();
    } catch (...) {
        ReportHandlerException(event, std::current_exception());
    }
    if constexpr (!std::is_void_v<decltype(handler())>) return {};
}

// Seam for tests: observe unhandled-exception reports instead of printing them.
void SetUnhandledExceptionObserver(std::function<void(std::exception_ptr)> observer);
