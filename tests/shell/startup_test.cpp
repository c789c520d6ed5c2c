// The start-up sequence: its steps in order, the application object, and an
// exception that leaves start-up.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <string>
#include <vector>

#include "about_wnd.h"
#include "application.h"
#include "exceptions.h"
#include "file_types.h"
#include "implicit_window.h"
#include "menu.h"
#include "runtime.h"
#include "startup.h"
#include "vornel_application.h"

namespace {

class StartupTest : public testing::Test {
protected:
    void SetUp() override {
        FileTypes::Reset();
        SetStartupObserver([this](std::string_view step) {
            m_steps.emplace_back(step);
            if (step == m_failingStep) throw RuntimeException("declaring the file types failed");
        });
        SetUnhandledExceptionObserver([this](const std::exception& exception) { m_reports.emplace_back(exception.what()); });
    }

    void TearDown() override {
        SetStartupObserver(nullptr);
        SetUnhandledExceptionObserver(nullptr);
        DiscardImplicitWindows();
        for (QWidget* window : QApplication::topLevelWidgets()) window->close();
        QApplication::processEvents();
    }

    static int VisibleWindows() {
        int count = 0;
        for (const QWidget* window : QApplication::topLevelWidgets()) count += window->isVisible() ? 1 : 0;
        return count;
    }

    std::vector<std::string> m_steps;
    std::vector<std::string> m_reports;
    std::string m_failingStep;
};

TEST_F(StartupTest, RunsItsStepsInOrderThenTheEventLoop) {
    QTimer::singleShot(0, QApplication::instance(), [] { Quit(0); });
    Main(nullptr);

    const std::vector<std::string> expected{
        "Main", "EarlyStartup", "RuntimeInitExternalClasses", "InitPluginEntrypoints", "InitFileTypes",
        "NewAppInstance", "ApplicationAddMenuHandlers", "LateStartup", "MakeDefaultView", "RuntimeRun"};
    EXPECT_EQ(m_steps, expected);
    EXPECT_TRUE(m_reports.empty());
    EXPECT_TRUE(Application::SupportsHiDPI());
    EXPECT_EQ(RuntimeExit(), 0);
}

TEST_F(StartupTest, DeclaresTheFileTypesAndGivesTheApplicationTheOneMenuBar) {
    QTimer::singleShot(0, QApplication::instance(), [] { Quit(0); });
    Main(nullptr);

    EXPECT_EQ(FileTypes::pAllFileTypes.size(), 2u);
    ASSERT_NE(App(), nullptr);
    EXPECT_EQ(App()->MenuBar(), Menu());
}

TEST_F(StartupTest, TheFirstWindowIsTheUntitledSplashAndNoMainWindowExistsYet) {
    QTimer::singleShot(0, QApplication::instance(), [] { Quit(0); });
    Main(nullptr);

    const Window* splash = GetImplicitWindow("AboutWnd.AboutWnd");
    ASSERT_NE(splash, nullptr);
    EXPECT_TRUE(splash->Visible());
    EXPECT_EQ(splash->Title(), "");
    EXPECT_EQ(VisibleWindows(), 1);
    EXPECT_EQ(GetImplicitWindow("ControlWnd.ControlWnd"), nullptr);
}

TEST_F(StartupTest, TheApplicationObjectCarriesItsVersionData) {
    NewAppInstance();
    const Application* application = App();
    ASSERT_NE(application, nullptr);
    EXPECT_EQ(application->MajorVersion(), 4);
    EXPECT_EQ(application->MinorVersion(), 0);
    EXPECT_EQ(application->BugVersion(), 0);
    EXPECT_EQ(application->NonReleaseVersion(), 0);
    EXPECT_EQ(application->StageCode(), 3);
    EXPECT_EQ(application->LongVersion(), "Vornel 4.0, copyright 2026 the Vornel developers");
    EXPECT_EQ(application->ShortVersion(), "4.0");
    EXPECT_EQ(application->PackageInfo(), "Vornel");
}

TEST_F(StartupTest, TheApplicationClassHandlesNoEvent) {
    const Vornel application;
    for (const char* event : {"Open", "Activate", "Deactivate", "EnableMenuItems", "NewDocument", "OpenDocument",
                              "HandleAppleEvent", "CancelClose", "Close", "UnhandledException"})
        EXPECT_FALSE(application.IsEventImplemented(event)) << event;
}

TEST_F(StartupTest, AnExceptionInEarlyStartupIsReportedOnceAndOpensNoWindow) {
    m_failingStep = "InitFileTypes";
    int finalizersRun = 0;
    RuntimeAddFinalizer([&finalizersRun] { ++finalizersRun; });
    char name[] = "vornel";
    char* argv[] = {name, nullptr};

    const int exitCode = RunEntry(1, argv);

    EXPECT_EQ(m_reports, std::vector<std::string>{"declaring the file types failed"});
    EXPECT_EQ(m_steps.back(), "InitFileTypes");
    EXPECT_EQ(VisibleWindows(), 0);
    EXPECT_EQ(finalizersRun, 1);
    EXPECT_NE(exitCode, 0);
}

}  // namespace
