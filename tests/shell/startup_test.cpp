// The start-up sequence: its steps in order, the application object, and
// exceptions of any type that leave start-up, the event loop, the
// unhandled-exception report or a finaliser.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <functional>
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

// Thrown where an exception of no std::exception type is wanted.
struct NotAnException {};

// Rethrows to recover the thrown type: a std::exception gives what(), an int gives "int " and its
// value, NotAnException its name, anything else one fixed phrase; the expected report strings rely
// on these forms.
std::string What(const std::exception_ptr& exception) {
    try {
        std::rethrow_exception(exception);
    } catch (const std::exception& caught) {
        return caught.what();
    } catch (int number) {
        return "int " + std::to_string(number);
    } catch (const NotAnException&) {
        return "NotAnException";
    } catch (...) {
        return "an exception of another type";
    }
}

class StartupTest : public testing::Test {
protected:
    void SetUp() override {
        // Emptying the declared types lets each test see whether start-up declares them again.
        FileTypes::Reset();
        // The observer records each step's name as it begins, and throws from inside the step
        // whose name equals m_failingStep.
        SetStartupObserver([this](std::string_view step) {
            m_steps.emplace_back(step);
            if (step == m_failingStep) throw RuntimeException("declaring the file types failed");
        });
        SetUnhandledExceptionObserver([this](std::exception_ptr exception) { m_reports.push_back(What(exception)); });
    }

