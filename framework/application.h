// The application object: version data, the application's menu bar, and its
// registration with the runtime as the one application of the process.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

class MenuBar;

class Application {
public:
    virtual ~Application();

    // Sets every version value at once, in this argument order.
    void x_SetVersionData(std::int64_t majorVersion, std::int64_t minorVersion, std::int64_t bugVersion,
                          std::int64_t nonReleaseVersion, std::int64_t stageCode, std::string longVersion,
                          std::string shortVersion, std::string packageInfo);

    std::int64_t MajorVersion() const { return m_majorVersion; }
    std::int64_t MinorVersion() const { return m_minorVersion; }
    std::int64_t BugVersion() const { return m_bugVersion; }
    std::int64_t NonReleaseVersion() const { return m_nonReleaseVersion; }
    std::int64_t StageCode() const { return m_stageCode; }
    const std::string& LongVersion() const { return m_longVersion; }
    const std::string& ShortVersion() const { return m_shortVersion; }
    const std::string& PackageInfo() const { return m_packageInfo; }

    const std::shared_ptr<class MenuBar>& MenuBar() const { return m_menuBar; }
    void MenuBar(std::shared_ptr<class MenuBar> menuBar);

    // Whether the class handles the named application event.
    virtual bool IsEventImplemented(std::string_view eventName) const = 0;

    // The process supports high-resolution displays.
    static void SetSupportsHiDPI(bool supported);
    static bool SupportsHiDPI();

private:
    std::int64_t m_majorVersion = 0;
    std::int64_t m_minorVersion = 0;
    std::int64_t m_bugVersion = 0;
    std::int64_t m_nonReleaseVersion = 0;
    std::int64_t m_stageCode = 0;
    std::string m_longVersion;
    std::string m_shortVersion;
    std::string m_packageInfo;
    std::shared_ptr<class MenuBar> m_menuBar;
};

// Makes the object the application of the process; the runtime keeps it until the end.
void RuntimeRegisterAppObject(std::unique_ptr<Application> application);

// The registered application, or nil before registration.
Application* App();
