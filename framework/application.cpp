// The application object and its registration.
#include "application.h"

#include <QCoreApplication>

#include "runtime.h"

namespace {

// A function-local static, so the holder exists before the first registration, whatever the order
// of static initialisation, and is released at program exit.
std::unique_ptr<Application>& RegisteredApplication() {
    static std::unique_ptr<Application> application;
    return application;
}

// A file-level flag rather than a member, so the static setter and getter share one value for the
// whole process; it is false until set.
bool supportsHiDPI = false;

}  // namespace

Application::~Application() = default;

// Only the package info and short version reach Qt, as application name and version; the numeric
// values and long version are kept here alone.
void Application::x_SetVersionData(std::int64_t majorVersion, std::int64_t minorVersion, std::int64_t bugVersion,
                                   std::int64_t nonReleaseVersion, std::int64_t stageCode, std::string longVersion,
                                   std::string shortVersion, std::string packageInfo) {
    m_majorVersion = majorVersion;
    m_minorVersion = minorVersion;
    m_bugVersion = bugVersion;
    m_nonReleaseVersion = nonReleaseVersion;
    m_stageCode = stageCode;
    m_longVersion = std::move(longVersion);
    m_shortVersion = std::move(shortVersion);
    m_packageInfo = std::move(packageInfo);
    QCoreApplication::setApplicationName(QString::fromStdString(m_packageInfo));
    QCoreApplication::setApplicationVersion(QString::fromStdString(m_shortVersion));
}

void Application::MenuBar(std::shared_ptr<class MenuBar> menuBar) {
    // The previous bar's shared pointer is dropped on assignment, so it is freed if nothing else
    // holds it.
    CheckUIThread("Application.MenuBar");
    m_menuBar = std::move(menuBar);
}

// Qt 6 always scales for high-resolution displays; the flag records what the
// program declared.
void Application::SetSupportsHiDPI(bool supported) {
    supportsHiDPI = supported;
}

bool Application::SupportsHiDPI() {
    return supportsHiDPI;
}

// Registering again replaces the held object, and the unique_ptr destroys the previous
// application.
void RuntimeRegisterAppObject(std::unique_ptr<Application> application) {
    RegisteredApplication() = std::move(application);
}

// The pointer is borrowed, not owned, and stays valid only until a later registration replaces the
// object.
Application* App() {
    return RegisteredApplication().get();
}
