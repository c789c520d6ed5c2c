// The line that tells why the program cannot start: each cause in the words
// a person acts on, the displays together, and always one line.
#include <gtest/gtest.h>

#include <ostream>
#include <utility>
#include <vector>

#include "cannot_start_line.h"

namespace {

// The what text only names the case in test output; line is the exact text expected.
struct Case {
    const char* what;
    PlatformAttempts attempts;
    QString line;
};

// Lets a failing case be named in test output by its what text rather than by its raw bytes.
void PrintTo(const Case& tested, std::ostream* out) {
    *out << tested.what;
}

// Every attempt built here failed to open a display; the reason defaults to empty, and the
// expected lines then end that display's part without a colon and reason.
PlatformAttempt NoDisplay(const char* plugin, DisplayTried display, const char* reason = "") {
    return {PlatformOutcome::DisplayNotOpened, QLatin1StringView(plugin), std::move(display), QLatin1StringView(reason)};
}

// Each expected line starts with this prefix.
const QString kLine = QStringLiteral("Vornel: cannot start because ");

// The second member of each attempts value shows up only for a plugin not found, as "available:
// xcb, offscreen"; in the other cases it leaves the line unchanged. Control characters, a
// backslash and U+2028 in a name come out escaped, as the third case's expectation spells out.
const Case kCases[] = {
    {"no display named", {{NoDisplay("xcb", {false, "", "DISPLAY"})}, "xcb"},
     kLine + "no display could be opened (DISPLAY is not set)"},
    {"a display named", {{NoDisplay("xcb", {false, ":77", "-display"})}, "xcb"},
     kLine + "no display could be opened (tried the display ':77' named by -display)"},
    {"control characters in a name, shown escaped",
     {{NoDisplay("xcb", {false, "no\nserver\r\t\x1b[31m\x7f\\n\u2028", "DISPLAY"})}, {}},
     kLine + "no display could be opened (tried the display 'no\\nserver\\r\\t\\x1b[31m\\x7f\\\\n\\u2028' named by DISPLAY)"},
    {"Wayland, then X, told together",
     {{NoDisplay("wayland", {true, "no-such-socket", "WAYLAND_DISPLAY"}, "No such file or directory"),
       NoDisplay("xcb", {false, ":77", "DISPLAY"})},
      {}},
     kLine + "no display could be opened (tried the Wayland socket 'no-such-socket' named by WAYLAND_DISPLAY: "
             "No such file or directory; tried the display ':77' named by DISPLAY)"},
    {"Wayland's default socket", {{NoDisplay("wayland", {true, "wayland-0", ""})}, {}},
     kLine + "no display could be opened (tried the default Wayland socket 'wayland-0')"},
    {"a platform without a screen", {{{PlatformOutcome::NoScreen, "linuxfb", {}, ""}}, {}},
     kLine + "no display could be opened (the platform 'linuxfb' found no screen)"},
    {"a plugin with a broken library",
     {{{PlatformOutcome::PluginNotLoaded, "xcb", {}, "/tmp/s/libxcb-icccm.so.4: file too short"}}, "xcb"},
     kLine + "the platform plugin 'xcb' could not be loaded (/tmp/s/libxcb-icccm.so.4: file too short)"},
    {"a plugin that gave no reason", {{{PlatformOutcome::PluginNotLoaded, "eglfs", {}, ""}}, {}},
     kLine + "the platform plugin 'eglfs' could not be loaded"},
    {"a plugin not found, then a display",
     {{{PlatformOutcome::PluginNotFound, "bogus\n", {}, ""}, NoDisplay("xcb", {false, "", "DISPLAY"})}, "xcb, offscreen"},
     kLine + "the platform plugin 'bogus\\n' could not be found (available: xcb, offscreen) and "
             "no display could be opened (DISPLAY is not set)"},
    {"a platform's own fatal reason", {{{PlatformOutcome::Ended, "", {}, "Could not find\nDRM device!"}}, {}},
     kLine + "the windowing platform could not start (Could not find\\nDRM device!)"},
    {"no plugin named", {{}, "xcb"}, kLine + "no platform plugin was named"},
};

class CannotStartLineTest : public testing::TestWithParam<Case> {};

// The whole line is compared, so any extra text or a second line fails the case.
TEST_P(CannotStartLineTest, TellsTheCauseInOneLine) {
    EXPECT_EQ(CannotStartLine(GetParam().attempts), GetParam().line);
}

// ValuesIn makes one test per kCases entry, each labelled through PrintTo.
INSTANTIATE_TEST_SUITE_P(Causes, CannotStartLineTest, testing::ValuesIn(kCases));

}  // namespace
