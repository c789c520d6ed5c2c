// Thousands of random user actions on the main window and its two companion
// windows, each followed by the checks of what must always hold; a failure is
// reported with its seed and the shortest event list found that repeats it.
// For exploring: soak_tests --soak_seed=N --soak_events=N
// The desktop pass runs under a window manager, by run-on-desktop.sh.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QStringList>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <iostream>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "crash_note.h"
#include "shrink.h"
#include "soak_event.h"
#include "soak_session.h"

namespace {

constexpr std::uint64_t kDefaultSeed = 20240611;
constexpr std::size_t kDefaultEvents = 10000;
constexpr std::array<std::uint64_t, 3> kMoreSeeds = {1, 77, 4242};
constexpr std::size_t kMoreEvents = 10000;
constexpr std::uint64_t kDesktopSeed = 23;
constexpr std::size_t kDesktopEvents = 60000;
constexpr std::chrono::seconds kShrinkBudget{240};

bool OnDesktop() { return QGuiApplication::platformName() != QLatin1String("offscreen"); }

// The value of --name=N on the command line; the test main hands every
// argument to the application.
std::optional<std::uint64_t> Flag(std::string_view name) {
    const QString prefix =
        QStringLiteral("--%1=").arg(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
    for (const QString& argument : QCoreApplication::arguments()) {
        if (!argument.startsWith(prefix)) continue;
        bool ok = false;
        const std::uint64_t value = argument.mid(prefix.size()).toULongLong(&ok);
        if (ok) return value;
    }
    return std::nullopt;
}

// How to play the run again by hand, on the platform it ran on, with the test that heeds the flags.
std::string Again(std::uint64_t seed, std::size_t count) {
    return std::string(OnDesktop() ? "tests/desktop/run-on-desktop.sh soak_tests --gtest_filter=SoakOnDesktop.*"
                                   : "soak_tests --gtest_filter=SoakTest.TenThousand*") +
           " --soak_seed=" + std::to_string(seed) + " --soak_events=" + std::to_string(count);
}

std::string Report(std::uint64_t seed, std::size_t count, const SoakFailure& failure,
                   const std::vector<SoakEvent>& shrunk, const SoakFailure& shrunkFailure) {
    std::ostringstream out;
    out << "Soak with seed " << seed << " (" << count << " events) broke \"" << failure.invariant << "\" after event "
        << failure.index + 1 << ": " << failure.detail << "\n"
        << "Shortest list found, " << shrunk.size() << " events on fresh windows:\n";
    for (std::size_t i = 0; i < shrunk.size(); ++i) out << "  " << i + 1 << ". " << Describe(shrunk[i]) << "\n";
    out << "It ends with: " << shrunkFailure.detail << "\n"
        << "Whole run again: " << Again(seed, failure.index + 1);
    return out.str();
}

void Soak(std::uint64_t seed, std::size_t count) {
    // The undefined-behaviour sanitizer ends the process without the note: this line names the run.
    std::cout << "soak: seed " << seed << ", " << count << " events" << std::endl;
    ArmCrashNote();
    const std::vector<SoakEvent> events =
        GenerateSoakEvents(seed, count, OnDesktop() ? SoakDisplay::UnderWindowManager : SoakDisplay::Offscreen);
    const std::optional<SoakFailure> failure = ReplaySoak(events, [seed, count, &events](std::size_t index) {
        SetCrashNote("soak seed " + std::to_string(seed) + " (" + std::to_string(count) + " events), event " +
                     std::to_string(index + 1) + ": " + Describe(events[index]) + "; again: " + Again(seed, index + 1));
    });
    if (!failure) return;
    // A shorter list may end in a crash of its own; the note keeps the failure found first.
    SetCrashNote("soak seed " + std::to_string(seed) + ", while shrinking the list that broke \"" + failure->invariant +
                 "\" after event " + std::to_string(failure->index + 1) + ": " + failure->detail +
                 "; again: " + Again(seed, failure->index + 1));

    const std::vector<SoakEvent> failing(events.begin(),
                                         events.begin() + static_cast<std::ptrdiff_t>(failure->index) + 1);
    const auto stillFails = [&failure](const std::vector<SoakEvent>& candidate) {
        const std::optional<SoakFailure> again = ReplaySoak(candidate);
        return again && again->invariant == failure->invariant;
    };
    const std::vector<SoakEvent> shrunk = ShrinkFailingList(failing, stillFails, kShrinkBudget);
    const std::optional<SoakFailure> shrunkFailure = ReplaySoak(shrunk);
    ASSERT_TRUE(shrunkFailure) << "the failure did not repeat on replay: " << failure->invariant << ": "
                               << failure->detail;
    ADD_FAILURE() << Report(seed, count, *failure, shrunk, *shrunkFailure);
}

TEST(SoakTest, TenThousandRandomUserActionsKeepEveryInvariant) {
    Soak(Flag("soak_seed").value_or(kDefaultSeed), Flag("soak_events").value_or(kDefaultEvents));
}

TEST(SoakTest, ThreeMoreSeedsKeepEveryInvariant) {
    for (std::uint64_t seed : kMoreSeeds) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        Soak(seed, kMoreEvents);
    }
}

// The clipboard and the selection are the X server's, a middle click pastes
// the selection, activation comes later, from openbox, and openbox minimises
// windows, the message box among them, which must come back for Return.
TEST(SoakOnDesktop, RandomUserActionsKeepEveryInvariantUnderAWindowManager) {
    if (!OnDesktop())
        GTEST_SKIP() << "needs an X display: tests/desktop/run-on-desktop.sh soak_tests --gtest_filter=SoakOnDesktop.*";
    Soak(Flag("soak_seed").value_or(kDesktopSeed), Flag("soak_events").value_or(kDesktopEvents));
}

std::vector<std::string> Described(const std::vector<SoakEvent>& events) {
    std::vector<std::string> lines;
    for (const SoakEvent& event : events) lines.push_back(Describe(event));
    return lines;
}

TEST(SoakTest, TheSameSeedDrawsTheSameEventsAndAnotherSeedOthers) {
    const std::vector<std::string> first = Described(GenerateSoakEvents(kDefaultSeed, 500, SoakDisplay::Offscreen));
    EXPECT_EQ(Described(GenerateSoakEvents(kDefaultSeed, 500, SoakDisplay::Offscreen)), first);
    EXPECT_NE(Described(GenerateSoakEvents(kDefaultSeed + 1, 500, SoakDisplay::Offscreen)), first);
}

std::string PasteCase(const std::optional<std::string>& clipboard, PasteWay way, SoakWindow window) {
    constexpr std::array<const char*, 4> kWays = {"Ctrl+V", "Shift+Insert", "the context menu", "a middle click"};
    return std::string(!clipboard ? "nothing" : clipboard->empty() ? "an empty text" : "a text") + " by " +
           kWays[static_cast<std::size_t>(way)] +
           (window == SoakWindow::Information ? " into the text area" : " into a field");
}

// A draw that never left the clipboard empty, or never pasted into the
// information window's text area, would let the soak pass without meeting the
// cases it is there for.
TEST(SoakTest, PastesMeetNothingAnEmptyTextAndTextsByEveryWayInTheFieldsAndTheTextArea) {
    std::set<std::string> seen;
    for (const SoakEvent& event : GenerateSoakEvents(kDefaultSeed, kDefaultEvents, SoakDisplay::Offscreen))
        if (event.kind == SoakKind::Paste) seen.insert(PasteCase(event.clipboard, event.way, event.window));
    std::set<std::string> expected;
    for (const std::optional<std::string>& clipboard : {std::optional<std::string>(), std::optional<std::string>(""),
                                                         std::optional<std::string>("12abc")})
        for (const PasteWay way :
             {PasteWay::ControlV, PasteWay::ShiftInsert, PasteWay::ContextMenu, PasteWay::MiddleClick})
            for (const SoakWindow window : {SoakWindow::Main, SoakWindow::Information})
                expected.insert(PasteCase(clipboard, way, window));
    EXPECT_EQ(seen, expected);
}

// The desktop pass is the one that can minimise, and the message box is the
// window whose minimising could stall the program.
TEST(SoakTest, OnlyTheDrawUnderAWindowManagerMinimisesAndItMinimisesTheBoxAndBothWindows) {
    std::set<SoakWindow> minimised;
    for (const SoakEvent& event : GenerateSoakEvents(kDesktopSeed, kDesktopEvents, SoakDisplay::UnderWindowManager))
        if (event.kind == SoakKind::Minimise) minimised.insert(event.window);
    EXPECT_EQ(minimised, std::set<SoakWindow>({SoakWindow::Main, SoakWindow::Information, SoakWindow::MessageBox}));
    const std::vector<SoakEvent> offscreen = GenerateSoakEvents(kDefaultSeed, kDefaultEvents, SoakDisplay::Offscreen);
    EXPECT_EQ(std::count_if(offscreen.begin(), offscreen.end(),
                            [](const SoakEvent& event) { return event.kind == SoakKind::Minimise; }),
              0);
}

TEST(SoakTest, ShrinkingKeepsOnlyWhatTheFailureNeeds) {
    std::vector<int> list;
    for (int i = 0; i < 200; ++i) list.push_back(i);
    // Fails when 17 comes before 150, and 99 is there.
    const auto fails = [](const std::vector<int>& candidate) {
        bool seen17 = false, seen99 = false;
        for (int value : candidate) {
            if (value == 17) seen17 = true;
            if (value == 99) seen99 = true;
            if (value == 150 && seen17 && seen99) return true;
        }
        return false;
    };
    EXPECT_EQ(ShrinkFailingList(list, fails, std::chrono::seconds(60)), std::vector<int>({17, 99, 150}));
}

}  // namespace
