// What the toolkit tries first, as the no-display line names it: its options
// before its environment, and a Wayland session before X.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "platform_choice.h"

namespace {

// One start: the command-line options as given, the environment, and the exact line expected to
// name what is tried first.
struct Case {
    const char* what;
    std::vector<std::string> arguments;
    std::map<std::string, std::string> environment;
    std::string tried;
};

// Shows only the row's description when gtest prints the parameter.
void PrintTo(const Case& tested, std::ostream* out) {
    *out << tested.what;
}

// Precedence shown by these rows: -platform, then QT_QPA_PLATFORM, then Wayland (WAYLAND_DISPLAY
// or a wayland XDG_SESSION_TYPE), then DISPLAY. Empty values count as unset, and -display with no
// value falls back to DISPLAY. --display equals -display, and the last one given wins. Look-alikes
// such as -displays are ignored. A platform list is reported whole, with no display unless the
// platform is xcb or a wayland one, and xcb takes DISPLAY even when WAYLAND_DISPLAY is set.
const Case kCases[] = {
    {"nothing set", {}, {}, "DISPLAY is not set"},
    {"an empty DISPLAY", {}, {{"DISPLAY", ""}}, "DISPLAY is not set"},
    {"DISPLAY", {}, {{"DISPLAY", ":77"}}, "tried the display ':77' named by DISPLAY"},
    {"-display before DISPLAY", {"-display", ":179"}, {{"DISPLAY", ":77"}},
     "tried the display ':179' named by -display"},
    {"--display, the last one given", {"--display", ":1", "file", "-display", ":2"}, {},
     "tried the display ':2' named by -display"},
    {"-display with nothing after it", {"-display"}, {{"DISPLAY", ":77"}}, "tried the display ':77' named by DISPLAY"},
    {"an empty -display", {"-display", ""}, {{"DISPLAY", ":77"}}, "tried the display ':77' named by DISPLAY"},
    {"a look-alike option", {"-displays", ":179", "display", ":2"}, {}, "DISPLAY is not set"},
    {"QT_QPA_PLATFORM", {}, {{"QT_QPA_PLATFORM", "eglfs"}, {"DISPLAY", ":77"}},
     "tried the platform 'eglfs' set by QT_QPA_PLATFORM"},
    {"an empty QT_QPA_PLATFORM", {}, {{"QT_QPA_PLATFORM", ""}, {"DISPLAY", ":77"}},
     "tried the display ':77' named by DISPLAY"},
    {"-platform before QT_QPA_PLATFORM and DISPLAY", {"-platform", "bogus"},
     {{"QT_QPA_PLATFORM", "xcb"}, {"DISPLAY", ":170"}}, "tried the platform 'bogus' set by -platform"},
    {"--platform with options", {"--platform", "XCB:foo", "-display", ":179"}, {},
     "tried the platform 'XCB:foo' set by -platform on the display ':179' named by -display"},
    {"QT_QPA_PLATFORM=xcb without a display", {}, {{"QT_QPA_PLATFORM", "xcb"}},
     "tried the platform 'xcb' set by QT_QPA_PLATFORM; DISPLAY is not set"},
    {"a list whose first is not X", {"-platform", "bogus;xcb"}, {{"DISPLAY", ":77"}},
     "tried the platform 'bogus;xcb' set by -platform"},
    {"WAYLAND_DISPLAY before DISPLAY", {}, {{"WAYLAND_DISPLAY", "no-such-socket"}, {"DISPLAY", ":77"}},
     "tried the Wayland socket 'no-such-socket' named by WAYLAND_DISPLAY"},
    {"a Wayland session without WAYLAND_DISPLAY", {}, {{"XDG_SESSION_TYPE", "wayland"}, {"DISPLAY", ":77"}},
     "tried the Wayland socket 'wayland-0', as WAYLAND_DISPLAY is not set"},
    {"an X session", {}, {{"XDG_SESSION_TYPE", "x11"}, {"DISPLAY", ":77"}}, "tried the display ':77' named by DISPLAY"},
    {"-platform wayland-egl", {"-platform", "wayland-egl"}, {{"WAYLAND_DISPLAY", "w-1"}},
     "tried the platform 'wayland-egl' set by -platform on the Wayland socket 'w-1' named by WAYLAND_DISPLAY"},
    {"-platform xcb in a Wayland session", {"-platform", "xcb"}, {{"WAYLAND_DISPLAY", "w-1"}, {"DISPLAY", ":77"}},
     "tried the platform 'xcb' set by -platform on the display ':77' named by DISPLAY"},
};

class PlatformChoiceTest : public testing::TestWithParam<Case> {};

TEST_P(PlatformChoiceTest, NamesWhatTheToolkitTriesFirst) {
    const Case& tested = GetParam();
    // Unset names give nullopt, while empty values are passed through as empty strings.
    const auto environment = [&tested](const char* name) -> std::optional<std::string> {
        const auto found = tested.environment.find(name);
        if (found == tested.environment.end()) return std::nullopt;
        return found->second;
    };
    // The comparison is of the whole line, so wording and quoting must match exactly.
    EXPECT_EQ(FirstPlatformTried(tested.arguments, environment), tested.tried);
}

INSTANTIATE_TEST_SUITE_P(Starts, PlatformChoiceTest, testing::ValuesIn(kCases));

}  // namespace
