// What the toolkit reported it tried, read from the messages Qt 6.4 gives
// while a platform fails to start: the name it reports before the options it
// was given, and the loader's reason where a library is missing or broken.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "platform_attempts.h"

// Lets gtest print an attempt when a comparison fails. The outcome is shown as its integer value,
// and the display as Wayland or X by its flag.
void PrintTo(const PlatformAttempt& attempt, std::ostream* out) {
    *out << "{outcome " << static_cast<int>(attempt.outcome) << ", '" << attempt.plugin.toStdString() << "', "
         << (attempt.display.wayland ? "Wayland '" : "X '") << attempt.display.name.toStdString() << "' named by '"
         << attempt.display.namedBy.toStdString() << "', reason '" << attempt.reason.toStdString() << "'}";
}

namespace {

// Summary embeds this list in its text, and every case that lists plugins expects ReadFailedStart
// to return it unchanged as available, without the sentence's trailing period.
const char* const kPlugins = "wayland-egl, minimal, linuxfb, offscreen, xcb, eglfs, vnc, vkkhrdisplay, minimalegl, wayland";

// The fatal message that closes a failed start, under the category "default", with kPlugins placed
// after "Available platform plugins are: ".
StartupMessage Summary() {
    return {QtFatalMsg, "default",
            QStringLiteral("This application failed to start because no Qt platform plugin could be initialized. "
                           "Reinstalling the application may fix this problem.\n\n"
                           "Available platform plugins are: %1.\n")
                .arg(QLatin1StringView(kPlugins))};
}

// With an empty name the text ends in "display ", which is how a start with no display named is
// reported.
StartupMessage NoXDisplay(const char* name) {
    return {QtWarningMsg, "qt.qpa.xcb", QStringLiteral("could not connect to display %1").arg(QLatin1StringView(name))};
}

StartupMessage NotLoaded(const char* plugin) {
    return {QtInfoMsg, "qt.qpa.plugin",
            QStringLiteral("Could not load the Qt platform plugin \"%1\" in \"\" even though it was found.")
                .arg(QLatin1StringView(plugin))};
}

StartupMessage NotFound(const char* plugin) {
    return {QtWarningMsg, "qt.qpa.plugin",
            QStringLiteral("Could not find the Qt platform plugin \"%1\" in \"\"").arg(QLatin1StringView(plugin))};
}

StartupMessage NoWaylandDisplay() {
    return {QtCriticalMsg, "", QStringLiteral("Failed to create wl_display (No such file or directory)")};
}

// Both %1 placeholders take the file. The parenthesised error is the loader's reason that the
// broken-library case expects to get back whole.
StartupMessage LibraryNotLoaded(const char* file, const char* error) {
    return {QtDebugMsg, "qt.core.library",
            QStringLiteral("\"%1\" cannot load: Cannot load library %1: (%2)")
                .arg(QLatin1StringView(file), QLatin1StringView(error))};
}

// The path lies inside a platforms folder, which is what makes the library count as the xcb plugin
// in the broken-library case.
const char* const kXcbLibrary = "/usr/lib/x86_64-linux-gnu/qt6/plugins/platforms/libqxcb.so";

// The expected attempt for a display that would not open. The reason is empty unless given, as in
// every X row here.
PlatformAttempt NoDisplay(const char* plugin, DisplayTried display, const char* reason = "") {
    return {PlatformOutcome::DisplayNotOpened, QLatin1StringView(plugin), std::move(display), QLatin1StringView(reason)};
}

// An X display: the name tried and what named it, an environment variable, -display, or empty.
DisplayTried X(const char* name, const char* namedBy) {
    return {false, QLatin1StringView(name), QLatin1StringView(namedBy)};
}

// Same as X but with the Wayland flag set.
DisplayTried Wayland(const char* name, const char* namedBy) {
    return {true, QLatin1StringView(name), QLatin1StringView(namedBy)};
}

// One failed start. The environment is read only through the lambda in the test, attempts are
// expected in order, and listsPlugins is false only where no Summary message appears, so available
// must then be an empty QString.
struct Case {
    const char* what;
    std::map<std::string, std::string> environment;
    std::vector<StartupMessage> messages;
    std::vector<PlatformAttempt> attempts;
    bool listsPlugins = true;
};

void PrintTo(const Case& tested, std::ostream* out) {
    *out << tested.what;
}

// Rules these rows show. A display name that differs from DISPLAY is credited to -display. An
// empty X name is credited to DISPLAY with DISPLAY's value. Wayland with nothing set tries
// "wayland-0", credited to nothing. WAYLAND_SOCKET is preferred over WAYLAND_DISPLAY. A library
// outside platforms leaves the reason empty. A platform's own fatal message becomes an Ended
// attempt with its trailing newline dropped. A Summary alone yields no attempts but still the
// plugin list.
const Case kCases[] = {
    {"no display named", {}, {NoXDisplay(""), NotLoaded("xcb"), Summary()}, {NoDisplay("xcb", X("", "DISPLAY"))}},
    {"the display in DISPLAY", {{"DISPLAY", ":77"}}, {NoXDisplay(":77"), NotLoaded("xcb"), Summary()},
     {NoDisplay("xcb", X(":77", "DISPLAY"))}},
    {"a display other than DISPLAY's, which only -display names", {{"DISPLAY", ":91"}},
     {NoXDisplay(":77"), NotLoaded("xcb"), Summary()}, {NoDisplay("xcb", X(":77", "-display"))}},
    {"an empty -display, where the X library takes DISPLAY", {{"DISPLAY", ":77"}},
     {NoXDisplay(""), NotLoaded("xcb"), Summary()}, {NoDisplay("xcb", X(":77", "DISPLAY"))}},
    {"a library of the plugin that is broken", {{"DISPLAY", ":91"}},
     {LibraryNotLoaded(kXcbLibrary, "/tmp/s/libxcb-icccm.so.4: file too short"), NotLoaded("xcb"), Summary()},
     {{PlatformOutcome::PluginNotLoaded, "xcb", {}, "/tmp/s/libxcb-icccm.so.4: file too short"}}},
    {"a loader's reason in other words, carried whole", {},
     {{QtDebugMsg, "qt.core.library", "\"/q/platforms/libqxcb.so\" cannot load: no room"}, NotLoaded("xcb"),
      Summary()},
     {{PlatformOutcome::PluginNotLoaded, "xcb", {}, "no room"}}},
    {"a library outside the platforms folder, which is not the plugin", {},
     {LibraryNotLoaded("/q/egldeviceintegrations/libqeglfs-kms-integration.so", "x"), NotLoaded("eglfs"), Summary()},
     {{PlatformOutcome::PluginNotLoaded, "eglfs", {}, ""}}},
    {"a plugin not found, then X", {}, {NotFound("bogus"), NoXDisplay(""), NotLoaded("xcb"), Summary()},
     {{PlatformOutcome::PluginNotFound, "bogus", {}, ""}, NoDisplay("xcb", X("", "DISPLAY"))}},
    {"Wayland, then X", {{"WAYLAND_DISPLAY", "no-such-socket"}},
     {NoWaylandDisplay(), NotLoaded("wayland"), NoXDisplay(""), NotLoaded("xcb"), Summary()},
     {NoDisplay("wayland", Wayland("no-such-socket", "WAYLAND_DISPLAY"), "No such file or directory"),
      NoDisplay("xcb", X("", "DISPLAY"))}},
    {"Wayland's default socket", {}, {NoWaylandDisplay(), NotLoaded("wayland"), Summary()},
     {NoDisplay("wayland", Wayland("wayland-0", ""), "No such file or directory")}},
    {"a Wayland connection handed on", {{"WAYLAND_SOCKET", "7"}, {"WAYLAND_DISPLAY", "w-1"}},
     {NoWaylandDisplay(), NotLoaded("wayland-egl"), Summary()},
     {NoDisplay("wayland-egl", Wayland("7", "WAYLAND_SOCKET"), "No such file or directory")}},
    {"a platform's own fatal message", {}, {{QtFatalMsg, "default", "Could not find DRM device!\n"}},
     {{PlatformOutcome::Ended, "", {}, "Could not find DRM device!"}}, false},
    {"no plugin named at all", {}, {Summary()}, {}},
};

class PlatformAttemptsTest : public testing::TestWithParam<Case> {};

TEST_P(PlatformAttemptsTest, TellsWhatTheToolkitReportedItTried) {
    const Case& tested = GetParam();
    // A missing variable gives nullopt, so an unset variable stays distinct from one set to an
    // empty string.
    const auto environment = [&tested](const char* name) -> std::optional<std::string> {
        const auto found = tested.environment.find(name);
        if (found == tested.environment.end()) return std::nullopt;
        return found->second;
    };
    const PlatformAttempts read = ReadFailedStart(tested.messages, environment);
    EXPECT_EQ(read.attempts, tested.attempts);
    EXPECT_EQ(read.available, tested.listsPlugins ? QLatin1StringView(kPlugins) : QString());
}

// Each row runs as its own test, and the Case PrintTo names it by its what.
INSTANTIATE_TEST_SUITE_P(FailedStarts, PlatformAttemptsTest, testing::ValuesIn(kCases));

}  // namespace
