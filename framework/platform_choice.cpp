// Follows the toolkit's own order: the -platform option, then QT_QPA_PLATFORM,
// then its default, where a Wayland session comes before X.
#include "platform_choice.h"

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <string_view>

namespace {

// The toolkit's options may be written with one dash or two.
bool IsOption(std::string_view argument, std::string_view name) {
    if (argument.starts_with("--")) argument.remove_prefix(1);
    return argument.starts_with('-') && argument.substr(1) == name;
}

// The value after the option's last use; as in the toolkit, the option takes
// the next argument whatever it is, and at the end it has none.
std::optional<std::string> OptionValue(const std::vector<std::string>& arguments, std::string_view name) {
    std::optional<std::string> value;
    for (std::size_t i = 0; i + 1 < arguments.size(); ++i)
        if (IsOption(arguments[i], name)) value = arguments[++i];
    return value;
}

struct PlatformChoice {
    std::string platforms;  // "name:options;name:options", tried in order
    std::string setBy;      // empty where the toolkit chose by itself
};

// Debian's toolkit has "xcb" for its default platform.
PlatformChoice ChoosePlatforms(const std::vector<std::string>& arguments, const EnvironmentLookup& environment) {
    if (auto platforms = OptionValue(arguments, "platform")) return {*platforms, "-platform"};
    if (auto platforms = environment("QT_QPA_PLATFORM"); platforms && !platforms->empty())
        return {*platforms, "QT_QPA_PLATFORM"};
    const bool waylandSession = environment("WAYLAND_DISPLAY") || environment("XDG_SESSION_TYPE") == "wayland";
    return {waylandSession ? "wayland;xcb" : "xcb", ""};
}

// The plugin's name in the first entry, in small letters as the toolkit looks
// it up.
std::string FirstPlatformName(const std::string& platforms) {
    const std::size_t start = platforms.find_first_not_of(";:");
    if (start == std::string::npos) return {};
    std::string name = platforms.substr(start, platforms.find_first_of(";:", start) - start);
    std::ranges::transform(name, name.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return name;
}

// -display beats DISPLAY, and like Xlib an empty name counts as none.
std::string XDisplayTried(const std::vector<std::string>& arguments, const EnvironmentLookup& environment) {
    if (auto display = OptionValue(arguments, "display"); display && !display->empty())
        return "the display '" + *display + "' named by -display";
    if (auto display = environment("DISPLAY"); display && !display->empty())
        return "the display '" + *display + "' named by DISPLAY";
    return {};
}

// Without WAYLAND_DISPLAY the Wayland client library takes "wayland-0".
std::string WaylandSocketTried(const EnvironmentLookup& environment) {
    if (auto socket = environment("WAYLAND_DISPLAY"))
        return "the Wayland socket '" + *socket + "' named by WAYLAND_DISPLAY";
    return "the Wayland socket 'wayland-0', as WAYLAND_DISPLAY is not set";
}

}  // namespace

std::string FirstPlatformTried(const std::vector<std::string>& arguments, const EnvironmentLookup& environment) {
    const PlatformChoice choice = ChoosePlatforms(arguments, environment);
    const std::string name = FirstPlatformName(choice.platforms);
    const bool isX = name == "xcb";
    const std::string target = isX                         ? XDisplayTried(arguments, environment)
                               : name.starts_with("wayland") ? WaylandSocketTried(environment)
                                                             : std::string();
    const char* const noDisplay = "DISPLAY is not set";
    if (choice.setBy.empty()) return isX && target.empty() ? noDisplay : "tried " + target;
    const std::string platform = "tried the platform '" + choice.platforms + "' set by " + choice.setBy;
    if (isX && target.empty()) return platform + "; " + noDisplay;
    return target.empty() ? platform : platform + " on " + target;
}