    void TearDown() override {
        SetStartupObserver(nullptr);
        SetUnhandledExceptionObserver(nullptr);
        // Processing events after closing lets the closes finish, so the next test counts only its
        // own visible windows.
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

// Each step is named with what the steps before it have made by then.
TEST_F(StartupTest, RunsItsStepsInOrderThenTheEventLoop) {
    // The application pointer from before Main is kept, so a different value later shows a new
    // application was made.
    const Application* earlier = App();
    SetStartupObserver([this, earlier](std::string_view step) {
        std::string made;
        if (!FileTypes::pAllFileTypes.empty()) made += " +file types";
        if (App() != earlier && App()->MenuBar() != nullptr) made += " +application with menu bar";
        if (GetImplicitWindow("AboutWnd.AboutWnd") != nullptr) made += " +splash";
        m_steps.push_back(std::string(step) + made);
    });
    // The timer fires only once the event loop runs, so Main returns instead of waiting for a user
    // to quit.
    QTimer::singleShot(0, QApplication::instance(), [] { Quit(0); });
    Main(nullptr);

    // Each tag names what already existed as the step began: the file types appear after
    // InitFileTypes, the application with its bar after NewAppInstance, and the splash only by
    // RuntimeRun.
    const std::vector<std::string> expected{
        "Main",
        "EarlyStartup",
        "RuntimeInitExternalClasses",
        "InitPluginEntrypoints",
        "InitFileTypes",
        "NewAppInstance +file types",
        "ApplicationAddMenuHandlers +file types +application with menu bar",
        "LateStartup +file types +application with menu bar",
        "MakeDefaultView +file types +application with menu bar",
        "RuntimeRun +file types +application with menu bar +splash"};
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
    // The same pointer as Menu() shows the application holds the cached bar rather than a second
    // build.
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
    // Start-up shows only the splash; the ControlWnd implicit window is never created.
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
    // The finaliser must run even though start-up fails, as the count of one checks.
    RuntimeAddFinalizer([&finalizersRun] { ++finalizersRun; });
    char name[] = "vornel";
    // Like a process's argv, the array ends with nullptr after its one argument.
    char* argv[] = {name, nullptr};

    const int exitCode = RunEntry(1, argv);

    EXPECT_EQ(m_reports, std::vector<std::string>{"declaring the file types failed"});
    EXPECT_EQ(m_steps.back(), "InitFileTypes");
    EXPECT_EQ(VisibleWindows(), 0);
    EXPECT_EQ(finalizersRun, 1);
    EXPECT_NE(exitCode, 0);
}

// Where a row of the entry table makes its exception: at the start of a
// start-up step, inside the event loop, or in the first of two finalisers.
constexpr std::string_view kInTheEventLoop = "the event loop";
// Neither name is a start-up step, so the step observer never matches them; RunTheEntry checks
// them in the loop action and the first finaliser instead.
constexpr std::string_view kInAFinalizer = "the first finaliser";

// One row: where and what to throw, whether the report then throws too, and the last step and
// single report expected.
struct EntryCase {
    const char* what;
    std::string_view failingPlace;
    std::function<void()> raise;
    bool reportFails;
    std::string lastStep;
    std::string report;
};

class EntryTest : public StartupTest {
protected:
    // Runs the entry as the process does, with two finalisers; returns its exit code.
    int RunTheEntry(const EntryCase& row) {
        // State is cleared for each row because one test runs every row in turn through the same
        // fixture.
        m_steps.clear();
        m_reports.clear();
        m_finalizersRun = 0;
        SetStartupObserver([this, &row](std::string_view step) {
            m_steps.emplace_back(step);
            if (step == row.failingPlace) row.raise();
            // Starting the zero-delay timer as RuntimeRun begins makes the loop action run inside
            // the event loop.
            if (step == "RuntimeRun") m_inTheLoop.start(0);
        });
        SetUnhandledExceptionObserver([this, &row](std::exception_ptr exception) {
            m_reports.push_back(What(exception));
            // With reportFails the report itself throws a type outside std::exception; the checks
            // then require one report and both finalisers still run.
            if (row.reportFails) throw NotAnException{};
        });
        m_loopAction = [&row] {
            if (row.failingPlace == kInTheEventLoop) row.raise();
            // Quit(0) follows the raise, so an event-loop row skips it; the row's checks show the
            // entry still ends with a nonzero code.
            Quit(0);
        };
        RuntimeAddFinalizer([this, &row] {
            ++m_finalizersRun;
            if (row.failingPlace == kInAFinalizer) row.raise();
        });
        // This finaliser only counts; a total of 2 shows a throwing first finaliser does not stop
        // the second.
        RuntimeAddFinalizer([this] { ++m_finalizersRun; });
        char name[] = "vornel";
        char* argv[] = {name, nullptr};
        return RunEntry(1, argv);
    }

    void SetUp() override {
        StartupTest::SetUp();
        m_inTheLoop.setSingleShot(true);
        // Connected once with the timer as context; each row replaces m_loopAction, so the timeout
        // calls whatever the current row set.
        QObject::connect(&m_inTheLoop, &QTimer::timeout, &m_inTheLoop, [this] { m_loopAction(); });
    }

    QTimer m_inTheLoop;
    std::function<void()> m_loopAction;
    int m_finalizersRun = 0;
};

TEST_F(EntryTest, AnExceptionOfAnyTypeIsReportedAndTheFinalisersAndTheExitStepStillRun) {
    const auto runtimeException = [] { throw RuntimeException("a step failed"); };
    const auto seven = [] { throw 7; };
    const auto notAnException = [] { throw NotAnException{}; };
    // lastStep is the step that was running when the failure came: RuntimeRun for the loop and
    // finaliser rows, since every step had begun by then.
    const EntryCase cases[] = {
        {"a RuntimeException in early start-up", "InitFileTypes", runtimeException, false, "InitFileTypes",
         "a step failed"},
        {"an int in early start-up", "NewAppInstance", seven, false, "NewAppInstance", "int 7"},
        {"no std::exception in late start-up", "MakeDefaultView", notAnException, false, "MakeDefaultView",
         "NotAnException"},
        {"a RuntimeException from the event loop", kInTheEventLoop, runtimeException, false, "RuntimeRun",
         "a step failed"},
        {"an int from the event loop", kInTheEventLoop, seven, false, "RuntimeRun", "int 7"},
        {"a report of an exception that fails in turn", "InitFileTypes", runtimeException, true, "InitFileTypes",
         "a step failed"},
        {"a finaliser that fails", kInAFinalizer, seven, false, "RuntimeRun", "int 7"},
        {"a finaliser whose report fails in turn", kInAFinalizer, notAnException, true, "RuntimeRun",
         "NotAnException"},
    };
    for (const EntryCase& row : cases) {
        SCOPED_TRACE(row.what);
        const int exitCode = RunTheEntry(row);

        ASSERT_FALSE(m_steps.empty());
        EXPECT_EQ(m_steps.back(), row.lastStep);
        EXPECT_EQ(m_reports, std::vector<std::string>{row.report});
        EXPECT_EQ(m_finalizersRun, 2) << "both finalisers ran";
        EXPECT_NE(exitCode, 0);
        // Windows and file types made by this row are cleared so the next row starts as a fresh
        // process would.
        DiscardImplicitWindows();
        FileTypes::Reset();
    }
}

}  // namespace
