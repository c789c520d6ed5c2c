// Start-up: prepare the runtime, declare the file types, make the application
// object with its menu bar, open the first window, run the event loop.
#include "startup.h"

#include "about_wnd.h"
#include "application.h"
#include "file_types.h"
#include "menu.h"
#include "runtime.h"
#include "vornel_application.h"

namespace {

std::function<void(std::string_view)>& Observer() {
    static std::function<void(std::string_view)> observer;
    return observer;
}

void BeginStep(std::string_view step) {
    if (Observer()) Observer()(step);
}

int declaredFrameworkRelease = 0;

void RuntimeDeclareFrameworkRelease(int release) {
    declaredFrameworkRelease = release;
}

void RuntimeInitExternalClasses() {
    BeginStep("RuntimeInitExternalClasses");
}

void InitPluginEntrypoints() {
    BeginStep("InitPluginEntrypoints");
}

// The exception of any type that the step leaves, or none.
std::exception_ptr ExceptionLeaving(const std::function<void()>& step) {
    try {
        step();
    } catch (...) {
        return std::current_exception();
    }
    return nullptr;
}

}  // namespace

void SetStartupObserver(std::function<void(std::string_view)> observer) {
    Observer() = std::move(observer);
}

int RunEntry(int argc, char** argv) {
    RuntimeInit(argc, argv);
    const std::exception_ptr pending = ExceptionLeaving(RuntimePerformInitializers);
    // Main hands every exception to the unhandled-exception report; one that
    // the report leaves in turn must not skip the finalisers and the exit
    // step, and the report has set the failing exit code before it began.
    ExceptionLeaving([&pending] { Main(pending); });
    RuntimePerformFinalizers();
    return RuntimeExit();
}

void Main(std::exception_ptr pendingFromInitializers) {
    try {
        if (pendingFromInitializers) std::rethrow_exception(pendingFromInitializers);
        BeginStep("Main");
        RuntimeDeclareFrameworkRelease(kFrameworkRelease);
        EarlyStartup();
        RunFrameworkInitialization(LateStartup);
        BeginStep("RuntimeRun");
        RuntimeRun();
    } catch (...) {
        UnhandledException(std::current_exception());
    }
}

void EarlyStartup() {
    BeginStep("EarlyStartup");
    Application::SetSupportsHiDPI(true);
    RuntimeInitExternalClasses();
    InitPluginEntrypoints();
    InitFileTypes();
    NewAppInstance();
    ApplicationAddMenuHandlers();
}

void InitFileTypes() {
    BeginStep("InitFileTypes");
    FileTypes::Initialize();
}

void NewAppInstance() {
    BeginStep("NewAppInstance");
    auto application = std::make_unique<Vornel>();
    application->Constructor();
    application->x_SetVersionData(4, 0, 0, 0, 3, VORNEL_LONG_VERSION, "4.0", "Vornel");
    application->MenuBar(Menu());
    RuntimeRegisterAppObject(std::move(application));
}

void ApplicationAddMenuHandlers() {
    BeginStep("ApplicationAddMenuHandlers");
}

void LateStartup() {
    BeginStep("LateStartup");
    MakeDefaultView();
}

void MakeDefaultView() {
    BeginStep("MakeDefaultView");
    // Only asks for the splash window: its design shows it once it is built.
    AboutWnd();
}
